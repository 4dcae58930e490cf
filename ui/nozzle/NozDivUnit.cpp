#include "NozDivUnit.h"

#include "Design.h"
#include "NozzleControls.h"
#include "Pictures.h"
#include "RadioGroup.h"
#include "ResultActions.h"
#include "ScreenFit.h"
#include "Services.h"
#include "calc/Tools.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Design;
using NozzleControls::InputColor;
using NozzleControls::Kind;
using NozzleControls::ResultColor;

namespace {

const NozzleControls::Move Moves[] = {
    {"Image1", 184, 56, 505},  {"RadioGroup1", 32, 72},      {"UpPress", 160, 328, 81},
    {"UpDf", 160, 368, 81},    {"UpSup", 160, 408, 81},      {"Label5", 256, 280},
    {"Label6", 264, 328},      {"TDiaUnits", 392, 328, 72},  {"ThDia", 464, 320},
    {"Label7", 584, 320, 133}, {"DPrUnits", 728, 320, 64},   {"DPres", 792, 312, 73},
    {"Label26", 264, 368},     {"TPrUnits", 392, 368, 72},   {"TPres", 464, 368},
    {"Label8", 264, 392},      {"TSvUnits", 368, 392},       {"ResTSv", 464, 392},
    {"Label9", 264, 416},      {"ResTX", 464, 416},          {"Label10", 264, 440},
    {"TGUnits", 376, 440, 88}, {"ResTG", 464, 440},          {"Label11", 264, 464},
    {"TVelUnits", 336, 464},   {"ResTQ", 464, 464},          {"lblMach", 264, 512},
    {"ResTMach", 464, 512},    {"Label12", 88, 576},         {"MUnits", 248, 576, 64},
    {"ResM", 312, 576, 124},   {"Choke", 728, 144, 4, 20},   {"CalcBtn", 56, 488, 113},
    {"CloseBtn", 760, 576},    {"ModelGroup", 32, 176, 126},
};

const NozzleControls::Control Added[] = {
    {Kind::Caption, "Label16", "Kinetic Energy", 264, 488, 0, 0, ResultColor},
    {Kind::Unit, "ResTKEUnits", "Throat Kinetic Energy", 384, 488, 80, 0, ResultColor},
    {Kind::Value, "TKE", "Throat Kinetic Energy", 464, 488},
    {Kind::Caption, "Label15", "Exit  Conditions", 576, 280, 0, 0, Black, 17, false, true},
    {Kind::Caption, "Label18", "Nozzle Efficiency (%)", 584, 360, 0, 0, InputColor},
    {Kind::Edit, "NozEffy", "Nozzle Efficiency (%)", 792, 360, 73},
    {Kind::Caption, "Label19", "Specific vol.", 584, 392, 0, 0, ResultColor},
    {Kind::Unit, "XSvUnits", "Exit Specific Volume", 680, 392, 0, 0, ResultColor},
    {Kind::Value, "ResXSv", "Exit Specific Volume", 792, 392, 85},
    {Kind::Caption, "Label20", "Dryness Fraction", 584, 416, 0, 0, ResultColor},
    {Kind::Value, "ResXX", "Exit Dryness Fraction", 792, 416, 85},
    {Kind::Caption, "Label21", "Mass Velocity", 584, 440, 0, 0, ResultColor},
    {Kind::Unit, "XGUnits", "Exit Mass Velocity", 696, 440, 0, 0, ResultColor},
    {Kind::Value, "ResXG", "Exit Mass Velocity", 792, 440, 85},
    {Kind::Caption, "Label22", "Velocity", 584, 464, 0, 0, ResultColor},
    {Kind::Unit, "XVelUnits", "Exit Velocity", 656, 464, 0, 0, ResultColor},
    {Kind::Value, "ResXQ", "Exit Velocity", 792, 464, 85},
    {Kind::Caption, "Label23", "Kinetic Energy", 584, 488, 0, 0, ResultColor},
    {Kind::Unit, "XKeUnits", "Exit Kinetic Energy", 704, 488, 88, 0, ResultColor},
    {Kind::Value, "XKE", "Exit Kinetic Energy", 792, 488, 85},
    {Kind::Caption, "Label24", "Mach Number", 584, 512, 0, 0, ResultColor},
    {Kind::Value, "ResXMach", "Exit Mach Number", 792, 512, 85},
    {Kind::Caption, "DiaCaption", "Diameter, D", 584, 536, 0, 0, ResultColor},
    {Kind::Unit, "XDiaUnits", "Exit Diameter", 688, 536, 0, 0, ResultColor},
    {Kind::Value, "XDia", "Exit Diameter", 792, 536, 85},
    {Kind::Caption, "Label25", "Outlet area/Throat area", 440, 576, 0, 0, ResultColor, 17, false},
    {Kind::Value, "Aovera", "Outlet area/Throat area", 656, 576, 96, 24, Black, 17, false},
};

const std::initializer_list<TNozConForm::UnitLabel> ExitUnits = {
    {"ResTKEUnits", Quantity::KineticEnergy}, {"XGUnits", Quantity::MassVelocity},
    {"XDiaUnits", Quantity::Diameter},        {"XSvUnits", Quantity::SpecificVolume},
    {"XVelUnits", Quantity::Velocity},        {"XKeUnits", Quantity::KineticEnergy},
};

const std::initializer_list<TNozConForm::ResultLabel> ExitResults = {
    {"throat_kinetic_energy", "TKE"}, {"exit_volume", "ResXSv"},  {"exit_dryness", "ResXX"},
    {"exit_mass_velocity", "ResXG"},  {"exit_velocity", "ResXQ"}, {"exit_kinetic_energy", "XKE"},
    {"exit_mach", "ResXMach"},        {"area_ratio", "Aovera"},   {"exit_diameter", "XDia"},
};

} // namespace

