#include "PipeUnit.h"

#include "PipeChartUnit.h"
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
#include "units/NumberText.h"

#include <QAction>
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

constexpr int ValueDigits = 4;

// A pitch of 25 design pixels is a whole 20 logical pixels: rows stay evenly spaced at any scale.
constexpr int ResultsY = 48, RowPitch = 25;
const ResultRows::Layout ResultsLayout = {.captionX = 336,
                                          .valueX = 501,
                                          .unitX = 594,
                                          .y = ResultsY,
                                          .pitch = RowPitch,
                                          .valueW = 594 - 501,
                                          .unitW = 688 - 594,
                                          .digits = ValueDigits,
                                          .captionColor = ResultColor,
                                          .unitColor = ResultColor};
// Each input row is a caption, a unit and a field; the rows follow PipeInputs. Every other
// row's captions stand on a result row's line and the rest halfway between two, so that baseline
// alignment never takes a caption for a result row's neighbour.
constexpr int InputsY = ResultsY + 5 * RowPitch, InputPitchTimesTwo = 3 * RowPitch;
constexpr int CaptionX = 16, UnitX = 174, FieldX = 230, FieldW = 94;

const Controls::Control ChokeRow = {.kind = Kind::Status,
                                    .name = "Choke",
                                    .text = "Choked or unchoked flow",
                                    .x = 384,
                                    .y = 12,
                                    .w = 296,
                                    .h = 25,
                                    .color = Blue,
                                    .pixels = 20,
                                    .bold = false};

// The fields' names, in the order of PipeInputs; the last is the given value of either way.
const char *const FieldNames[] = {"UpPress", "UpSup", "PipeDia", "PipeLen", "Roughness", "Given"};

} // namespace

TPipeForm::TPipeForm()
    : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("PipeForm"));
    setWindowTitle(QStringLiteral("Compressible Flow through Pipes  (Isothermal)"));
    resize(Px(688), Px(446)); // an outer size of 696 x 480 less the frame
    setFont(Font(13));
    createControls();
    AlignBaselines(this);
    KeepOnScreen(this, 234, 111);
}

void TPipeForm::createControls()
{
    Controls::CreateLegend(this);

    RadioGroup1 = CreateUnitsGroup(this, QStringLiteral("Select  Units"), Rect(16, 52, 106, 89));
    RadioGroup1->OnChosen([this](int) { Guarded(this, [this] { RadioGroup1Click(); }); });

    RadioGroup2
        = new RadioGroup(this, "RadioGroup2", QStringLiteral("Calculate"),
                         {QStringLiteral("Mass flow"), QStringLiteral("Downstream pressure")});
    RadioGroup2->setGeometry(Rect(128, 52, 200, 89));
    RadioGroup2->setFont(Font(13, true));
    RadioGroup2->setToolTip(QStringLiteral("Calculate the mass flow for a downstream pressure, or "
                                           "the outlet pressure for a mass flow"));
    RadioGroup2->Item(0)->setChecked(true);
    RadioGroup2->OnChosen([this](int) { Guarded(this, [this] { RadioGroup2Click(); }); });

    createInputRows();
    Choke = Controls::Create<QLabel>(this, ChokeRow);
    createResultRows();

    CalcBtn = PushButton(this, "CalcBtn", QStringLiteral("CALCULATE"), Rect(16, 408, 113, 25));
    CalcBtn->setEnabled(false);
    connect(CalcBtn, &QPushButton::clicked, this, [this] { CalcBtnClick(); });
    // Between CALCULATE and Close, where the inputs' column leaves room.
    ChartBtn = PushButton(this, "ChartBtn", QStringLiteral("Show C&hart"), Rect(136, 408, 106, 25));
    CloseBtn = PushButton(this, "CloseBtn", QStringLiteral("Close"), Rect(249, 408, 75, 25));
    connect(CloseBtn, &QPushButton::clicked, this, &TPipeForm::CloseBtnClick);

    setTabOrder();
    m_actions = new ResultActions(this);
    createChartAction();
    describeInputs();
}

