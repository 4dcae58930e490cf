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

template<int Lo, int Hi>
class Powers
{
public:
    explicit Powers(double x)
    {
        m_values[-Lo] = 1;
        for (int k = 1; k <= Hi; ++k)
            m_values[-Lo + k] = m_values[-Lo + k - 1] * x;
        if constexpr (Lo < 0) {
            const double inverse = 1 / x;
            for (int k = 1; k <= -Lo; ++k)
                m_values[-Lo - k] = m_values[-Lo - k + 1] * inverse;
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

template<const auto &Terms>
TermSums SumTerms(double a, double b)
{
    const Powers<MinOf(Terms, &Term::I), MaxOf(Terms, &Term::I)> powA(a);
    const Powers<MinOf(Terms, &Term::J), MaxOf(Terms, &Term::J)> powB(b);
    TermSums s;
    for (const Term &t : Terms) {
        const double x = t.n * powA[t.I] * powB[t.J];
        const double i = t.I;
        const double j = t.J;
        s.f += x;
        s.sa += i * x;
        s.saa += i * (i - 1) * x;
        s.sb += j * x;
        s.sbb += j * (j - 1) * x;
        s.sab += i * j * x;
    }
    return s;
}

} // namespace If97::Detail
