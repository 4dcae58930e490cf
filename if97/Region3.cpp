// Region 3: around the critical point, the Helmholtz free energy f(rho, T). States come from
// (rho, T); a pressure is met by solving for the density on the wanted branch.

#include "if97/Regions.h"
#include "if97/Terms.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace If97::Detail {
namespace {

constexpr double n1 = 0.10658070028513e1; // the coefficient of ln(delta)

constexpr std::array<Term, 39> Terms{{
    {.I = 0, .J = 0, .n = -0.15732845290239e2},    {.I = 0, .J = 1, .n = 0.20944396974307e2},
    {.I = 0, .J = 2, .n = -0.76867707878716e1},    {.I = 0, .J = 7, .n = 0.26185947787954e1},
    {.I = 0, .J = 10, .n = -0.28080781148620e1},   {.I = 0, .J = 12, .n = 0.12053369696517e1},
    {.I = 0, .J = 23, .n = -0.84566812812502e-2},  {.I = 1, .J = 2, .n = -0.12654315477714e1},
    {.I = 1, .J = 6, .n = -0.11524407806681e1},    {.I = 1, .J = 15, .n = 0.88521043984318},
    {.I = 1, .J = 17, .n = -0.64207765181607},     {.I = 2, .J = 0, .n = 0.38493460186671},
    {.I = 2, .J = 2, .n = -0.85214708824206},      {.I = 2, .J = 6, .n = 0.48972281541877e1},
    {.I = 2, .J = 7, .n = -0.30502617256965e1},    {.I = 2, .J = 22, .n = 0.39420536879154e-1},
    {.I = 2, .J = 26, .n = 0.12558408424308},      {.I = 3, .J = 0, .n = -0.27999329698710},
    {.I = 3, .J = 2, .n = 0.13899799569460e1},     {.I = 3, .J = 4, .n = -0.20189915023570e1},
    {.I = 3, .J = 16, .n = -0.82147637173963e-2},  {.I = 3, .J = 26, .n = -0.47596035734923},
    {.I = 4, .J = 0, .n = 0.43984074473500e-1},    {.I = 4, .J = 2, .n = -0.44476435428739},
    {.I = 4, .J = 4, .n = 0.90572070719733},       {.I = 4, .J = 26, .n = 0.70522450087967},
    {.I = 5, .J = 1, .n = 0.10770512626332},       {.I = 5, .J = 3, .n = -0.32913623258954},
    {.I = 5, .J = 26, .n = -0.50871062041158},     {.I = 6, .J = 0, .n = -0.22175400873096e-1},
    {.I = 6, .J = 2, .n = 0.94260751665092e-1},    {.I = 6, .J = 26, .n = 0.16436278447961},
    {.I = 7, .J = 2, .n = -0.13503372241348e-1},   {.I = 8, .J = 26, .n = -0.14834345352472e-1},
    {.I = 9, .J = 2, .n = 0.57922953628084e-3},    {.I = 9, .J = 26, .n = 0.32308904703711e-2},
    {.I = 10, .J = 0, .n = 0.80964802996215e-4},   {.I = 10, .J = 1, .n = -0.16557679795037e-3},
    {.I = 11, .J = 26, .n = -0.44923899061815e-4},
}};

// Denser than any region-3 state up to 100 MPa. From the saturated liquid's density up to here
// p(rho) rises and is convex, and from the ideal-gas density up to the saturated vapour's it
// rises and is concave, so Newton from these ends never steps past the root.
constexpr double DenseEnd = 800;           // kg/m3
constexpr double LiquidFloor = 0.9 * rhoc; // below the liquid root even next to Tc
constexpr double VapourCeiling = 1.1 * rhoc;
constexpr double DensityTolerance = 1e-14;
constexpr int MaxIterations = 200;
constexpr int MaxPolishSteps = 8;
// From a neighbour's density Newton needs three or four steps; more means the start was poor.
constexpr int MaxStepsFromGuess = 8;
constexpr double RoundingOfP = 1e-13; // relative: above what summing region 3's terms leaves in p

constexpr int MaxI = MaxOf(Terms, &Term::I);

TermSums Sums(double rho, double T)
{
    return SumTerms<Terms>(rho / rhoc, Tc / T);
}

struct PressureSlope
{
    double p;     // MPa
    double slope; // dp/drho, MPa m3/kg
};

// The polynomial in delta that the terms make at one tau.
template<std::size_t... K>
std::array<double, MaxI + 1> Coefficients(double tau, std::index_sequence<K...>)
{
    std::array<double, MaxI + 1> a{};
    ((a[Terms[K].I] += Terms[K].n * Power<Terms[K].J>(tau, 0)), ...);
    return a;
}

// Region 3 along one isotherm: the terms gathered by powers of delta, the part in tau summed
// once, so that each density a solver tries costs two short polynomials.
class Isotherm
{
public:
    explicit Isotherm(double T)
        : m_RT(R * T / KiloPerUnit)
    {
        const std::array<double, MaxI + 1> a
            = Coefficients(Tc / T, std::make_index_sequence<Terms.size()>{});
        for (int i = 1; i <= MaxI; ++i) {
            m_first[i] = i * a[i];
            m_second[i] = i * (i - 1) * a[i];
        }
    }

