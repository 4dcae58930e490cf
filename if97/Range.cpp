/*
 * Checks inputs against IF97's limits and throws RangeError with a message that names the limit
 * crossed. Each check first rejects NaN and infinity, so the comparisons after it only ever see
 * finite numbers. CheckState adds the 50 MPa cap, which holds only above T25, to the plain
 * pressure and temperature bounds.
 */
#include "if97/Range.h"
#include "if97/Regions.h"

#include <cmath>
#include <string>

namespace If97::Detail {

void CheckFinite(double value, const char *quantity)
{
    if (!std::isfinite(value))
        throw RangeError(std::string(quantity) + " is not a finite number");
}

void CheckPressure(double p)
{
    CheckFinite(p, "Pressure");
    // Zero is rejected along with negative values, because region 2 takes ln(p) and FromGibbs
    // divides by p.
    if (p <= 0)
        throw RangeError("Pressure at or below 0 MPa, the lower limit of IAPWS-IF97");
    if (p > pMax)
        throw RangeError("Pressure above 100 MPa, the upper limit of IAPWS-IF97");
}

void CheckTemperature(double T)
{
    CheckFinite(T, "Temperature");
    if (T < Tt)
        throw RangeError("Temperature below 273.15 K (0 deg C), the lower limit of IAPWS-IF97");
    if (T > TMax)
        throw RangeError("Temperature above 2273.15 K (2000 deg C), the upper limit of IAPWS-IF97");
}

void CheckState(double p, double T)
{
    CheckPressure(p);
    CheckTemperature(T);
    if (T > T25 && p > p5Max)
        throw RangeError(
            "Pressure above 50 MPa, the upper limit of IAPWS-IF97 above 1073.15 K (800 deg C)");
}

void CheckDryness(double x)
{
    CheckFinite(x, "Dryness");
    // Both 0 and 1 pass, since they are the saturated phases.
    if (x < 0)
        throw RangeError("Dryness below 0");
    if (x > 1)
        throw RangeError("Dryness above 1");
}

void CheckSaturationTemperature(double T)
{
    CheckFinite(T, "Temperature");
    if (T < Tt)
        throw RangeError("Temperature below 273.15 K (0 deg C), the lower limit of IAPWS-IF97");
    // This check tops out at Tc rather than TMax, and Tc itself is accepted because the saturation
    // line ends there.
    if (T > Tc)
        throw RangeError("Temperature above 647.096 K (373.946 deg C), the critical temperature");
}

void CheckSaturationPressure(double p)
{
    CheckFinite(p, "Pressure");
    if (p < pTriple)
        throw RangeError("Pressure below 0.000611213 MPa, the saturation pressure at 273.15 K");
    if (p > pc)
        throw RangeError("Pressure above 22.064 MPa, the critical pressure");
}

} // namespace If97::Detail
