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
//
// A record is bounded, so that an input without line ends (a device, a runaway file) takes no
// more memory than a long line: past RecordByteLimit bytes the record is given at once, marked
// too long, and the rest of it is skipped by the next call; past RecordCellLimit cells the
// further cells are dropped and the record is marked. An input that cannot be read ends the
// records, and ReadError says why.
class CsvReader
{
public:
    static constexpr std::size_t RecordByteLimit = std::size_t(1) << 20;
    static constexpr std::size_t RecordCellLimit = 1000;

    explicit CsvReader(std::istream &in);

    // The next record into cells (their storage is reused); false at the end of the input, or
    // when it could not be read.
    bool Next(std::vector<std::string> &cells);

    long Line() const { return m_line; }                 // where the last record began, from 1
    bool Blank() const { return m_blank; }               // the record is an empty line
    bool Unterminated() const { return m_unterminated; } // the input ended inside quotes
    bool TooLong() const { return m_tooLong; }           // cut at RecordByteLimit bytes
    bool TooManyCells() const { return m_tooManyCells; } // cut at RecordCellLimit cells
    const std::string &ReadError() const { return m_readError; } // "" while the input reads

private:
    bool Read(std::vector<std::string> &cells);
    void SkipRestOfRecord();

    std::streambuf *m_in;
    long m_line = 0;
    long m_nextLine = 1;
    bool m_started = false;
    bool m_blank = false;
    bool m_unterminated = false;
    bool m_tooLong = false;
    bool m_tooManyCells = false;
    bool m_skipQuoted = false; // the cut record's rest, still to skip, begins inside quotes
    bool m_skipping = false;
    std::string m_readError;
};
