/*
 * The saturated-steam table window: the user picks a unit system, then whether the entry is a
 * temperature or a pressure, types a value and asks for the properties. The controls open in that
 * order: a unit choice enables the second radio group, entering or choosing in it enables the
 * entry, and any edit of the entry enables the button. The button passes the system, the key, the
 * decimal separator and the text to SteamTableQuery and shows the ToolResult in the result rows. A
 * completed result is also kept for copying, and the result can send the inputs back to the start.
 * IsSI and ByPressure carry the two choices between the handlers.
 */
#include "StTabUnit.h"

#include "calc/CopyText.h"
#include "calc/Tools.h"
#include "ui/kit/Design.h"
#include "ui/kit/InputTip.h"
#include "ui/kit/RadioGroup.h"
#include "ui/kit/ResultActions.h"
#include "ui/kit/Services.h"
#include "ui/kit/UnitsGroup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Design;

namespace {

// The labels keep the names they have always had.
const ResultRows::Names RowNames[] = {
    {"Label1", "lblLiqVol", "lblRes1"},   {"Label2", "lblVapVol", "lblRes2"},
    {"Label3", "lblLiqEnh", "lblRes3"},   {"Label4", "lblVapEnh", "lblRes4"},
    {"Label5", "lblLiqEnt", "lblRes5"},   {"Label6", "lblVapEnt", "lblRes6"},
    {"Label7", "lblPressure", "lblRes7"}, {"Label8", "lblTemp", "lblRes8"},
};

// The value column, 88 wide from x 376, ends at 464, exactly where the unit column begins.
const ResultRows::Layout ResultsLayout = {.captionX = 200,
                                          .valueX = 376,
                                          .unitX = 464,
                                          .y = 48,
                                          .pitch = 32,
                                          .valueW = 88,
                                          .unitW = 80,
                                          .digits = 4,
                                          .captionColor = Teal,
                                          .unitColor = Teal};

} // namespace

// Qt::CustomizeWindowHint turns the default frame buttons off, and only the title hint is added
// back, so the Close button is the window's way out.
TStTabForm::TStTabForm()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("StTabForm"));
    setWindowTitle(QStringLiteral("Steam Tables (Saturated steam)"));
    setFixedSize(Px(544), Px(391)); // wide enough for the longest value of four digits
    setFont(Font(13));
    createInputs();
    createResultRows();
    // Runs after both create steps, so every label and field exists when the baselines are lined
    // up.
    AlignBaselines(this);
    m_actions = new ResultActions(this);
    // Tab order: the button first, then the entry, the two unit items, the two key items, and
    // Close last.
    setTabOrder(btGetProp, Value);
    setTabOrder(Value, RadioGroup1->Item(0));
    setTabOrder(RadioGroup1->Item(0), RadioGroup1->Item(1));
    setTabOrder(RadioGroup1->Item(1), RadioGroup2->Item(0));
    setTabOrder(RadioGroup2->Item(0), RadioGroup2->Item(1));
    setTabOrder(RadioGroup2->Item(1), btClose);
    setEnabled(false); // the main window enables it when it shows it
}

void TStTabForm::createInputs()
{
    RadioGroup1 = CreateUnitsGroup(this, QStringLiteral("Units System"), Rect(16, 24, 137, 97));
    RadioGroup1->OnChosen([this](int) { Guarded(this, [this] { RadioGroup1Click(); }); });

    // The object name is how remembered inputs find this group, so renaming it loses the kept
    // choice. The group starts disabled, so a key cannot be chosen before a unit system.
    RadioGroup2 = new RadioGroup(this, "RadioGroup2", QString(),
                                 {QStringLiteral("Temperature "), QStringLiteral("Pressure")});
    RadioGroup2->setGeometry(Rect(16, 144, 137, 105));
    RadioGroup2->setFont(Font(13, true));
    RadioGroup2->setToolTip(QStringLiteral("Select Temperature OR Pressure"));
    RadioGroup2->setAccessibleName(QStringLiteral("Select Temperature OR Pressure"));
    RadioGroup2->setEnabled(false);
    // Focus entering the group opens the entry even before an item is chosen.
    RadioGroup2->OnEnter([this] { Guarded(this, [this] { RadioGroup2Enter(); }); });
    // A screen reader can choose an item without moving the focus there; the entry must open
    // all the same, as it does when the focus enters first.
    RadioGroup2->OnChosen([this](int) {
        Guarded(this, [this] {
            RadioGroup2Enter();
            RadioGroup2Click();
        });
    });

    // Both labels start empty; setPrompt fills them once a key is chosen and empties them on
    // reset.
    lblEnter = Label(this, "lblEnter", QString(), 32, 296, Font(13, true), Black, 160, 20);
    DescribeValue(lblEnter, QStringLiteral("Prompt"));
    lblUnits = Label(this, "lblUnits", QString(), 48, 320, Font(13, true), Black, 140, 20);
    DescribeValue(lblUnits, QStringLiteral("Value units"));

    // Remembered inputs find this field by its object name.
    Value = new QLineEdit(this);
    Value->setObjectName(QStringLiteral("Value"));
    Value->setGeometry(Rect(32, 344, 121, 24));
    Value->setAccessibleName(QStringLiteral("Value"));
    SetBackground(Value, palette().color(QPalette::Window));
    Value->setEnabled(false);
    Value->setToolTip(QStringLiteral("Temperature or pressure: choose the units and which first"));
    connect(Value, &QLineEdit::textChanged, this,
            [this] { Guarded(this, [this] { ValueChange(); }); });

    btGetProp
        = PushButton(this, "btGetProp", QStringLiteral("Get Properties"), Rect(200, 344, 121, 25));
    btGetProp->setEnabled(false);
    // Connected directly because btGetPropClick wraps its own body in Guarded.
    connect(btGetProp, &QPushButton::clicked, this, &TStTabForm::btGetPropClick);
    btClose = PushButton(this, "btClose", QStringLiteral("Close"), Rect(400, 344, 75, 25));
    connect(btClose, &QPushButton::clicked, this, &TStTabForm::btCloseClick);
}

