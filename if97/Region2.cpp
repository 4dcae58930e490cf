// Region 2: steam up to 1073.15 K, the Gibbs free energy as ideal-gas part plus residual part.

#include "if97/Regions.h"
#include "if97/Terms.h"

#include <cmath>

namespace If97::Detail {
namespace {

constexpr double TStar = 540; // K; the pressure's reducing value is 1 MPa
// The shift applies only to the residual part. The ideal part is summed in tau itself.
constexpr double tauShift = 0.5;

// The ideal-gas part is a sum in tau alone (I = 0).
constexpr std::array<Term, 9> IdealTerms{{
    {.I = 0, .J = 0, .n = -0.96927686500217e1},
    {.I = 0, .J = 1, .n = 0.10086655968018e2},
    {.I = 0, .J = -5, .n = -0.56087911283020e-2},
    {.I = 0, .J = -4, .n = 0.71452738081455e-1},
    {.I = 0, .J = -3, .n = -0.40710498223928},
    {.I = 0, .J = -2, .n = 0.14240819171444e1},
    {.I = 0, .J = -1, .n = -0.43839511319450e1},
    {.I = 0, .J = 2, .n = -0.28408632460772},
    {.I = 0, .J = 3, .n = 0.21268463753307e-1},
}};

constexpr std::array<Term, 43> ResidualTerms{{
    {.I = 1, .J = 0, .n = -0.17731742473213e-2},   {.I = 1, .J = 1, .n = -0.17834862292358e-1},
    {.I = 1, .J = 2, .n = -0.45996013696365e-1},   {.I = 1, .J = 3, .n = -0.57581259083432e-1},
    {.I = 1, .J = 6, .n = -0.50325278727930e-1},   {.I = 2, .J = 1, .n = -0.33032641670203e-4},
    {.I = 2, .J = 2, .n = -0.18948987516315e-3},   {.I = 2, .J = 4, .n = -0.39392777243355e-2},
    {.I = 2, .J = 7, .n = -0.43797295650573e-1},   {.I = 2, .J = 36, .n = -0.26674547914087e-4},
    {.I = 3, .J = 0, .n = 0.20481737692309e-7},    {.I = 3, .J = 1, .n = 0.43870667284435e-6},
    {.I = 3, .J = 3, .n = -0.32277677238570e-4},   {.I = 3, .J = 6, .n = -0.15033924542148e-2},
    {.I = 3, .J = 35, .n = -0.40668253562649e-1},  {.I = 4, .J = 1, .n = -0.78847309559367e-9},
    {.I = 4, .J = 2, .n = 0.12790717852285e-7},    {.I = 4, .J = 3, .n = 0.48225372718507e-6},
    {.I = 5, .J = 7, .n = 0.22922076337661e-5},    {.I = 6, .J = 3, .n = -0.16714766451061e-10},
    {.I = 6, .J = 16, .n = -0.21171472321355e-2},  {.I = 6, .J = 35, .n = -0.23895741934104e2},
    {.I = 7, .J = 0, .n = -0.59059564324270e-17},  {.I = 7, .J = 11, .n = -0.12621808899101e-5},
    {.I = 7, .J = 25, .n = -0.38946842435739e-1},  {.I = 8, .J = 8, .n = 0.11256211360459e-10},
    {.I = 8, .J = 36, .n = -0.82311340897998e1},   {.I = 9, .J = 13, .n = 0.19809712802088e-7},
    {.I = 10, .J = 4, .n = 0.10406965210174e-18},  {.I = 10, .J = 10, .n = -0.10234747095929e-12},
    {.I = 10, .J = 14, .n = -0.10018179379511e-8}, {.I = 16, .J = 29, .n = -0.80882908646985e-10},
    {.I = 16, .J = 50, .n = 0.10693031879409},     {.I = 18, .J = 57, .n = -0.33662250574171},
    {.I = 20, .J = 20, .n = 0.89185845355421e-24}, {.I = 20, .J = 35, .n = 0.30629316876232e-12},
    {.I = 20, .J = 48, .n = -0.42002467698208e-5}, {.I = 21, .J = 21, .n = -0.59056029685639e-25},
    {.I = 22, .J = 53, .n = 0.37826947613457e-5},  {.I = 23, .J = 39, .n = -0.12768608934681e-14},
    {.I = 24, .J = 26, .n = 0.73087610595061e-28}, {.I = 24, .J = 40, .n = 0.55414715350778e-16},
    {.I = 24, .J = 58, .n = -0.94369707241210e-6},
}};

} // namespace

Properties Region2(double p, double T)
{
    // Because the reducing pressure is 1 MPa, pi is p as given. ln(pi) below needs p > 0.
    const double pi = p;
    const double tau = TStar / T;
    // Every ideal term has I = 0, so the first argument does not affect the sum and 1 is passed.
    // Only o.f, o.sb and o.sbb are used, and they are already scaled by tau, so no tb factor is
    // needed.
    const TermSums o = SumTerms<IdealTerms>(1, tau);
    // The residual part's temperature variable is shifted: b = tau - 0.5.
    const double b = tau - tauShift;
    // The residual's first variable is pi, unshifted, so r.sa and r.saa are already pi dgr/dpi and
    // pi^2 d2gr/dpi2. Only the b-derivatives need rescaling by tau/b.
    const TermSums r = SumTerms<ResidualTerms>(pi, b);
    // For example, at 540 K: tau = 1, b = 0.5 and tb = 2, so r.sb is doubled and r.sbb is
    // quadrupled.
    const double tb = tau / b;
    // The ideal part is ln(pi) + sum: pi * d/dpi gives 1, pi^2 * d2/dpi2 gives -1.
    return FromGibbs(p, T,
                     {.g = std::log(pi) + o.f + r.f,
                      .pg = 1 + r.sa,
                      .ppg = -1 + r.saa,
                      .tg = o.sb + tb * r.sb,
                      .ttg = o.sbb + tb * tb * r.sbb,
                      .ptg = tb * r.sab});
}

// The result must equal Region2(p, T).v bit for bit. The steps therefore run in FromGibbs's order:
// RT times (1 + residual pi-derivative), divided by p, then by KiloPerUnit. Reordering them would
// change the rounding.
double Region2Volume(double p, double T)
{
    // The ideal part's pi * dg/dpi is 1; FromGibbs's arithmetic, for the same bits.
    const double RT = R * T;
    // The second argument is the same b that Region2 passes. At 540 K, for instance, it is 540 /
    // 540 - 0.5 = 0.5.
    return RT * (1 + SumA<ResidualTerms>(p, TStar / T - tauShift)) / p / KiloPerUnit;
}

} // namespace If97::Detail
