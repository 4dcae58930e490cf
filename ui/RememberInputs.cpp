#include "RememberInputs.h"

#include "ui/kit/RadioGroup.h"
#include "ui/kit/ScreenFit.h"
#include "ui/kit/Services.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QValidator>
#include <QWidget>

#include <memory>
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

// The user's own file, named after the desktop file where QSettings would put it; none of the
// system's is read. Null when what lies there is no settings file of ours: something other than
// a file (QSettings would wait for ever on a FIFO), a file too large to be ours, or one that
// cannot be read as settings. The path is made here, as QSettings reads its file at once.
std::unique_ptr<QSettings> OwnSettings()
{
    const QString folder
        = ChosenFolder().isEmpty()
              ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
              : ChosenFolder();
    const QFileInfo file(folder + QStringLiteral("/" CALDERIX_APP_ID ".conf"));
    if (file.exists() && (!file.isFile() || file.size() > LargestOwnFile))
        return nullptr;
    auto settings = std::make_unique<QSettings>(file.filePath(), QSettings::IniFormat);
    // Reading it is the test: the file is read before the first value is asked for.
    settings->contains(ChoiceKey);
    if (settings->status() != QSettings::NoError)
        return nullptr;
    return settings;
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

bool Choice(const QSettings &settings)
{
    return TypedText(settings.value(ChoiceKey), LongestText) == ChoiceText(true);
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
void Restore(const QSettings &settings, QWidget *window)
{
    const QString prefix = window->objectName() + QLatin1Char('/');
    auto value = [&](const QObject *control) {
        return settings.value(prefix + control->objectName());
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
    const QVariant place = settings.value(prefix + PlaceKey);
    if (place.typeId() == QMetaType::QPoint && OnAScreen(place.toPoint()))
        KeepOnScreenAt(window, place.toPoint());
}

void Save(QSettings &settings, QWidget *window)
{
    settings.beginGroup(window->objectName());
    for (const RadioGroup *group : OwnControls<RadioGroup>(window))
        if (group->ItemIndex() >= 0)
            settings.setValue(group->objectName(), QString::number(group->ItemIndex()));
    for (const QLineEdit *field : Fields(window))
        settings.setValue(field->objectName(), field->text());
    settings.setValue(PlaceKey, window->pos());
    settings.endGroup();
}

} // namespace

void SetSettingsFolder(const QString &folder)
{
    ChosenFolder() = folder;
}

bool RememberInputs()
{
    const std::unique_ptr<QSettings> settings = OwnSettings();
    return settings && Choice(*settings);
}

void SetRememberInputs(bool on)
{
    if (const std::unique_ptr<QSettings> settings = OwnSettings())
        settings->setValue(ChoiceKey, ChoiceText(on));
}

void AddRememberInputsItem(QMenu *menu)
{
    // Checkable before it joins the menu: a screen reader learns an item's role when it is
    // added, and an item that stays off sends no later change to correct it.
    auto *item = new QAction(QStringLiteral("Remember &Inputs"), menu);
    item->setObjectName(QStringLiteral("smnRemember"));
    item->setCheckable(true);
    item->setChecked(RememberInputs());
    menu->addAction(item);
    QObject::connect(item, &QAction::toggled, menu,
                     [menu](bool on) { Guarded(menu->window(), [on] { SetRememberInputs(on); }); });
}

void RestoreWindows()
{
    const std::unique_ptr<QSettings> settings = OwnSettings();
    const bool on = settings && Choice(*settings);
    for (QWidget *window : Windows()) {
        if (window->property(RestoredMark).toBool())
            continue;
        window->setProperty(RestoredMark, true);
        if (on)
            Restore(*settings, window);
    }
}

void SaveWindows()
{
    const std::unique_ptr<QSettings> settings = OwnSettings();
    if (!settings)
        return;
    const bool on = Choice(*settings);
    // Nothing to forget and nothing to keep: a user who never chose to remember gets no file.
    if (!on && settings->allKeys().size() <= int(settings->contains(ChoiceKey)))
        return;
    // What is not kept now is forgotten: inputs from before the user turned remembering off.
    settings->clear();
    settings->setValue(ChoiceKey, ChoiceText(on));
    if (on)
        for (QWidget *window : Windows())
            if (window->property(RestoredMark).toBool())
                Save(*settings, window);
}
