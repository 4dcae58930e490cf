#pragma once

class QPoint;
class QWidget;

// Shows a window at its design place (in design pixels) when the whole window, frame included,
// fits there on the available area of its screen; otherwise moves it as little as needed. A
// window larger than that area is shown at the largest scale that fits.
void KeepOnScreen(QWidget *window, int designX, int designY);

// The same for a place in pixels, such as the one a user left the window at.
void KeepOnScreenAt(QWidget *window, QPoint place);
