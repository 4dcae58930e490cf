#include "RememberInputs.h"

#include "messages/MessageService.h"
#include "ui/kit/RadioGroup.h"
#include "ui/kit/SafeSave.h"
#include "ui/kit/ScreenFit.h"
#include "ui/kit/Services.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QValidator>
#include <QWidget>

#include <optional>

namespace {

const QString ChoiceKey = QStringLiteral("RememberInputs");
const QString PlaceKey = QStringLiteral("place");
constexpr char RestoredMark[] = "calderixRestored";
// Seven windows of short fields come to a few kilobytes: a larger file is not ours.
constexpr qint64 LargestOwnFile = 64 * 1024;
// Longer than any number a person types into a field.
constexpr int LongestText = 100;

// Only names that our windows give, so that a key is never read as a group or a path.
bool KeptName(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    return plain.match(name).hasMatch();
}

QString &ChosenFolder()
{
    static QString folder;
    return folder;
}

// Every key with its value, as QSettings reads them from our file.
using Values = QMap<QString, QVariant>;

enum class Verdict { Nothing, Ours, NotOurs };

// The settings file as it was found at start, and what it holds since: the one place the
// choice and the inputs are read from. QSettings keeps one parsed copy per file and process and
// tells only its first reader that the file is damaged, so the file itself is read once, at
// start, and written whole.
struct Kept
{
    bool started = false;
    QString path;
    Verdict verdict = Verdict::Nothing;
    Values values; // of our file only
    bool toldUnwritable = false;
};

Kept &State()
{
    static Kept kept;
    return kept;
}

const char Caption[] = "Remember Inputs";

// The user's own file, named after the desktop file where QSettings would put it; none of the
// system's is read.
QString SettingsPath()
{
    const QString folder
        = ChosenFolder().isEmpty()
              ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
              : ChosenFolder();
    return folder + QStringLiteral("/" CALDERIX_APP_ID ".conf");
}

// The bytes parsed in a file of their own, which no other QSettings has read, so that a damaged
// file is always seen as damaged.
std::optional<Values> Parsed(const QByteArray &bytes)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("read.conf"));
    QFile copy(path);
    if (!dir.isValid() || !copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size())
        return std::nullopt;
    copy.close();
    const QSettings settings(path, QSettings::IniFormat);
    Values values;
    for (const QString &key : settings.allKeys())
        values[key] = settings.value(key);
    if (settings.status() != QSettings::NoError)
        return std::nullopt;
    return values;
}

