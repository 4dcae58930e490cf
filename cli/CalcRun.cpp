#include "CalcRun.h"

#include "CaseStream.h"
#include "Options.h"
#include "Report.h"
#include "arith/CalcErrors.h"
#include "steam/SettingsScope.h"
#include "steam/StmData.h"
#include "steam/TableLocation.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

UnitSystem SystemOf(const std::string &units)
{
    return units == "si" ? UnitSystem::SI : UnitSystem::Imperial;
}

// The last of the output may still be in the stream's buffer: a run has written it only once it
// has left, and a full disk or a closed output shows only then.
int Finish(std::ostream &out, std::ostream &err, int status)
{
    if (!out.flush()) {
        err << "calderix-calc: the output cannot be written\n";
        return 1;
    }
    return status;
}

// A folder is no batch file; whatever else cannot be read says so when it is read.
void OpenBatch(std::ifstream &file, const std::string &path)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        throw UsageError{"cannot read the batch file " + path + ": it is a folder"};
    file.open(path, std::ios::binary);
    if (!file)
        throw UsageError{"cannot read the batch file " + path + ": " + std::strerror(errno)};
}

} // namespace

int RunCalc(int argc, char *argv[], std::istream &in, std::ostream &out, std::ostream &err,
            bool flushEachCase)
{
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--help") {
            out << HelpText();
            return Finish(out, err, 0);
        }
        if (std::string(argv[i]) == "--version") {
            out << "calderix-calc " << CALDERIX_VERSION << '\n';
            return Finish(out, err, 0);
        }
    }
    // A caller in the same process (the tests, a program that runs it twice) sees no trace of it.
    const CoreSettingsScope scope([&err](const std::string &text, const std::string &caption) {
        err << caption << ": " << text << '\n';
    });
    try {
        const Options o = ParseOptions(argc, argv);
        SetTableFile(o.table);
        std::ifstream file;
        std::istream *batch = nullptr;
        if (o.batch == "-") {
            batch = &in;
        } else if (!o.batch.empty()) {
            OpenBatch(file, o.batch);
            batch = &file;
        }
        CaseStream cases(o, batch);
        const bool many = batch || o.sweep;
        if (many && o.tool->readsTable) {
            try {
                TStmData::PinTable();
            } catch (const StoppedByMessage &) {
                return 1; // the damaged table is named on standard error
            }
        }
        Report report(out, o, flushEachCase);
        report.Header();
        int status = 0;
        Case c;
        ToolResult none;
        while (cases.Next(c)) {
            // One case is a command line of its own: what it lacks is a usage error.
            if (!batch && !c.usageError.empty())
                throw UsageError{c.usageError};
            const ToolResult result
                = c.usageError.empty() ? o.tool->calculate(SystemOf(c.units), o.separator, c.inputs)
                                       : none;
            if (!c.usageError.empty() || Verdict(result) != Outcome::Done)
                status = 1;
            report.Write(c, result);
            if (!out) { // a full disk or a reader gone: no point in calculating on
                err << "calderix-calc: the output cannot be written\n";
                return 1;
            }
        }
        return Finish(out, err, status);
    } catch (const BatchReadError &e) {
        const int status = Finish(out, err, 1); // the cases written before stay written
        err << "calderix-calc: " << e.reason << '\n';
        return status;
    } catch (const UsageError &e) {
        err << "calderix-calc: " << e.reason << "\n\n" << HelpText();
        return 2;
    }
}
