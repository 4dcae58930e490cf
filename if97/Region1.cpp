// Region 1: compressed liquid up to 623.15 K, the Gibbs free energy g(p, T).

#include "if97/Regions.h"
#include "if97/Terms.h"

#include <cmath>

namespace If97::Detail {
namespace {

// For example, at 1 MPa and 300 K, pi = 1 / 16.53 ≈ 0.0605 and tau = 1386 / 300 = 4.62.
constexpr double pStar = 16.53; // MPa
constexpr double TStar = 1386;  // K
constexpr double piShift = 7.1;
constexpr double tauShift = 1.222;

constexpr std::array<Term, 34> Region1Terms{{
    {.I = 0, .J = -2, .n = 0.14632971213167},
    {.I = 0, .J = -1, .n = -0.84548187169114},
    {.I = 0, .J = 0, .n = -0.37563603672040e1},
    {.I = 0, .J = 1, .n = 0.33855169168385e1},
    {.I = 0, .J = 2, .n = -0.95791963387872},
    {.I = 0, .J = 3, .n = 0.15772038513228},
    {.I = 0, .J = 4, .n = -0.16616417199501e-1},
    {.I = 0, .J = 5, .n = 0.81214629983568e-3},
    {.I = 1, .J = -9, .n = 0.28319080123804e-3},
    {.I = 1, .J = -7, .n = -0.60706301565874e-3},
    {.I = 1, .J = -1, .n = -0.18990068218419e-1},
    {.I = 1, .J = 0, .n = -0.32529748770505e-1},
    {.I = 1, .J = 1, .n = -0.21841717175414e-1},
    {.I = 1, .J = 3, .n = -0.52838357969930e-4},
    {.I = 2, .J = -3, .n = -0.47184321073267e-3},
    {.I = 2, .J = 0, .n = -0.30001780793026e-3},
    {.I = 2, .J = 1, .n = 0.47661393906987e-4},
    {.I = 2, .J = 3, .n = -0.44141845330846e-5},
    {.I = 2, .J = 17, .n = -0.72694996297594e-15},
    {.I = 3, .J = -4, .n = -0.31679644845054e-4},
    {.I = 3, .J = 0, .n = -0.28270797985312e-5},
    {.I = 3, .J = 6, .n = -0.85205128120103e-9},
    {.I = 4, .J = -5, .n = -0.22425281908000e-5},
    {.I = 4, .J = -2, .n = -0.65171222895601e-6},
    {.I = 4, .J = 10, .n = -0.14341729937924e-12},
    {.I = 5, .J = -8, .n = -0.40516996860117e-6},
    {.I = 8, .J = -11, .n = -0.12734301741641e-8},
    {.I = 8, .J = -6, .n = -0.17424871230634e-9},
    {.I = 21, .J = -29, .n = -0.68762131295531e-18},
    {.I = 23, .J = -31, .n = 0.14478307828521e-19},
    {.I = 29, .J = -38, .n = 0.26335781662795e-22},
    {.I = 30, .J = -39, .n = -0.11947622640071e-22},
    {.I = 31, .J = -40, .n = 0.18228094581404e-23},
    {.I = 32, .J = -41, .n = -0.93537087292458e-25},
}};

} // namespace

Properties Region1(double p, double T)
{
    const double pi = p / pStar;
    const double tau = TStar / T;
    // The equation's variables are shifted: a = 7.1 - pi, b = tau - 1.222.
    const double a = piShift - pi;
    const double b = tau - tauShift;
    // The sums come scaled by their own variables (sa is a dg/da, saa is a^2 d2g/da2). Because a =
    // 7.1 - pi, each pi-derivative flips sign once per order. The ratios pi/a and tau/b then
    // rescale the sums to pi and tau.
    const TermSums s = SumTerms<Region1Terms>(a, b);
    // Continuing the 1 MPa, 300 K example: a ≈ 7.0395 and b ≈ 3.398, which give pa ≈ 0.00859 and
    // tb ≈ 1.360.
    const double pa = pi / a;
    const double tb = tau / b;
    return FromGibbs(p, T,
                     {.g = s.f,
                      .pg = -pa * s.sa,
                      .ppg = pa * pa * s.saa,
                      .tg = tb * s.sb,
                      .ttg = tb * tb * s.sbb,
                      .ptg = -pa * tb * s.sab});
}

} // namespace If97::Detail
