// States from (p, T), and how every pair names and fills its state.

#include "if97/Range.h"
#include "if97/States.h"

#include <cmath>

namespace If97::Detail {
namespace {

// At the critical pressure itself no saturation line separates the phases: above the critical
// temperature it is supercritical too.
Phase SinglePhase(double p, double T, bool liquidSide)
{
    if (p >= pc && T > Tc)
        return Phase::SupercriticalFluid;
    if (liquidSide || (p >= pc && T <= Tc))
        return Phase::CompressedLiquid;
    return Phase::SuperheatedSteam;
}

// The saturation temperature belongs to pressures whose line lies in the range.
std::optional<double> TsatOf(double p)
{
    if (p >= pTriple && p < pc)
        return SaturationTemperatureOf(p);
    return std::nullopt;
}

} // namespace

Region RegionOf(double p, double T)
{
    if (T <= T13)
        return p >= SaturationPressureOf(T) ? Region::R1 : Region::R2;
    if (T <= T23Max)
        return p > (0.10192970039326e-2 * T - 0.11671859879975e1) * T + 0.34805185628969e3
                   ? Region::R3
                   : Region::R2;
    return T <= T25 ? Region::R2 : Region::R5;
}

Located LocatePT(double p, double T)
{
    switch (const Region region = RegionOf(p, T)) {
    case Region::R1:
        return {.props = Region1(p, T), .region = region, .liquidSide = true};
    case Region::R3: {
        const Branch branch = Region3Branch(p, T);
        Properties props = Region3(Region3Density(p, T, branch), T);
        props.p = p; // the density meets p to 1e-14; the state keeps the pressure it was asked for
        return {.props = props, .region = region, .liquidSide = branch == Branch::Liquid};
    }
    case Region::R5:
        return {.props = Region5(p, T), .region = region, .liquidSide = false};
    default:
        return {.props = Region2(p, T), .region = Region::R2, .liquidSide = false};
    }
}

double Finite(double value)
{
    // Only a pressure next to 0 MPa overflows the steam's volume.
    if (!std::isfinite(value))
        throw RangeError("Pressure too close to 0 MPa for IAPWS-IF97");
    return value;
}

const Properties &Finite(const Properties &props)
{
    for (double value :
         {props.v, props.rho, props.u, props.h, props.s, props.cp, props.cv, props.w, props.kappaT})
        Finite(value);
    return props;
}

State SingleState(const Properties &props, Region region, bool liquidSide)
{
    Finite(props);
    return {.phase = SinglePhase(props.p, props.T, liquidSide),
            .region = region,
            .p = props.p,
            .T = props.T,
            .v = props.v,
            .rho = props.rho,
            .u = props.u,
            .h = props.h,
            .s = props.s,
            .Tsat = TsatOf(props.p),
            .x = std::nullopt,
            .cp = props.cp,
            .cv = props.cv,
            .w = props.w,
            .kappaT = props.kappaT,
            .viscosity = Viscosity(props.rho, props.T)};
}

} // namespace If97::Detail

namespace If97 {

const char *PhaseText(Phase phase)
{
    switch (phase) {
    case Phase::CompressedLiquid:
        return "Compressed liquid";
    case Phase::SuperheatedSteam:
        return "Superheated steam";
    case Phase::WetSteam:
        return "Wet steam";
    case Phase::SaturatedLiquid:
        return "Saturated liquid";
    case Phase::SaturatedSteam:
        return "Saturated steam";
    case Phase::SupercriticalFluid:
        return "Supercritical fluid";
    case Phase::CriticalPoint:
        return "Critical point";
    }
    return "";
}

Region RegionPT(double p, double T)
{
    Detail::CheckState(p, T);
    return Detail::RegionOf(p, T);
}

Properties PropertiesPT(double p, double T)
{
    Detail::CheckState(p, T);
    return Detail::Finite(Detail::LocatePT(p, T).props);
}

double VolumePT(double p, double T, double densityGuess)
{
    Detail::CheckState(p, T);
    switch (Detail::RegionOf(p, T)) {
    case Region::R2:
        return Detail::Finite(Detail::Region2Volume(p, T));
    case Region::R3:
        // Region 3's densities are solved inside brackets of positive ones: v is finite.
        return 1 / Detail::Region3DensityFrom(p, T, Detail::Region3Branch(p, T), densityGuess);
    default:
        return Detail::Finite(Detail::LocatePT(p, T).props).v;
    }
}

double Region3VapourIntegral(double pLow, double pHigh, double T)
{
    Detail::CheckState(pLow, T);
    Detail::CheckState(pHigh, T);
    // A pressure converted to Pa and back may cross an end of the stretch by a rounding.
    constexpr double EndSlack = 1e-12;
    if (pLow < B23Pressure(T) * (1 - EndSlack)
        || (T < Tc && pHigh > SaturationPressure(T) * (1 + EndSlack)))
        throw RangeError("Pressure outside the vapour side of region 3 of IAPWS-IF97");
    const Detail::Branch branch = T >= Tc ? Detail::Branch::AboveCritical : Detail::Branch::Vapour;
    const double rhoHigh = Detail::Region3Density(pHigh, T, branch);
    // The states lie on one isotherm, often close: the higher one's density is a good start.
    const double rhoLow = Detail::Region3DensityFrom(pLow, T, branch, rhoHigh);
    return Detail::Region3DensityIntegral(T, rhoLow, rhoHigh);
}

State StatePT(double p, double T)
{
    Detail::CheckState(p, T);
    if (p == pc && T == Tc)
        return CriticalState();
    const Detail::Located at = Detail::LocatePT(p, T);
    return Detail::SingleState(at.props, at.region, at.liquidSide);
}

} // namespace If97