// As in the nozzle windows: in the context menu with Ctrl+G, and here a button too, each
// enabled only while a result has a chart.
void TPipeForm::createChartAction()
{
    m_chartAction = new QAction(QStringLiteral("Show C&hart"), this);
    m_chartAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    m_chartAction->setShortcutContext(Qt::WindowShortcut);
    m_chartAction->setToolTip(QStringLiteral(
        "The pressure, velocity and Mach number along the pipe of the last calculation (Ctrl+G)"));
    addAction(m_chartAction);
    connect(m_chartAction, &QAction::triggered, this,
            [this] { Guarded(this, [this] { ShowChart(); }); });
    ChartBtn->setToolTip(m_chartAction->toolTip());
    connect(ChartBtn, &QPushButton::clicked, m_chartAction, &QAction::trigger);
    connect(m_chartAction, &QAction::enabledChanged, ChartBtn, &QWidget::setEnabled);
    m_chartAction->setEnabled(false);
    ChartBtn->setEnabled(false);
}

void TPipeForm::createInputRows()
{
    for (std::size_t i = 0; i < Fields; ++i) {
        const std::string name = FieldNames[i];
        const std::string caption = "Caption_" + name, unit = "Units_" + name;
        const char *what = PipeInputs[i].caption; // the last row's follows what is asked
        const int y = InputsY + InputPitchTimesTwo * static_cast<int>(i) / 2;
        m_captions[i] = Controls::Create<QLabel>(
            this, {.kind = i + 1 < Fields ? Kind::Caption : Kind::Status,
                   .name = caption.c_str(),
                   .text = i + 1 < Fields ? what : "Name of the given value",
                   .x = CaptionX,
                   .y = y,
                   .w = UnitX - CaptionX,
                   .h = 20,
                   .color = InputColor});
        m_units[i] = Controls::Create<QLabel>(this, {.kind = Kind::Unit,
                                                     .name = unit.c_str(),
                                                     .text = what,
                                                     .x = UnitX,
                                                     .y = y,
                                                     .w = FieldX - UnitX,
                                                     .color = InputColor});
        m_fields[i] = Controls::Create<QLineEdit>(this, {.kind = Kind::Edit,
                                                         .name = FieldNames[i],
                                                         .text = what,
                                                         .x = FieldX,
                                                         .y = y - 4,
                                                         .w = FieldW});
        m_fields[i]->setEnabled(false);
        Controls::AdvanceOnEnter(m_fields[i]); // to CALCULATE after the last
    }
}

void TPipeForm::createResultRows()
{
    m_results.Lay(this, PipeResults, ResultsLayout);
}

