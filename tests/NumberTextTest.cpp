/*
 * Checks the number text routines: which texts ParseNumber accepts or refuses and with which
 * message, FieldText's cut by character count, FormatGeneral's choice between fixed and scientific
 * form with its rounding and separators, and DrynessText. Tables of cases run through
 * parameterised fixtures named by each case's name field. Two randomised tests with fixed seeds
 * compare against references: PrintedDigits rebuilds from printf the digits and decimal exponent
 * FormatGeneral must show, and strtold gives the reading ParseNumber must match.
 */
#include "units/NumberText.h"
#include "arith/CalcErrors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>

namespace {

struct ParseCase
{
    const char *name;
    std::string text;
    double expected;
    // Only the name: gtest would otherwise print the padding bytes too.
    friend void PrintTo(const ParseCase &c, std::ostream *os) { *os << c.name; }
};

class ParseValid : public testing::TestWithParam<ParseCase>
{};

TEST_P(ParseValid, ReadsValue)
{
    // Exact comparison: each expected value must be the very double the text denotes, not merely a
    // close one.
    EXPECT_EQ(ParseNumber(GetParam().text), GetParam().expected);
}

// "1e-499" reads as zero while "1e5000" in the invalid table is refused, so an exponent's size
// alone decides between underflow and refusal; "." and "1e" are accepted and read as 0 and 1.
INSTANTIATE_TEST_SUITE_P(
    Rules, ParseValid,
    testing::Values(
        ParseCase{"blanksAround", "  12.5  ", 12.5}, ParseCase{"plusSign", "+7", 7},
        ParseCase{"leadingSeparator", ".5", 0.5}, ParseCase{"trailingSeparator", "5.", 5},
        ParseCase{"separatorAlone", ".", 0}, ParseCase{"emptyExponent", "1e", 1},
        ParseCase{"negativeExponent", "2.5E-3", 0.0025}, ParseCase{"plusExponent", "1E+2", 100},
        ParseCase{"underflowIsZero", "1e-400", 0}, ParseCase{"negative", "-14.7", -14.7},
        ParseCase{"exponentJustBelowLimit", "1e-499", 0},
        ParseCase{"leadingZerosInExponent", "1e0000000000002", 100},
        ParseCase{"manyDigits", "123456789012345678901234567890", 1.2345678901234568e29}),
    [](const auto &info) { return info.param.name; });

struct InvalidCase
{
    const char *name;
    std::string text;
    // Only the name: gtest would otherwise print the padding bytes too.
    friend void PrintTo(const InvalidCase &c, std::ostream *os) { *os << c.name; }
};

class ParseInvalid : public testing::TestWithParam<InvalidCase>
{};

TEST_P(ParseInvalid, RaisesWithTextAsRead)
{
    try {
        ParseNumber(GetParam().text);
        FAIL() << "accepted '" << GetParam().text << "'";
    } catch (const InvalidNumberError &e) {
        // The message quotes the text exactly as given, surrounding blanks included.
        EXPECT_EQ(std::string(e.what()),
                  "'" + GetParam().text + "' is not a valid floating point value");
    }
}

// INF and NAN are refused here even though FormatGeneral writes them; a tab is not a blank, and
// "1,5" is refused under the default dot separator.
INSTANTIATE_TEST_SUITE_P(
    Rules, ParseInvalid,
    testing::Values(InvalidCase{"empty", ""}, InvalidCase{"blanksOnly", "   "},
                    InvalidCase{"signAlone", "-"}, InvalidCase{"exponentAlone", "e3"},
                    InvalidCase{"trailingLetters", "12abc"}, InvalidCase{"innerBlank", "1 000"},
                    InvalidCase{"tabIsNoBlank", "\t5"}, InvalidCase{"commaWithDotLocale", "1,5"},
                    InvalidCase{"exponentStopsAt500", "1e5000"}, InvalidCase{"infText", "INF"},
                    InvalidCase{"nanText", "NAN"}, InvalidCase{"twoSigns", "+-1"}),
    [](const auto &info) { return info.param.name; });

TEST(ParseNumber, OverflowIsFloatingPointError)
{
    // Overflow raises FloatingPointError, not InvalidNumberError, whatever the sign.
    for (const char *text : {"1e400", "1e500", "-2e308"}) {
        try {
            ParseNumber(text);
            FAIL() << text;
        } catch (const FloatingPointError &e) {
            EXPECT_STREQ(e.what(), "Floating point overflow");
        }
    }
}

TEST(ParseNumber, CommaSeparator)
{
    // The second argument is the decimal separator; with "," the dot becomes an invalid character.
    EXPECT_EQ(ParseNumber("1,5", ","), 1.5);
    EXPECT_EQ(ParseNumber(",", ","), 0);
    EXPECT_THROW(ParseNumber("1.5", ","), InvalidNumberError);
}

TEST(FieldText, KeepsFirst39Characters)
{
    const std::string long40 = std::string(39, '1') + "x";
    EXPECT_EQ(FieldText(long40), std::string(39, '1'));
    // Thirty-nine ones must read as the double nearest that integer, with the digits past double's
    // precision rounded off.
    EXPECT_EQ(ParseNumber(FieldText(long40)), 111111111111111111111111111111111111111.0);
    EXPECT_EQ(FieldText("12.5"), "12.5");
    // Counted in characters, not bytes: of 40 two-byte characters 39 stay.
    std::string accented;
    // Forty copies of a two-byte UTF-8 sequence make 80 bytes; keeping 39 characters leaves 78
    // bytes, so the cut falls between characters.
    for (int i = 0; i < 40; ++i)
        accented += "\xC3\xA9";
    EXPECT_EQ(FieldText(accented).size(), 78u);
}

struct FormatCase
{
    const char *name;
    double value;
    std::string three;
    std::string four;
    // Only the name: gtest would otherwise print the padding bytes too.
    friend void PrintTo(const FormatCase &c, std::ostream *os) { *os << c.name; }
};

class FormatGeneralRules : public testing::TestWithParam<FormatCase>
{};

TEST_P(FormatGeneralRules, ThreeAndFourDigits)
{
    EXPECT_EQ(FormatGeneral(GetParam().value, 3), GetParam().three);
    EXPECT_EQ(FormatGeneral(GetParam().value, 4), GetParam().four);
}

TEST_P(FormatGeneralRules, CommaSeparator)
{
    std::string three = GetParam().three;
    for (char &c : three)
        if (c == '.')
            c = ',';
    // Only the separator changes; the exponent letter E stays as it is.
    EXPECT_EQ(FormatGeneral(GetParam().value, 3, ","), three);
}

// The form follows the rounded value: 999.5 at three digits rounds to 1000, which needs four
// integer digits and so becomes 1E3, while 0.00009999 at three digits rounds into the fixed
// 0.0001. Both infinities are written INF, without a sign.
INSTANTIATE_TEST_SUITE_P(
    Examples, FormatGeneralRules,
    testing::Values(FormatCase{"zero", 0, "0", "0"}, FormatCase{"pi", 3.14159, "3.14", "3.142"},
                    FormatCase{"negative", -14.7, "-14.7", "-14.7"},
                    FormatCase{"carryToThousand", 999.5, "1E3", "999.5"},
                    FormatCase{"thousand", 1000, "1E3", "1000"},
                    FormatCase{"scientificAtThree", 1234, "1.23E3", "1234"},
                    FormatCase{"scientificAtBoth", 12345, "1.23E4", "1.235E4"},
                    FormatCase{"carryToHundred", 99.996, "100", "100"},
                    FormatCase{"smallFixed", 0.0001234, "0.000123", "0.0001234"},
                    FormatCase{"roundsIntoFixed", 0.00009999, "0.0001", "9.999E-5"},
                    FormatCase{"smallScientific", 0.00001234, "1.23E-5", "1.234E-5"},
                    FormatCase{"huge", 1.5e20, "1.5E20", "1.5E20"},
                    FormatCase{"negativeSmall", -0.01, "-0.01", "-0.01"},
                    FormatCase{"infinity", INFINITY, "INF", "INF"},
                    FormatCase{"negativeInfinity", -INFINITY, "INF", "INF"},
                    FormatCase{"notANumber", NAN, "NAN", "NAN"}),
    [](const auto &info) { return info.param.name; });

TEST(FormatGeneral, EighteenDigitsReadBack)
{
    for (double v : {0.1, 1.0 / 3, 2.2250738585072014e-308, 1.7976931348623157e308, 4.9e-324,
                     -123456.78901234567}) {
        // Eighteen digits bring back each of these doubles, from the largest finite value down to
        // the smallest normal and a subnormal.
        EXPECT_EQ(ParseNumber(FormatGeneral(v, 18)), v) << FormatGeneral(v, 18);
    }
}

// The digits as the program always took them: printf's 18 significant digits, then rounded half
// up. FormatGeneral's short cut for few digits must give the same, ties and carries included.
std::string PrintedDigits(double magnitude, int digits, int &exponent)
{
    char buf[40];
    // %.17e writes one digit, the point and 17 more, so there are 18 significant digits; d joins
    // the first digit with the 17 after the point.
    std::snprintf(buf, sizeof buf, "%.17e", magnitude);
    std::string d = std::string(1, buf[0]) + std::string(buf + 2, 17);
    // One is added to the exponent because the digits are read as 0.d times ten to that power.
    exponent = std::atoi(std::strchr(buf, 'e') + 1) + 1;
    if (static_cast<int>(d.size()) > digits) {
        // Rounding is decided by the first dropped digit of the 18-digit text alone; this double
        // rounding is what FormatGeneral must reproduce.
        const bool up = d[digits] >= '5';
        d.resize(digits);
        int k = digits - 1;
        for (; up && k >= 0 && d[k] == '9'; --k)
            d[k] = '0';
        if (up && k >= 0)
            ++d[k];
        // A carry through all the digits: 999.5 at three digits gives 9995..., the three nines
        // turn to zeros, and d becomes 1 with the exponent rising from 3 to 4, that is 0.1e4 =
        // 1000.
        if (up && k < 0) {
            d = "1";
            ++exponent;
        }
    }
    // Trailing zeros are dropped so that the comparison ignores how many zeros the text shows.
    while (d.size() > 1 && d.back() == '0')
        d.pop_back();
    return d;
}

TEST(FormatGeneral, SameDigitsAsPrintfRoundedHalfUp)
{
    // A fixed seed makes every run test the same values.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> decade(-20, 25);
    for (int i = 0; i < 300000; ++i) {
        // Spread magnitudes; binary halves; the doubles at and beside decimal halves (5 after
        // a few digits), where the first rounding to 18 digits decides; arbitrary bit patterns.
        double v = std::pow(10.0, decade(random));
        if (i % 4 == 1)
            v = std::round(v * 1000) / 1024;
        if (i % 4 == 2) {
            const std::string half = std::to_string(random() % 100000) + "5e"
                                     + std::to_string(static_cast<int>(random() % 30) - 20);
            // The text ends in a 5 after up to five digits; nextafter moves to the neighbouring
            // double toward zero, toward infinity or toward the earlier random value, so both
            // sides of the decimal half are hit.
            v = std::nextafter(std::strtod(half.c_str(), nullptr), random() % 3 == 0 ? 0.0
                                                                   : random() % 2    ? INFINITY
                                                                                     : v);
        }
        if (i % 4 == 3) {
            const std::uint64_t bits = random();
            // Raw bit patterns may be negative, subnormal, infinite or NaN; the check below drops
            // the unusable ones.
            std::memcpy(&v, &bits, sizeof v);
        }
        if (!std::isfinite(v) || v == 0 || std::fabs(v) > 1e308) // past 1e308 no text reads back
            continue;
        const int digits = 1 + static_cast<int>(random() % 18);
        int exponent = 0;
        const std::string d = PrintedDigits(std::fabs(v), digits, exponent);
        // The text's digits and exponent, read back from scientific form.
        const std::string text = FormatGeneral(std::fabs(v), digits);
        std::string shown;
        for (const char c : text.substr(0, text.find('E')))
            if (c != '.')
                shown += c;
        // Leading zeros go, keeping at least one character, so the fixed text 0.000123 gives the
        // digits 123.
        shown.erase(0, std::min(shown.find_first_not_of('0'), shown.size() - 1));
        while (shown.size() > 1 && shown.back() == '0')
            shown.pop_back();
        ASSERT_EQ(shown, d) << std::hexfloat << v << " digits " << digits << ": " << text;
        // The digits alone do not show the exponent; both texts must therefore read as one double,
        // for example 1E3 against 0.1e4.
        ASSERT_EQ(ParseNumber(text), ParseNumber("0." + d + "e" + std::to_string(exponent)))
            << std::hexfloat << v << " digits " << digits << ": " << text;
    }
}

// Short numbers take a short cut past strtold; every number must read as strtold reads it.
TEST(ParseNumber, ReadsAsStrtoldThenStored)
{
    std::mt19937_64 random(11);
    for (int i = 0; i < 200000; ++i) {
        const int length = 1 + static_cast<int>(random() % 24);
        std::string digits;
        for (int k = 0; k < length; ++k)
            digits += static_cast<char>('0' + random() % 10);
        const std::size_t point = random() % (digits.size() + 1);
        // One to 24 digits with the point anywhere, ends included, and an exponent from -40 to 39.
        const std::string text = digits.substr(0, point) + "." + digits.substr(point) + "e"
                                 + std::to_string(static_cast<int>(random() % 80) - 40);
        // The reference reads in long double and then narrows to double; ParseNumber must equal it
        // exactly, rounding ties included.
        const double expected = static_cast<double>(std::strtold(text.c_str(), nullptr));
        ASSERT_EQ(ParseNumber(text), expected) << text;
    }
}

TEST(DrynessText, ClampsOnlyTheText)
{
    EXPECT_EQ(DrynessText(1.0000001), "1");
    // A value that rounds to 1, or lies just above 1, shows as 1, while a negative value keeps its
    // sign and digits.
    EXPECT_EQ(DrynessText(0.9996), "1");
    EXPECT_EQ(DrynessText(0.95), "0.95");
    EXPECT_EQ(DrynessText(-0.01), "-0.01");
    EXPECT_EQ(DrynessText(0.955, ","), "0,955");
}

} // namespace