    PressureSlope At(double rho) const
    {
        const double delta = rho / rhoc;
        // Horner for delta * dP/ddelta and delta^2 * d2P/ddelta2 of P(delta) = sum a_i delta^i.
        double first = 0;
        double second = 0;
        for (int i = MaxI; i >= 1; --i) {
            first = first * delta + m_first[i];
            second = second * delta + m_second[i];
        }
        const double sa = delta * first;
        const double saa = delta * second; // m_second[1] is 0, so second starts at delta^1
        return {.p = rho * m_RT * (n1 + sa), .slope = m_RT * (n1 + 2 * sa + saa)};
    }

private:
    double m_RT;
    std::array<double, MaxI + 1> m_first{};
    std::array<double, MaxI + 1> m_second{};
};

} // namespace

Properties Region3(double rho, double T)
{
    const TermSums s = Sums(rho, T);
    const double RT = R * T;
    // delta * dphi/ddelta and the combinations the derivatives of p need.
    const double dPhi = n1 + s.sa;
    const double stiffness = n1 + 2 * s.sa + s.saa; // (rho / RT) dp/drho
    const double expansion = dPhi - s.sab;
    const double cv = -R * s.sbb;
    return {.p = rho * RT * dPhi / KiloPerUnit,
            .T = T,
            .v = 1 / rho,
            .rho = rho,
            .u = RT * s.sb,
            .h = RT * (s.sb + dPhi),
            .s = R * (s.sb - n1 * std::log(rho / rhoc) - s.f),
            .cp = cv + R * expansion * expansion / stiffness,
            .cv = cv,
            .w = std::sqrt(KiloPerUnit * RT * (stiffness - expansion * expansion / s.sbb)),
            .kappaT = KiloPerUnit / (rho * RT * stiffness)};
}

// From the full sum rather than the isotherm's, so that a check of the solver is independent.
double Region3Pressure(double rho, double T)
{
    return Region3(rho, T).p;
}

Properties Region3Meeting(double p, double value, Target target, double rho, double T)
{
    const bool enthalpy = target == Target::Enthalpy;
    double bestMiss = std::numeric_limits<double>::infinity();
    double bestRho = rho;
    double bestT = T;
    for (int k = 0; k < MaxPolishSteps; ++k) {
        const TermSums s = Sums(rho, T);
        const double RT = R * T;
        const double dPhi = n1 + s.sa;
        const double expansion = dPhi - s.sab;
        const double cv = -R * s.sbb;
        // p, h and s and their derivatives in rho and T.
        const double pressure = rho * RT * dPhi / KiloPerUnit;
        const double pRho = RT * (n1 + 2 * s.sa + s.saa) / KiloPerUnit;
        const double pT = rho * R * expansion / KiloPerUnit;
        const double got
            = enthalpy ? RT * (s.sb + dPhi) : R * (s.sb - n1 * std::log(rho / rhoc) - s.f);
        const double gotRho = enthalpy ? RT / rho * (s.sab + s.sa + s.saa) : -R * expansion / rho;
        const double gotT = enthalpy ? cv + R * expansion : cv / T;
        const double missP = pressure - p;
        const double missValue = got - value;
        const double miss
            = std::abs(missP) / p + std::abs(missValue) / std::max(std::abs(value), 1.0);
        if (!(miss < bestMiss))
            break;
        bestMiss = miss;
        bestRho = rho;
        bestT = T;
        const double det = pRho * gotT - pT * gotRho;
        if (!(std::abs(det) > 0))
            break;
        rho -= (missP * gotT - missValue * pT) / det;
        T -= (missValue * pRho - missP * gotRho) / det;
    }
    Properties props = Region3(bestRho, bestT);
    props.p = p;
    return props;
}

