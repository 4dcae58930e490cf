// The viscosity of IAPWS 2008 without its critical enhancement (the industrial form).

#include "if97/If97.h"
#include "if97/Range.h"

#include <array>
#include <cmath>

namespace If97 {
namespace {

constexpr double MicroPascalSecond = 1e-6;
constexpr std::array<double, 4> H0{1.67752, 2.20462, 0.6366564, -0.241605};

// H1[i][j], i for the temperature term, j for the density term.
constexpr std::array<std::array<double, 7>, 6> H1{{
    {0.520094, 0.222531, -0.281378, 0.161913, -0.325372e-1, 0, 0},
    {0.850895e-1, 0.999115, -0.906851, 0.257399, 0, 0, 0},
    {-0.108374e1, 0.188797e1, -0.772479, 0, 0, 0, 0},
    {-0.289555, 0.126613e1, -0.489837, 0, 0.698452e-1, 0, -0.435673e-2},
    {0, 0, -0.257040, 0, 0, 0.872102e-2, 0},
    {0, 0.120573, 0, 0, 0, 0, -0.593264e-3},
}};

// The dilute-gas limit, in micropascal seconds.
double Mu0(double Tbar)
{
    const double inverse = 1 / Tbar;
    double sum = 0;
    for (auto it = H0.rbegin(); it != H0.rend(); ++it)
        sum = sum * inverse + *it;
    return 100 * std::sqrt(Tbar) / sum;
}

// The contribution of finite density, as a factor.
double Mu1(double rhoBar, double Tbar)
{
    const double t = 1 / Tbar - 1;
    const double r = rhoBar - 1;
    double outer = 0;
    for (auto row = H1.rbegin(); row != H1.rend(); ++row) {
        double inner = 0;
        for (auto it = row->rbegin(); it != row->rend(); ++it)
            inner = inner * r + *it;
        outer = outer * t + inner;
    }
    return std::exp(rhoBar * outer);
}

} // namespace

double Viscosity(double rho, double T)
{
    Detail::CheckFinite(rho, "Density");
    Detail::CheckFinite(T, "Temperature");
    if (rho <= 0)
        throw RangeError("Density at or below 0 kg/m3");
    if (T <= 0)
        throw RangeError("Temperature at or below 0 K");
    const double Tbar = T / Tc;
    const double rhoBar = rho / rhoc;
    return Mu0(Tbar) * Mu1(rhoBar, Tbar) * MicroPascalSecond;
}

} // namespace If97
