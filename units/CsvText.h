#pragma once

// CSV as both front ends write it and the command line reads it: cells separated by commas, a
// cell quoted when it holds a comma, a quote or a line end, a quote inside doubled.

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// Appends the cell to out, quoted when it needs to be.
void AppendCsvCell(std::string &out, std::string_view text);
std::string CsvCell(std::string_view text);

// Reads records one at a time, so that a file of any length takes the memory of one record. A
// UTF-8 byte-order mark at the start is skipped; lines end with LF, CR LF or a lone CR; a quoted
// cell may hold commas, doubled quotes and line ends.
class CsvReader
{
public:
    explicit CsvReader(std::istream &in);

    // The next record into cells (their storage is reused); false at the end of the input.
    bool Next(std::vector<std::string> &cells);

    long Line() const { return m_line; }                 // where the last record began, from 1
    bool Blank() const { return m_blank; }               // the record is an empty line
    bool Unterminated() const { return m_unterminated; } // the input ended inside quotes

private:
    std::streambuf *m_in;
    long m_line = 0;
    long m_nextLine = 1;
    bool m_started = false;
    bool m_blank = false;
    bool m_unterminated = false;
};