Branch Region3Branch(double p, double T)
{
    if (T >= Tc)
        return Branch::AboveCritical;
    return p >= SaturationPressureOf(T) ? Branch::Liquid : Branch::Vapour;
}

double Region3Density(double p, double T, Branch branch, double guess)
{
    // The compressibility factor stays below 1 in region 3, so p(ideal) < p.
    const double ideal = KiloPerUnit * p / (R * T);
    double lo = branch == Branch::Liquid ? LiquidFloor : ideal;
    double hi = branch == Branch::Vapour ? VapourCeiling : DenseEnd;
    const bool fromDenseEnd
        = branch == Branch::Liquid || (branch == Branch::AboveCritical && p >= pc);
    double rho = guess > lo && guess < hi ? guess : fromDenseEnd ? hi : lo;
    const Isotherm isotherm(T);
    for (int k = 0; k < MaxIterations; ++k) {
        const PressureSlope ps = isotherm.At(rho);
        const double f = ps.p - p;
        if (f == 0)
            return rho;
        (f > 0 ? hi : lo) = rho;
        double next = rho - f / ps.slope;
        // Newton's step is kept while it stays inside what is known to bracket the root.
        if (!(ps.slope > 0) || !(next > lo && next < hi))
            next = 0.5 * (lo + hi);
        if (std::abs(next - rho) <= DensityTolerance * rho)
            return next;
        rho = next;
    }
    return rho;
}

// Newton alone, trusted only while every step keeps a positive slope, stays inside the branch's
// bracket and, below Tc, on the branch's side of the critical density (vapour roots lie below it,
// liquid roots above): only the branch's own root meets all three.
double Region3DensityFrom(double p, double T, Branch branch, double guess)
{
    const double ideal = KiloPerUnit * p / (R * T);
    const double lo = branch == Branch::Liquid ? rhoc : ideal;
    const double hi = branch == Branch::Vapour ? rhoc : DenseEnd;
    if (!(guess > lo && guess < hi)) // no guess (0), or one that is no root of this branch's
        return Region3Density(p, T, branch);
    const Isotherm isotherm(T);
    double rho = guess;
    double lastStep = std::numeric_limits<double>::infinity();
    for (int k = 0; k < MaxStepsFromGuess; ++k) {
        const PressureSlope ps = isotherm.At(rho);
        if (!(ps.slope > 0))
            break;
        const double f = ps.p - p;
        if (f == 0)
            return rho;
        const double next = rho - f / ps.slope;
        if (!(next > lo && next < hi))
            break;
        const double step = std::abs(next - rho);
        if (step <= DensityTolerance * rho)
            return next;
        // Next to the critical point p(rho) is so flat that p's rounding moves the root by more
        // than the tolerance: steps that stop shrinking where p is met are that rounding.
        if (step > lastStep / 2 && std::abs(f) <= RoundingOfP * p)
            return rho;
        lastStep = step;
        rho = next;
    }
    return Region3Density(p, T, branch);
}

// rho dp/drho = RT rho (n1 + sum i (i + 1) a_i delta^i) is a polynomial in rho, and so is its
// integral from density 0, RT rhoc^2 delta^2 (n1 / 2 + sum i (i + 1) / (i + 2) a_i delta^i).
double Region3DensityIntegral(double T, double rhoLow, double rhoHigh)
{
    const std::array<double, MaxI + 1> a
        = Coefficients(Tc / T, std::make_index_sequence<Terms.size()>{});
    std::array<double, MaxI + 1> c{};
    for (int i = 1; i <= MaxI; ++i)
        c[i] = i * (i + 1.0) / (i + 2) * a[i];
    const double RT = R * T / KiloPerUnit;
    auto fromZero = [&](double rho) {
        const double delta = rho / rhoc;
        double sum = 0; // sum c_i delta^(i - 1)
        for (int i = MaxI; i >= 1; --i)
            sum = sum * delta + c[i];
        return RT * rhoc * rhoc * delta * delta * (n1 / 2 + delta * sum);
    };
    return fromZero(rhoHigh) - fromZero(rhoLow);
}

} // namespace If97::Detail
