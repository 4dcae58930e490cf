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
    double TSatState::*field;
};

// The window's rows, top to bottom.
const Row Rows[] = {
    {"liquid_volume", "Specific Volume (Liq)", Quantity::SpecificVolume, &TSatState::LiqVol},
    {"vapour_volume", "Specific Volume (Vap)", Quantity::SpecificVolume, &TSatState::VapVol},
    {"liquid_enthalpy", "Specific Enthalpy (Liq)", Quantity::Enthalpy, &TSatState::LiqEnh},
    {"vapour_enthalpy", "Specific Enthalpy (Vap)", Quantity::Enthalpy, &TSatState::VapEnh},
    {"liquid_entropy", "Specific Entropy (Liq)", Quantity::Entropy, &TSatState::LiqEnt},
    {"vapour_entropy", "Specific Entropy (Vap)", Quantity::Entropy, &TSatState::VapEnt},
    {"pressure", "Pressure", Quantity::Pressure, &TSatState::Pressure},
    {"temperature", "Temperature", Quantity::Temperature, &TSatState::Temp},
};

constexpr int SteamTableDigits = 4;

} // namespace

ToolResult SteamTableQuery(UnitSystem system, TableKey ByPressure, std::string_view separator,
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
        const double key = Read(
            text, separator,
            ByPressure == TableKey::Pressure ? Quantity::Pressure : Quantity::Temperature, system);
        TSatState state;
        store.GetSatState(state, ByPressure, key); // out of range: its message, then zeros
        for (std::size_t i = 0; i < std::size(Rows); ++i)
            WriteShown(result.shown[i], system, state.*Rows[i].field, SteamTableDigits, separator);
        result.entryReset = true;
    });
}
