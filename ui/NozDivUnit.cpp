/*
 * Extends the convergent window into a convergent-divergent one. After the base constructor has
 * built every control, it moves them by name, restyles a few, and adds the kinetic-energy,
 * efficiency and exit controls. Its calculation reads the same inputs plus the efficiency and
 * converts Imperial values to S.I. It finds the throat state with 0 passed as downstream pressure,
 * then checks the real downstream pressure against the throat pressure. When that check passes it
 * writes the throat results and the exit state from NozzleExit.
 */
#include "NozDivUnit.h"

#include "Design.h"
#include "NozzleControls.h"
#include "Pictures.h"
#include "RadioGroup.h"
#include "ScreenFit.h"
#include "Services.h"
#include "arith/CheckedMath.h"
#include "messages/MessageService.h"
#include "nozzle/Exit.h"
#include "nozzle/Flow.h"
#include "nozzle/Throat.h"
#include "units/NumberText.h"
#include "units/Units.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

using namespace Design;
using NozzleControls::InputColor;
using NozzleControls::Kind;
using NozzleControls::ResultColor;

namespace {

// Each entry names a control the base window created and gives its new design position; the names
// must match the base table.
const NozzleControls::Move Moves[] = {
    {"Image1", 184, 56, 505},  {"RadioGroup1", 32, 72},     {"UpPress", 160, 328, 81},
    {"UpDf", 160, 368, 81},    {"UpSup", 160, 408, 81},     {"Label5", 256, 280},
    {"Label6", 264, 328},      {"TDiaUnits", 392, 328, 72}, {"ThDia", 464, 320},
    {"Label7", 584, 320, 133}, {"DPrUnits", 728, 320, 64},  {"DPres", 792, 312, 73},
    {"Label26", 264, 368},     {"TPrUnits", 392, 368, 72},  {"TPres", 464, 368},
    {"Label8", 264, 392},      {"TSvUnits", 368, 392},      {"ResTSv", 464, 392},
    {"Label9", 264, 416},      {"ResTX", 464, 416},         {"Label10", 264, 440},
    {"TGUnits", 376, 440, 88}, {"ResTG", 464, 440},         {"Label11", 264, 464},
    {"TVelUnits", 336, 464},   {"ResTQ", 464, 464},         {"lblMach", 264, 512},
    {"ResTMach", 464, 512},    {"Label12", 88, 576},        {"MUnits", 248, 576, 64},
    {"ResM", 312, 576, 124},   {"Choke", 728, 144, 4},      {"CalcBtn", 56, 488},
    {"CloseBtn", 760, 576},
};

// Added after the moves, with the same entry layout as the base window's Controls table.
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

// Used together with ThroatUnits when a unit system is chosen.
const std::initializer_list<TNozConForm::UnitText> ExitUnits = {
    {"ResTKEUnits", "(kJ/kg)", "(Btu/lb)"}, {"XGUnits", "(kg/s sq.m)", "(lb/hr sq.in)"},
    {"XDiaUnits", "(mm)", "(in)"},          {"XSvUnits", "(cu.m/kg)", "(cu.ft/lb)"},
    {"XVelUnits", "(m/s)", "(ft/s)"},       {"XKeUnits", "(kJ/kg)", "(Btu/lb)"},
};

} // namespace

TNozDivForm::TNozDivForm()
{
    setObjectName(QStringLiteral("NozDivForm"));
    setWindowTitle(QStringLiteral("Flow through Convergent - Divergent Nozzle"));
    setFixedSize(Px(877), Px(612));
    // The base constructor has finished, so every named control already exists.
    relayout();
    KeepOnScreen(this, 65, 87);
}

void TNozDivForm::relayout()
{
    Image1->setPicture(Pictures::DivergentSection());
    // Underlines the two section headings, keeping their other font settings.
    for (const char *heading : {"Label1", "Label5"}) {
        QFont font = label(heading)->font();
        font.setUnderline(true);
        label(heading)->setFont(font);
    }
    label("Label7")->setText(QStringLiteral("Downstream press."));
    DPres->setAccessibleName(QStringLiteral("Downstream press."));
    QLabel *flow = label("ResM");
    flow->setFont(Font(17, false));
    flow->resize(flow->width(), Px(24));
    label("Choke")->setWordWrap(true);
    label("Choke")->setFont(Font(17, false));

    for (const NozzleControls::Move &m : Moves)
        NozzleControls::Place(this, m);
    for (const NozzleControls::Control &control : Added)
        NozzleControls::Create(this, control);

    NozEffy = edit("NozEffy");
    AdvanceOnEnter(NozEffy); // and never disabled
    // Places NozEffy between DPres and Calculate in the tab chain.
    setTabOrder(DPres, NozEffy);
    setTabOrder(NozEffy, CalcBtn);
    DescribeInputs();
    AlignBaselines(this);
}

