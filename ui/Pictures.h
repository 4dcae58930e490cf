#pragma once

// The program's pictures, drawn in the 16-colour palette at design size and scaled to the screen,
// so they stay crisp at any resolution. Button pictures have transparent backgrounds.

#include <QIcon>
#include <QPixmap>

namespace Pictures {

QIcon AppIcon();
QPixmap SteamTables();
QPixmap ConvergentNozzleButton();
QPixmap DivergentNozzleButton();
QPixmap PipeButton();
QPixmap ReferencesIcon();
QPixmap ConvergentSection(); // 200 x 200 design pixels
QPixmap DivergentSection();  // 500 x 200 design pixels

} // namespace Pictures
