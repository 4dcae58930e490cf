#pragma once

// The "Imperial / S.I." group every tool window starts from.

#include "units/Quantities.h"

#include <QRect>
#include <QString>

#include <optional>

class RadioGroup;
class QWidget;

// Named RadioGroup1, in the window's bold font; the items' indexes are the UnitSystem's.
RadioGroup *CreateUnitsGroup(QWidget *parent, const QString &caption, QRect place);

// None while no item is chosen.
std::optional<UnitSystem> ChosenSystem(const RadioGroup *group);
