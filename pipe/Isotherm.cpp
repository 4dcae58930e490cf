#include "Isotherm.h"

#include "arith/CheckedMath.h"
#include "if97/If97.h"
#include "units/Units.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Pipe {
namespace {

constexpr double B23Low = 623.15, B23High = 863.15; // K, where the 2-3 boundary runs
constexpr double RelativeTolerance = 1e-11;         // a tenth of what the integral must meet
constexpr int MostHalvings = 30;
// Bounds the work of one integral whatever the steam does (next to the critical point, say).
constexpr int MostPanels = 4096;
// Region 3's closed form is a difference of two values of its antiderivative, which loses up to
// about 1e-15 p / (high - low) to rounding: shorter pieces go to the quadrature.
constexpr double ShortestClosedForm = 1e-4; // relative to the piece's upper pressure

// Gauss-Legendre nodes and weights on [-1, 1], found once by Newton on the Legendre polynomial.
constexpr int Nodes = 8;
struct Rule
{
    std::array<double, Nodes> x, w;
};

Rule MakeRule()
{
    Rule r;
    const double pi = std::acos(-1.0);
    for (int i = 0; i < Nodes; ++i) {
        double x = std::cos(pi * (i + 0.75) / (Nodes + 0.5));
        double derivative = 1;
        for (int step = 0; step < 100; ++step) {
            double p0 = 1, p1 = x;
            for (int k = 2; k <= Nodes; ++k) {
                const double p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
                p0 = p1;
                p1 = p2;
            }
            derivative = Nodes * (x * p1 - p0) / (x * x - 1);
            const double dx = p1 / derivative;
            x -= dx;
            if (std::abs(dx) < 1e-16)
                break;
        }
        r.x[i] = x;
        r.w[i] = 2 / ((1 - x * x) * derivative * derivative);
    }
    return r;
}

const Rule &GaussLegendre()
{
    static const Rule rule = MakeRule();
    return rule;
}

Vapour FromProperties(const If97::Properties &props)
{
    return {.volume = props.v, .compressibility = props.kappaT / PascalsPerMPa, .sound = props.w};
}

} // namespace

Isotherm::Isotherm(double inletPressure, double temperature, bool saturated)
    : m_p1(inletPressure)
    , m_T(temperature)
    , m_saturation(0)
    , m_boundary(0)
    , m_viscosity(0)
{
    if (temperature <= If97::Tc) {
        m_saturation = If97::SaturationPressure(temperature) * PascalsPerMPa;
        m_saturated = FromProperties(If97::SaturatedVapour(temperature));
    }
    if (temperature >= B23Low && temperature <= B23High) {
        const double boundary = If97::B23Pressure(temperature) * PascalsPerMPa;
        if (boundary < inletPressure)
            m_boundary = boundary;
    }
    // The saturation temperature of p1 may give back a saturation pressure a rounding below p1:
    // dry saturated steam is the vapour there, never the liquid.
    m_inlet = saturated && m_saturation > 0 ? m_saturated : At(inletPressure);
    m_viscosity = If97::Viscosity(1 / m_inlet.volume, temperature);
}

Vapour Isotherm::At(double p) const
{
    if (m_saturation > 0 && p >= m_saturation)
        return m_saturated;
    return FromProperties(If97::PropertiesPT(p / PascalsPerMPa, m_T));
}

double Isotherm::Volume(double p) const
{
    double density = 0;
    return VolumeNear(p, density);
}

double Isotherm::VolumeNear(double p, double &density) const
{
    if (m_saturation > 0 && p >= m_saturation)
        return m_saturated.volume;
    const double v = If97::VolumePT(p / PascalsPerMPa, m_T, density);
    density = 1 / v;
    return v;
}

double Isotherm::Integral(double p) const
{
    return Integral(p, m_p1);
}

double Isotherm::Integral(double low, double high) const
{
    if (!(low < high))
        return 0;
    // v jumps across the 2-3 boundary by IF97's permitted inconsistency: each side alone.
    if (m_boundary > low && m_boundary < high)
        return Integral(low, m_boundary) + Integral(m_boundary, high);
    if (m_boundary > 0 && low >= m_boundary && high - low >= ShortestClosedForm * high)
        return Region3Piece(low, high);
    double density = 0;
    const double whole = Panel(low, high, density);
    int panels = MostPanels;
    return Adaptive(low, high, whole, RelativeTolerance * std::abs(whole), MostHalvings, panels,
                    density);
}

// Region 3's side in closed form: next to the critical point a quadrature would need hundreds of
// density solves, one per node. Above the saturation pressure (a rounding above, at a saturated
// inlet) the vapour is the saturated vapour.
double Isotherm::Region3Piece(double low, double high) const
{
    double sum = 0;
    if (m_saturation > 0 && high > m_saturation) {
        const double top = std::max(low, m_saturation);
        sum = (high - top) / m_saturated.volume;
        high = top;
    }
    if (low < high)
        sum += If97::Region3VapourIntegral(low / PascalsPerMPa, high / PascalsPerMPa, m_T)
               * PascalsPerMPa;
    return sum;
}

// Halves a panel until its halves agree with it; the halves' sum is kept, being the better one.
double Isotherm::Adaptive(double low, double high, double whole, double tolerance, int depth,
                          int &panels, double &density) const
{
    const double middle = low + (high - low) / 2;
    const double left = Panel(low, middle, density);
    const double right = Panel(middle, high, density);
    panels -= 2;
    if (std::abs(left + right - whole) <= tolerance || depth == 0 || panels <= 0)
        return left + right;
    return Adaptive(low, middle, left, tolerance / 2, depth - 1, panels, density)
           + Adaptive(middle, high, right, tolerance / 2, depth - 1, panels, density);
}

double Isotherm::Panel(double low, double high, double &density) const
{
    const Rule &rule = GaussLegendre();
    const double half = (high - low) / 2, centre = low + half;
    long double sum = 0;
    for (int i = 0; i < Nodes; ++i)
        sum += rule.w[i] / static_cast<long double>(VolumeNear(centre + half * rule.x[i], density));
    return Checked::Store(sum * half);
}

IntegralWalk::IntegralWalk(const Isotherm &steam)
    : m_steam(steam)
    , m_last(steam.InletPressure())
    , m_integral(0)
{}

double IntegralWalk::To(double p)
{
    if (std::abs(p - m_last) < m_steam.InletPressure() - p)
        m_integral += p < m_last ? m_steam.Integral(p, m_last) : -m_steam.Integral(m_last, p);
    else
        m_integral = m_steam.Integral(p);
    m_last = p;
    return m_integral;
}

} // namespace Pipe
