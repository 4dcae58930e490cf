/*
 * Steam-properties window: choosing a unit system enables the choice of known pair, and choosing a
 * pair enables the two fields and CALCULATE. describeInputs relabels each field's caption, unit
 * and tip from the KnownPairs row and the chosen system, and is rerun after either choice.
 * CalcBtnClick clears old results and hands both field texts, with the pair and system, to
 * SteamProperties. showResult then displays the ToolResult and keeps a copyable summary only when
 * the outcome is Done.
 */
#include "PropUnit.h"

#include "calc/CopyText.h"
#include "calc/Tools.h"
#include "ui/kit/Controls.h"
#include "ui/kit/Design.h"
#include "ui/kit/InputTip.h"
#include "ui/kit/RadioGroup.h"
#include "ui/kit/ResultActions.h"
#include "ui/kit/ScreenFit.h"
#include "ui/kit/Services.h"
#include "ui/kit/UnitsGroup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <stdexcept>
#include <string>

using namespace Design;
using Controls::InputColor;
using Controls::Kind;
using Controls::ResultColor;

namespace {

// A little below the last result row, so that no row of the window shares their baseline.
const Controls::Control Inputs[] = {
    {.kind = Kind::Status, // its text follows the pair chosen
     .name = "Caption1",
     .text = "Name of the first known value",
     .x = 16,
     .y = 396,
     .w = 136,
     .color = InputColor},
    {.kind = Kind::Unit,
     .name = "Units1",
     .text = "First known value",
     .x = 152,
     .y = 396,
     .w = 88,
     .color = InputColor},
    {.kind = Kind::Edit,
     .name = "Value1",
     .text = "First known value",
     .x = 240,
     .y = 392,
     .w = 96},
    {.kind = Kind::Status, // its text follows the pair chosen
     .name = "Caption2",
     .text = "Name of the second known value",
     .x = 16,
     .y = 432,
     .w = 136,
     .color = InputColor},
    {.kind = Kind::Unit,
     .name = "Units2",
     .text = "Second known value",
     .x = 152,
     .y = 432,
     .w = 88,
     .color = InputColor},
    {.kind = Kind::Edit,
     .name = "Value2",
     .text = "Second known value",
     .x = 240,
     .y = 428,
     .w = 96},
};

// A pitch of 25 design pixels is a whole 20 logical pixels: rows stay evenly spaced at any scale.
const ResultRows::Layout ResultsLayout = {.captionX = 368,
                                          .valueX = 568,
                                          .unitX = 680,
                                          .y = 65,
                                          .pitch = 25,
                                          .valueW = 112,
                                          .unitW = 100,
                                          .wordW = 224,
                                          .digits = 6,
                                          .captionColor = ResultColor,
                                          .unitColor = ResultColor};

// Each caption's '&' is doubled so that the radio button shows a literal ampersand rather than
// taking it as a keyboard mnemonic.
QStringList PairCaptions()
{
    QStringList captions;
    for (const KnownPairRow &row : KnownPairs)
        captions << QString::fromUtf8(row.caption).replace(QLatin1Char('&'), QLatin1String("&&"));
    return captions;
}

} // namespace

TPropForm::TPropForm()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                           | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("PropForm"));
    setWindowTitle(QStringLiteral("Steam Properties"));
    setFixedSize(Px(784), Px(480));
    setFont(Font(13));
    createControls();
    AlignBaselines(this);
    KeepOnScreen(this, 120, 100);
    setEnabled(false); // the main window enables it when it shows it
}

void TPropForm::createControls()
{
    Controls::CreateLegend(this);

    RadioGroup1 = CreateUnitsGroup(this, QStringLiteral("Select  Units"), Rect(16, 56, 137, 89));
    RadioGroup1->OnChosen([this](int) { Guarded(this, [this] { RadioGroup1Click(); }); });

    // Disabled until a unit system is chosen, because RadioGroup1Click enables it; the pair's
    // units can then be shown as soon as a pair is picked.
    RadioGroup2
        = new RadioGroup(this, "RadioGroup2", QStringLiteral("Known values"), PairCaptions());
    RadioGroup2->setGeometry(Rect(16, 160, 257, 201));
    RadioGroup2->setFont(Font(13, true));
    RadioGroup2->setToolTip(QStringLiteral("Select the two values you know"));
    RadioGroup2->setEnabled(false);
    RadioGroup2->OnChosen([this](int) { Guarded(this, [this] { RadioGroup2Click(); }); });

    // Each known value is a caption, a unit and a field, in the order of the table.
    for (std::size_t i = 0; i < m_captions.size(); ++i) {
        // Inputs holds three entries per known value, in the order caption, unit, field: i = 0
        // takes entries 0 to 2, and i = 1 takes entries 3 to 5.
        m_captions[i] = Controls::Create<QLabel>(this, Inputs[3 * i]);
        m_units[i] = Controls::Create<QLabel>(this, Inputs[3 * i + 1]);
        (i == 0 ? Value1 : Value2) = Controls::Create<QLineEdit>(this, Inputs[3 * i + 2]);
    }
    for (QLineEdit *field : {Value1, Value2}) {
        field->setEnabled(false);
        Controls::AdvanceOnEnter(field); // to CALCULATE after the second
    }

    // Results sit in rows starting at design y 65, 25 apart, with captions at x 368, values at 568
    // and units at 680, shown to six digits.
    m_results.Lay(this, PropertyResults, ResultsLayout);

    CalcBtn = PushButton(this, "CalcBtn", QStringLiteral("CALCULATE"), Rect(368, 440, 113, 25));
    CalcBtn->setEnabled(false);
    connect(CalcBtn, &QPushButton::clicked, this, [this] { CalcBtnClick(); });
    CloseBtn = PushButton(this, "CloseBtn", QStringLiteral("Close"), Rect(688, 440, 75, 25));
    connect(CloseBtn, &QPushButton::clicked, this, &TPropForm::CloseBtnClick);

    // Tab order runs through the two unit buttons, then every pair button in table order, then
    // both fields, CALCULATE and Close.
    QWidget *order[] = {RadioGroup1->Item(0), RadioGroup1->Item(1)};
    setTabOrder(order[0], order[1]);
    QWidget *previous = order[1];
    for (int i = 0; i < static_cast<int>(KnownPairs.size()); ++i) {
        setTabOrder(previous, RadioGroup2->Item(i));
        previous = RadioGroup2->Item(i);
    }
    for (QWidget *next : std::initializer_list<QWidget *>{Value1, Value2, CalcBtn, CloseBtn}) {
        setTabOrder(previous, next);
        previous = next;
    }
    m_actions = new ResultActions(this);
    // Run once here while no pair is chosen, so both fields get the tip to choose the known values
    // first.
    describeInputs();
}

