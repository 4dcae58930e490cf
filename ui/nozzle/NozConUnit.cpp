#include "NozConUnit.h"

#include "ChartUnit.h"
#include "Design.h"
#include "NozzleControls.h"
#include "Pictures.h"
#include "RadioGroup.h"
#include "ResultActions.h"
#include "ScreenFit.h"
#include "Services.h"
#include "calc/Tools.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Design;
using NozzleControls::InputColor;
using NozzleControls::Kind;
using NozzleControls::ResultColor;

namespace {

const NozzleControls::Control Controls[] = {
    {Kind::Caption, "Label1", "Upstream conditions", 8, 280, 153, 20, Black, 17, false},
    {Kind::Caption, "Label2", "Pressure", 16, 328, 0, 0, InputColor},
    {Kind::Unit, "lblUpPrUnits", "Upstream pressure", 96, 328, 60, 0, InputColor},
    {Kind::Edit, "UpPress", "Pressure", 160, 328, 89},
    {Kind::Caption, "Label3", "Dryness Fraction", 16, 368, 0, 0, InputColor},
    {Kind::Edit, "UpDf", "Dryness Fraction", 160, 368, 89},
    {Kind::Caption, "Label4", "Superheat", 16, 408, 0, 0, InputColor},
    {Kind::Unit, "lblSupUnits", "Superheat", 104, 408, 56, 0, InputColor},
    {Kind::Edit, "UpSup", "Superheat", 160, 408, 89},
    {Kind::Caption, "Label5", "Throat  Conditions", 408, 48, 135, 20, Black, 17, false},
    {Kind::Caption, "Label6", "Throat Diameter", 360, 104, 0, 0, InputColor},
    {Kind::Unit, "TDiaUnits", "Throat Diameter", 496, 104, 0, 0, InputColor},
    {Kind::Edit, "ThDia", "Throat Diameter", 616, 96, 81},
    {Kind::Caption, "Label7", "Downstream pressure", 360, 144, 0, 0, InputColor},
    {Kind::Unit, "DPrUnits", "Downstream pressure", 525, 144, 88, 0, InputColor},
    {Kind::Edit, "DPres", "Downstream pressure", 616, 136, 81},
    {Kind::Status, "Choke", "Choked or unchoked flow", 376, 184, 300, 25, Blue, 20, false},
    {Kind::Caption, "Label26", "Throat pressure", 392, 240, 0, 0, ResultColor},
    {Kind::Unit, "TPrUnits", "Throat pressure", 520, 240, 0, 0, ResultColor},
    {Kind::Value, "TPres", "Throat pressure", 616, 240},
    {Kind::Caption, "Label8", "Specific vol.", 392, 264, 0, 0, ResultColor},
    {Kind::Unit, "TSvUnits", "Throat Specific Volume", 496, 264, 0, 0, ResultColor},
    {Kind::Value, "ResTSv", "Throat Specific Volume", 616, 264},
    {Kind::Caption, "Label9", "Dryness Fraction", 392, 288, 0, 0, ResultColor},
    {Kind::Value, "ResTX", "Throat Dryness Fraction", 616, 288},
    {Kind::Caption, "Label10", "Mass Velocity", 392, 312, 0, 0, ResultColor},
    {Kind::Unit, "TGUnits", "Throat Mass Velocity", 512, 312, 104, 0, ResultColor},
    {Kind::Value, "ResTG", "Throat Mass Velocity", 616, 312},
    {Kind::Caption, "Label11", "Velocity", 392, 336, 0, 0, ResultColor},
    {Kind::Unit, "TVelUnits", "Throat Velocity", 472, 336, 0, 0, ResultColor},
    {Kind::Value, "ResTQ", "Throat Velocity", 616, 336},
    {Kind::Caption, "lblMach", "Mach Number", 392, 360, 0, 0, ResultColor},
    {Kind::Value, "ResTMach", "Throat Mach Number", 616, 360},
    {Kind::Caption, "Label12", "Mass Flow Rate", 368, 400, 0, 0, ResultColor, 17, false},
    {Kind::Unit, "MUnits", "Mass Flow Rate", 504, 400, 110, 24, ResultColor, 17, false},
    {Kind::Value, "ResM", "Mass Flow Rate", 616, 400},
};

// What each input takes, in each unit system.
struct InputTip
{
    const char *field;
    const char *quantity;
    const char *si;
    const char *imperial;
    Quantity unit; // of the input's row in Copy and Save Results
};

const InputTip InputTips[] = {
    {"UpPress", "Upstream pressure", "MPa absolute",
     "psig, gauge (absolute pressure less 14.7 psi)", Quantity::Pressure},
    {"UpDf", "Dryness fraction", "0 to 1 (1 for superheated steam)",
     "0 to 1 (1 for superheated steam)", Quantity::Dryness},
    {"UpSup", "Superheat above saturation", "deg.C difference, 0 for wet or saturated steam",
     "deg.F difference, 0 for wet or saturated steam", Quantity::Superheat},
    {"ThDia", "Throat diameter", "mm", "in", Quantity::Diameter},
    {"DPres", "Downstream pressure", "MPa absolute, not above the upstream pressure",
     "psig, gauge, not above the upstream pressure", Quantity::Pressure},
    {"NozEffy", "Nozzle efficiency", "%, 0 to 100", "%, 0 to 100", Quantity::Percent},
};

} // namespace

