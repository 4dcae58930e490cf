/*
 * Checks single command-line values and words their problems for a UsageError. WholeNumberProblem
 * takes digits alone within a range, and SeparatorProblem takes exactly one valid UTF-8 character
 * that cannot be confused with a number, a quote, a colon, a blank or a control character.
 * DecodeUtf8 does a strict decode of one character, and IsBlank tests it against a set of Unicode
 * spaces.
 */
#include "UsageError.h"

#include <charconv>
#include <string_view>

namespace {

// A UTF-8 character's code point and length at the start of text; length 0 when it is none.
std::size_t DecodeUtf8(std::string_view text, char32_t &code)
{
    const auto byte = [&](std::size_t i) {
        return static_cast<unsigned char>(text[i]);
    };
    if (text.empty())
        return 0;
    const unsigned char b0 = byte(0);
    // The lead byte gives the length: 0xxxxxxx gives 1, 110xxxxx 2, 1110xxxx 3, 11110xxx 4. A
    // continuation byte or 0xF8 and above gives 0.
    const std::size_t length = b0 < 0x80         ? 1
                               : (b0 >> 5) == 6  ? 2
                               : (b0 >> 4) == 14 ? 3
                               : (b0 >> 3) == 30 ? 4
                                                 : 0;
    if (length == 0 || text.size() < length)
        return 0;
    // The mask keeps the lead byte's payload bits: for length 2, 0x7F >> 2 is 0x1F.
    code = length == 1 ? b0 : b0 & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // The smallest code point each length may encode. Anything below it is overlong.
    static constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < Least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0; // overlong, beyond Unicode, or a surrogate
    return length;
}

bool IsBlank(char32_t c)
{
    return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680
           || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F
           || c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

} // namespace

std::string WholeNumberProblem(const std::string &text, long long min, long long max,
                               long long &value)
{
    const char *end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // Digits alone, so a sign, which from_chars would accept, is refused, and so is empty text.
    const bool digitsOnly = !text.empty() && text.find_first_not_of("0123456789") == text.npos;
    // A number too large for long long sets error and is refused like any other out-of-range
    // value.
    if (!digitsOnly || error != std::errc() || ptr != end || value < min || value > max)
        return "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max)
               + ", not '" + text + "'";
    return {};
}

std::string SeparatorProblem(const std::string &text)
{
    char32_t c = 0;
    const std::size_t length = DecodeUtf8(text, c);
    // Exactly one character: a valid decode covering the whole text.
    if (length == 0 || length != text.size())
        return "must be one character, not '" + text + "'";
    const bool inNumbers = (c >= '0' && c <= '9') || c == 'e' || c == 'E' || c == '+' || c == '-';
    // Quotes delimit batch cells; ':' splits --sweep; blanks and controls are invisible or end
    // lines.
    if (inNumbers || c == '"' || c == '\'' || c == ':' || c < 0x20 || c == 0x7F || IsBlank(c))
        return "cannot be '" + text
               + "': it must be a character no number is written with (not a digit, e, E, +, -), "
                 "and no quote, colon, blank or control character";
    return {};
}