// IsSI 0 gives Imperial, and any other value gives SI.
UnitSystem TPropForm::system() const
{
    return IsSI ? UnitSystem::SI : UnitSystem::Imperial;
}

void TPropForm::describeInputs()
{
    const int pair = RadioGroup2->ItemIndex();
    const std::optional<UnitSystem> chosen = ChosenSystem(RadioGroup1);
    QLineEdit *fields[] = {Value1, Value2};
    for (int i = 0; i < 2; ++i) {
        // Without a pair only the tips change; the captions and unit labels keep their earlier
        // text.
        if (pair < 0) {
            fields[i]->setToolTip(QStringLiteral("Choose the known values first"));
            continue;
        }
        const KnownPairRow &row = KnownPairs[static_cast<std::size_t>(pair)];
        const KnownInput &input = i == 0 ? row.first : row.second;
        const QString caption = QString::fromUtf8(input.caption);
        m_captions[i]->setText(caption);
        // The unit label stays empty until a unit system is chosen; the tip is built from the same
        // optional system.
        m_units[i]->setText(!chosen ? QString()
                                    : QString::fromStdString(
                                        UnitText(input.quantity, *chosen, UnitForm::Bracketed)));
        fields[i]->setAccessibleName(caption);
        fields[i]->setToolTip(InputTip(input.caption, input.hint, chosen));
    }
}

// Only the values are cleared; the units stay until the unit system changes.
void TPropForm::clearResults()
{
    m_results.ClearValues();
}

void TPropForm::RadioGroup1Click()
{
    // A new unit system invalidates every typed value, every result and the unit labels, so all of
    // them are cleared before the pair choice is enabled.
    m_actions->Clear();
    clearResults();
    m_results.ClearUnits();
    Value1->clear();
    Value2->clear();
    // Item 0 sets IsSI to 0, which system() reads as Imperial; any other item sets 1, which it
    // reads as SI.
    IsSI = RadioGroup1->ItemIndex() == 0 ? 0 : 1;
    RadioGroup2->setEnabled(true);
    describeInputs();
}

// A new pair gives the fields new meanings: what they held no longer applies.
void TPropForm::RadioGroup2Click()
{
    Value1->clear();
    Value2->clear();
    // Once enabled, the fields and CALCULATE stay enabled; later pair changes only clear and
    // relabel them.
    for (QWidget *w : std::initializer_list<QWidget *>{Value1, Value2, CalcBtn})
        w->setEnabled(true);
    describeInputs();
}

void TPropForm::CalcBtnClick()
{
    Guarded(this, [this] {
        const int pair = RadioGroup2->ItemIndex();
        // With no pair chosen, the click does nothing and earlier results stay.
        if (pair < 0)
            return;
        // A result never outlives the inputs that gave it, also when this calculation fails.
        clearResults();
        m_actions->Clear();
        // Both fields are passed as raw text along with the decimal separator; parsing them is
        // left to SteamProperties.
        showResult(SteamProperties(system(), KnownPairs[static_cast<std::size_t>(pair)].pair,
                                   DecimalSeparator(), Value1->text().toStdString(),
                                   Value2->text().toStdString()));
    });
}

void TPropForm::showResult(const ToolResult &result)
{
    // Rows are filled for every outcome. Only Done keeps a copy, and only Error also raises a
    // message, so other outcomes are just shown.
    m_results.Show(result);
    if (result.outcome == Outcome::Done)
        keepForCopy(result);
    if (result.outcome == Outcome::Error)
        ShowError(this, VisibleText(result.error));
}

void TPropForm::keepForCopy(const ToolResult &result)
{
    // Needs a chosen pair: it is reached only through CalcBtnClick, which returned early when the
    // index was negative.
    const KnownPairRow &row = KnownPairs[static_cast<std::size_t>(RadioGroup2->ItemIndex())];
    const std::vector<CopyInput> inputs
        = {{row.first.caption, Value1->text().toStdString(), row.first.quantity},
           {row.second.caption, Value2->text().toStdString(), row.second.quantity}};
    m_actions->SetResults(CopyOf("Steam properties", system(), "", inputs, result), "");
}

void TPropForm::CloseBtnClick()
{
    close();
}
