#pragma once

// Every input's tooltip: what it is, then what it takes in the units chosen.

#include "calc/ResultField.h"

#include <QString>

#include <optional>

// chosen: none while no unit system is chosen.
QString InputTip(const char *what, const InputHint &hint, std::optional<UnitSystem> chosen);
