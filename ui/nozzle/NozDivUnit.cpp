/*
 * Turns the convergent window into the convergent-divergent one. The base constructor has already
 * built every convergent control; relayout then restyles some of them, moves the inherited
 * controls by name to new places and adds the exit conditions. Names link the two tables, so a
 * Moves entry naming no control, or an Added row reusing a name, throws std::logic_error during
 * construction. The window then checks the larger result set and changes its screen place.
 */
#include "NozDivUnit.h"

#include "calc/Tools.h"
#include "ui/kit/Design.h"
#include "ui/kit/Pictures.h"
#include "ui/kit/ScreenFit.h"
#include "ui/kit/Services.h"

#include <QLabel>
#include <QLineEdit>

using namespace Design;
using Controls::InputColor;
using Controls::Kind;
using Controls::ResultColor;
using Q = Quantity;
using R = NozzleResult;

namespace {

// clang-format off
// The convergent window's controls, by name, in their places here.
const Controls::Move Moves[] = {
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
// clang-format on

// clang-format off
const Controls::Control Added[] = {
    {.kind = Kind::Caption, .name = "Label16", .text = "Kinetic Energy", .x = 264, .y = 488,
     .color = ResultColor},
    {.kind = Kind::Unit, .name = "ResTKEUnits", .text = "Throat Kinetic Energy", .x = 384,
     .y = 488, .w = 80, .color = ResultColor, .quantity = Q::KineticEnergy},
    {.kind = Kind::Value, .name = "TKE", .text = "Throat Kinetic Energy", .x = 464, .y = 488,
     .result = Describe(R::ThroatKineticEnergy).id},
    {.kind = Kind::Caption, .name = "Label15", .text = "Exit  Conditions", .x = 576, .y = 280,
     .pixels = 17, .bold = false, .underline = true},
    {.kind = Kind::Caption, .name = "Label18", .text = "Nozzle Efficiency (%)", .x = 584,
     .y = 360, .color = InputColor},
    {.kind = Kind::Edit, .name = "NozEffy", .text = "Nozzle Efficiency (%)", .x = 792, .y = 360,
     .w = 73, .input = "efficiency", .enabledBeforeUnits = true},
    {.kind = Kind::Caption, .name = "Label19", .text = "Specific vol.", .x = 584, .y = 392,
     .color = ResultColor},
    {.kind = Kind::Unit, .name = "XSvUnits", .text = "Exit Specific Volume", .x = 680, .y = 392,
     .color = ResultColor, .quantity = Q::SpecificVolume},
    {.kind = Kind::Value, .name = "ResXSv", .text = "Exit Specific Volume", .x = 792, .y = 392,
     .w = 85, .result = Describe(R::ExitVolume).id},
    {.kind = Kind::Caption, .name = "Label20", .text = "Dryness Fraction", .x = 584, .y = 416,
     .color = ResultColor},
    {.kind = Kind::Value, .name = "ResXX", .text = "Exit Dryness Fraction", .x = 792, .y = 416,
     .w = 85, .result = Describe(R::ExitDryness).id},
    {.kind = Kind::Caption, .name = "Label21", .text = "Mass Velocity", .x = 584, .y = 440,
     .color = ResultColor},
    {.kind = Kind::Unit, .name = "XGUnits", .text = "Exit Mass Velocity", .x = 696, .y = 440,
     .color = ResultColor, .quantity = Q::MassVelocity},
    {.kind = Kind::Value, .name = "ResXG", .text = "Exit Mass Velocity", .x = 792, .y = 440,
     .w = 85, .result = Describe(R::ExitMassVelocity).id},
    {.kind = Kind::Caption, .name = "Label22", .text = "Velocity", .x = 584, .y = 464,
     .color = ResultColor},
    {.kind = Kind::Unit, .name = "XVelUnits", .text = "Exit Velocity", .x = 656, .y = 464,
     .color = ResultColor, .quantity = Q::Velocity},
    {.kind = Kind::Value, .name = "ResXQ", .text = "Exit Velocity", .x = 792, .y = 464, .w = 85,
     .result = Describe(R::ExitVelocity).id},
    {.kind = Kind::Caption, .name = "Label23", .text = "Kinetic Energy", .x = 584, .y = 488,
     .color = ResultColor},
    {.kind = Kind::Unit, .name = "XKeUnits", .text = "Exit Kinetic Energy", .x = 704, .y = 488,
     .w = 88, .color = ResultColor, .quantity = Q::KineticEnergy},
    {.kind = Kind::Value, .name = "XKE", .text = "Exit Kinetic Energy", .x = 792, .y = 488,
     .w = 85, .result = Describe(R::ExitKineticEnergy).id},
    {.kind = Kind::Caption, .name = "Label24", .text = "Mach Number", .x = 584, .y = 512,
     .color = ResultColor},
    {.kind = Kind::Value, .name = "ResXMach", .text = "Exit Mach Number", .x = 792, .y = 512,
     .w = 85, .result = Describe(R::ExitMach).id},
    {.kind = Kind::Caption, .name = "DiaCaption", .text = "Diameter, D", .x = 584, .y = 536,
     .color = ResultColor},
    {.kind = Kind::Unit, .name = "XDiaUnits", .text = "Exit Diameter", .x = 688, .y = 536,
     .color = ResultColor, .quantity = Q::Diameter},
    {.kind = Kind::Value, .name = "XDia", .text = "Exit Diameter", .x = 792, .y = 536, .w = 85,
     .result = Describe(R::ExitDiameter).id},
    {.kind = Kind::Caption, .name = "Label25", .text = "Outlet area/Throat area", .x = 440,
     .y = 576, .color = ResultColor, .pixels = 17, .bold = false},
    {.kind = Kind::Value, .name = "Aovera", .text = "Outlet area/Throat area", .x = 656, .y = 576,
     .w = 96, .h = 24, .pixels = 17, .bold = false, .result = Describe(R::AreaRatio).id},
};
// clang-format on

} // namespace

// By now TNozConForm has built its rows, checked the convergent results and installed the screen
// fit at its own place. The window has not been shown, so nothing has been fitted yet.
TNozDivForm::TNozDivForm()
{
    setObjectName(QStringLiteral("NozDivForm"));
    setWindowTitle(QStringLiteral("Flow through Convergent - Divergent Nozzle"));
    // Set before the first show, where the screen fit records this size as its base.
    setFixedSize(Px(877), Px(612));
    relayout();
    // Checked again only now, after AddRows has registered the exit values as well.
    ExpectResults(ConvergentDivergentResults);
    // Finds the filter the base constructor installed and only changes its place.
    KeepOnScreen(this, 65, 87);
}

void TNozDivForm::relayout()
{
    // Replaces the picture the base constructor set.
    Image1->setPicture(Pictures::DivergentSection());
    // A copy of each heading's font, so its size and weight stay and only the underline is added.
    for (const char *heading : {"Label1", "Label5"}) {
        QFont font = label(heading)->font();
        font.setUnderline(true);
        label(heading)->setFont(font);
    }
    label("Label7")->setText(QStringLiteral("Downstream press."));
    // The accessible name follows the shortened caption.
    edit("DPres")->setAccessibleName(QStringLiteral("Downstream press."));
    QLabel *flow = label("ResM");
    flow->setFont(Font(17, false));
    FitValue(flow, 3);
    Choke->setWordWrap(true);
    Choke->setFont(Font(17, false));

    // The moves come before the additions, so the names they look up are the inherited ones;
    // control throws on any name not yet made.
    MoveRows(Moves);
    // CALCULATE already exists, so the new efficiency input is chained in the tab order after the
    // last inherited input and before CALCULATE; it is also enabled before a unit system is
    // chosen.
    AddRows(Added);
    // Aligned last, once every control is in its final place.
    AlignBaselines(this);
}

QString TNozDivForm::toolName() const
{
    return QStringLiteral("Convergent-divergent nozzle");
}

void TNozDivForm::CalcBtnClick()
{
    Guarded(this, [this] {
        // The same flow as in the convergent window, through the convergent-divergent calculation,
        // with the efficiency field among the inputs.
        ShowResult(ConvergentDivergentNozzle(system(), DecimalSeparator(), fields(),
                                             ChartWanted::Yes, model()));
    });
}
