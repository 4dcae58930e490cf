#include "NumberText.h"

#include "arith/CalcErrors.h"
#include "arith/CheckedMath.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int ExponentLimit = 500;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::string FieldText(std::string_view text)
{
    std::size_t pos = 0;
    for (std::size_t chars = 0; pos < text.size() && chars < FieldTextLength; ++chars) {
        ++pos;
        while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80)
            ++pos; // continuation bytes of the same code point
    }
    return std::string(text.substr(0, pos));
}

double ParseNumber(std::string_view text, std::string_view separator)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    std::string digits;
    bool tookSomething = false;
    long fractionDigits = 0;
    while (i < n && IsDigit(text[i])) {
        digits += text[i++];
        tookSomething = true;
    }
    if (!separator.empty() && text.substr(i, separator.size()) == separator) {
        i += separator.size();
        tookSomething = true;
        while (i < n && IsDigit(text[i])) {
            digits += text[i++];
            ++fractionDigits;
        }
    }
    if (!tookSomething)
        throw InvalidNumberError(std::string(text));

    long exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        while (i < n && IsDigit(text[i]) && exponent < ExponentLimit)
            exponent = exponent * 10 + (text[i++] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        throw InvalidNumberError(std::string(text));

    // The digits and the net exponent, read once in extended precision and then stored.
    const std::string canonical = (digits.empty() ? std::string("0") : digits) + "e"
                                  + std::to_string(exponent - fractionDigits);
    const long double magnitude = std::strtold(canonical.c_str(), nullptr);
    return Checked::Store(negative ? -magnitude : magnitude);
}

std::string FormatGeneral(double value, int digits, std::string_view separator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return "INF";
    if (value == 0)
        return "0";

    // |v| = 0.D x 10^E with 18 significant digits in D, correctly rounded (as printf's %.17e,
    // at a fraction of its cost).
    char buf[40];
    const char *end
        = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 17)
              .ptr;
    std::string d;
    const char *p = buf;
    for (; *p != 'e'; ++p)
        if (IsDigit(*p))
            d += *p;
    int e = std::atoi(std::string(p + 1, end).c_str()) + 1;

    if (static_cast<int>(d.size()) > digits) {
        const bool roundUp = d[digits] >= '5';
        d.resize(digits);
        if (roundUp) {
            int k = digits - 1;
            while (k >= 0 && d[k] == '9')
                d[k--] = '0';
            if (k >= 0) {
                ++d[k];
            } else {
                d = "1";
                ++e;
            }
        }
    }
    while (d.size() > 1 && d.back() == '0')
        d.pop_back();

    std::string out = value < 0 ? "-" : "";
    if (e > digits || e < -3) {
        out += d[0];
        if (d.size() > 1) {
            out += separator;
            out += d.substr(1);
        }
        out += 'E';
        out += std::to_string(e - 1);
    } else if (e >= 1) {
        const std::size_t whole = static_cast<std::size_t>(e);
        out += d.substr(0, whole);
        if (d.size() < whole)
            out.append(whole - d.size(), '0');
        if (d.size() > whole) {
            out += separator;
            out += d.substr(whole);
        }
    } else {
        out += '0';
        out += separator;
        out.append(static_cast<std::size_t>(-e), '0');
        out += d;
    }
    return out;
}

std::string ExactText(double value)
{
    char buffer[32];
    const char *end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(static_cast<const char *>(buffer), end);
}

std::string DrynessText(double x, std::string_view separator)
{
    return x > 1 ? "1" : FormatGeneral(x, 3, separator);
}
