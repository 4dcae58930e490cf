#pragma once

// Arithmetic that raises the calculator's floating-point errors where the faulty step happens,
// so that no NaN or infinity ever travels on as a result. Intermediates are long double; a
// value becomes a double only through Store, which is where an overflow shows.

#include "arith/CalcErrors.h"

#include <cmath>

namespace Checked {

inline double Store(long double x)
{
    if (std::isnan(x))
        throw FloatingPointError::InvalidOperation();
    const double d = static_cast<double>(x);
    if (std::isinf(d))
        throw FloatingPointError::Overflow();
    return d;
}

inline long double Div(long double a, long double b)
{
    if (b == 0) {
        if (a == 0 || std::isnan(a))
            throw FloatingPointError::InvalidOperation();
        throw FloatingPointError::DivisionByZero();
    }
    const long double q = a / b;
    if (std::isnan(q))
        throw FloatingPointError::InvalidOperation();
    if (std::isinf(q))
        throw FloatingPointError::Overflow();
    return q;
}

inline long double Sqrt(long double a)
{
    if (a < 0 || std::isnan(a))
        throw FloatingPointError::InvalidOperation();
    return std::sqrt(a);
}

} // namespace Checked
