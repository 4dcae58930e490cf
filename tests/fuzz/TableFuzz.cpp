// Any table file up to 30,000 bytes: the load refuses exactly the damaged ones; on the others
// lookups, a throat search and an exit end, never crash, and give finite values, a zeroed state
// or one of the arithmetic errors.
#include "FuzzSupport.h"
#include "FuzzValues.h"
#include "arith/CalcErrors.h"
#include "nozzle/Exit.h"
#include "nozzle/Flow.h"
#include "nozzle/Throat.h"
#include "steam/StmData.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace {

// A zero status requires all eight state values to be finite. Any other status requires them all
// to be zeroed.
void CheckState(int status, const TSatState &s)
{
    for (const double v : Values(s))
        FUZZ_CHECK(status == 0 ? std::isfinite(v) : v == 0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The directory is named per process, so parallel fuzzing jobs do not overwrite each other's
    // table file.
    const auto dir = std::filesystem::temp_directory_path()
                     / ("calderix-table-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    // The path is kept in a static, because the function passed to atexit cannot capture it. The
    // directory is removed at exit, and any error is ignored.
    static const auto made = dir;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(made, ignored);
    });
    SilenceMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Larger inputs are skipped without a check.
    if (size > 30000)
        return 0;
    // The input is written under the name the store loads from the working directory, replacing
    // the previous input's file.
    std::FILE *f = std::fopen("BINPSTM.BIN", "wb");
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    // The table the input would give is the leading bytes of the input, padded with zeros.
    // TableDamage judges it together with the file's real size.
    double expected[TableRows][TableCols] = {};
    std::memcpy(expected, data, std::min(size, sizeof expected));
    const bool damaged = !TableDamage(expected, size).empty();
    std::unique_ptr<TStmData> loaded;
    // The load must stop with a message exactly when TableDamage reports damage, and succeed
    // otherwise.
    try {
        loaded = std::make_unique<TStmData>();
    } catch (const StoppedByMessage &) {
        FUZZ_CHECK(damaged);
        return 0;
    }
    FUZZ_CHECK(!damaged);
    TStmData &store = *loaded;
    TSatState s;
    try {
        // The lookups cover negative, zero, fractional, near-edge and NaN keys. An out-of-range
        // key may give a nonzero status with a zeroed state.
        for (double t : {-1.0, 0.0, 0.5, 100.0, 250.25, 373.999, 374.0, double(NAN)})
            CheckState(store.GetSatState(s, TableKey::Temperature, t), s);
        for (double p : {-1.0, 0.0, 0.0007, 0.01, 0.1, 1.0, 5.5, 21.0, 22.064, 1e300})
            CheckState(store.GetSatState(s, TableKey::Pressure, p), s);

        double pt, xt, vt, gt;
        // The throat search is fixed: inlet 1, dryness 1, no superheat and downstream 0. The exit
        // is checked only when a throat is found.
        if (NozzleThroat(store, s, 1.0, 1.0, 0, 0, pt, xt, vt, gt) == 1) {
            FUZZ_CHECK(std::isfinite(pt) && std::isfinite(xt) && std::isfinite(vt)
                       && std::isfinite(gt));
            const TExitState e
                = NozzleExit(store, pt, xt, ThroatVelocity(gt, vt), gt, 0.1, 0.9, 10);
            for (const double v : Values(e))
                FUZZ_CHECK(std::isfinite(v));
        }
    } catch (const CalcError &e) {
        FUZZ_CHECK(IsFloatingPointMessage(e.message()));
    }
    return 0;
}
