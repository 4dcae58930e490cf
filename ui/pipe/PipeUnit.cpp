#include "PipeUnit.h"

#include "Design.h"
#include "PipeChartUnit.h"
#include "RadioGroup.h"
#include "ResultActions.h"
#include "ScreenFit.h"
#include "Services.h"
#include "calc/Tools.h"
#include "ui/nozzle/NozzleControls.h"
#include "units/NumberText.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <stdexcept>
#include <string>

using namespace Design;
using NozzleControls::InputColor;
using NozzleControls::Kind;
using NozzleControls::ResultColor;

namespace {

constexpr int ValueDigits = 4;

// A pitch of 25 design pixels is a whole 20 logical pixels: rows stay evenly spaced at any scale.
constexpr int ResultsX = 336, ValuesX = 501, UnitsX = 594, ResultsY = 48, RowPitch = 25;
// Each input row is a caption, a unit and a field; the rows follow PipeInputs. Every other
// row's captions stand on a result row's line and the rest halfway between two, so that baseline
// alignment never takes a caption for a result row's neighbour.
constexpr int InputsY = ResultsY + 5 * RowPitch, InputPitchTimesTwo = 3 * RowPitch;
constexpr int CaptionX = 16, UnitX = 174, FieldX = 230, FieldW = 94;

const NozzleControls::Control ChokeRow = {.kind = Kind::Status,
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

// What each input takes, in each unit system, by the command line's name.
struct InputTip
{
    const char *option;
    const char *si;
    const char *imperial;
};
const InputTip InputTips[] = {
    {"up-pressure", "MPa absolute, above 0 up to 22.064 (the critical pressure)",
     "psig, gauge (absolute pressure less 14.7 psi), above -14.7 up to 3184.6"},
    {"superheat", "K above saturation, 0 for dry saturated steam; at most 800 deg.C in all",
     "deg.F above saturation, 0 for dry saturated steam; at most 1472 deg.F in all"},
    {"diameter", "mm, the inside diameter", "in, the inside diameter"},
    {"length", "m, straight and horizontal", "ft, straight and horizontal"},
    {"roughness", "mm, absolute; 0.045 for commercial steel, below half the bore",
     "in, absolute; 0.0018 for commercial steel, below half the bore"},
    {"down-pressure", "MPa absolute, 0 for discharge to vacuum",
     "psig, gauge, -14.7 for discharge to vacuum"},
    {"mass-flow", "kg/s, up to the most the pipe carries",
     "lb/hr, up to the most the pipe carries"},
};

QString TipOf(const PipeInput &input, int chosenSystem)
{
    for (const InputTip &tip : InputTips)
        if (std::string_view(tip.option) == input.option)
            return QStringLiteral("%1, %2").arg(
                QString::fromUtf8(input.caption),
                chosenSystem < 0    ? QStringLiteral("in the units chosen above")
                : chosenSystem == 1 ? QString::fromUtf8(tip.si)
                                    : QString::fromUtf8(tip.imperial));
    throw std::logic_error(std::string("Pipe flow: no tip for ") + input.option);
}

} // namespace

// A control of the table, of the type its place in the table needs.
template<typename Control>
Control *TPipeForm::Made(const NozzleControls::Control &row)
{
    auto *made = qobject_cast<Control *>(NozzleControls::Create(this, row));
    if (!made)
        throw std::logic_error(std::string("Pipe flow: ") + row.name + " is of another kind");
    return made;
}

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
    NozzleControls::CreateLegend(this);

    RadioGroup1 = new RadioGroup(this, "RadioGroup1", QStringLiteral("Select  Units"),
                                 {QStringLiteral("Imperial"), QStringLiteral("S.I.")});
    RadioGroup1->setGeometry(Rect(16, 52, 106, 89));
    RadioGroup1->setFont(Font(13, true));
    RadioGroup1->setToolTip(QStringLiteral("Select Units System"));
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
    Choke = Made<QLabel>(ChokeRow);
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
        m_captions[i] = Made<QLabel>({.kind = i + 1 < Fields ? Kind::Caption : Kind::Status,
                                      .name = caption.c_str(),
                                      .text = i + 1 < Fields ? what : "Name of the given value",
                                      .x = CaptionX,
                                      .y = y,
                                      .w = UnitX - CaptionX,
                                      .h = 20,
                                      .color = InputColor});
        m_units[i] = Made<QLabel>({.kind = Kind::Unit,
                                   .name = unit.c_str(),
                                   .text = what,
                                   .x = UnitX,
                                   .y = y,
                                   .w = FieldX - UnitX,
                                   .color = InputColor});
        m_fields[i] = Made<QLineEdit>({.kind = Kind::Edit,
                                       .name = FieldNames[i],
                                       .text = what,
                                       .x = FieldX,
                                       .y = y - 4,
                                       .w = FieldW});
        m_fields[i]->setEnabled(false);
        NozzleControls::AdvanceOnEnter(m_fields[i]); // to CALCULATE after the last
    }
}

