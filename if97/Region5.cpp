// Region 5: steam from 1073.15 K to 2273.15 K up to 50 MPa, ideal-gas part plus residual part.

#include "if97/Regions.h"
#include "if97/Terms.h"

#include <cmath>

namespace If97::Detail {
namespace {

constexpr double TStar = 1000; // K; the pressure's reducing value is 1 MPa

constexpr std::array<Term, 6> IdealTerms{{
    {.I = 0, .J = 0, .n = -0.13179983674201e2},
    {.I = 0, .J = 1, .n = 0.68540841634434e1},
    {.I = 0, .J = -3, .n = -0.24805148933466e-1},
    {.I = 0, .J = -2, .n = 0.36901534980333},
    {.I = 0, .J = -1, .n = -0.31161318213925e1},
    {.I = 0, .J = 2, .n = -0.32961626538917},
}};

constexpr std::array<Term, 6> ResidualTerms{{
    {.I = 1, .J = 1, .n = 0.15736404855259e-2},
    {.I = 1, .J = 2, .n = 0.90153761673944e-3},
    {.I = 1, .J = 3, .n = -0.50270077677648e-2},
    {.I = 2, .J = 3, .n = 0.22440037409485e-5},
    {.I = 2, .J = 9, .n = -0.41163275453471e-5},
    {.I = 3, .J = 7, .n = 0.37919454822955e-7},
}};

} // namespace

Properties Region5(double p, double T)
{
    // The reducing pressure is 1 MPa, so pi equals p in MPa.
    const double pi = p;
    const double tau = TStar / T;
    // Every ideal term has I = 0, so a = 1 leaves it a function of tau alone; pi enters the ideal
    // part only through log(pi).
    const TermSums o = SumTerms<IdealTerms>(1, tau);
    const TermSums r = SumTerms<ResidualTerms>(pi, tau);
    // The ideal part's pi derivatives come from log(pi) alone: pi * d(ln pi)/dpi = 1 and pi^2 *
    // d2(ln pi)/dpi2 = -1. That is why pg and ppg carry 1 and -1 beside the residual sums, and ptg
    // has no ideal part.
    return FromGibbs(p, T,
                     {.g = std::log(pi) + o.f + r.f,
                      .pg = 1 + r.sa,
                      .ppg = -1 + r.saa,
                      .tg = o.sb + r.sb,
                      .ttg = o.sbb + r.sbb,
                      .ptg = r.sab});
}

} // namespace If97::Detail
