#include "Tools.h"

#include "ToolSupport.h"
#include "steam/StmData.h"

using namespace ToolSupport;

namespace {

struct Row
{
    const char *id;
    const char *caption;
    Quantity quantity;
};

// In the order of the TSatState fields.
const Row Rows[] = {
    {"liquid_volume", "Specific Volume (Liq)", Quantity::SpecificVolume},
    {"vapour_volume", "Specific Volume (Vap)", Quantity::SpecificVolume},
    {"liquid_enthalpy", "Specific Enthalpy (Liq)", Quantity::Enthalpy},
    {"vapour_enthalpy", "Specific Enthalpy (Vap)", Quantity::Enthalpy},
    {"liquid_entropy", "Specific Entropy (Liq)", Quantity::Entropy},
    {"vapour_entropy", "Specific Entropy (Vap)", Quantity::Entropy},
    {"pressure", "Pressure", Quantity::Pressure},
    {"temperature", "Temperature", Quantity::Temperature},
};

constexpr int SteamTableDigits = 4;

} // namespace

ToolResult SteamTableQuery(UnitSystem system, int ByPressure, std::string_view separator,
                           std::string_view text)
{
    return Run([&](ToolResult &result) {
        TStmData store;
        result.tablePath = TablePathOf(store);
        // The unit labels are written before the key is read: a key that is no number leaves them.
        for (const Row &row : Rows) {
            result.shown.push_back(
                Emptied(row.id, row.caption, row.quantity, system, UnitForm::Bare));
            result.shown.back().written = false;
        }
        const double key = Read(text, separator,
                                ByPressure ? Quantity::Pressure : Quantity::Temperature, system);
        TSatState state;
        store.GetSatState(state, ByPressure, key); // out of range: its message, then zeros
        const double *values = &state.LiqVol;
        for (std::size_t i = 0; i < std::size(Rows); ++i)
            result.shown[i] = Shown(Rows[i].id, Rows[i].caption, Rows[i].quantity, system,
                                    UnitForm::Bare, values[i], SteamTableDigits, separator);
        result.entryReset = true;
    });
}
