/*
 * Declares the convergent window as a table of rows, each a caption, unit label, input, result
 * value or the choke status at a design place, and lets the shared nozzle form build them. The
 * constructor's order matters: the rows come first, since the picture, the result check and the
 * baseline alignment need the controls made, and the screen fit comes last, once the size is
 * fixed. A click on CALCULATE hands the unit system, the locale's separator, the typed fields and
 * the steam model to ConvergentNozzle and shows what comes back; anything thrown goes to the error
 * display.
 */
#include "NozConUnit.h"

#include "calc/Tools.h"
#include "ui/kit/Design.h"
#include "ui/kit/Pictures.h"
#include "ui/kit/ScreenFit.h"
#include "ui/kit/Services.h"

using namespace Design;
using Controls::InputColor;
using Controls::Kind;
using Controls::ResultColor;
using Q = Quantity;
using R = NozzleResult;

namespace {

// clang-format off
const Controls::Control Rows[] = {
    {.kind = Kind::Caption, .name = "Label1", .text = "Upstream conditions", .x = 8, .y = 280,
     .w = 153, .h = 20, .pixels = 17, .bold = false},
    {.kind = Kind::Caption, .name = "Label2", .text = "Pressure", .x = 16, .y = 328,
     .color = InputColor},
    {.kind = Kind::Unit, .name = "lblUpPrUnits", .text = "Upstream pressure", .x = 96, .y = 328,
     .w = 60, .color = InputColor, .quantity = Q::Pressure},
    {.kind = Kind::Edit, .name = "UpPress", .text = "Pressure", .x = 160, .y = 328, .w = 89,
     .input = "up-pressure"},
    {.kind = Kind::Caption, .name = "Label3", .text = "Dryness Fraction", .x = 16, .y = 368,
     .color = InputColor},
    {.kind = Kind::Edit, .name = "UpDf", .text = "Dryness Fraction", .x = 160, .y = 368, .w = 89,
     .input = "dryness"},
    {.kind = Kind::Caption, .name = "Label4", .text = "Superheat", .x = 16, .y = 408,
     .color = InputColor},
    {.kind = Kind::Unit, .name = "lblSupUnits", .text = "Superheat", .x = 104, .y = 408, .w = 56,
     .color = InputColor, .quantity = Q::Superheat},
    {.kind = Kind::Edit, .name = "UpSup", .text = "Superheat", .x = 160, .y = 408, .w = 89,
     .input = "superheat"},
    {.kind = Kind::Caption, .name = "Label5", .text = "Throat  Conditions", .x = 408, .y = 48,
     .w = 135, .h = 20, .pixels = 17, .bold = false},
    {.kind = Kind::Caption, .name = "Label6", .text = "Throat Diameter", .x = 360, .y = 104,
     .color = InputColor},
    {.kind = Kind::Unit, .name = "TDiaUnits", .text = "Throat Diameter", .x = 496, .y = 104,
     .color = InputColor, .quantity = Q::Diameter},
    {.kind = Kind::Edit, .name = "ThDia", .text = "Throat Diameter", .x = 616, .y = 96, .w = 81,
     .input = "throat-diameter"},
    {.kind = Kind::Caption, .name = "Label7", .text = "Downstream pressure", .x = 360, .y = 144,
     .color = InputColor},
    {.kind = Kind::Unit, .name = "DPrUnits", .text = "Downstream pressure", .x = 525, .y = 144,
     .w = 88, .color = InputColor, .quantity = Q::Pressure},
    {.kind = Kind::Edit, .name = "DPres", .text = "Downstream pressure", .x = 616, .y = 136,
     .w = 81, .input = "down-pressure"},
    {.kind = Kind::Status, .name = "Choke", .text = "Choked or unchoked flow", .x = 376, .y = 184,
     .w = 300, .h = 25, .color = Blue, .pixels = 20, .bold = false},
    {.kind = Kind::Caption, .name = "Label26", .text = "Throat pressure", .x = 392, .y = 240,
     .color = ResultColor},
    {.kind = Kind::Unit, .name = "TPrUnits", .text = "Throat pressure", .x = 520, .y = 240,
     .color = ResultColor, .quantity = Q::Pressure},
    {.kind = Kind::Value, .name = "TPres", .text = "Throat pressure", .x = 616, .y = 240,
     .result = Describe(R::ThroatPressure).id},
    {.kind = Kind::Caption, .name = "Label8", .text = "Specific vol.", .x = 392, .y = 264,
     .color = ResultColor},
    {.kind = Kind::Unit, .name = "TSvUnits", .text = "Throat Specific Volume", .x = 496, .y = 264,
     .color = ResultColor, .quantity = Q::SpecificVolume},
    {.kind = Kind::Value, .name = "ResTSv", .text = "Throat Specific Volume", .x = 616, .y = 264,
     .result = Describe(R::ThroatVolume).id},
    {.kind = Kind::Caption, .name = "Label9", .text = "Dryness Fraction", .x = 392, .y = 288,
     .color = ResultColor},
    {.kind = Kind::Value, .name = "ResTX", .text = "Throat Dryness Fraction", .x = 616, .y = 288,
     .result = Describe(R::ThroatDryness).id},
    {.kind = Kind::Caption, .name = "Label10", .text = "Mass Velocity", .x = 392, .y = 312,
     .color = ResultColor},
    {.kind = Kind::Unit, .name = "TGUnits", .text = "Throat Mass Velocity", .x = 512, .y = 312,
     .w = 104, .color = ResultColor, .quantity = Q::MassVelocity},
    {.kind = Kind::Value, .name = "ResTG", .text = "Throat Mass Velocity", .x = 616, .y = 312,
     .result = Describe(R::ThroatMassVelocity).id},
    {.kind = Kind::Caption, .name = "Label11", .text = "Velocity", .x = 392, .y = 336,
     .color = ResultColor},
    {.kind = Kind::Unit, .name = "TVelUnits", .text = "Throat Velocity", .x = 472, .y = 336,
     .color = ResultColor, .quantity = Q::Velocity},
    {.kind = Kind::Value, .name = "ResTQ", .text = "Throat Velocity", .x = 616, .y = 336,
     .result = Describe(R::ThroatVelocity).id},
    {.kind = Kind::Caption, .name = "lblMach", .text = "Mach Number", .x = 392, .y = 360,
     .color = ResultColor},
    {.kind = Kind::Value, .name = "ResTMach", .text = "Throat Mach Number", .x = 616, .y = 360,
     .result = Describe(R::ThroatMach).id},
    {.kind = Kind::Caption, .name = "Label12", .text = "Mass Flow Rate", .x = 368, .y = 400,
     .color = ResultColor, .pixels = 17, .bold = false},
    {.kind = Kind::Unit, .name = "MUnits", .text = "Mass Flow Rate", .x = 504, .y = 400, .w = 110,
     .h = 24, .color = ResultColor, .pixels = 17, .bold = false, .quantity = Q::MassFlow},
    {.kind = Kind::Value, .name = "ResM", .text = "Mass Flow Rate", .x = 616, .y = 400,
     .result = Describe(R::MassFlow).id},
};
// clang-format on

} // namespace

