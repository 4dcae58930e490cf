// Any finite inputs on the real table: the throat search and the exit end and give finite
// values, or raise one of the core's errors.
#include "FuzzSupport.h"
#include "FuzzValues.h"
#include "arith/CalcErrors.h"
#include "nozzle/Exit.h"
#include "nozzle/Flow.h"
#include "nozzle/Throat.h"

#include <cmath>
#include <filesystem>

namespace {

// NaN and infinities become 0, so the core only ever sees finite inputs.
double Finite(FuzzInput &in)
{
    const double v = in.Double();
    return std::isfinite(v) ? v : 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // TStmData is built without a path, and the table is looked for in the working directory
    // (TableFuzz relies on the same), so the run moves to the real table's directory.
    std::filesystem::current_path(std::filesystem::path(CALDERIX_DATA_FILE).parent_path());
    SilenceMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    // The six values are read in this order from consecutive groups of 8 bytes. Inputs that run
    // short get zeros.
    const double up = Finite(in), dryness = Finite(in), superheat = Finite(in);
    const double down = Finite(in), efficiency = Finite(in), diameter = Finite(in);
    TStmData store;
    TSatState s;
    double pt, xt, vt, gt;
    try {
        // A return of 0 means no throat was found, and nothing further is checked.
        if (NozzleThroat(store, s, up, dryness, superheat, down, pt, xt, vt, gt) == 0)
            return 0;
        FUZZ_CHECK(std::isfinite(pt) && std::isfinite(xt) && std::isfinite(vt)
                   && std::isfinite(gt));
        const double velocity = ThroatVelocity(gt, vt);
        FUZZ_CHECK(std::isfinite(MassFlowRate(diameter, gt)));
        const TExitState e = NozzleExit(store, pt, xt, velocity, gt, down, efficiency, diameter);
        for (const double v : Values(e))
            FUZZ_CHECK(std::isfinite(v));
    } catch (const CalcError &e) {
        // Any CalcError other than the three arithmetic messages counts as a failure.
        FUZZ_CHECK(IsFloatingPointMessage(e.message()));
    }
    return 0;
}
