#include "ChartBox.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Far below the double limit: a span, a margin or a tick of such values cannot overflow.
constexpr double DrawLimit = 1e15;
constexpr double Margin = 0.12; // of the span, on each side
// The least spans of the diagram in S.I. (kJ/kg K, kJ/kg): a convergent nozzle's expansion is a
// short vertical stroke, and the lines around it must still read.
constexpr double LeastEntropySpan = 0.8;
constexpr double LeastEnthalpySpan = 300;
constexpr int TargetTicks = 6;

struct Span
{
    double low = HUGE_VAL, high = -HUGE_VAL;
    void take(double v)
    {
        if (!Drawable(v))
            return;
        low = std::min(low, v);
        high = std::max(high, v);
    }
    bool empty() const { return low > high; }
};

// The step of 1, 2, 2.5 or 5 times a power of ten that cuts the span into about TargetTicks.
ChartAxis Ticked(double low, double high)
{
    const double raw = (high - low) / (TargetTicks - 1);
    const double decade = std::pow(10.0, std::floor(std::log10(raw)));
    double step = 10 * decade;
    for (double m : {1.0, 2.0, 2.5, 5.0})
        if (m * decade >= raw) {
            step = m * decade;
            break;
        }
    ChartAxis axis;
    axis.low = std::floor(low / step) * step;
    axis.high = std::ceil(high / step) * step;
    axis.step = step;
    return axis;
}

// The span with its margin, at least least wide around its middle, on ticks; floor, when given,
// is the lowest value the axis may show.
ChartAxis Around(Span s, double least, std::optional<double> floor = {})
{
    if (s.empty())
        s = {0, 1};
    const double middle = s.low / 2 + s.high / 2;
    double half = std::max((s.high - s.low) * (0.5 + Margin), least / 2);
    if (!(half > 0)) // a single value: a tenth of it on each side
        half = std::max(std::abs(middle) * 0.1, 1.0);
    double low = middle - half, high = middle + half;
    if (floor && low < *floor) {
        high += *floor - low;
        low = *floor;
    }
    ChartAxis axis = Ticked(low, high);
    if (floor)
        axis.low = std::max(axis.low, *floor);
    return axis;
}

} // namespace

bool Drawable(double value)
{
    return std::abs(value) <= DrawLimit; // false for NaN too
}

bool Drawable(const ChartState &state)
{
    return Drawable(state.entropy) && Drawable(state.enthalpy);
}

std::vector<MarkedState> MarkedStates(const ChartData &c)
{
    std::vector<MarkedState> states{{StateKind::Inlet, c.inlet, c.inletPressure},
                                    {StateKind::Throat, c.throat, c.throatPressure}};
    if (c.idealExit)
        states.push_back({StateKind::IdealExit, *c.idealExit, c.downPressure});
    if (c.actualExit)
        states.push_back({StateKind::ActualExit, *c.actualExit, c.downPressure});
    if (c.other) {
        states.push_back({StateKind::Throat, c.other->throat, c.other->throatPressure, true});
        if (c.other->idealExit)
            states.push_back({StateKind::IdealExit, *c.other->idealExit, c.downPressure, true});
        if (c.other->actualExit)
            states.push_back({StateKind::ActualExit, *c.other->actualExit, c.downPressure, true});
    }
    return states;
}

ChartBox MollierBox(const ChartData &chart)
{
    Span s, h;
    for (const MarkedState &m : MarkedStates(chart)) {
        if (Drawable(m.state)) {
            s.take(m.state.entropy);
            h.take(m.state.enthalpy);
        }
    }
    const UnitSystem system = chart.system;
    return {Around(s, ToShown(Quantity::Entropy, system, LeastEntropySpan)),
            Around(h, ToShown(Quantity::Enthalpy, system, LeastEnthalpySpan))};
}

ChartBox MassVelocityBox(const ChartData &chart)
{
    Span p, g;
    g.take(0);
    for (const ChartSearchPoint &point : chart.search) {
        if (Drawable(point.pressure) && Drawable(point.massVelocity)) {
            p.take(point.pressure);
            g.take(point.massVelocity);
        }
    }
    if (Drawable(chart.throatPressure) && Drawable(chart.throatMassVelocity)) {
        p.take(chart.throatPressure);
        g.take(chart.throatMassVelocity);
    }
    p.take(chart.downPressure);
    // Zero absolute in the units shown: 0 MPa, -14.7 psig.
    const double zero = ToShown(Quantity::Pressure, chart.system, 0);
    ChartBox box{Around(p, 0, zero), Around(g, 0, 0.0)};
    return box;
}

PipeBoxes PipeChartBoxes(const PipeChartData &chart)
{
    Span p, w, m;
    w.take(0);
    m.take(0);
    for (const PipeChartPoint &point : chart.points) {
        if (!Drawable(point.distance))
            continue;
        p.take(point.pressure);
        w.take(point.velocity);
        m.take(point.mach);
    }
    p.take(chart.chokePressure);
    ChartAxis x{0, 1, 1};
    if (Drawable(chart.length) && chart.length > 0) {
        x = Ticked(0, chart.length);
        x.high = chart.length; // the pipe ends here, whether or not on a tick
    }
    const double zero = ToShown(Quantity::Pressure, chart.system, 0);
    return {{x, Around(p, 0, zero)}, {x, Around(w, 0, 0.0)}, {x, Around(m, 0, 0.0)}};
}
