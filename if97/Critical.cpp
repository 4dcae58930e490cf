// The critical point, where every pair of known values that reaches it names one state.

#include "if97/States.h"

namespace If97 {
namespace {

State MakeCriticalState()
{
    // At rhoc itself rather than at a density solved for pc: region 3's p(rho) is so flat at Tc
    // that such a solve lands anywhere within some 0.1 kg/m3 (p(rhoc, Tc) misses pc by 5e-11 MPa).
    const Properties props = Detail::Finite(Detail::Region3(rhoc, Tc));
    return {.phase = Phase::CriticalPoint,
            .region = Region::R3,
            .p = pc,
            .T = Tc,
            .v = props.v,
            .rho = props.rho,
            .u = props.u,
            .h = props.h,
            .s = props.s,
            .Tsat = Tc,
            .x = std::nullopt,
            .cp = std::nullopt,
            .cv = std::nullopt,
            .w = std::nullopt,
            .kappaT = std::nullopt,
            .viscosity = Viscosity(props.rho, Tc)};
}

} // namespace

State CriticalState()
{
    static const State critical = MakeCriticalState();
    return critical;
}

} // namespace If97
