/*
 * Turns a nozzle run into chart data in the chosen units, then completes it when the window asks.
 * The states come from the run's search path, inlet and throat, and from the exit path for the
 * convergent-divergent tool. Completion reruns the same inputs under the other steam model,
 * silently, to get comparison markers. It then adds the diagram's lines. A core error in either
 * step leaves what was not yet added out of the chart instead of raising.
 */
#include "NozzleChart.h"

#include "ChartLines.h"
#include "Tools.h"
#include "arith/CalcErrors.h"
#include "arith/CheckedMath.h"
#include "nozzle/Flow.h"
#include "steam/SettingsScope.h"

namespace {

// There are two models, so the comparison always uses the one the chart was not drawn with.
SteamModel Other(SteamModel model)
{
    return model == SteamModel::Table ? SteamModel::If97 : SteamModel::Table;
}

// Runs the same tool that made the chart, with a chart wanted, so the result carries the throat
// and exit states to compare.
ToolResult Rerun(const NozzleChartRequest &request, SteamModel model)
{
    return request.tool == NozzleTool::Convergent
               ? ConvergentNozzle(request.system, request.separator, request.fields,
                                  ChartWanted::Yes, model)
               : ConvergentDivergentNozzle(request.system, request.separator, request.fields,
                                           ChartWanted::Yes, model);
}

// A table model's run would end the program over a table that will not open, as a calculation
// must; the chart does without its markers instead, so the run gets a table read here.
std::optional<ChartComparison> Comparison(const NozzleChartRequest &request)
{
    const SteamModel other = Other(request.model);
    ToolResult result;
    {
        const CoreSettingsScope silent(SilentMessages()); // the pin too goes back as it was
        try {
            // A table already pinned is used as it is. Otherwise one is loaded here, and a table
            // that does not open gives no comparison.
            if (other == SteamModel::Table && !TStmData::PinnedTable()) {
                std::shared_ptr<const LoadedTable> table = TStmData::LoadIfOpens();
                if (!table)
                    return std::nullopt;
                // The rerun then runs with this table pinned.
                TStmData::RestorePin(std::move(table));
            }
            result = Rerun(request, other);
        } catch (const StoppedByMessage &) { // a damaged table, named to no one
        }
    }
    // A run that stopped or failed, or that drew no chart, gives no comparison.
    if (Verdict(result) != Outcome::Done || !result.chart)
        return std::nullopt;
    return ChartComparison{ModelName(other), result.chart->throat, result.chart->throatPressure,
                           result.chart->idealExit, result.chart->actualExit};
}

} // namespace

ChartData NozzleChartStates(UnitSystem system, SteamModel model, const NozzleInlet &in,
                            const TSearchPath &path, const ThroatState &t, const TExitPath *exit)
{
    auto shown = [system](Quantity q, double si) {
        return ToShown(q, system, si);
    };
    // Each state goes from S.I. entropy and enthalpy to the shown units. Search points keep their
    // dryness unconverted, since it has no unit.
    auto state = [&shown](double s, double h) {
        return ChartState{shown(Quantity::Entropy, s), shown(Quantity::Enthalpy, h)};
    };
    ChartData c;
    c.system = system;
    c.model = ModelName(model);
    for (const TSearchPoint &p : path.Points)
        c.search.push_back({shown(Quantity::Pressure, p.Pressure),
                            shown(Quantity::MassVelocity, p.MassVelocity), p.Dryness});
    c.inlet = state(path.S0, path.H0);
    // Isentropic to the throat, where the enthalpy has turned into the kinetic energy.
    c.throat = state(path.S0,
                     Checked::Store(static_cast<long double>(path.H0) - KineticEnergy(t.velocity)));
    c.inletPressure = shown(Quantity::Pressure, in.up);
    c.throatPressure = shown(Quantity::Pressure, t.pressure);
    c.throatMassVelocity = shown(Quantity::MassVelocity, t.massVelocity);
    c.downPressure = shown(Quantity::Pressure, in.down);
    // For example, a throat at 0.55 MPa against 0.1 MPa downstream is choked, but a throat at
    // exactly the downstream pressure is not. The convergent-divergent case below overrides this.
    c.choked = t.pressure > in.down;
    c.pressureUnit = UnitText(Quantity::Pressure, system, UnitForm::Bracketed);
    c.massVelocityUnit = UnitText(Quantity::MassVelocity, system, UnitForm::Bracketed);
    c.enthalpyUnit = UnitText(Quantity::Enthalpy, system, UnitForm::Bracketed);
    c.entropyUnit = UnitText(Quantity::Entropy, system, UnitForm::Bracketed);
    // The exit path's own throat state replaces the isentropic estimate above. The chart is marked
    // choked because that tool only reaches its exit when the throat pressure is at or above the
    // downstream.
    if (exit) {
        c.throat = state(exit->ThroatEntropy, exit->ThroatEnthalpy);
        c.idealExit = state(exit->ThroatEntropy, exit->IdealEnthalpy);
        c.actualExit = state(exit->ExitEntropy, exit->ExitEnthalpy);
        // The inlet holds the efficiency as a fraction, so dividing by 0.01 gives the percent
        // back: 0.85 becomes 85.
        c.efficiency = Checked::Store(in.efficiency / FractionPerPercent);
        c.choked = true;
    }
    return c;
}

ChartData CompleteChart(ChartData chart, const NozzleChartRequest &request)
{
    try {
        // The comparison comes first. A core error in the lines keeps it, but one raised by the
        // comparison skips the lines too.
        chart.other = Comparison(request);
        AddChartLines(chart, request.model, request.table.get(), request.pressures,
                      request.separator);
    } catch (const CalcError &) {
    }
    return chart;
}
