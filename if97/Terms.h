#pragma once

// The sums n * a^I * b^J that every IF97 basic equation is made of, with their first and second
// derivatives. Powers come from one table per variable, built by repeated multiplication, so a
// term costs a few multiplications and no call to pow.

#include <algorithm>
#include <array>
#include <cstddef>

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

// Each power is the product of two about half its size, so no chain of multiplications is
// longer than a few steps.
template<int Lo, int Hi>
class Powers
{
public:
    explicit Powers(double x)
    {
        m_values[-Lo] = 1;
        if constexpr (Hi > 0) {
            m_values[-Lo + 1] = x;
            for (int k = 2; k <= Hi; ++k)
                m_values[-Lo + k] = m_values[-Lo + k / 2] * m_values[-Lo + k - k / 2];
        }
        if constexpr (Lo < 0) {
            m_values[-Lo - 1] = 1 / x;
            for (int k = 2; k <= -Lo; ++k)
                m_values[-Lo - k] = m_values[-Lo - k / 2] * m_values[-Lo - (k - k / 2)];
        }
    }
    double operator[](int k) const { return m_values[k - Lo]; }

private:
    std::array<double, Hi - Lo + 1> m_values{};
};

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

// A term with the factors of its derivatives multiplied in once, at compile time.
struct ScaledTerm
{
    int I;
    int J;
    double n, ni, nii, nj, njj, nij;
};

template<std::size_t N>
constexpr std::array<ScaledTerm, N> Scaled(const std::array<Term, N> &terms)
{
    std::array<ScaledTerm, N> out{};
    for (std::size_t k = 0; k < N; ++k) {
        const double n = terms[k].n;
        const double i = terms[k].I;
        const double j = terms[k].J;
        out[k] = {terms[k].I, terms[k].J,      n,        n * i, n * i * (i - 1),
                  n * j,      n * j * (j - 1), n * i * j};
    }
    return out;
}

template<const auto &Terms>
TermSums SumTerms(double a, double b)
{
    static constexpr auto scaled = Scaled(Terms);
    const Powers<MinOf(Terms, &Term::I), MaxOf(Terms, &Term::I)> powA(a);
    const Powers<MinOf(Terms, &Term::J), MaxOf(Terms, &Term::J)> powB(b);
    TermSums s;
    for (const ScaledTerm &t : scaled) {
        const double x = powA[t.I] * powB[t.J];
        s.f += t.n * x;
        s.sa += t.ni * x;
        s.saa += t.nii * x;
        s.sb += t.nj * x;
        s.sbb += t.njj * x;
        s.sab += t.nij * x;
    }
    return s;
}

} // namespace If97::Detail