TNozConForm::TNozConForm()
{
    // Set first, so every consistency error raised while the rows are built is prefixed with this
    // name.
    setObjectName(QStringLiteral("NozConForm"));
    setWindowTitle(QStringLiteral("Steam Flow through Convergent Nozzle"));
    // A fixed size; the screen fit treats equal minimum and maximum as fixed and rescales through
    // setFixedSize.
    setFixedSize(Px(719), Px(464));
    // Set before the controls are made, so those that keep the window's font take this one.
    setFont(Font(13));
    // Throws std::logic_error with the window's name for a duplicate control name, a unit label
    // without a quantity, a value without a result, or an input unknown to NozzleInputs.
    CreateControls(Rows);
    // Checked only after the rows, which registered each value label with its result; a
    // std::logic_error raised by the result table is rethrown with the window's name.
    ExpectResults(ConvergentResults);
    // Image1 exists only once CreateControls has run.
    Image1->setPicture(Pictures::ConvergentSection());
    AlignBaselines(this);
    // Last, so the size the fit records as its base at the first show is the fixed one; 159, 132
    // is the design place.
    KeepOnScreen(this, 159, 132);
}

// Titles the chart window and heads the copied results.
QString TNozConForm::toolName() const
{
    return QStringLiteral("Convergent nozzle");
}

void TNozConForm::CalcBtnClick()
{
    Guarded(this, [this] {
        // A chart is asked for on every calculation, so a Done result that carries one enables
        // Show Chart.
        ShowResult(
            ConvergentNozzle(system(), DecimalSeparator(), fields(), ChartWanted::Yes, model()));
    });
}
