#include "ui/kit/Design.h"

#include "ui/kit/FontChoice.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QWidget>
#include <QtMath>

#include <algorithm>

namespace Design {

namespace {
constexpr double DesignDpi = 120; // the screen the windows were laid out on
constexpr double LogicalDpi = 96; // Qt's logical pixels
} // namespace

int Px(int designPixels)
{
    return qRound(designPixels * LogicalDpi / DesignDpi);
}

int DesignPixels(int logicalPixels)
{
    return qCeil(logicalPixels * DesignDpi / LogicalDpi);
}

// From the rounded edges, so that controls that touch in design pixels touch here too.
QRect Rect(int x, int y, int w, int h)
{
    return QRect(Px(x), Px(y), Px(x + w) - Px(x), Px(y + h) - Px(y));
}

void InstallFontSubstitutes()
{
    QFont::insertSubstitutions(SansFamily,
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(DisplayFamily,
                               {QStringLiteral("URW Bookman"), QStringLiteral("DejaVu Serif")});
}

QFont FontOf(const QString &family)
{
    return QFont(ChosenFamily(family));
}

QFont Font(int designPixels, bool bold, const QString &family)
{
    QFont font = FontOf(family);
    // Points, so that Qt scales the text with the screen as it scales the places.
    font.setPointSizeF(designPixels * 72.0 / 120.0);
    font.setBold(bold);
    if (family == DisplayFamily && !bold)
        font.setWeight(QFont::Medium);
    return font;
}

void SetTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

void SetBackground(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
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
    // Top-aligned, so that texts of one font placed on one row share a baseline.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (w > 0) {
        // Our fonts run wider than the design's: a caption never clips its text.
        QRect place = Rect(x, y, w, h);
        if (!text.isEmpty())
            place.setWidth(qMax(place.width(), label->sizeHint().width()));
        label->setGeometry(place);
    } else {
        label->move(Px(x), Px(y));
        label->adjustSize();
    }
    return label;
}

QPushButton *PushButton(QWidget *parent, const char *name, const QString &text, QRect place,
                        const QFont &font)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(font);
    button->setGeometry(place);
    button->setAutoDefault(true);
    return button;
}

void DescribeValue(QLabel *label, const QString &description)
{
    label->setAccessibleDescription(description);
}

QSize LongestValueSize(const QFont &font, int digits)
{
    // Fixed form with the most zeros and scientific form with a three-digit negative exponent,
    // measured in the font we ask for and in the fallback that a machine without it uses.
    const QString wide(digits - 1, QLatin1Char('8'));
    const QStringList longest = {QStringLiteral("-0.0008") + wide,
                                 QStringLiteral("-8.") + wide + QStringLiteral("E-308")};
    QSize size;
    for (const QString &family : {font.family(), QStringLiteral("DejaVu Sans")}) {
        QFont measured = font;
        measured.setFamily(family);
        const QFontMetrics metrics(measured);
        size.setHeight(qMax(size.height(), metrics.height()));
        for (const QString &text : longest)
            size.setWidth(qMax(size.width(), metrics.horizontalAdvance(text) + 1));
    }
    return size;
}

void FitValue(QLabel *label, int digits)
{
    const QSize longest = LongestValueSize(label->font(), digits);
    label->resize(qMax(label->width(), longest.width()), qMax(label->height(), longest.height()));
}

void AlignBaselines(QWidget *window)
{
    // Labels whose tops lie within a few pixels stand on one row.
    const int rowTolerance = Px(4);
    QList<QList<QLabel *>> rows;
    for (QLabel *label : window->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label->wordWrap() || label->property(PictureProperty).toBool())
            continue;
        auto row = std::find_if(rows.begin(), rows.end(), [&](const QList<QLabel *> &r) {
            return qAbs(r.front()->y() - label->y()) <= rowTolerance;
        });
        if (row == rows.end())
            rows.append({label});
        else
            row->append(label);
    }
    auto baseline = [](QLabel *l) {
        return l->y() + QFontMetrics(l->font()).ascent();
    };
    for (const QList<QLabel *> &row : rows) {
        int target = 0;
        for (QLabel *label : row)
            target = qMax(target, baseline(label));
        for (QLabel *label : row)
            label->move(label->x(), label->y() + target - baseline(label));
    }
}

} // namespace Design
