/*
 * Works out the steam table window's result for one key. Inside Run, it records the table file and
 * fills every result field with a bare unit label marked unwritten. It then reads the key into
 * S.I. and asks the store for the saturated state at that key. Finally it writes the eight values
 * of that state into the fields with four significant digits. Each field is found by its
 * SteamTableResult value, so SteamTableResults must list the fields in that enum's order.
 */
#include "Tools.h"

#include "ToolSupport.h"
#include "steam/StmData.h"

#include <utility>

using namespace ToolSupport;

namespace {

constexpr int SteamTableDigits = 4;

} // namespace

ToolResult SteamTableQuery(UnitSystem system, TableKey ByPressure, std::string_view separator,
                           std::string_view text)
{
    return Run([&](ToolResult &result) {
        TStmData store;
        // Set first, so the result names the table file even when reading the key throws.
        result.tablePath = TablePathOf(store);
        // The unit labels are written before the key is read: a key that is no number leaves them.
        for (const ResultField &field : SteamTableResults) {
            result.shown.push_back(Emptied(field, system, UnitForm::Bare));
            result.shown.back().written = false;
        }
        // A key that is no number throws out of the body here; Run makes that Outcome::Error, and
        // shown keeps only the unit labels set above.
        const double key = Read(text, separator, KeyOf(ByPressure).quantity, system);
        TSatState state;
        store.GetSatState(state, ByPressure, key); // out of range: its message, then zeros
        using enum SteamTableResult;
        const std::pair<SteamTableResult, double> values[] = {
            {LiquidVolume, state.LiqVol},   {VapourVolume, state.VapVol},
            {LiquidEnthalpy, state.LiqEnh}, {VapourEnthalpy, state.VapEnh},
            {LiquidEntropy, state.LiqEnt},  {VapourEntropy, state.VapEnt},
            {Pressure, state.Pressure},     {Temperature, state.Temp},
        };
        // Makes sure every field in SteamTableResults gets exactly one value, so no field is left
        // unwritten or written twice.
        static_assert(std::size(values) == SteamTableResults.size());
        for (const auto &[r, si] : values)
            WriteShown(result.shown[static_cast<std::size_t>(r)], system, si, SteamTableDigits,
                       separator);
        // Only reached when nothing above threw.
        result.entryReset = true;
    });
}