void TPipeForm::createResultRows()
{
    for (std::size_t row = 0; row < PipeResults.size(); ++row) {
        const PipeResult &r = PipeResults[row];
        const int y = ResultsY + RowPitch * static_cast<int>(row);
        const QString caption = QString::fromUtf8(r.caption);
        Label(this, (QByteArray("Caption_") + r.id).constData(), caption, ResultsX, y,
              Font(13, true), ResultColor);
        QLabel *value = Label(this, (QByteArray("Res_") + r.id).constData(), QString(), ValuesX, y,
                              Font(13, true), Black, UnitsX - ValuesX, 20);
        FitValue(value, ValueDigits);
        DescribeValue(value, caption);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_values[row] = value;
        QLabel *unit = Label(this, (QByteArray("Units_") + r.id).constData(), QString(), UnitsX, y,
                             Font(13, true), ResultColor, 688 - UnitsX, 20);
        DescribeValue(unit, caption + QStringLiteral(" units"));
        m_unitLabels[row] = unit;
    }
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

PipeFields TPipeForm::fields() const
{
    PipeFields texts;
    for (std::size_t i = 0; i < Fields; ++i)
        texts.*inputOf(i).field = m_fields[i]->text().toStdString();
    return texts;
}

void TPipeForm::describeInputs()
{
    const int chosenSystem = RadioGroup1->ItemIndex() < 0 ? -1 : IsSI;
    for (std::size_t i = 0; i < Fields; ++i) {
        const PipeInput &input = inputOf(i);
        const QString caption = QString::fromUtf8(input.caption);
        m_captions[i]->setText(caption);
        m_units[i]->setText(chosenSystem < 0 ? QString()
                                             : QString::fromStdString(UnitText(
                                                 input.quantity, system(), UnitForm::Bracketed)));
        DescribeValue(m_units[i], caption + QStringLiteral(" units"));
        m_fields[i]->setAccessibleName(caption);
        m_fields[i]->setToolTip(TipOf(input, chosenSystem));
    }
}

// Copy, Save and Show Chart wait for the next result; an open chart stays to follow it.
void TPipeForm::clearValues()
{
    Choke->clear();
    for (QLabel *value : m_values)
        value->clear();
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
    m_fields[RoughnessInput]->setText(
        QString::fromStdString(FormatGeneral(roughness, ValueDigits, DecimalSeparator())));
    for (std::size_t row = 0; row < PipeResults.size(); ++row)
        m_unitLabels[row]->setText(QString::fromStdString(
            UnitText(PipeResults[row].quantity, system(), UnitForm::Bracketed)));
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
        Choke->setText(*result.choked ? QStringLiteral("CHOKED FLOW")
                                      : QStringLiteral("UNCHOKED FLOW"));
    for (const ShownQuantity &q : result.shown)
        for (std::size_t row = 0; row < PipeResults.size(); ++row)
            if (std::string_view(PipeResults[row].id) == q.id)
                m_values[row]->setText(QString::fromStdString(q.text));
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
    std::vector<ResultRow> rows;
    for (std::size_t i = 0; i < Fields; ++i) {
        const PipeInput &input = inputOf(i);
        rows.push_back(
            {QString::fromUtf8(input.caption), m_fields[i]->text(),
             QString::fromStdString(UnitText(input.quantity, system(), UnitForm::Bracketed)),
             std::nullopt});
    }
    rows.push_back({QStringLiteral("Flow"), Choke->text(), QString(), std::nullopt});
    for (const ShownQuantity &q : result.shown)
        rows.push_back({QString::fromUtf8(q.caption), QString::fromStdString(q.text),
                        QString::fromStdString(q.unit), q.value});
    m_actions->SetResults(IsSI ? QStringLiteral("Pipe flow, S.I.")
                               : QStringLiteral("Pipe flow, Imperial"),
                          std::move(rows), QString());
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