const std::initializer_list<TNozConForm::UnitLabel> TNozConForm::ThroatUnits = {
    {"lblUpPrUnits", Quantity::Pressure}, {"lblSupUnits", Quantity::Superheat},
    {"MUnits", Quantity::MassFlow},       {"TGUnits", Quantity::MassVelocity},
    {"TDiaUnits", Quantity::Diameter},    {"DPrUnits", Quantity::Pressure},
    {"TPrUnits", Quantity::Pressure},     {"TSvUnits", Quantity::SpecificVolume},
    {"TVelUnits", Quantity::Velocity},
};

// The labels that show each result of the calculation.
const std::initializer_list<TNozConForm::ResultLabel> TNozConForm::ThroatResults = {
    {"throat_pressure", "TPres"}, {"throat_volume", "ResTSv"},
    {"throat_dryness", "ResTX"},  {"throat_mass_velocity", "ResTG"},
    {"throat_velocity", "ResTQ"}, {"throat_mach", "ResTMach"},
    {"mass_flow", "ResM"},
};

TNozConForm::TNozConForm()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                           | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("NozConForm"));
    setWindowTitle(QStringLiteral("Steam Flow through Convergent Nozzle"));
    setFixedSize(Px(719), Px(464));
    setFont(Font(13));
    createControls();
    AlignBaselines(this);
    KeepOnScreen(this, 159, 132);
}

