#pragma once

// Arithmetic that raises the calculator's floating-point errors where the faulty step happens,
// so that no NaN or infinity ever travels on as a result. Intermediates are long double; a
// value becomes a double only through Store, which is where an overflow shows. Code that opts
// into Checked::InDouble computes in double instead, and a step's own result shows the fault.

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

template<typename Real>
inline Real DivChecked(Real a, Real b)
{
    if (b == 0) {
        if (a == 0 || std::isnan(a))
            throw FloatingPointError::InvalidOperation();
        throw FloatingPointError::DivisionByZero();
    }
    const Real q = a / b;
    if (std::isnan(q))
        throw FloatingPointError::InvalidOperation();
    if (std::isinf(q))
        throw FloatingPointError::Overflow();
    return q;
}

template<typename Real>
inline Real SqrtChecked(Real a)
{
    if (a < 0 || std::isnan(a))
        throw FloatingPointError::InvalidOperation();
    return std::sqrt(a);
}

inline long double Div(long double a, long double b)
{
    return DivChecked(a, b);
}

inline long double Sqrt(long double a)
{
    return SqrtChecked(a);
}

// For the table's lookups and the throat search: their chains of divisions and roots run one
// after another, each slower in extended precision, and the last bits that double
// loses are far below the three or four digits shown.
namespace InDouble {

inline double Store(double x)
{
    if (std::isnan(x))
        throw FloatingPointError::InvalidOperation();
    if (std::isinf(x))
        throw FloatingPointError::Overflow();
    return x;
}

inline double Div(double a, double b)
{
    return DivChecked(a, b);
}

inline double Sqrt(double a)
{
    return SqrtChecked(a);
}

} // namespace InDouble

} // namespace Checked
