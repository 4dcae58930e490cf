#include "Tools.h"

#include "arith/CalcErrors.h"
#include "steam/StmData.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstring>

SaturationLine ReadSaturationLine(const std::string &tablePath, UnitSystem system)
{
    SaturationLine line;
    // As the store opens it: never blocking, regular files only. No soundness check here: a
    // chart of a damaged table shows what is there.
    const int fd = ::open(tablePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return line;
    struct stat info = {};
    double table[TableRows][TableCols] = {};
    std::size_t bytes = 0;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        auto *buffer = reinterpret_cast<char *>(table);
        for (ssize_t n;
             bytes < sizeof table && (n = ::read(fd, buffer + bytes, sizeof table - bytes)) > 0;)
            bytes += static_cast<std::size_t>(n);
    }
    ::close(fd);
    auto add = [system](std::vector<ChartState> &branch, double s, double h) {
        if (!std::isfinite(s) || !std::isfinite(h))
            return;
        try {
            branch.push_back(
                {ToShown(Quantity::Entropy, system, s), ToShown(Quantity::Enthalpy, system, h)});
        } catch (const CalcError &) {
        }
    };
    const std::size_t rows = bytes / sizeof table[0];
    for (std::size_t k = 0; k < rows; ++k) {
        add(line.liquid, table[k][ColLiqEnt], table[k][ColLiqEnh]);
        add(line.vapour, table[k][ColVapEnt], table[k][ColVapEnh]);
    }
    return line;
}