// The bytes QSettings writes for the values, made in a file of their own.
std::optional<QByteArray> IniBytes(const Values &values)
{
    const QTemporaryDir dir;
    if (!dir.isValid())
        return std::nullopt;
    const QString path = dir.filePath(QStringLiteral("write.conf"));
    {
        QSettings settings(path, QSettings::IniFormat);
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            settings.setValue(value.key(), value.value());
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Replaces the user's file whole, as a save does: empty when written, else why not. A file
// that is not ours is replaced too; a folder or a pipe in its place is refused.
QString Write(const QString &path, const Values &values)
{
    const std::optional<QByteArray> bytes = IniBytes(values);
    if (!bytes)
        return QStringLiteral("the settings could not be made in the temporary folder");
    QDir().mkpath(QFileInfo(path).path()); // if it cannot be made, the save says why
    return SaveBytes(path, *bytes);
}

// Whether the file is ours, and what it holds. Not ours: something other than a file (a FIFO
// would block the read), a file too large to be ours, one that cannot be read as settings, or
// one that does not hold the choice as we write it.
void Start(Kept &kept)
{
    kept = Kept{};
    kept.started = true;
    kept.path = SettingsPath();
    const QFileInfo info(kept.path);
    if (!info.exists())
        return;
    kept.verdict = Verdict::NotOurs;
    QFile file(kept.path);
    if (!info.isFile() || info.size() > LargestOwnFile || !file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.read(LargestOwnFile + 1);
    if (bytes.isEmpty() && info.size() == 0) {
        kept.verdict = Verdict::Nothing; // nothing there to lose
        return;
    }
    const std::optional<Values> values
        = bytes.size() <= LargestOwnFile ? Parsed(bytes) : std::nullopt;
    const QString choice = values ? values->value(ChoiceKey).toString() : QString();
    if (!values || (choice != QStringLiteral("true") && choice != QStringLiteral("false")))
        return;
    kept.verdict = Verdict::Ours;
    kept.values = *values;
}

Kept &Started()
{
    Kept &kept = State();
    if (!kept.started)
        Start(kept);
    return kept;
}

// A value as a person could have typed it into a field of that length: text, not too long, and
// with no control characters.
std::optional<QString> TypedText(const QVariant &value, int maxLength)
{
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString text = value.toString();
    if (text.size() > std::min(maxLength, LongestText))
        return std::nullopt;
    for (const QChar c : text)
        if (!c.isPrint())
            return std::nullopt;
    return text;
}

// Written as text, so that it reads back the same from the file as from memory.
QString ChoiceText(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

bool Choice(const Values &values)
{
    return TypedText(values.value(ChoiceKey), LongestText) == ChoiceText(true);
}

// The windows that hold inputs: top-level windows (not dialogs, menus or tool tips) with a name.
QList<QWidget *> Windows()
{
    QList<QWidget *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->windowType() == Qt::Window && KeptName(widget->objectName()))
            windows << widget;
    return windows;
}

// A window's named controls of one kind, its own: a window within it (a chart) keeps its own.
template<typename Control>
QList<Control *> OwnControls(QWidget *window)
{
    QList<Control *> found;
    QList<QWidget *> pending{window};
    while (!pending.isEmpty()) {
        for (QWidget *child :
             pending.takeFirst()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->isWindow())
                continue;
            if (auto *control = qobject_cast<Control *>(child);
                control && KeptName(control->objectName()))
                found << control;
            pending << child;
        }
    }
    return found;
}

QList<QLineEdit *> Fields(QWidget *window)
{
    QList<QLineEdit *> fields = OwnControls<QLineEdit>(window);
    fields.removeIf([](const QLineEdit *field) { return field->isReadOnly(); });
    return fields;
}

// On a screen: the frame's corner, where the title bar is grabbed, lies on some screen's free
// area; the window's place on the screen then keeps it whole there.
bool OnAScreen(QPoint place)
{
    for (const QScreen *screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(place))
            return true;
    return false;
}

// The choices first: a window may clear or relabel its fields when a choice changes.
void Restore(const Values &values, QWidget *window)
{
    const QString prefix = window->objectName() + QLatin1Char('/');
    auto value = [&](const QObject *control) {
        return values.value(prefix + control->objectName());
    };
    for (RadioGroup *group : OwnControls<RadioGroup>(window)) {
        bool isNumber = false;
        const std::optional<QString> text = TypedText(value(group), LongestText);
        const int index = text ? text->toInt(&isNumber) : -1;
        if (QRadioButton *item = isNumber ? group->Item(index) : nullptr)
            item->setChecked(true);
    }
    for (QLineEdit *field : Fields(window)) {
        const std::optional<QString> text = TypedText(value(field), field->maxLength());
        QString checked = text.value_or(QString());
        int at = 0;
        if (text
            && (!field->validator()
                || field->validator()->validate(checked, at) != QValidator::Invalid))
            field->setText(*text);
    }
    const QVariant place = values.value(prefix + PlaceKey);
    if (place.typeId() == QMetaType::QPoint && OnAScreen(place.toPoint()))
        KeepOnScreenAt(window, place.toPoint());
}

void Save(Values &values, QWidget *window)
{
    const QString prefix = window->objectName() + QLatin1Char('/');
    for (const RadioGroup *group : OwnControls<RadioGroup>(window))
        if (group->ItemIndex() >= 0)
            values[prefix + group->objectName()] = QString::number(group->ItemIndex());
    for (const QLineEdit *field : Fields(window))
        values[prefix + field->objectName()] = field->text();
    values[prefix + PlaceKey] = window->pos();
}

void TellNotWritten(Kept &kept, bool on, const QString &why)
{
    const QString text
        = on ? QStringLiteral("Inputs cannot be remembered: could not write %1: %2")
             : QStringLiteral("Remembering cannot be turned off: could not write %1: %2");
    ShowMessage(text.arg(kept.path, why).toStdString(), Caption);
    kept.toldUnwritable = true;
}

} // namespace

void SetSettingsFolder(const QString &folder)
{
    ChosenFolder() = folder;
    State().started = false;
}

void StartRemembering()
{
    Start(State());
}

bool RememberInputs()
{
    return Choice(Started().values);
}

bool SetRememberInputs(bool on)
{
    Kept &kept = Started();
    if (Choice(kept.values) == on)
        return true;
    Values values = kept.values;
    values[ChoiceKey] = ChoiceText(on);
    if (const QString failed = Write(kept.path, values); !failed.isEmpty()) {
        TellNotWritten(kept, on, failed);
        return false;
    }
    if (kept.verdict == Verdict::NotOurs)
        ShowMessage(QStringLiteral("The settings file %1 could not be read as Calderix settings; "
                                   "it has been replaced so that the inputs can be remembered.")
                        .arg(kept.path)
                        .toStdString(),
                    Caption);
    kept.verdict = Verdict::Ours;
    kept.values = values;
    return true;
}

void AddRememberInputsItem(QMenu *menu)
{
    // Checkable before it joins the menu: a screen reader learns an item's role when it is
    // added, and an item that stays off sends no later change to correct it.
    auto *item = new QAction(QStringLiteral("Remember &Inputs"), menu);
    item->setObjectName(QStringLiteral("smnRemember"));
    item->setCheckable(true);
    item->setChecked(RememberInputs());
    QObject::connect(item, &QAction::toggled, menu, [menu, item](bool on) {
        Guarded(menu->window(), [item, on] {
            // The item shows what the file keeps: a choice that could not be written is undone.
            if (!SetRememberInputs(on)) {
                const QSignalBlocker quiet(item);
                item->setChecked(!on);
            }
        });
    });
    menu->addAction(item);
}

void RestoreWindows()
{
    const Kept &kept = Started();
    const bool on = Choice(kept.values);
    for (QWidget *window : Windows()) {
        if (window->property(RestoredMark).toBool())
            continue;
        window->setProperty(RestoredMark, true);
        if (on)
            Restore(kept.values, window);
    }
}

void SaveWindows()
{
    Kept &kept = Started();
    const bool on = Choice(kept.values);
    // Nothing to keep and nothing to forget: a user who never chose to remember gets no file,
    // and a file that is not ours is left as it is.
    if (!on && (kept.verdict != Verdict::Ours || kept.values.size() <= 1))
        return;
    // What is not kept now is forgotten: inputs from before the user turned remembering off.
    Values values{{ChoiceKey, ChoiceText(on)}};
    if (on)
        for (QWidget *window : Windows())
            if (window->property(RestoredMark).toBool())
                Save(values, window);
    if (const QString failed = Write(kept.path, values); !failed.isEmpty()) {
        if (!kept.toldUnwritable) // the user heard it already when turning it on or off
            TellNotWritten(kept, on, failed);
        return;
    }
    kept.values = values;
}
