// Any text: a value or one of the core's errors; an accepted value survives 18 digits of text.
#include "FuzzSupport.h"
#include "arith/CalcErrors.h"
#include "units/NumberText.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    for (const char *separator : {".", ","}) {
        double value;
        try {
            value = ParseNumber(text, separator);
        } catch (const InvalidNumberError &e) {
            FUZZ_CHECK(e.message() == "'" + text + "' is not a valid floating point value");
            continue;
        } catch (const FloatingPointError &e) {
            FUZZ_CHECK(e.message() == "Floating point overflow"); // a number beyond the range
            continue;
        }
        FUZZ_CHECK(std::isfinite(value));
        const std::string written = FormatGeneral(value, 18, separator);
        FUZZ_CHECK(ParseNumber(written, separator) == value);
    }
    return 0;
}