TNozDivForm::TNozDivForm()
{
    setObjectName(QStringLiteral("NozDivForm"));
    setWindowTitle(QStringLiteral("Flow through Convergent - Divergent Nozzle"));
    setFixedSize(Px(877), Px(612));
    relayout();
    KeepOnScreen(this, 65, 87);
}

void TNozDivForm::relayout()
{
    Image1->setPicture(Pictures::DivergentSection());
    for (const char *heading : {"Label1", "Label5"}) {
        QFont font = label(heading)->font();
        font.setUnderline(true);
        label(heading)->setFont(font);
    }
    label("Label7")->setText(QStringLiteral("Downstream press."));
    DPres->setAccessibleName(QStringLiteral("Downstream press."));
    QLabel *flow = label("ResM");
    flow->setFont(Font(17, false));
    FitValue(flow, 3);
    Choke->setWordWrap(true);
    Choke->setFont(Font(17, false));

    for (const NozzleControls::Move &m : Moves)
        NozzleControls::Place(control(m.name), m);
    for (const NozzleControls::Control &added : Added)
        Keep(NozzleControls::Create(this, added));
    for (const ResultLabel &r : ExitResults)
        m_results.insert(QString::fromLatin1(r.id), label(r.name));

    NozEffy = edit("NozEffy");
    NozEffy->installEventFilter(m_actions);
    for (const ResultLabel &r : ExitResults)
        label(r.name)->setTextInteractionFlags(Qt::TextSelectableByMouse);
    NozzleControls::AdvanceOnEnter(NozEffy); // and never disabled
    setTabOrder(DPres, NozEffy);
    setTabOrder(NozEffy, CalcBtn);
    DescribeInputs();
    AlignBaselines(this);
}

QString TNozDivForm::toolName() const
{
    return QStringLiteral("Convergent-divergent nozzle");
}

void TNozDivForm::RadioGroup1Click()
{
    ForgetResults();
    ChooseUnits({"DPres", "UpPress", "UpDf",     "UpSup",  "ThDia",    "ResTSv", "TPres", "ResTX",
                 "ResTG", "ResTQ",   "ResM",     "TKE",    "ResTMach", "ResXSv", "ResXX", "ResXG",
                 "ResXQ", "XKE",     "ResXMach", "Aovera", "NozEffy",  "XDia"},
                {ThroatUnits, ExitUnits});
}

void TNozDivForm::CalcBtnClick()
{
    Guarded(this, [this] {
        NozzleFields typed = fields();
        typed.efficiency = NozEffy->text().toStdString();
        ShowResult(ConvergentDivergentNozzle(system(), DecimalSeparator(), typed, ChartWanted::Yes,
                                             model()));
    });
}
