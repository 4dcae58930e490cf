#pragma once

#include "../TestSupport.h"
#include "Forms.h"
#include "MainUnit.h"
#include "RememberInputs.h"
#include "StartUp.h"
#include "ToolWindows.h"
#include "calc/NozzleFields.h"
#include "ui/kit/RadioGroup.h"
#include "ui/kit/ResultActions.h"
#include "ui/kit/Services.h"
#include "units/NumberText.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

// Every window test, and every child it starts of itself, keeps its settings in a folder of its
// own, made afresh: it never reads the user's settings, and no run sees another's.
struct OwnSettingsFolder
{
    OwnSettingsFolder()
    {
        SetSettingsFolder(folder.path());
        // Qt's own settings (a file dialog's) too.
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, folder.path());
    }
    QTemporaryDir folder;
};
inline const OwnSettingsFolder TestSettings;

// Records the program's message boxes and the error display instead of showing them.
class UiRecorder : public MessageRecorder
{
public:
    UiRecorder()
    {
        SetErrorDisplay([this](QWidget *, const QString &message) { errors << message; });
    }
    ~UiRecorder() { SetErrorDisplay(nullptr); }
    void clear()
    {
        messages.clear();
        errors.clear();
    }
    QStringList errors;
};

// The seven windows, created in a folder that holds the real table, with the message boxes and
// the error display recorded.
class FormsFixture
{
public:
    FormsFixture() { CreateForms(); }
    ~FormsFixture() { DestroyForms(); }
    RealTableDir dir;
    UiRecorder rec;
};

// The same, with the three tool windows opened from the launcher, as a user has them.
class ToolWindowsFixture : public FormsFixture
{
public:
    ToolWindowsFixture()
    {
        MainForm->OpenTool(ToolOf("smnStTab"));
        MainForm->OpenTool(ToolOf("ssmnCon"));
        MainForm->OpenTool(ToolOf("ssmnDiv"));
    }
};

inline QLabel *LabelOf(QWidget *form, const char *name)
{
    auto *label = form->findChild<QLabel *>(QString::fromLatin1(name));
    Q_ASSERT_X(label, "LabelOf", name);
    return label;
}

inline QLineEdit *EditOf(QWidget *form, const char *name)
{
    auto *edit = form->findChild<QLineEdit *>(QString::fromLatin1(name));
    Q_ASSERT_X(edit, "EditOf", name);
    return edit;
}

inline QAbstractButton *ButtonOf(QWidget *form, const char *name)
{
    auto *button = form->findChild<QAbstractButton *>(QString::fromLatin1(name));
    Q_ASSERT_X(button, "ButtonOf", name);
    return button;
}

inline void Choose(QWidget *form, const char *group, int item)
{
    form->findChild<RadioGroup *>(QString::fromLatin1(group))->Item(item)->click();
}

inline QString Text(QWidget *form, const char *name)
{
    if (auto *edit = form->findChild<QLineEdit *>(QString::fromLatin1(name)))
        return edit->text();
    return LabelOf(form, name)->text();
}

inline ResultActions *ActionsOf(QWidget *form)
{
    for (QObject *child : form->children())
        if (auto *actions = dynamic_cast<ResultActions *>(child))
            return actions;
    return nullptr;
}

inline QString Fmt(double value, int digits)
{
    return QString::fromStdString(FormatGeneral(value, digits));
}

Q_DECLARE_METATYPE(NozzleFields)

// The nozzle windows' fields, by the input each reads.
inline constexpr std::pair<const char *, std::string NozzleFields::*> NozzleFieldNames[]
    = {{"UpPress", &NozzleFields::upPressure}, {"UpDf", &NozzleFields::dryness},
       {"UpSup", &NozzleFields::superheat},    {"ThDia", &NozzleFields::throatDiameter},
       {"DPres", &NozzleFields::downPressure}, {"NozEffy", &NozzleFields::efficiency}};

// Types the inputs into a nozzle window, as far as it has fields for them.
inline void FillNozzle(QWidget *window, const NozzleFields &fields)
{
    for (const auto &[name, field] : NozzleFieldNames)
        if (auto *edit = window->findChild<QLineEdit *>(QString::fromLatin1(name)))
            edit->setText(QString::fromStdString(fields.*field));
}

// Chooses the units, types the inputs and presses CALCULATE.
inline void CalculateNozzle(QWidget *window, int units, const NozzleFields &fields)
{
    Choose(window, "RadioGroup1", units);
    FillNozzle(window, fields);
    ButtonOf(window, "CalcBtn")->click();
}

inline NozzleFields With(NozzleFields fields, std::string NozzleFields::*field, const char *text)
{
    fields.*field = text;
    return fields;
}

// Runs the current row again under unshare, after a shell line that prepares the namespace;
// the variable tells the second run where it is. Skips where the system allows no namespace.
inline void RunAgainUnder(const QStringList &unshare, const QString &prepare, const char *variable,
                          const QString &value)
{
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(variable), value);
    run.setProcessEnvironment(env);
    run.start(QStringLiteral("unshare"),
              unshare
                  + QStringList{
                      QStringLiteral("sh"), QStringLiteral("-c"),
                      prepare + QStringLiteral(" && exec \"$@\""), QStringLiteral("sh"),
                      QCoreApplication::applicationFilePath(),
                      QStringLiteral("%1:%2").arg(QString::fromLatin1(QTest::currentTestFunction()),
                                                  QString::fromLatin1(QTest::currentDataTag()))});
    if (!run.waitForStarted())
        QSKIP("unshare is not installed");
    QVERIFY(run.waitForFinished(120000));
    const QString out = QString::fromLocal8Bit(run.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(run.readAllStandardError());
    if (!out.contains(QStringLiteral("Start testing")))
        QSKIP(qPrintable(QStringLiteral("no namespace of our own here: ") + err));
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
             qPrintable(out + err));
}

// A file's bytes; none when it cannot be read.
inline QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}
