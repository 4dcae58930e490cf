/*
 * Builds the lines of a nozzle chart's enthalpy-entropy diagram and, for IF97, the mass velocity
 * curve. AddChartLines sets the saturation line from the table rows or from IF97. It then takes
 * the entropy span of MollierBox, widened by an overhang, and draws isobars at the inlet, throat
 * and exit pressures and lines of fixed dryness across it. Every point goes through Append or a
 * try block: a point whose state throws a CalcError, or that is not Drawable in the units shown,
 * is dropped, so a line can hold fewer points than asked for.
 */
#include "ChartLines.h"

#include "ChartBox.h"
#include "if97/If97.h"
#include "units/NumberText.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

constexpr int IsobarPoints = 90;
constexpr int SaturationPoints = 200;
constexpr int DrynessPoints = 150;
constexpr double Drynesses[] = {0.8, 0.9, 0.95};
// Beyond the box on each side, as a share of its width: the chart cuts the lines at its edges.
constexpr double Overhang = 0.05;
constexpr int NameDigits = 4;
constexpr double RoundingNoise = 1e-9;
constexpr int MassVelocityPoints = 120;
constexpr double JoulesPerKilojoule = 1000;

// A point of a line in the units shown, left out when it cannot be shown.
void Append(std::vector<ChartState> &line, UnitSystem system, double s, double h)
{
    try {
        const ChartState shown{ToShown(Quantity::Entropy, system, s),
                               ToShown(Quantity::Enthalpy, system, h)};
        if (Drawable(shown))
            line.push_back(shown);
    } catch (const CalcError &) {
    }
}

// Evenly in log p between the triple point and the critical point, both ends included.
double PressureAt(int k, int points)
{
    // Geometric spacing: k = 0 gives pTriple, k = points - 1 gives pc, and each neighbour's ratio
    // is the same.
    return If97::pTriple * std::pow(If97::pc / If97::pTriple, double(k) / (points - 1));
}

std::string ShownPressure(double mpa, UnitSystem system, std::string_view separator)
{
    std::string unit = UnitText(Quantity::Pressure, system, UnitForm::Bracketed);
    // Relies on the bracketed form having exactly one bracket at each end.
    unit = unit.substr(1, unit.size() - 2); // "(MPa)" -> "MPa"
    double shown = ToShown(Quantity::Pressure, system, mpa);
    if (std::abs(shown) < RoundingNoise) // 0 psig typed comes back as 3e-16
        shown = 0;
    return FormatGeneral(shown, NameDigits, separator) + " " + unit;
}

ChartLine Isobar(const std::string &name, double p, double sLow, double sHigh, UnitSystem system)
{
    ChartLine line{name, {}};
    for (int k = 0; k < IsobarPoints; ++k) {
        // k = 0 gives sLow and k = 89 gives sHigh, so the isobar spans the overhung box edge to
        // edge.
        const double s = sLow + (sHigh - sLow) * k / (IsobarPoints - 1);
        try {
            // A failing StatePS skips the point, and the line joins the points on either side of
            // it.
            const If97::State state = If97::StatePS(p, s);
            Append(line.points, system, state.s, state.h);
        } catch (const CalcError &) {
        }
    }
    return line;
}

ChartLine DrynessLine(double x, UnitSystem system, std::string_view separator)
{
    ChartLine line{"Dryness " + FormatGeneral(x, 2, separator), {}};
    for (int k = 0; k < DrynessPoints; ++k) {
        try {
            const If97::State state = If97::StatePX(PressureAt(k, DrynessPoints), x);
            Append(line.points, system, state.s, state.h);
        } catch (const CalcError &) {
        }
    }
    return line;
}