void TStTabForm::createResultRows()
{
    m_results.Lay(this, SteamTableResults, ResultsLayout, RowNames);
}

// When the prompt is empty, as after a reset, the accessible name falls back to "Value", so the
// entry never has an empty name.
void TStTabForm::setPrompt(const QString &prompt, const QString &units)
{
    lblEnter->setText(prompt);
    lblUnits->setText(units);
    Value->setAccessibleName(prompt.isEmpty() ? QStringLiteral("Value") : prompt);
}

// The typed text is the only input copied, under the chosen key's caption and quantity. The table
// path travels with the copy.
void TStTabForm::keepForCopy(const ToolResult &result)
{
    const SteamTableKey &key = KeyOf(ByPressure);
    const std::vector<CopyInput> inputs
        = {{key.caption, Value->text().toStdString(), key.quantity, UnitForm::Bare}};
    m_actions->SetResults(CopyOf("Steam table", system(), "", inputs, result), result.tablePath);
}

// A new unit system clears the old results and the copy. Item 0 sets IsSI to 0, which system()
// reads as Imperial; any other item sets it to 1, which is read as SI.
void TStTabForm::RadioGroup1Click()
{
    m_actions->Clear();
    m_results.ClearValues();
    IsSI = RadioGroup1->ItemIndex() == 0 ? 0 : 1;
    RadioGroup2->setEnabled(true);
}

// Item 0 means temperature, and any other item means pressure. The units text follows the key's
// quantity in the current system.
void TStTabForm::RadioGroup2Click()
{
    ByPressure = RadioGroup2->ItemIndex() == 0 ? TableKey::Temperature : TableKey::Pressure;
    const SteamTableKey &key = KeyOf(ByPressure);
    setPrompt(ByPressure == TableKey::Temperature ? QStringLiteral("Enter Temperature")
                                                  : QStringLiteral("Enter Pressure"),
              unitText(key.quantity));
    Value->setToolTip(InputTip(key.what, key.hint, system()));
}

UnitSystem TStTabForm::system() const
{
    return IsSI ? UnitSystem::SI : UnitSystem::Imperial;
}

QString TStTabForm::unitText(Quantity quantity) const
{
    return QString::fromStdString(UnitText(quantity, system(), UnitForm::Bare));
}

void TStTabForm::RadioGroup2Enter()
{
    Value->setEnabled(true);
}

void TStTabForm::ValueChange()
{
    btGetProp->setEnabled(true);
}

void TStTabForm::btCloseClick()
{
    close();
}

// The rows show every result, errors included. The copy is kept only for Done, inputs are reset
// when the result asks for it, and the error box comes last.
void TStTabForm::btGetPropClick()
{
    Guarded(this, [this] {
        const ToolResult result = SteamTableQuery(system(), ByPressure, DecimalSeparator(),
                                                  Value->text().toStdString());
        m_results.Show(result);
        if (result.outcome == Outcome::Done)
            keepForCopy(result);
        if (result.entryReset)
            resetInputs();
        if (result.outcome == Outcome::Error)
            ShowError(this, VisibleText(result.error));
    });
}

// Back to the choice of units; the button is disabled after the entry is emptied (which
// enables it), so that it ends disabled.
void TStTabForm::resetInputs()
{
    setPrompt(QString(), QString());
    Value->clear();
    RadioGroup2->setEnabled(false);
    // IsSI and ByPressure keep their last values here; the next choice in each group sets them
    // again.
    RadioGroup1->ClearChoice();
    RadioGroup2->ClearChoice();
    btGetProp->setEnabled(false);
    Value->setEnabled(false);
}
