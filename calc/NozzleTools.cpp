/*
 * Runs the two nozzle tools. Each reads and checks the typed fields, stopping with a message at
 * the first bad one, then converts to S.I. and picks the model's steps. It finds the throat,
 * derives the velocity and flow, and writes the results in table order through Writer. The
 * convergent-divergent tool then expands to the downstream pressure and writes the exit. When a
 * chart is wanted, the search paths are recorded, and the chart's states and a request to complete
 * it go into the result.
 */
#include "Tools.h"

#include "NozzleChart.h"
#include "NozzleSteps.h"
#include "ToolSupport.h"
#include "arith/CheckedMath.h"
#include "messages/MessageService.h"
#include "nozzle/Flow.h"

#include <algorithm>
#include <optional>

using namespace ToolSupport;

namespace {

// The digit count passed to Shown for every nozzle result.
constexpr int NozzleDigits = 3;

// Appends to the result's shown list in the order it is called, so the call order is the output
// order.
class Writer
{
public:
    Writer(ToolResult &result, UnitSystem system, std::string_view separator)
        : m_result(result)
        , m_system(system)
        , m_separator(separator)
    {}
    void Value(NozzleResult r, double si)
    {
        m_result.shown.push_back(
            Shown(Describe(r), m_system, UnitForm::Bracketed, si, NozzleDigits, m_separator));
    }
    void Empty(NozzleResult r)
    {
        m_result.shown.push_back(Emptied(Describe(r), m_system, UnitForm::Bracketed));
    }

private:
    // Held by reference, as is the separator view, so a Writer must not outlive the result or the
    // caller's separator.
    ToolResult &m_result;
    UnitSystem m_system;
    std::string_view m_separator;
};

bool DrynessOutOfRange(ToolResult &result, double dryness)
{
    // Written so that NaN is refused too, since !(NaN >= 0) is true. For example, 1.2 and NaN stop
    // here, while 0 and 1 pass.
    if (dryness > 1 || !(dryness >= 0)) {
        Stop(result, "Dryness fraction must be in range 0 to 1", "Message");
        return true;
    }
    return false;
}

// A throat of no width, or of less, passes nothing: a plainly wrong input, not a result.
bool ThroatDiameterRefused(ToolResult &result, double diameter)
{
    // NaN is refused too, because NaN > 0 is false.
    if (diameter > 0)
        return false;
    Stop(result, "Throat diameter must be greater than zero", "Message");
    return true;
}

// Superheated steam is dry: a lower dryness is corrected, and the window shows the correction.
void ApplySuperheatRule(ToolResult &result, NozzleInlet &in)
{
    // Superheat 10 with dryness 0.9 becomes dryness 1, and the result carries the text "1" for the
    // window to show.
    if (in.superheat > 0 && in.dryness < 1) {
        ShowNote("If Superheated, the Dryness Fraction must be 1.0", "Message");
        result.dryness.emplace("1"); // not assigned: GCC 12 warns falsely (-Wrestrict)
        in.dryness = 1;
    }
}

// False (after the fault message) when there is no flow to show.
bool FoundThroat(ToolResult &result, int found)
{
    // Marks the outcome Failed after the fault message, so no throat values are written.
    if (found == ThroatFailed) {
        ShowMessage("Failed to get steamflow", "fault");
        result.outcome = Outcome::Failed;
        return false;
    }
    return true;
}

std::string TablePath(NozzleSteam &steam)
{
    return steam.Store() ? TablePathOf(*steam.Store()) : std::string();
}

// Needs the throat step's mass velocity and volume. The flow also uses the S.I. diameter.
void DeriveFlow(const NozzleInlet &in, ThroatState &t)
{
    t.flow = MassFlowRate(in.diameter, t.massVelocity);
    t.velocity = ThroatVelocity(t.massVelocity, t.volume);
}

// The seven convergent results, in table order from ThroatPressure to MassFlow.
void WriteThroat(Writer &w, const ThroatState &t, double mach)
{
    w.Value(NozzleResult::ThroatPressure, t.pressure);
    w.Value(NozzleResult::ThroatVolume, t.volume);
    w.Value(NozzleResult::ThroatDryness, t.dryness);
    w.Value(NozzleResult::ThroatMassVelocity, t.massVelocity);
    w.Value(NozzleResult::ThroatVelocity, t.velocity);
    w.Value(NozzleResult::ThroatMach, mach);
    w.Value(NozzleResult::MassFlow, t.flow);
}

} // namespace