void TNozDivForm::RadioGroup1Click()
{
    // Also clears NozEffy and the exit results, since they depend on the unit system.
    ChooseUnits({"DPres", "UpPress", "UpDf",     "UpSup",  "ThDia",    "ResTSv", "TPres", "ResTX",
                 "ResTG", "ResTQ",   "ResM",     "TKE",    "ResTMach", "ResXSv", "ResXX", "ResXG",
                 "ResXQ", "XKE",     "ResXMach", "Aovera", "NozEffy",  "XDia"},
                {ThroatUnits, ExitUnits});
}

void TNozDivForm::CalcBtnClick()
{
    Guarded(this, [this] {
        double up = Read(UpPress);
        double down = Read(DPres);
        double diameter = Read(ThDia);
        // Percent to fraction: 85 becomes 0.85.
        const double efficiency = Checked::Store(Read(NozEffy) * 0.01L);
        if (!IsSI) {
            diameter = InchesToMm(diameter);
            up = PsigToMPa(up);
            down = PsigToMPa(down);
        }
        double dryness = Read(UpDf);
        // Written as !(dryness >= 0), so a value that is not a number is rejected along with
        // negatives.
        if (dryness > 1 || !(dryness >= 0)) {
            ShowMessage("Dryness fraction must be in range 0 to 1", "Message");
            return;
        }
        double superheat = Read(UpSup);
        if (!IsSI)
            superheat = FDiffToK(superheat);
        // Zero, negative or non-numeric downstream pressure is replaced by PressureFloor, and the
        // calculation goes on after the note.
        if (!(down > 0)) {
            down = PressureFloor;
            ShowMessage("This is not a realistic downstream pressure", "Note:");
        }
        dryness = DrynessForSuperheat(dryness, superheat);

        const auto store = std::make_unique<TStmData>();
        TSatState state;
        double pt, xt, vt, gt;
        // The throat is found with 0 as downstream pressure. The real downstream pressure is used
        // only in the check below and for the exit.
        if (NozzleThroat(*store, state, up, dryness, superheat, 0, pt, xt, vt, gt) == 0) {
            ShowMessage("Failed to get steamflow", "fault");
            return;
        }
        const double flow = MassFlowRate(diameter, gt);
        const double velocity = ThroatVelocity(gt, vt);
        const double energy = KineticEnergy(velocity);
        // When the downstream pressure is above the throat pressure, the throat results are
        // cleared, only the throat pressure is shown, and the exit results keep their old values.
        if (!(pt >= down)) {
            for (const char *name : {"ResTSv", "ResTX", "ResTG", "ResTQ", "ResM", "TKE"})
                label(name)->clear();
            Write(label("TPres"), IsSI ? pt : MPaToPsig(pt));
            ShowMessage("Downstream pressure must be less than throat pressure", "Message");
            return;
        }
        writeThroat(pt, vt, gt, velocity, flow, energy);
        WriteText(label("ResTX"), DrynessText(xt, DecimalSeparator()));
        // The throat is taken as choked, so its Mach number is written as 1.
        label("ResTMach")->setText(QStringLiteral("1"));
        // NozzleExit gets the S.I. throat values and the diameter in mm, before any display
        // conversion.
        writeExit(NozzleExit(*store, pt, xt, velocity, gt, down, efficiency, diameter));
    });
}

// Imperial values are for display only; the exit works on the S.I. throat.
void TNozDivForm::writeThroat(double pt, double vt, double gt, double velocity, double flow,
                              double energy)
{
    // Only these parameter copies are converted; the caller's S.I. values stay unchanged.
    if (!IsSI) {
        pt = MPaToPsig(pt);
        vt = ToImperialVolume(vt);
        gt = ToImperialMassVelocity(gt);
        velocity = ToImperialVelocity(velocity);
        flow = ToImperialMassFlow(flow);
        energy = ToImperialEnergy(energy);
    }
    Write(label("ResTSv"), vt);
    Write(label("TPres"), pt);
    Write(label("ResTG"), gt);
    Write(label("ResTQ"), velocity);
    Write(label("ResM"), flow);
    Write(label("TKE"), energy);
}

void TNozDivForm::writeExit(const TExitState &exit)
{
    // Converted on a copy. Dryness, Mach number and area ratio have no unit and are shown as
    // computed.
    TExitState shown = exit;
    if (!IsSI) {
        shown.ExitVolume = ToImperialVolume(exit.ExitVolume);
        shown.ExitMassVelocity = ToImperialMassVelocity(exit.ExitMassVelocity);
        shown.ExitVelocity = ToImperialVelocity(exit.ExitVelocity);
        shown.ExitKineticEnergy = ToImperialEnergy(exit.ExitKineticEnergy);
        // Unlike the other exit values, the diameter comes in millimetres and is shown in inches.
        shown.ExitDiameter = MmToInches(exit.ExitDiameter);
    }
    Write(label("ResXSv"), shown.ExitVolume);
    WriteText(label("ResXX"), DrynessText(shown.ExitDryness, DecimalSeparator()));
    Write(label("ResXG"), shown.ExitMassVelocity);
    Write(label("ResXQ"), shown.ExitVelocity);
    Write(label("XKE"), shown.ExitKineticEnergy);
    Write(label("ResXMach"), shown.ExitMach);
    Write(label("Aovera"), shown.AreaRatio);
    Write(label("XDia"), shown.ExitDiameter);
}
