/*
 * Formats chart numbers with the program's number text and the user's decimal separator; a
 * non-finite value gives empty text.
 */
#include "ChartText.h"

#include "ui/kit/Services.h"
#include "units/NumberText.h"

#include <cmath>

QString ChartNumber(double value, int digits)
{
    if (!std::isfinite(value))
        return {};
    return QString::fromStdString(FormatGeneral(value, digits, DecimalSeparator()));
}
