#include "NumberText.h"

#include "arith/CalcErrors.h"
#include "arith/CheckedMath.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int ExponentLimit = 500;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// 10^0 to 10^27, each exact in long double (5^27 < 2^64).
constexpr int ExactPowers = 28;
constexpr long double Pow10[ExactPowers]
    = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
       1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
       1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

// The digits (whole, then fraction) x 10^exponent in one correctly rounded step, which is what
// strtold gives, when the digits fit 64 bits and the power is exact; false otherwise.
bool ExactQuotient(std::string_view whole, std::string_view fraction, long exponent,
                   long double &out)
{
    if (whole.size() + fraction.size() > 19 || exponent <= -ExactPowers || exponent >= ExactPowers)
        return false;
    std::uint64_t m = 0;
    for (const std::string_view part : {whole, fraction})
        for (const char c : part)
            m = m * 10 + static_cast<std::uint64_t>(c - '0');
    const long double mantissa = static_cast<long double>(m); // exact: 64 bits
    out = exponent >= 0 ? mantissa * Pow10[exponent] : mantissa / Pow10[-exponent];
    return true;
}

// A magnitude as 0.D x 10^exponent, D its significant digits without trailing zeros.
struct Decimal
{
    char digits[20];
    int count;
    int exponent;
};

void StripZeros(Decimal &n)
{
    while (n.count > 1 && n.digits[n.count - 1] == '0')
        --n.count;
}

// The program's rounding: the magnitude correctly rounded to 18 significant digits (as printf's
// %.17e), and those rounded half up to the digits wanted.
Decimal PrintedDecimal(double magnitude, int digits)
{
    char buf[40];
    const char *end
        = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 17).ptr;
    Decimal n{};
    const char *p = buf;
    for (; *p != 'e'; ++p)
        if (IsDigit(*p))
            n.digits[n.count++] = *p;
    int e10 = 0;
    std::from_chars(p + (p[1] == '+' ? 2 : 1), end, e10);
    n.exponent = e10 + 1;
    if (n.count > digits) {
        const bool roundUp = n.digits[digits] >= '5';
        n.count = digits;
        if (roundUp) {
            int k = digits - 1;
            while (k >= 0 && n.digits[k] == '9')
                n.digits[k--] = '0';
            if (k >= 0) {
                ++n.digits[k];
            } else {
                n.digits[0] = '1';
                n.count = 1;
                ++n.exponent;
            }
        }
    }
    StripZeros(n);
    return n;
}

// The same digits at a fraction of the cost, for the few digits the windows show: scaled by an
// exact power of ten, a magnitude has an error of a few parts in 2^53 (and at most half a unit
// of the 18th digit from the program's first rounding), which cannot move the rounding decision
// unless the dropped part lies within ToleranceNearHalf of one half; then the printed way
// decides.
bool FastDecimal(double magnitude, int digits, Decimal &n)
{
    constexpr int FastDigitsMax = 9;
    constexpr int ExactDoublePowers = 23; // 10^22 < 2^53 x 2^22
    constexpr double ToleranceNearHalf = 1e-5;
    if (digits > FastDigitsMax)
        return false;
    // 10^(e - 1) <= magnitude < 10^e, first estimated from the binary exponent (1233 / 4096 is
    // log10 2 closely enough for the loop below to settle it).
    const int binary = static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7FF);
    int e = (((binary - 1023) * 1233) >> 12) + 1;
    for (int tries = 0; tries < 3; ++tries) {
        const int k = digits - e; // scaled = magnitude x 10^k has `digits` whole digits
        if (k <= -ExactDoublePowers || k >= ExactDoublePowers)
            return false;
        const double power = static_cast<double>(Pow10[k >= 0 ? k : -k]);
        const double scaled = k >= 0 ? magnitude * power : magnitude / power;
        if (scaled >= static_cast<double>(Pow10[digits])) {
            ++e;
            continue;
        }
        if (scaled < static_cast<double>(Pow10[digits - 1])) {
            --e;
            continue;
        }
        auto whole = static_cast<std::uint64_t>(scaled);
        const double dropped = scaled - static_cast<double>(whole);
        if (std::fabs(dropped - 0.5) <= ToleranceNearHalf)
            return false;
        if (dropped > 0.5)
            ++whole;
        if (whole == static_cast<std::uint64_t>(Pow10[digits])) { // 999.6 became 1000
            whole /= 10;
            ++e;
        }
        n.count = digits;
        n.exponent = e;
        for (int i = digits - 1; i >= 0; --i, whole /= 10)
            n.digits[i] = static_cast<char>('0' + whole % 10);
        StripZeros(n);
        return true;
    }
    return false;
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

    // The digits are only noted where they lie: most numbers need no copy of them.
    const std::size_t wholeStart = i;
    while (i < n && IsDigit(text[i]))
        ++i;
    const std::string_view whole = text.substr(wholeStart, i - wholeStart);
    bool tookSomething = !whole.empty();
    std::string_view fraction;
    if (!separator.empty() && text.substr(i, separator.size()) == separator) {
        i += separator.size();
        tookSomething = true;
        const std::size_t fractionStart = i;
        while (i < n && IsDigit(text[i]))
            ++i;
        fraction = text.substr(fractionStart, i - fractionStart);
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
    const long net = exponent - static_cast<long>(fraction.size());
    long double magnitude;
    if (!ExactQuotient(whole, fraction, net, magnitude)) {
        const std::string digits = std::string(whole) + std::string(fraction);
        const std::string canonical
            = (digits.empty() ? std::string("0") : digits) + "e" + std::to_string(net);
        magnitude = std::strtold(canonical.c_str(), nullptr);
    }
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

    Decimal n;
    if (!FastDecimal(std::fabs(value), digits, n))
        n = PrintedDecimal(std::fabs(value), digits);
    const std::string_view d(n.digits, n.count);
    const int e = n.exponent;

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
    std::string out;
    AppendExactText(out, value);
    return out;
}

void AppendExactText(std::string &out, double value)
{
    char buffer[32];
    const char *end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, static_cast<std::size_t>(end - buffer));
}

std::string DrynessText(double x, std::string_view separator)
{
    return x > 1 ? "1" : FormatGeneral(x, 3, separator);
}
