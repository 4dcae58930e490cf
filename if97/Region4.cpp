// Region 4, the saturation line, and the boundary between regions 2 and 3.

#include "if97/Range.h"
#include "if97/Regions.h"

#include <algorithm>
#include <cmath>

namespace If97::Detail {
namespace {

// n[0] is unused so that the indices read as the release's n1..n10.
constexpr double n[] = {0,
                        0.11670521452767e4,
                        -0.72421316703206e6,
                        -0.17073846940092e2,
                        0.12020824702470e5,
                        -0.32325550322333e7,
                        0.14915108613530e2,
                        -0.48232657361591e4,
                        0.40511340542057e6,
                        -0.23855557567849,
                        0.65017534844798e3};

// The first three entries are the coefficients of the quadratic p(T) in B23Pressure; entries 3 and
// 4, with entry 2, give the square-root form in B23TemperatureOf.
constexpr double b23[] = {0.34805185628969e3, -0.11671859879975e1, 0.10192970039326e-2,
                          0.57254459862746e3, 0.13918839778870e2};

} // namespace

// The line's two equations meet the critical point only to 1e-10; both are held to it so
// that the line ends exactly there.
double SaturationPressureOf(double T)
{
    const double theta = T + n[9] / (T - n[10]);
    const double A = (theta + n[1]) * theta + n[2];
    const double B = (n[3] * theta + n[4]) * theta + n[5];
    const double C = (n[6] * theta + n[7]) * theta + n[8];
    // root solves A r^2 + B r + C = 0 in the form 2C / (-B + sqrt(B^2 - 4AC)), which avoids
    // subtracting nearly equal numbers.
    const double root = 2 * C / (-B + std::sqrt(B * B - 4 * A * C));
    const double squared = root * root;
    // The pressure is root to the fourth power, capped at pc so the line cannot end above the
    // critical pressure.
    return std::min(squared * squared, pc);
}

double SaturationTemperatureOf(double p)
{
    // This matches the cap in SaturationPressureOf, so both directions end at the same critical
    // point.
    if (p >= pc)
        return Tc;
    // beta is p to the power 1/4, reversing the fourth power in SaturationPressureOf.
    const double beta = std::sqrt(std::sqrt(p));
    const double E = (beta + n[3]) * beta + n[6];
    const double F = (n[1] * beta + n[4]) * beta + n[7];
    const double G = (n[2] * beta + n[5]) * beta + n[8];
    const double D = 2 * G / (-F - std::sqrt(F * F - 4 * E * G));
    const double sum = n[10] + D;
    // This is the smaller root of T^2 - sum T + (n9 + n10 D) = 0, held no lower than Tt.
    return std::max(0.5 * (sum - std::sqrt(sum * sum - 4 * (n[9] + n[10] * D))), Tt);
}

double B23TemperatureOf(double p)
{
    // Needs p at or above b23[4] for a real root.
    return b23[3] + std::sqrt((p - b23[4]) / b23[2]);
}

} // namespace If97::Detail

namespace If97 {

double SaturationPressure(double T)
{
    // The public forms check the range and then call the unchecked forms that in-range callers use
    // directly.
    Detail::CheckSaturationTemperature(T);
    return Detail::SaturationPressureOf(T);
}

double SaturationTemperature(double p)
{
    Detail::CheckSaturationPressure(p);
    return Detail::SaturationTemperatureOf(p);
}

double B23Pressure(double T)
{
    Detail::CheckFinite(T, "Temperature");
    if (T < Detail::T13)
        throw RangeError("Temperature below 623.15 K, where regions 2 and 3 begin to meet");
    if (T > Detail::T23Max)
        throw RangeError("Temperature above 863.15 K, where regions 2 and 3 stop meeting");
    // This is the quadratic b23[2] T^2 + b23[1] T + b23[0] in Horner form.
    return (Detail::b23[2] * T + Detail::b23[1]) * T + Detail::b23[0];
}

double B23Temperature(double p)
{
    Detail::CheckFinite(p, "Pressure");
    // The lower limit is this boundary's own pressure at T13, so the accepted pressures start
    // where B23Pressure's temperatures start.
    if (p < B23Pressure(Detail::T13))
        throw RangeError("Pressure below 16.529 MPa, where regions 2 and 3 begin to meet");
    if (p > Detail::pMax)
        throw RangeError("Pressure above 100 MPa, the upper limit of IAPWS-IF97");
    return Detail::B23TemperatureOf(p);
}

} // namespace If97