ToolResult ConvergentNozzle(UnitSystem system, std::string_view separator,
                            const NozzleFields &fields, ChartWanted chart, SteamModel model)
{
    return Run([&](ToolResult &result) {
        auto read = [&](const std::string &text, Quantity quantity) {
            return Read(text, separator, quantity, system);
        };
        // Both pressures are compared as typed, before any conversion.
        NozzleInlet in;
        const double up = read(fields.upPressure, Quantity::Ratio);
        const double down = read(fields.downPressure, Quantity::Ratio);
        // Equal pressures pass. Only a downstream above the upstream is refused.
        if (down > up)
            return Stop(result, "Downstream pressure must be less than upstream pressure",
                        "Message");
        // The diameter is checked before the pressures are converted or the dryness is read, so
        // its message comes right after the pressure-order check.
        in.diameter = read(fields.throatDiameter, Quantity::Diameter);
        if (ThroatDiameterRefused(result, in.diameter))
            return;
        in.up = FromTyped(Quantity::Pressure, system, up);
        in.down = FromTyped(Quantity::Pressure, system, down);
        in.dryness = read(fields.dryness, Quantity::Dryness);
        if (DrynessOutOfRange(result, in.dryness))
            return;
        in.superheat = read(fields.superheat, Quantity::Superheat);
        ApplySuperheatRule(result, in);

        const NozzleSteps steps = StepsOf(model);
        // Made only after every input check has passed, so a table is read only for accepted
        // inputs. TablePath gives an empty path for IF97.
        NozzleSteam steam(model);
        result.tablePath = TablePath(steam);
        ThroatState t;
        TSearchPath path;
        const bool charted = chart == ChartWanted::Yes;
        // The search runs down to the real downstream pressure, and its path is recorded only for
        // a chart.
        if (!FoundThroat(result, steps.throat(steam, in, in.down, t, charted ? &path : nullptr)))
            return;
        // For example, a throat found at 0.53 MPa against 0.1 MPa downstream is choked.
        result.choked = t.pressure > in.down;
        // This has to come before the Mach step, which uses the velocity derived here.
        DeriveFlow(in, t);
        // The search may end a hair past the throat; a convergent nozzle's throat is at most sonic.
        const double mach = std::min(steps.mach(t), 1.0);
        Writer w(result, system, separator);
        WriteThroat(w, t, mach);
        if (charted) {
            // The table is kept so completing the chart uses the same table. The pressures are the
            // inlet and throat, with no downstream.
            result.chart = NozzleChartStates(system, model, in, path, t, nullptr);
            result.chartRequest = {NozzleTool::Convergent,
                                   system,
                                   std::string(separator),
                                   fields,
                                   model,
                                   steam.Table(),
                                   {in.up, t.pressure, {}}};
        }
    });
}

