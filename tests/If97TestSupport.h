#pragma once

// Tolerances and helpers of the IF97 tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

inline constexpr double RelRoundTrip = 1e-10;    // (p, h) and (p, s) give back h and s
inline constexpr double RelDensitySolve = 1e-12; // region 3's density gives back p
inline constexpr double RelReference = 1e-10;    // against the reference implementation
// Region 3's density from any start: next to the critical point the isotherm is so flat that the
// rounding of p moves its root by up to about 1e-12.
inline constexpr double RelGuessedDensity = 1e-11;
inline constexpr double RelIsothermIntegral = 1e-10; // region 3's closed form, a fine quadrature

// True when actual rounds to printed at the given number of significant digits, as the
// releases print their verification values.
inline bool MatchesPrinted(double actual, double printed, int digits = 9)
{
    const double unit = std::pow(10.0, std::floor(std::log10(std::abs(printed))) - (digits - 1));
    return std::abs(actual - printed) <= 0.5 * unit * (1 + 1e-9);
}

// Relative difference, scaled by at least 1 so that values next to 0 compare absolutely.
inline double RelativeTo(double actual, double expected)
{
    return std::abs(actual - expected) / std::max(std::abs(expected), 1.0);
}

// Rows of the IF97 tables carry their test's name.
template<typename Row>
std::string RowName(const testing::TestParamInfo<Row> &info)
{
    return info.param.name;
}
