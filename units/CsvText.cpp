#include "CsvText.h"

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
    using Traits = std::char_traits<char>;
    const int End = Traits::eof();
    if (!m_in)
        return false;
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
    std::size_t count = 1;
    if (cells.empty())
        cells.emplace_back();
    cells[0] = start;
    bool quoted = false;
    for (int c = m_in->sbumpc(); c != End; c = m_in->sbumpc()) {
        const char ch = Traits::to_char_type(c);
        if (ch == '\n' || ch == '\r') {
            const bool pair = ch == '\r' && m_in->sgetc() == '\n';
            if (pair)
                m_in->sbumpc();
            ++m_nextLine;
            if (!quoted) {
                cells.resize(count);
                return true;
            }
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
            if (cells.size() <= count)
                cells.emplace_back();
            cells[count++].clear();
        } else {
            cells[count - 1] += ch;
        }
    }
    m_unterminated = quoted;
    cells.resize(count);
    return true;
}
