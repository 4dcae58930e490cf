/*
 * Joins what an input is with its hint for the chosen units, SI or imperial, or with a pointer to
 * the unit choice while none is chosen.
 */
#include "ui/kit/InputTip.h"

QString InputTip(const char *what, const InputHint &hint, std::optional<UnitSystem> chosen)
{
    return QStringLiteral("%1, %2").arg(
        QString::fromUtf8(what), !chosen ? QStringLiteral("in the units chosen above")
                                 : *chosen == UnitSystem::SI ? QString::fromUtf8(hint.si)
                                                             : QString::fromUtf8(hint.imperial));
}
