#pragma once

// The cases of a run, one at a time: the command line's inputs, each batch line over them, and
// each sweep value over that. Only the current case is held, whatever the number of cases.

#include "Options.h"
#include "units/CsvText.h"

#include <istream>
#include <memory>
#include <string>
#include <vector>

// The batch could not be read on (a folder given as standard input, an I/O error): the cases
// already written stand, and the run ends.
struct BatchReadError
{
    std::string reason; // names the batch and why
};

struct Case
{
    CaseInputs inputs;
    std::string units;
    std::string usageError; // what kept the case from running, naming its batch line
};

class CaseStream
{
public:
    // batch: null for the command line's single case. Reads the batch's header; raises
    // UsageError for a header that cannot be used, and BatchReadError (here and from Next) when
    // the batch cannot be read.
    CaseStream(const Options &options, std::istream *batch);

    // The next case into c (its storage reused); false after the last.
    bool Next(Case &c);

private:
    bool NextBase();
    void ReadLine();
    [[noreturn]] void ReadFailed() const;

    const Options &m_options;
    std::unique_ptr<CsvReader> m_reader;
    std::vector<int> m_columns; // each batch column's input index; -1 for "units", -2... choices
    std::vector<std::string> m_cells;
    Case m_base;          // the case of the current batch line, before the sweep
    long long m_next = 0; // the next sweep value of m_base
    bool m_baseReady = false;
    bool m_done = false;
};
