#pragma once

#include <string>
#include <string_view>

// Number text as the windows read and write it. The decimal separator is one character of the
// user's locale, given as UTF-8; reading and writing share it.

inline constexpr std::size_t FieldTextLength = 39; // a 40-character buffer with its terminator

// The first 39 characters (code points) of a field's UTF-8 text.
std::string FieldText(std::string_view text);

// Raises InvalidNumberError for text that is not a number, FloatingPointError (overflow) for one
// beyond the double range.
double ParseNumber(std::string_view text, std::string_view separator = ".");

// digits: 1 to 18 significant digits.
std::string FormatGeneral(double value, int digits, std::string_view separator = ".");

// The shortest text that reads back as the same double ("." as separator), for files; the second
// appends it, for a writer of many.
std::string ExactText(double value);
void AppendExactText(std::string &out, double value);

// "1" for a dryness above 1, else three significant digits.
std::string DrynessText(double x, std::string_view separator = ".");
