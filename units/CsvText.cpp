#include "CsvText.h"

#include <ios>
#include <istream>
#include <iterator>

namespace {
bool NeedsQuotes(std::string_view text)
{
    // One pass: find_first_of would search the text once for each of the four characters.
    for (const char ch : text)
        if (ch == ',' || ch == '"' || ch == '\n' || ch == '\r')
            return true;
    return false;
}
} // namespace

void AppendCsvCell(std::string &out, std::string_view text)
{
    if (!NeedsQuotes(text)) {
        out += text;
        return;
    }
    out += '"';
    for (const char ch : text) {
        if (ch == '"')
            out += '"';
        out += ch;
    }
    out += '"';
}

std::string CsvCell(std::string_view text)
{
    std::string out;
    AppendCsvCell(out, text);
    return out;
}

CsvReader::CsvReader(std::istream &in)
    : m_in(in.rdbuf())
{}

bool CsvReader::Next(std::vector<std::string> &cells)
{
    if (!m_in || !m_readError.empty())
        return false;
    // The stream reports a failed read (a folder, an I/O error) by throwing; it ends the records
    // here, so that its caller says why, and keeps what it has written.
    try {
        if (m_skipping)
            SkipRestOfRecord();
        return Read(cells);
    } catch (const std::ios_base::failure &e) {
        m_readError = e.code().message();
        if (m_readError.empty())
            m_readError = e.what();
        return false;
    }
}

void CsvReader::SkipRestOfRecord()
{
    using Traits = std::char_traits<char>;
    m_skipping = false;
    bool quoted = m_skipQuoted;
    for (int c = m_in->sbumpc(); c != Traits::eof(); c = m_in->sbumpc()) {
        const char ch = Traits::to_char_type(c);
        if (ch == '"') {
            quoted = !quoted; // a doubled quote turns it twice
        } else if (ch == '\n' || ch == '\r') {
            if (ch == '\r' && m_in->sgetc() == '\n')
                m_in->sbumpc();
            ++m_nextLine;
            if (!quoted)
                return;
        }
    }
}

bool CsvReader::Read(std::vector<std::string> &cells)
{
    using Traits = std::char_traits<char>;
    const int End = Traits::eof();
    // A byte-order mark is skipped only whole; the bytes of a partial one begin the first cell.
    std::string start;
    if (!m_started) {
        m_started = true;
        static constexpr unsigned char Mark[] = {0xEF, 0xBB, 0xBF};
        for (const unsigned char byte : Mark) {
            if (m_in->sgetc() != byte)
                break;
            start += Traits::to_char_type(m_in->sbumpc());
        }
        if (start.size() == std::size(Mark))
            start.clear();
    }
    if (start.empty() && m_in->sgetc() == End)
        return false;

    m_line = m_nextLine;
    m_blank = start.empty();
    m_unterminated = false;
    m_tooLong = false;
    m_tooManyCells = false;
    std::size_t count = 1;
    std::size_t bytes = start.size();
    if (cells.empty())
        cells.emplace_back();
    cells[0] = start;
    bool quoted = false;
    // Each byte is looked at before it is taken: a cut record leaves its next byte to the skip.
    for (int c = m_in->sgetc(); c != End; c = m_in->sgetc()) {
        const char ch = Traits::to_char_type(c);
        const bool lineEnd = ch == '\n' || ch == '\r';
        if (!(lineEnd && !quoted) && bytes++ == RecordByteLimit) {
            m_tooLong = m_skipping = true;
            m_skipQuoted = quoted;
            break;
        }
        m_in->sbumpc();
        if (lineEnd) {
            const bool pair = ch == '\r' && m_in->sgetc() == '\n';
            if (pair)
                m_in->sbumpc();
            ++m_nextLine;
            if (!quoted)
                break;
            cells[count - 1] += pair ? "\r\n" : std::string_view(&ch, 1); // kept as read
            m_blank = false;
            continue;
        }
        m_blank = false;
        if (ch == '"') {
            if (quoted && m_in->sgetc() == '"')
                cells[count - 1] += Traits::to_char_type(m_in->sbumpc());
            else
                quoted = !quoted;
        } else if (ch == ',' && !quoted) {
            if (count == RecordCellLimit) {
                m_tooManyCells = true; // the cells past the limit are read, and dropped
                continue;
            }
            if (cells.size() <= count)
                cells.emplace_back();
            cells[count++].clear();
        } else if (!m_tooManyCells) {
            cells[count - 1] += ch;
        }
    }
    m_unterminated = quoted && !m_tooLong;
    cells.resize(count);
    return true;
}
