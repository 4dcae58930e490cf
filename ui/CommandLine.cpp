/*
 * Answers --help, -h and --version: the first of them found, scanning left to right, prints its
 * text and gives exit status 0; otherwise nullopt tells the caller to go on.
 */
#include "CommandLine.h"

#include "steam/TableLocation.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

void PrintHelp()
{
    // The help shows the table actually found as an absolute path, or "none found" when FindTable
    // returns an empty path; %% prints a plain percent sign.
    const std::filesystem::path table = FindTable();
    std::printf(
        "Usage: calderix [Qt options]\n"
        "       calderix --help | --version\n"
        "\n"
        "Calderix: saturated steam tables (by temperature or pressure, Imperial or S.I.) and\n"
        "steam flow through convergent and convergent-divergent nozzles and through pipes.\n"
        "\n"
        "Units: S.I. pressures are absolute, in MPa; Imperial pressures are gauge, in psig\n"
        "(absolute = gauge + 14.7 psi). Superheat is a temperature difference; dryness is 0 to 1;\n"
        "nozzle efficiency is in %%.\n"
        "\n"
        "The steam table %s is looked for in the working folder, then beside the program,\n"
        "then in share/calderix under the program's prefix and in the folder set at build time.\n"
        "Looked in: %s\n"
        "Table in use: %s\n"
        "\n"
        "Exit status: 0 when the main window is closed; 1 when the table cannot be opened.\n"
        "Report faults in the project's issue tracker (see its README).\n",
        TableFileName, SearchedFolders().c_str(),
        table.empty() ? "none found" : std::filesystem::absolute(table).c_str());
}

} // namespace

std::optional<int> AnswerInformationOptions(int argc, char *argv[])
{
    // argv[0] is skipped and any later position counts, so "calderix -style fusion --version"
    // still prints the version.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            PrintHelp();
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("calderix %s\n", CALDERIX_VERSION);
            return 0;
        }
    }
    return std::nullopt;
}
