// Any double and 1 to 18 digits: the text reads back as the value rounded to those digits and
// takes the fixed or scientific form by the exponent after rounding.
#include "FuzzSupport.h"
#include "units/NumberText.h"

#include <cmath>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const double value = in.Double();
    const int digits = 1 + in.Byte() % 18;
    const std::string text = FormatGeneral(value, digits);
    if (std::isnan(value)) {
        FUZZ_CHECK(text == "NAN");
        return 0;
    }
    if (std::isinf(value)) {
        FUZZ_CHECK(text == "INF");
        return 0;
    }
    long double back;
    try {
        back = ParseNumber(text);
    } catch (...) {
        // Rounding up past the largest double is the one text that does not read back.
        FUZZ_CHECK(std::fabs(value) > 1e308);
        return 0;
    }
    if (value == 0) {
        FUZZ_CHECK(text == "0");
        return 0;
    }
    const long double magnitude = std::fabs(static_cast<long double>(value));
    const int exponent = static_cast<int>(std::floor(std::log10(magnitude))); // v = d.ddd x 10^e
    // Half a unit in the last digit kept, plus the 18-digit step and the double's own rounding.
    const long double unit = std::pow(10.0L, exponent - digits + 1);
    FUZZ_CHECK(std::fabs(back - value) <= unit * 0.5L + magnitude * 1e-15L);
    FUZZ_CHECK((back < 0) == (value < 0));

    const int shownExponent
        = static_cast<int>(std::floor(std::log10(std::fabs(back) * (1 + 1e-17L)))) + 1;
    const bool scientific = text.find('E') != std::string::npos;
    FUZZ_CHECK(scientific == (shownExponent > digits || shownExponent < -3));
    return 0;
}
