// Properties from the Gibbs free energy, shared by regions 1, 2 and 5.

#include "if97/Regions.h"

#include <cmath>

namespace If97::Detail {

// d holds g and its derivatives scaled by the reduced variables: pg is pi dg/dpi, ppg is pi^2
// d2g/dpi2, tg and ttg are the same in tau, and ptg is the mixed one.
Properties FromGibbs(double p, double T, const GibbsDerivatives &d)
{
    const double RT = R * T;
    const double v = RT * d.pg / p / KiloPerUnit;
    const double cp = -R * d.ttg;
    // This combination, pi g_pi - pi tau g_pitau, appears squared in both cv and the speed of
    // sound, so it is formed once.
    const double expansion = d.pg - d.ptg;
    return {.p = p,
            .T = T,
            .v = v,
            .rho = 1 / v,
            .u = RT * (d.tg - d.pg),
            .h = RT * d.tg,
            .s = R * (d.tg - d.g),
            .cp = cp,
            .cv = cp + R * expansion * expansion / d.ppg,
            .w
            = std::sqrt(KiloPerUnit * RT * d.pg * d.pg / (expansion * expansion / d.ttg - d.ppg)),
            .kappaT = -d.ppg / d.pg / p};
}

} // namespace If97::Detail