ToolResult ConvergentDivergentNozzle(UnitSystem system, std::string_view separator,
                                     const NozzleFields &fields, ChartWanted chart,
                                     SteamModel model)
{
    return Run([&](ToolResult &result) {
        auto read = [&](const std::string &text, Quantity quantity) {
            return Read(text, separator, quantity, system);
        };
        NozzleInlet in;
        // The diameter, like the pressures, is read as a plain number and converted only after the
        // diameter check.
        in.up = read(fields.upPressure, Quantity::Ratio);
        in.down = read(fields.downPressure, Quantity::Ratio);
        in.diameter = read(fields.throatDiameter, Quantity::Ratio);
        // Percent to fraction: 85 typed gives 0.85.
        in.efficiency
            = Checked::Store(read(fields.efficiency, Quantity::Ratio) * FractionPerPercent);
        if (ThroatDiameterRefused(result, in.diameter))
            return;
        in.diameter = FromTyped(Quantity::Diameter, system, in.diameter);
        in.up = FromTyped(Quantity::Pressure, system, in.up);
        in.down = FromTyped(Quantity::Pressure, system, in.down);
        in.dryness = read(fields.dryness, Quantity::Dryness);
        if (DrynessOutOfRange(result, in.dryness))
            return;
        in.superheat = read(fields.superheat, Quantity::Superheat);
        // A zero, negative or NaN downstream pressure is replaced by PressureFloor with a note
        // instead of being refused.
        if (!(in.down > 0)) {
            in.down = PressureFloor;
            ShowNote("This is not a realistic downstream pressure", "Note:");
        }
        ApplySuperheatRule(result, in);

        const NozzleSteps steps = StepsOf(model);
        NozzleSteam steam(model);
        result.tablePath = TablePath(steam);
        ThroatState t;
        TSearchPath path;
        const bool charted = chart == ChartWanted::Yes;
        // The throat is searched against ChokedDownPressure, not the outlet pressure. The real
        // downstream pressure is checked against the throat afterwards.
        if (!FoundThroat(result,
                         steps.throat(steam, in, ChokedDownPressure, t, charted ? &path : nullptr)))
            return;
        DeriveFlow(in, t);
        const double energy = KineticEnergy(t.velocity);
        Writer w(result, system, separator);
        // A NaN throat pressure stops here too. For example, a throat at 0.2 MPa with 0.3 MPa
        // downstream stops.
        if (!(t.pressure >= in.down)) {
            // The throat pressure stays on show with the reason; the other throat values go.
            w.Value(NozzleResult::ThroatPressure, t.pressure);
            for (NozzleResult emptied :
                 {NozzleResult::ThroatVolume, NozzleResult::ThroatDryness,
                  NozzleResult::ThroatMassVelocity, NozzleResult::ThroatVelocity,
                  NozzleResult::MassFlow, NozzleResult::ThroatKineticEnergy})
                w.Empty(emptied);
            return Stop(result, "Downstream pressure must be less than throat pressure", "Message");
        }
        WriteThroat(w, t, 1); // the throat of a convergent-divergent nozzle is always sonic
        w.Value(NozzleResult::ThroatKineticEnergy, energy);

        TExitPath exitPath;
        // Expands from the throat to in.down with the efficiency. The exit path is recorded only
        // for a chart.
        const TExitState e = steps.exit(steam, in, t, charted ? &exitPath : nullptr);
        w.Value(NozzleResult::ExitVolume, e.ExitVolume);
        w.Value(NozzleResult::ExitDryness, e.ExitDryness);
        w.Value(NozzleResult::ExitMassVelocity, e.ExitMassVelocity);
        w.Value(NozzleResult::ExitVelocity, e.ExitVelocity);
        w.Value(NozzleResult::ExitKineticEnergy, e.ExitKineticEnergy);
        w.Value(NozzleResult::ExitMach, e.ExitMach);
        w.Value(NozzleResult::AreaRatio, e.AreaRatio);
        w.Value(NozzleResult::ExitDiameter, e.ExitDiameter);

        if (charted) {
            // The exit path supplies the chart's throat and exits. The request carries all three
            // pressures for the isobars.
            result.chart = NozzleChartStates(system, model, in, path, t, &exitPath);
            result.chartRequest = {NozzleTool::ConvergentDivergent,
                                   system,
                                   std::string(separator),
                                   fields,
                                   model,
                                   steam.Table(),
                                   {in.up, t.pressure, in.down}};
        }
    });
}
