#pragma once

// The windows are laid out in design pixels of a 120 pixels-per-inch screen; Qt's logical pixels
// are at 96 per inch, so every place, size and font height is scaled by 96/120.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace Design {

int Px(int designPixels);
int DesignPixels(int logicalPixels); // rounded up: what holds that many logical pixels
QRect Rect(int x, int y, int w, int h);

// The 16-colour palette the windows and pictures use.
inline const QColor Black(0, 0, 0);
inline const QColor Green(0, 128, 0);
inline const QColor Teal(0, 128, 128);
inline const QColor Red(255, 0, 0);
inline const QColor Blue(0, 0, 255);
inline const QColor Aqua(0, 255, 255);
inline const QColor Yellow(255, 255, 0);
inline const QColor White(255, 255, 255);
inline const QColor Gray(128, 128, 128);
inline const QColor Silver(192, 192, 192);
inline const QColor Navy(0, 0, 128);
inline const QColor Maroon(128, 0, 0);

inline const QString SansFamily = QStringLiteral("MS Sans Serif");
inline const QString DisplayFamily = QStringLiteral("Cooper Md BT");

// Maps the two design fonts to Debian fonts of similar look; called once at start-up.
void InstallFontSubstitutes();

// A font of the family, as FontChoice.h chooses it.
QFont FontOf(const QString &family);

// A font whose characters are designPixels high on the design screen.
QFont Font(int designPixels, bool bold = false, const QString &family = SansFamily);

void SetTextColor(QWidget *widget, const QColor &color);
void SetBackground(QWidget *widget, const QColor &color);

// A label at a design place, sized to its text unless a size is given.
QLabel *Label(QWidget *parent, const char *name, const QString &text, int x, int y,
              const QFont &font, const QColor &color = Black, int w = 0, int h = 0);

// A push button at a design place, in bold unless another font is given; Enter presses it when
// it has the focus.
QPushButton *PushButton(QWidget *parent, const char *name, const QString &text, QRect place,
                        const QFont &font = Font(13, true));

// A label that shows a value or a unit: its text is its accessible name, and the description
// says what it shows.
void DescribeValue(QLabel *label, const QString &description);

// The size of the longest text a value of so many significant digits can take in the font (or
// in the fallback font of a machine without it).
QSize LongestValueSize(const QFont &font, int digits);
// Makes a value label at least that large.
void FitValue(QLabel *label, int digits);

// Moves the labels of each row of a window so that their texts stand on one baseline, whatever
// their fonts. A label that draws a picture instead of text carries PictureProperty, set true,
// and stays where it is.
void AlignBaselines(QWidget *window);
inline constexpr char PictureProperty[] = "calderixPicture";

} // namespace Design
