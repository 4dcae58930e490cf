// Data flows one way in every calculation: a window hands its field texts to its tool's call in
// calc/, which runs ParseNumber -> S.I. -> TStmData, the nozzle or pipe functions, IF97 -> unit
// conversion -> FormatGeneral and returns a ToolResult; the window writes its texts into labels.
// Errors come back in the result, messages through the message service. calderix-calc (cli/)
// makes the same calls.

#include "StartUp.h"

#include "AboutUnit.h"
#include "Forms.h"
#include "LaunchStyle.h"
#include "MainUnit.h"
#include "RefUnit.h"
#include "RememberInputs.h"
#include "ToolWindows.h"
#include "messages/MessageService.h"
#include "ui/kit/Design.h"
#include "ui/kit/Pictures.h"
#include "ui/kit/Services.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <cfenv>
#include <utility>

namespace {

// Refreshes the decimal separator when the system announces changed locale settings.
class LocaleWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LocaleChange && watched == MainForm)
            RefreshDecimalSeparator();
        return QObject::eventFilter(watched, event);
    }
};

// Holds back what the first look at the launcher does not need, the other windows and the
// window icon (drawn at eight sizes for the window manager), until the launcher has been painted:
// the launcher shows sooner, and they are done in the next turn of the event loop, long before a
// person can click. A launcher that is used first all the same creates the windows (NeedForms).
class AfterFirstPaint : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, [] {
                Guarded(MainForm, [] {
                    QApplication::setWindowIcon(Pictures::AppIcon());
                    NeedForms();
                });
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void CreateForms()
{
    StartRemembering();
    MainForm = new TMainForm;
    CreateOtherForms();
}

void CreateOtherForms()
{
    for (const ToolWindow &tool : ToolWindows())
        tool.make();
    RefForm = new TRefForm;
    AboutForm = new TAboutForm;
    RestoreWindows();
}

void DestroyForms()
{
    SetFormsMaker(nullptr);
    delete std::exchange(AboutForm, nullptr);
    delete std::exchange(RefForm, nullptr);
    for (const ToolWindow &tool : ToolWindows())
        tool.destroy();
    delete std::exchange(MainForm, nullptr);
}

int RunCalderix()
{
    int status = 0;
    Guarded(nullptr, [&status] {
        std::fesetround(FE_TONEAREST);
        QApplication::setApplicationName(QStringLiteral("Calderix"));
        QGuiApplication::setDesktopFileName(QStringLiteral(CALDERIX_APP_ID));
        QApplication::setStyle(new LaunchStyle);
        Design::InstallFontSubstitutes();
        RefreshDecimalSeparator();
        SetMessageService(ShowMessageBox);
        LocaleWatcher watcher;
        qApp->installEventFilter(&watcher);
        StartRemembering();
        MainForm = new TMainForm;
        RestoreWindows();
        SetFormsMaker(CreateOtherForms);
        AfterFirstPaint rest;
        qApp->installEventFilter(&rest);
        MainForm->show();
        status = QApplication::exec();
        SaveWindows();
        DestroyForms();
    });
    return status;
}