void TNozConForm::createControls()
{
    NozzleControls::CreateLegend(this);

    RadioGroup1 = new RadioGroup(this, "RadioGroup1", QStringLiteral("Select  Units"),
                                 {QStringLiteral("Imperial"), QStringLiteral("S.I.")});
    RadioGroup1->setGeometry(Rect(8, 72, 113, 89));
    RadioGroup1->setFont(Font(13, true));
    RadioGroup1->OnChosen([this](int) { Guarded(this, [this] { RadioGroup1Click(); }); });

    // Below the units, where the window has room: no other control moves for it.
    ModelGroup = new RadioGroup(this, "ModelGroup", QStringLiteral("Steam model"),
                                {QString::fromUtf8(ModelName(SteamModel::Table)),
                                 QString::fromUtf8(ModelName(SteamModel::If97))});
    // As wide as the picture leaves room for, the items regular: "IAPWS-IF97" shows whole.
    ModelGroup->setGeometry(Rect(8, 176, 126, 89));
    ModelGroup->setFont(Font(13, true));
    for (int i = 0; i < 2; ++i)
        ModelGroup->Item(i)->setFont(Font(13));
    ModelGroup->setToolTip(QStringLiteral("The steam the nozzle is calculated with: the table's "
                                          "saturated rows, or IAPWS-IF97 throughout"));
    ModelGroup->setAccessibleDescription(ModelGroup->toolTip());
    ModelGroup->Item(0)->setChecked(true);
    ModelGroup->OnChosen([this](int) { Guarded(this, [this] { ModelGroupClick(); }); });

    Image1 = new Pictures::View(this, "Image1",
                                QStringLiteral("Nozzle section with the throat diameter d"));
    Image1->setGeometry(Rect(136, 64, 200, 200));
    Image1->setPicture(Pictures::ConvergentSection());
    Keep(Image1);
    Keep(RadioGroup1);
    Keep(ModelGroup);

    for (const NozzleControls::Control &control : Controls)
        Keep(NozzleControls::Create(this, control));
    UpPress = edit("UpPress");
    UpDf = edit("UpDf");
    UpSup = edit("UpSup");
    ThDia = edit("ThDia");
    DPres = edit("DPres");
    Choke = label("Choke");
    for (const ResultLabel &r : ThroatResults)
        m_results.insert(QString::fromLatin1(r.id), label(r.name));
    for (QLineEdit *field : {UpPress, UpDf, UpSup, ThDia, DPres}) {
        field->setEnabled(false);
        NozzleControls::AdvanceOnEnter(field);
    }
    DescribeInputs();

    // The buttons keep the window's regular font, unlike the bold controls around them.
    CalcBtn = PushButton(this, "CalcBtn", QStringLiteral("CALCULATE"), Rect(264, 432, 113, 25),
                         Font(13));
    CalcBtn->setEnabled(false);
    connect(CalcBtn, &QPushButton::clicked, this, [this] { CalcBtnClick(); });
    // Level with CALCULATE: where the fallback font's line is taller (a machine without DejaVu),
    // the mass-flow value reaches below 424 and would run into Close there.
    CloseBtn
        = PushButton(this, "CloseBtn", QStringLiteral("Close"), Rect(616, 432, 75, 25), Font(13));
    connect(CloseBtn, &QPushButton::clicked, this, &TNozConForm::CloseBtnClick);
    Keep(CalcBtn);
    Keep(CloseBtn);

    QWidget *order[] = {RadioGroup1->Item(0),
                        RadioGroup1->Item(1),
                        ModelGroup->Item(0),
                        ModelGroup->Item(1),
                        UpPress,
                        UpDf,
                        UpSup,
                        ThDia,
                        DPres,
                        CalcBtn,
                        CloseBtn};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    m_actions = new ResultActions(this);
    m_chartAction = new QAction(QStringLiteral("Show C&hart"), this);
    m_chartAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    m_chartAction->setShortcutContext(Qt::WindowShortcut);
    m_chartAction->setToolTip(
        QStringLiteral("The expansion and the throat search of the last calculation (Ctrl+G)"));
    m_chartAction->setEnabled(false);
    addAction(m_chartAction);
    connect(m_chartAction, &QAction::triggered, this,
            [this] { Guarded(this, [this] { ShowChart(); }); });
    // Values can be selected with the mouse, not reached with the keyboard: the tab order stays.
    for (QLabel *value : std::as_const(m_results))
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void TNozConForm::Keep(QWidget *control)
{
    m_controls.insert(control->objectName(), control);
}

QWidget *TNozConForm::control(const char *name) const
{
    return m_controls.value(QString::fromLatin1(name)); // null for one this window lacks
}

QLabel *TNozConForm::label(const char *name) const
{
    return qobject_cast<QLabel *>(control(name));
}

QLineEdit *TNozConForm::edit(const char *name) const
{
    return qobject_cast<QLineEdit *>(control(name));
}

void TNozConForm::ChooseUnits(std::initializer_list<const char *> toClear,
                              std::initializer_list<std::initializer_list<UnitLabel>> units)
{
    CalcBtn->setEnabled(false);
    for (const char *name : toClear) {
        if (QLineEdit *field = edit(name))
            field->clear();
        else
            label(name)->clear();
    }
    IsSI = RadioGroup1->ItemIndex() == 0 ? 0 : 1;
    for (const auto &table : units)
        for (const UnitLabel &u : table)
            label(u.label)->setText(
                QString::fromStdString(UnitText(u.quantity, system(), UnitForm::Bracketed)));
    for (QWidget *w : std::initializer_list<QWidget *>{CalcBtn, DPres, UpPress, UpDf, UpSup, ThDia})
        w->setEnabled(true);
    DescribeInputs();
}

UnitSystem TNozConForm::system() const
{
    return IsSI ? UnitSystem::SI : UnitSystem::Imperial;
}

SteamModel TNozConForm::model() const
{
    return ModelGroup->ItemIndex() == 1 ? SteamModel::If97 : SteamModel::Table;
}

NozzleFields TNozConForm::fields() const
{
    auto text = [](const QLineEdit *field) {
        return field->text().toStdString();
    };
    return {text(UpPress), text(UpDf), text(UpSup), text(ThDia), text(DPres), {}};
}

void TNozConForm::ShowResult(const ToolResult &result)
{
    if (result.dryness)
        UpDf->setText(QString::fromStdString(*result.dryness));
    if (result.choked)
        Choke->setText(*result.choked ? QStringLiteral("CHOKED FLOW")
                                      : QStringLiteral("UNCHOKED FLOW"));
    for (const ShownQuantity &q : result.shown)
        m_results.value(QString::fromLatin1(q.id))->setText(QString::fromStdString(q.text));
    if (result.outcome != Outcome::Done)
        ForgetResults(); // what is on show is no longer the last result
    else
        KeepForCopy(result);
    if (result.outcome == Outcome::Done && result.chart) {
        m_lastChart = *result.chart;
        m_chartAction->setEnabled(true);
        if (m_chart && m_chart->isVisible()) // the open chart follows each calculation
            m_chart->ShowData(*m_lastChart);
    }
    if (result.outcome == Outcome::Error)
        ShowError(this, VisibleText(result.error));
}

void TNozConForm::KeepForCopy(const ToolResult &result)
{
    std::vector<ResultRow> rows;
    for (const InputTip &tip : InputTips) {
        if (QLineEdit *field = edit(tip.field))
            rows.push_back(
                {QString::fromUtf8(tip.quantity), field->text(),
                 QString::fromStdString(UnitText(tip.unit, system(), UnitForm::Bracketed)),
                 std::nullopt});
    }
    if (result.choked)
        rows.push_back({QStringLiteral("Flow"), Choke->text(), QString(), std::nullopt});
    for (const ShownQuantity &q : result.shown)
        rows.push_back({QString::fromUtf8(q.caption), QString::fromStdString(q.text),
                        QString::fromStdString(q.unit), q.value});
    m_actions->SetResults(QStringLiteral("%1, %2, %3")
                              .arg(toolName(),
                                   IsSI ? QStringLiteral("S.I.") : QStringLiteral("Imperial"),
                                   QString::fromUtf8(ModelName(model()))),
                          std::move(rows), QString::fromStdString(result.tablePath));
}

void TNozConForm::ForgetResults()
{
    m_actions->Clear();
    m_lastChart.reset();
    m_chartAction->setEnabled(false);
    if (m_chart)
        m_chart->hide();
}

void TNozConForm::ShowChart()
{
    if (!m_lastChart)
        return;
    if (!m_chart)
        m_chart = new TChartForm(toolName(), this);
    m_chart->ShowData(*m_lastChart);
    m_chart->show();
    m_chart->raise();
    m_chart->activateWindow();
}

TChartForm *TNozConForm::Chart() const
{
    return m_chart;
}

QString TNozConForm::toolName() const
{
    return QStringLiteral("Convergent nozzle");
}

void TNozConForm::DescribeInputs()
{
    const bool chosen = RadioGroup1->ItemIndex() >= 0;
    for (const InputTip &tip : InputTips) {
        if (QLineEdit *field = edit(tip.field))
            field->setToolTip(
                QStringLiteral("%1, %2").arg(QString::fromUtf8(tip.quantity),
                                             !chosen ? QStringLiteral("in the units chosen above")
                                             : IsSI  ? QString::fromUtf8(tip.si)
                                                     : QString::fromUtf8(tip.imperial)));
    }
}

void TNozConForm::RadioGroup1Click()
{
    ForgetResults();
    ChooseUnits({"DPres", "UpPress", "UpDf", "UpSup", "ThDia", "ResTSv", "TPres", "ResTX", "ResTG",
                 "ResTQ", "ResM", "ResTMach"},
                {ThroatUnits});
}

void TNozConForm::ModelGroupClick()
{
    ForgetResults();
    for (QLabel *value : std::as_const(m_results))
        value->clear();
}

void TNozConForm::CalcBtnClick()
{
    Guarded(this, [this] {
        ShowResult(
            ConvergentNozzle(system(), DecimalSeparator(), fields(), ChartWanted::Yes, model()));
    });
}

void TNozConForm::CloseBtnClick()
{
    close();
}
