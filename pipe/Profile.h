#pragma once

// The state along the pipe for a flow of G: where each pressure between the inlet's and the
// outlet's is reached, x(p) = (2D/f)(I(p)/G^2 - ln(v(p)/v1)), with the velocity and Mach number
// there. S.I. base units.

#include "Flow.h"

#include <vector>

namespace Pipe {

struct ProfilePoint
{
    double distance = 0; // m from the inlet
    double pressure = 0; // Pa
    double velocity = 0; // m/s, G v
    double mach = 0;     // G v / w
};

// count points (at least 2) evenly spaced in pressure from p1 to outlet; none for no flow.
std::vector<ProfilePoint> Profile(const Flow &flow, double massVelocity, double outlet, int count);

} // namespace Pipe
