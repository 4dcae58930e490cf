#include "Profile.h"

#include "arith/CheckedMath.h"

#include <algorithm>

namespace Pipe {

std::vector<ProfilePoint> Profile(const Flow &flow, double massVelocity, double outlet, int count)
{
    std::vector<ProfilePoint> points;
    const Isotherm &steam = flow.Steam();
    const double p1 = steam.InletPressure();
    if (!(massVelocity > 0) || !(outlet < p1) || count < 2)
        return points;
    points.reserve(static_cast<std::size_t>(count));
    double integral = 0, previous = p1;
    for (int i = 0; i < count; ++i) {
        // The last point is the outlet itself, not a rounding beside it.
        const double p = i == count - 1 ? outlet : p1 - (p1 - outlet) * i / (count - 1);
        integral += steam.Integral(p, previous); // one piece at a time: the sum is I(p)
        previous = p;
        const Vapour at = i == 0 ? steam.Inlet() : steam.At(p);
        const double velocity = Checked::Store(static_cast<long double>(massVelocity) * at.volume);
        // Rounding must not draw a point outside the pipe, nor its last short of the outlet.
        const double x = i == 0 ? 0
                                : std::clamp(flow.Distance(p, massVelocity, integral), 0.0,
                                             flow.Pipe().length);
        points.push_back({.distance = i == count - 1 ? flow.Pipe().length : x,
                          .pressure = p,
                          .velocity = velocity,
                          .mach = Checked::Store(Checked::Div(velocity, at.sound))});
    }
    return points;
}

} // namespace Pipe
