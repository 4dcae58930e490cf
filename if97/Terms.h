#pragma once

// The sums n * a^I * b^J that every IF97 basic equation is made of, with their first and second
// derivatives. Powers come from repeated multiplication, never from a call to pow.

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace If97::Detail {

struct Term
{
    int I;
    int J;
    double n;
};

// Each derivative comes multiplied by its variables (sa = a * df/da, sab = a * b * d2f/dadb),
// which is how the property formulas use them and which needs no division.
struct TermSums
{
    double f = 0;
    double sa = 0;
    double saa = 0;
    double sb = 0;
    double sbb = 0;
    double sab = 0;
};

// x^K from the product of two powers about half its size. Each table's terms are summed in one
// expanded expression, so the compiler computes every power once and only the powers the table
// needs.
template<int K>
inline double Power(double x, double inverse)
{
    if constexpr (K == 0)
        return 1;
    else if constexpr (K == 1)
        return x;
    else if constexpr (K == -1)
        return inverse;
    else
        return Power<K / 2>(x, inverse) * Power<K - K / 2>(x, inverse);
}

template<std::size_t N>
constexpr int MinOf(const std::array<Term, N> &terms, int Term::*field)
{
    int m = 0;
    for (const Term &t : terms)
        m = std::min(m, t.*field);
    return m;
}

template<std::size_t N>
constexpr int MaxOf(const std::array<Term, N> &terms, int Term::*field)
{
    int m = 0;
    for (const Term &t : terms)
        m = std::max(m, t.*field);
    return m;
}

template<const auto &Terms, std::size_t K>
inline void AddTerm(TermSums &s, double a, double inverseA, double b, double inverseB)
{
    constexpr Term t = Terms[K];
    constexpr double i = t.I;
    constexpr double j = t.J;
    const double x = Power<t.I>(a, inverseA) * Power<t.J>(b, inverseB);
    s.f += t.n * x;
    s.sa += (t.n * i) * x;
    s.saa += (t.n * i * (i - 1)) * x;
    s.sb += (t.n * j) * x;
    s.sbb += (t.n * j * (j - 1)) * x;
    s.sab += (t.n * i * j) * x;
}

template<const auto &Terms, std::size_t... K>
inline TermSums SumExpanded(double a, double b, std::index_sequence<K...>)
{
    // A table without negative exponents in a variable never uses its inverse.
    const double inverseA = MinOf(Terms, &Term::I) < 0 ? 1 / a : 0;
    const double inverseB = MinOf(Terms, &Term::J) < 0 ? 1 / b : 0;
    TermSums s;
    (AddTerm<Terms, K>(s, a, inverseA, b, inverseB), ...);
    return s;
}

template<const auto &Terms>
TermSums SumTerms(double a, double b)
{
    return SumExpanded<Terms>(a, b, std::make_index_sequence<Terms.size()>{});
}

// a * df/da alone, for a caller that needs no other derivative: a sixth of the sums' work. Added
// in the same order as SumTerms's sa, so that both give the same bits.
template<const auto &Terms, std::size_t... K>
inline double SumAExpanded(double a, double b, std::index_sequence<K...>)
{
    const double inverseA = MinOf(Terms, &Term::I) < 0 ? 1 / a : 0;
    const double inverseB = MinOf(Terms, &Term::J) < 0 ? 1 / b : 0;
    double sa = 0;
    ((sa += (Terms[K].n * Terms[K].I)
            * (Power<Terms[K].I>(a, inverseA) * Power<Terms[K].J>(b, inverseB))),
     ...);
    return sa;
}

template<const auto &Terms>
double SumA(double a, double b)
{
    return SumAExpanded<Terms>(a, b, std::make_index_sequence<Terms.size()>{});
}

} // namespace If97::Detail
