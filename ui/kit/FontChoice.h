#pragma once

#include <QString>

// The family a font asks Qt for in place of the one named, so that Qt finds and opens it quickly
// and draws the same face: the first installed of the family and its substitutes, alone, and of
// the foundry that offers it in a format FreeType opens quickly. Kept once chosen.
QString ChosenFamily(const QString &family);
