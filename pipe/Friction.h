#pragma once

// The Darcy friction factor of a pipe, constant along it, from the Reynolds number at the inlet.

namespace Pipe {

inline constexpr double LaminarLimit = 2000;   // Re at and below which f = 64/Re
inline constexpr double TurbulentLimit = 4000; // Re from which Colebrook-White holds

struct Friction
{
    double factor = 0; // Darcy f
    double slope = 0;  // df/dRe, for the solvers that vary the flow
};

// 64/Re up to LaminarLimit, Colebrook-White (to a relative 1e-14) from TurbulentLimit, linear in
// Re between the two; reynolds must be above 0, relativeRoughness = e/D at least 0.
Friction DarcyFactor(double reynolds, double relativeRoughness);

} // namespace Pipe
