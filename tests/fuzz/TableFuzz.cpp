// Any table file up to 30,000 bytes: loading, lookups and a throat search end, never crash, and
// give a found state of finite values or a zeroed one.
#include "FuzzSupport.h"
#include "nozzle/Throat.h"
#include "steam/StmData.h"
#include "units/CalcErrors.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

void CheckState(int status, const TSatState &s)
{
    const double *v = &s.LiqVol;
    for (int j = 0; j < 8; ++j)
        FUZZ_CHECK(status == 0 ? std::isfinite(v[j]) : v[j] == 0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const auto dir = std::filesystem::temp_directory_path()
                     / ("calderix-table-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    SilenceMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 30000)
        return 0;
    std::FILE *f = std::fopen("BINPSTM.BIN", "wb");
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    TStmData store;
    TSatState s;
    for (double t : {-1.0, 0.0, 0.5, 100.0, 250.25, 373.999, 374.0, double(NAN)})
        CheckState(store.GetSatState(s, 0, t), s);
    for (double p : {-1.0, 0.0, 0.0007, 0.01, 0.1, 1.0, 5.5, 21.0, 22.064, 1e300})
        CheckState(store.GetSatState(s, 1, p), s);

    double pt, xt, vt, gt;
    try {
        if (NozzleThroat(store, s, 1.0, 1.0, 0, 0, pt, xt, vt, gt) == 1)
            FUZZ_CHECK(std::isfinite(pt) && std::isfinite(xt) && std::isfinite(vt)
                       && std::isfinite(gt));
    } catch (const CalcError &) {
    }
    return 0;
}
