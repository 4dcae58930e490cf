/*
 * Reads the raw saturation table into two entropy–enthalpy branches, one for the liquid and one
 * for the vapour, each converted to the shown units for a chart.
 */
#include "Tools.h"

#include "arith/CalcErrors.h"
#include "steam/StmData.h"
#include "steam/TableLocation.h"

#include <cmath>

SaturationLine ReadSaturationLine(const std::string &tablePath, UnitSystem system)
{
    SaturationLine line;
    // Opened as the store opens it, but not checked: a chart of a damaged table shows what is
    // there.
    double table[TableRows][TableCols] = {};
    std::size_t bytes = 0;
    // If the file does not open, no bytes are read and the line comes back with both branches
    // empty.
    if (std::FILE *file = OpenTableFile(tablePath)) {
        bytes = std::fread(table, 1, sizeof table, file);
        std::fclose(file);
    }
    auto add = [system](std::vector<ChartState> &branch, double s, double h) {
        // Entries that are not finite, and those whose conversion throws a CalcError, are left out
        // of the branch.
        if (!std::isfinite(s) || !std::isfinite(h))
            return;
        try {
            branch.push_back(
                {ToShown(Quantity::Entropy, system, s), ToShown(Quantity::Enthalpy, system, h)});
        } catch (const CalcError &) {
        }
    };
    // Only whole rows count: the part of a short read that does not fill a row is ignored.
    const std::size_t rows = bytes / sizeof table[0];
    for (std::size_t k = 0; k < rows; ++k) {
        add(line.liquid, table[k][ColLiqEnt], table[k][ColLiqEnh]);
        add(line.vapour, table[k][ColVapEnt], table[k][ColVapEnh]);
    }
    return line;
}
