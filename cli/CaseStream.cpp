/*
 * Turns the options and an optional batch CSV into a stream of cases, held one at a time. The
 * constructor reads the header and maps each column to an input index, to -1 for the units, or to
 * -2 minus a choice's index. NextBase reads the next non-blank line into m_base, laying its
 * non-empty cells over the command line's values. Next repeats m_base once per sweep value, puts
 * that value's text in the swept input and checks the inputs. A bad line becomes that case's
 * usageError, so the batch goes on; an unusable header raises UsageError and a read failure raises
 * BatchReadError.
 */
#include "CaseStream.h"

#include <algorithm>

namespace {
constexpr int UnitsColumn = -1;
// Choice 0 maps to -2 and choice 1 to -3; FirstChoiceColumn minus the column gives the index back,
// e.g. -2 - (-3) = 1.
constexpr int FirstChoiceColumn = -2; // then -3, ... for the tool's further choices

std::string AtLine(long line, const std::string &reason)
{
    return "line " + std::to_string(line) + ": " + reason;
}

// What makes the reader's last record no line of cells; "" when it is one.
std::string CutProblem(const CsvReader &reader)
{
    // Only the first of the two problems is reported.
    if (reader.TooLong())
        return "the line is longer than " + std::to_string(CsvReader::RecordByteLimit) + " bytes";
    if (reader.TooManyCells())
        return "the line has more than " + std::to_string(CsvReader::RecordCellLimit) + " cells";
    return {};
}
} // namespace

CaseStream::CaseStream(const Options &options, std::istream *batch)
    : m_options(options)
{
    m_base.inputs = options.inputs;
    if (!batch)
        return;
    m_reader = std::make_unique<CsvReader>(*batch);
    std::vector<std::string> header;
    // Blank lines before the header are skipped; the loop also ends when the input runs out.
    while (m_reader->Next(header) && m_reader->Blank()) {
    }
    // Checked before the empty-header test, so an I/O failure is reported as BatchReadError rather
    // than as a missing header.
    if (!m_reader->ReadError().empty())
        ReadFailed();
    if (header.empty() || m_reader->Blank())
        throw UsageError{"the batch has no header"};
    const long line = m_reader->Line();
    if (const std::string cut = CutProblem(*m_reader); !cut.empty())
        throw UsageError{AtLine(line, cut)};
    const ToolRow &tool = *options.tool;
    for (const std::string &name : header) {
        const int choice = ChoiceIndex(tool, name);
        // "units" wins over everything, and a choice of the same name wins over an input.
        const int column = name == "units" ? UnitsColumn
                           : choice >= 0   ? FirstChoiceColumn - choice
                                           : InputIndex(tool, name);
        if (name != "units" && choice < 0 && column < 0)
            throw UsageError{AtLine(line, "unknown batch column '" + name + "' for " + tool.name)};
        // Counts over the whole header, so the first name that occurs twice stops the run at that
        // occurrence.
        if (std::count(header.begin(), header.end(), name) > 1)
            throw UsageError{AtLine(line, "the batch column '" + name + "' appears twice")};
        m_columns.push_back(column);
    }
    // Without --units, some column must give the units; each line is then checked at 546.
    if (options.units.empty()
        && std::find(m_columns.begin(), m_columns.end(), UnitsColumn) == m_columns.end())
        throw UsageError{"give --units or a batch column 'units'"};
}

// The next batch line (or the command line's case) into m_base.
bool CaseStream::NextBase()
{
    if (!m_reader) {
        // The command line yields exactly one case; m_done stops a second.
        if (m_done)
            return false;
        m_done = true;
        m_base.units = m_options.units;
        if (m_base.units.empty())
            m_base.usageError = "missing --units";
        return true;
    }
    // A blank line is skipped but still counts in the reader's line numbers.
    do {
        if (!m_reader->Next(m_cells)) {
            if (!m_reader->ReadError().empty())
                ReadFailed();
            return false;
        }
    } while (m_reader->Blank()); // a blank line is no case, but keeps its number
    ReadLine();
    return true;
}

void CaseStream::ReadLine()
{
    const long line = m_reader->Line();
    Case &c = m_base;
    c.inputs = m_options.inputs;
    c.units = m_options.units;
    c.usageError.clear();
    // Only the cells matched by a column are read; a count that differs from the header is
    // reported below, after the cells are laid on.
    const std::size_t n = std::min(m_cells.size(), m_columns.size());
    for (std::size_t i = 0; i < n; ++i) {
        // An empty cell keeps the command line's value for that input.
        if (m_cells[i].empty())
            continue; // the command line's value, if any, stands
        if (m_columns[i] == UnitsColumn) {
            c.units = m_cells[i];
        } else if (m_columns[i] <= FirstChoiceColumn) {
            c.inputs.chosen[FirstChoiceColumn - m_columns[i]] = m_cells[i];
        } else {
            c.inputs.text[m_columns[i]] = m_cells[i];
            // Marks the input as given, so it counts the same as one typed on the command line.
            c.inputs.given[m_columns[i]] = 1;
        }
    }
    // Only the first problem in this order is kept, and a case with a problem is written but not
    // calculated.
    if (const std::string cut = CutProblem(*m_reader); !cut.empty())
        c.usageError = AtLine(line, cut);
    else if (m_reader->Unterminated())
        c.usageError = AtLine(line, "a quoted cell is not closed before the end of the batch");
    else if (m_cells.size() != m_columns.size())
        c.usageError = AtLine(line, "the line has " + std::to_string(m_cells.size())
                                        + " cells, the header " + std::to_string(m_columns.size()));
    else if (c.units != "si" && c.units != "imperial")
        c.usageError = AtLine(line, "units must be si or imperial, not '" + c.units + "'");
}

void CaseStream::ReadFailed() const
{
    // The message names "-" as standard input, not as a file called "-".
    const std::string batch = m_options.batch == "-" ? std::string("the batch from standard input")
                                                     : "the batch file " + m_options.batch;
    throw BatchReadError{"cannot read " + batch + ": " + m_reader->ReadError()};
}

bool CaseStream::Next(Case &c)
{
    const long long count = m_options.sweep ? m_options.sweep->count : 1;
    // A new base is read at the start and after every sweep value of the current one has been
    // handed out.
    if (!m_baseReady || m_next >= count) {
        if (!NextBase())
            return false;
        m_baseReady = true;
        m_next = 0;
    }
    // With one case per base, m_base goes out by swap; ReadLine resets its inputs, units and error
    // before reuse, and the command line's base is never reused.
    if (count == 1)
        std::swap(c, m_base); // m_base is read afresh before the next case: no copy
    else
        c = m_base;
    if (m_options.sweep) {
        const int input = m_options.sweep->input;
        // Example: with count 5, m_next runs 0 to 4 over the same base, each call giving the next
        // value's text.
        c.inputs.text[input] = SweepText(*m_options.sweep, m_next, m_options.separator);
        c.inputs.given[input] = 1;
    }
    // Checked with the sweep's value in place: a batch may leave the swept input out.
    if (c.usageError.empty())
        if (const std::string problem = InputProblem(c.inputs); !problem.empty())
            c.usageError = m_reader ? AtLine(m_reader->Line(), problem) : problem;
    ++m_next;
    return true;
}