// The keyboard's path: units, what is asked, the fields top to bottom, CALCULATE, Show Chart,
// Close.
void TPipeForm::setTabOrder()
{
    QList<QWidget *> order;
    for (RadioGroup *group : {RadioGroup1, RadioGroup2})
        for (int i = 0; i < 2; ++i)
            order << group->Item(i);
    for (QLineEdit *field : m_fields)
        order << field;
    order << CalcBtn << ChartBtn << CloseBtn;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

UnitSystem TPipeForm::system() const
{
    return IsSI ? UnitSystem::SI : UnitSystem::Imperial;
}

PipeAsk TPipeForm::ask() const
{
    return RadioGroup2->ItemIndex() == 1 ? PipeAsk::DownPressure : PipeAsk::MassFlow;
}

const PipeInput &TPipeForm::inputOf(std::size_t field) const
{
    return field + 1 < Fields ? PipeInputs[field] : GivenInput(ask());
}

QLineEdit *TPipeForm::fieldOf(std::string PipeFields::*field) const
{
    return m_fields[static_cast<std::size_t>(&InputOf(field) - PipeInputs)];
}

PipeFields TPipeForm::fields() const
{
    PipeFields texts;
    for (std::size_t i = 0; i < Fields; ++i)
        texts.*inputOf(i).field = m_fields[i]->text().toStdString();
    return texts;
}

void TPipeForm::describeInputs()
{
    const std::optional<UnitSystem> chosen = ChosenSystem(RadioGroup1);
    for (std::size_t i = 0; i < Fields; ++i) {
        const PipeInput &input = inputOf(i);
        const QString caption = QString::fromUtf8(input.caption);
        m_captions[i]->setText(caption);
        m_units[i]->setText(!chosen ? QString()
                                    : QString::fromStdString(
                                        UnitText(input.quantity, *chosen, UnitForm::Bracketed)));
        DescribeValue(m_units[i], caption + QStringLiteral(" units"));
        m_fields[i]->setAccessibleName(caption);
        m_fields[i]->setToolTip(InputTip(input.caption, input.hint, chosen));
    }
}

// Copy, Save and Show Chart wait for the next result; an open chart stays to follow it.
void TPipeForm::clearValues()
{
    Choke->clear();
    m_results.ClearValues();
    m_actions->Clear();
    m_lastChart.reset();
    m_chartAction->setEnabled(false);
}

void TPipeForm::clearResults()
{
    clearValues();
    if (m_chart)
        m_chart->hide();
}

// New units give every field a new meaning: what they held no longer applies, and the
// roughness starts at commercial steel's.
void TPipeForm::RadioGroup1Click()
{
    clearResults();
    IsSI = RadioGroup1->ItemIndex() == 0 ? 0 : 1;
    for (QLineEdit *field : m_fields) {
        field->clear();
        field->setEnabled(true);
    }
    const double roughness = IsSI ? DefaultRoughnessMm : DefaultRoughnessInches;
    fieldOf(&PipeFields::roughness)
        ->setText(
            QString::fromStdString(FormatGeneral(roughness, ValueDigits, DecimalSeparator())));
    m_results.SetUnits(system());
    CalcBtn->setEnabled(true);
    describeInputs();
}

// The given value changes meaning with what is asked.
void TPipeForm::RadioGroup2Click()
{
    clearResults();
    m_fields[Fields - 1]->clear();
    describeInputs();
}

void TPipeForm::CalcBtnClick()
{
    Guarded(this, [this] {
        if (RadioGroup1->ItemIndex() < 0)
            return;
        // A result never outlives the inputs that gave it, also when this calculation fails.
        clearValues();
        showResult(PipeFlow(system(), ask(), DecimalSeparator(), fields(), ChartWanted::Yes));
    });
}

void TPipeForm::showResult(const ToolResult &result)
{
    if (result.choked)
        Choke->setText(QString::fromUtf8(FlowText(*result.choked)));
    m_results.Show(result);
    if (result.outcome == Outcome::Done)
        keepForCopy(result);
    if (result.outcome == Outcome::Done && result.pipeChart) {
        m_lastChart = *result.pipeChart;
        m_chartAction->setEnabled(true);
        if (m_chart && m_chart->isVisible()) // the open chart follows each calculation
            m_chart->ShowData(*m_lastChart);
    } else if (m_chart) { // a stop, or no flow to draw
        m_chart->hide();
    }
    if (result.outcome == Outcome::Error)
        ShowError(this, VisibleText(result.error));
}

void TPipeForm::keepForCopy(const ToolResult &result)
{
    std::vector<CopyInput> inputs;
    for (std::size_t i = 0; i < Fields; ++i) {
        const PipeInput &input = inputOf(i);
        inputs.push_back({input.caption, m_fields[i]->text().toStdString(), input.quantity});
    }
    m_actions->SetResults(CopyOf("Pipe flow", system(), "", inputs, result), "");
}

void TPipeForm::CloseBtnClick()
{
    close();
}

void TPipeForm::ShowChart()
{
    if (!m_lastChart)
        return;
    if (!m_chart)
        m_chart = new TPipeChartForm(this);
    m_chart->ShowData(*m_lastChart);
    m_chart->show();
    m_chart->raise();
    m_chart->activateWindow();
}

TPipeChartForm *TPipeForm::Chart() const
{
    return m_chart;
}
