/*
 * Keeps b as the best estimate and c where f has the other sign, so the root stays between them.
 * Each step interpolates, or bisects when that would stray or stall. It returns b once half the
 * bracket lies within relative times |b|, or after most steps.
 */
#pragma once

// Brent's method for a root of f bracketed by a and b (f(a) and f(b) of opposite signs or zero).

#include <cmath>
#include <utility>

namespace Pipe {

template<typename F>
double BrentRoot(F f, double a, double b, double fa, double fb, double relative, int most = 200)
{
    if (fa == 0)
        return a;
    if (fb == 0)
        return b;
    if (std::abs(fa) < std::abs(fb)) {
        std::swap(a, b);
        std::swap(fa, fb);
    }
    double c = a, fc = fa, d = b - a, e = d;
    for (int i = 0; i < most; ++i) {
        if ((fb > 0) == (fc > 0)) {
            c = a;
            fc = fa;
            d = e = b - a;
        }
        if (std::abs(fc) < std::abs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        // At b = 0 the tolerance is 0, so the loop ends only when c meets b, f(b) is 0, or most is
        // used up.
        const double tolerance = relative * std::abs(b);
        const double m = (c - b) / 2;
        if (std::abs(m) <= tolerance || fb == 0)
            return b;
        if (std::abs(e) >= tolerance && std::abs(fa) > std::abs(fb)) {
            // Inverse quadratic interpolation, or the secant when only two points differ.
            double p, q;
            const double s = fb / fa;
            if (a == c) {
                p = 2 * m * s;
                q = 1 - s;
            } else {
                const double r = fb / fc, t = fa / fc;
                p = s * (2 * m * t * (t - r) - (b - a) * (r - 1));
                q = (t - 1) * (r - 1) * (s - 1);
            }
            if (p > 0)
                q = -q;
            else
                p = -p;
            // The interpolated step is taken only when it stays under three quarters of the way to
            // c and under half the step before last.
            if (2 * p < std::min(3 * m * q - std::abs(tolerance * q), std::abs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = m;
                e = m;
            }
        } else {
            d = m;
            e = m;
        }
        a = b;
        fa = fb;
        // Stepping at least the tolerance keeps each new b apart from the old.
        b += std::abs(d) > tolerance ? d : (m > 0 ? tolerance : -tolerance);
        fb = f(b);
    }
    return b;
}

} // namespace Pipe