// Across the mass velocity chart's pressures up to the inlet's, from above zero absolute.
std::vector<MassVelocityPoint> If97MassVelocityLine(const ChartData &chart, double inletPressure)
{
    const UnitSystem system = chart.system;
    const ChartAxis across = MassVelocityBox(chart).x;
    const double zero = ToShown(Quantity::Pressure, system, 0);
    // Clamped so the curve starts no lower than zero absolute and ends no higher than the inlet
    // pressure as shown.
    const double low = std::max(across.low, zero),
                 high = std::min(across.high, chart.inletPressure);
    const double h0 = FromTyped(Quantity::Enthalpy, system, chart.inlet.enthalpy);
    const double s0 = FromTyped(Quantity::Entropy, system, chart.inlet.entropy);
    std::vector<MassVelocityPoint> line;
    // Starting at 1 puts no point at low, which can be zero absolute pressure.
    for (int k = 1; k <= MassVelocityPoints; ++k) {
        const double shown = low + (high - low) * k / MassVelocityPoints;
        try {
            // The last point uses the inlet pressure in MPa, not a converted value, so its state
            // is the inlet's own and its mass velocity is about zero.
            const double p = k == MassVelocityPoints ? inletPressure
                                                     : FromTyped(Quantity::Pressure, system, shown);
            const If97::State state = If97::StatePS(p, s0);
            // Rounding can put the state's h a little above h0 near the inlet; the clamp keeps
            // sqrt off a negative number.
            const double drop = std::max(h0 - state.h, 0.0);
            // The kJ/kg drop times 1000 is J/kg, so the root is a velocity in m/s, and dividing by
            // v gives kg/(m² s). For example, a 100 kJ/kg drop gives about 447 m/s, and v = 0.5
            // gives g ≈ 894.
            const double g = std::sqrt(2 * JoulesPerKilojoule * drop) / state.v;
            const MassVelocityPoint point{shown, ToShown(Quantity::MassVelocity, system, g)};
            if (Drawable(point.pressure) && Drawable(point.massVelocity))
                line.push_back(point);
        } catch (const CalcError &) {
        }
    }
    return line;
}

} // namespace

SaturationLine TableSaturationLine(const double (&rows)[TableRows][TableCols], UnitSystem system)
{
    SaturationLine line;
    for (const auto &row : rows) {
        Append(line.liquid, system, row[ColLiqEnt], row[ColLiqEnh]);
        Append(line.vapour, system, row[ColVapEnt], row[ColVapEnh]);
    }
    return line;
}

SaturationLine If97SaturationLine(UnitSystem system)
{
    SaturationLine line;
    for (int k = 0; k < SaturationPoints; ++k) {
        try {
            const double T = If97::SaturationTemperature(PressureAt(k, SaturationPoints));
            const If97::Properties liquid = If97::SaturatedLiquid(T);
            const If97::Properties vapour = If97::SaturatedVapour(T);
            Append(line.liquid, system, liquid.s, liquid.h);
            Append(line.vapour, system, vapour.s, vapour.h);
        } catch (const CalcError &) {
        }
    }
    return line;
}

SaturationLine SaturationLineOf(SteamModel model, const LoadedTable *table, UnitSystem system)
{
    if (model == SteamModel::If97)
        return If97SaturationLine(system);
    // With no table loaded, the saturation line is left empty.
    return table ? TableSaturationLine(table->rows, system) : SaturationLine{};
}

void AddChartLines(ChartData &chart, SteamModel model, const LoadedTable *table,
                   const ChartPressures &pressures, std::string_view separator)
{
    const UnitSystem system = chart.system;
    chart.saturation = SaturationLineOf(model, table, system);
    const ChartAxis across = MollierBox(chart).x;
    // 5% of the axis width on each side: an axis from 6 to 8 draws from entropy 5.9 to 8.1.
    const double overhang = Overhang * (across.high - across.low);
    double sLow = 0, sHigh = 0;
    try {
        sLow = FromTyped(Quantity::Entropy, system, across.low - overhang);
        sHigh = FromTyped(Quantity::Entropy, system, across.high + overhang);
    } catch (const CalcError &) {
        // If the edges cannot be converted, the isobars and dryness lines already in the chart are
        // left unchanged and no mass velocity line is added.
        return;
    }
    // Clearing first makes a repeated call replace the lines instead of adding to them.
    chart.isobars.clear();
    std::vector<double> drawn;
    for (const auto &[role, p] : {std::pair{"inlet", std::optional(pressures.inlet)},
                                  {"throat", std::optional(pressures.throat)},
                                  {"exit", pressures.exit}}) {
        // An unchoked throat is at the exit's pressure: one isobar for both.
        if (!p || std::find(drawn.begin(), drawn.end(), *p) != drawn.end())
            continue;
        drawn.push_back(*p);
        chart.isobars.push_back(
            Isobar("Isobar " + ShownPressure(*p, system, separator) + ", " + role, *p, sLow, sHigh,
                   system));
    }
    chart.drynessLines.clear();
    for (double x : Drynesses)
        chart.drynessLines.push_back(DrynessLine(x, system, separator));
    // Only IF97 gets this curve; the other model keeps whatever massVelocityLine already holds.
    if (model == SteamModel::If97)
        chart.massVelocityLine = If97MassVelocityLine(chart, pressures.inlet);
}
