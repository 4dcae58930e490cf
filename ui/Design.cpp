/*
 * Scales the layout's design pixels (1/120 inch) to 96-dpi pixels and builds the shared fonts,
 * colours, labels and buttons from them. Callers pass design units, and each helper scales them
 * through Px. Every widget made here is parented to the widget passed in, which then owns it.
 * Labels either take a fixed box or size themselves to their text.
 */
#include "Design.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QWidget>
#include <QtMath>

namespace Design {

int Px(int designPixels)
{
    // For example, 65 design pixels become 52, and 13 become qRound(10.4) = 10.
    return qRound(designPixels * 96.0 / 120.0);
}

QRect Rect(int x, int y, int w, int h)
{
    return QRect(Px(x), Px(y), Px(w), Px(h));
}

void InstallFontSubstitutes()
{
    // Qt tries these families in order when the design family is not installed on the system.
    QFont::insertSubstitutions(SansFamily,
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(DisplayFamily,
                               {QStringLiteral("URW Bookman"), QStringLiteral("DejaVu Serif")});
}

QFont Font(int designPixels, bool bold, const QString &family)
{
    // The size in points follows the same 120-per-inch basis: 13 design pixels give 13 * 72 / 120
    // = 7.8 points.
    QFont font(family);
    // Points, so that Qt scales the text with the screen as it scales the places.
    font.setPointSizeF(designPixels * 72.0 / 120.0);
    font.setBold(bold);
    // Only regular display text gets medium weight; bold requests keep bold.
    if (family == DisplayFamily && !bold)
        font.setWeight(QFont::Medium);
    return font;
}

void SetTextColor(QWidget *widget, const QColor &color)
{
    // The colour is set on the window-text, text and button-text roles, so labels, edits and
    // buttons all take it.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

void SetBackground(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    // Base is the background role of entry widgets such as line edits.
    palette.setColor(QPalette::Base, color);
    widget->setPalette(palette);
}

QLabel *Label(QWidget *parent, const char *name, const QString &text, int x, int y,
              const QFont &font, const QColor &color, int w, int h)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    SetTextColor(label, color);
    // A positive w gives a fixed box, widened to fit the text. Zero or less lets the label size
    // itself to its text.
    if (w > 0) {
        // Our fonts run wider than the design's: a caption never clips its text.
        const int width = text.isEmpty() ? Px(w) : qMax(Px(w), label->sizeHint().width());
        label->setGeometry(Px(x), Px(y), width, Px(h));
    } else {
        label->move(Px(x), Px(y));
        label->adjustSize();
    }
    return label;
}

QPushButton *PushButton(QWidget *parent, const char *name, const QString &text, QRect place)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(Font(13, true));
    button->setGeometry(place);
    // A focused button is then pressed by Enter.
    button->setAutoDefault(true);
    return button;
}

void DescribeValue(QLabel *label, const QString &description)
{
    // Only the accessible description changes; the shown text stays as it is.
    label->setAccessibleDescription(description);
}

} // namespace Design
