/*
 * Each picture is a drawing function in design coordinates, wrapped in a DrawingEngine and handed
 * out as a QIcon made once in a function-local static. The engine scales the painter from the
 * design size to whatever rectangle or pixmap is asked for, so one drawing serves every size and
 * device-pixel ratio. The helpers set their own pen, brush and font, so a drawing may call them in
 * any order. View keeps one icon and paints it over its whole area.
 */
#include "ui/kit/Pictures.h"

#include "ui/kit/Design.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QtMath>

#include <functional>

namespace Pictures {
namespace {

using namespace Design;

using Drawing = std::function<void(QPainter &)>;

// Paints a drawing made in design coordinates at whatever size and device-pixel ratio it is
// asked for, so a picture stays sharp on any screen, also after its window moves to another.
class DrawingEngine : public QIconEngine
{
public:
    DrawingEngine(int w, int h, Drawing draw, QList<QSize> sizes = {})
        : m_size(w, h)
        , m_draw(std::move(draw))
        , m_sizes(std::move(sizes))
    {}

    // Maps the design size onto rect: a 60 x 60 drawing asked for at 30 x 20 is scaled by 0.5
    // across and by a third down, so a rect of another shape stretches it. save and restore undo
    // the pen, brush and font the drawing sets.
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(qreal(rect.width()) / m_size.width(),
                       qreal(rect.height()) / m_size.height());
        m_draw(*painter);
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // The pixmap has size times scale device pixels and that ratio, so paint still works in the
    // logical size: 32 x 32 at scale 2 gives 64 x 64 pixels. The transparent fill keeps button
    // backgrounds see-through.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        QPixmap pixmap(size * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        paint(&p, QRect(QPoint(), size), mode, state);
        return pixmap;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return m_sizes; }
    QIconEngine *clone() const override { return new DrawingEngine(*this); }

private:
    // Neither side may be zero, as paint divides by both.
    QSize m_size;
    Drawing m_draw;
    QList<QSize> m_sizes;
};

QIcon Picture(int w, int h, Drawing draw, QList<QSize> sizes = {})
{
    return QIcon(new DrawingEngine(w, h, std::move(draw), std::move(sizes)));
}

void Text(QPainter &p, const QRectF &box, const QString &text, int pixels)
{
    QFont font = FontOf(SansFamily);
    font.setPixelSize(pixels);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Black);
    p.drawText(box, Qt::AlignCenter, text);
}

void Bubbles(QPainter &p, const QList<QRectF> &bubbles)
{
    p.setPen(QPen(Navy, 0.8));
    p.setBrush(White);
    for (const QRectF &b : bubbles)
        p.drawEllipse(b);
}

// Seven dots of radius 1.1 under the outlet: i % 3 steps x by 0, 3.5 and 7 past x + 3, and y grows
// 2 per dot from y - 6. At (42, 38) the first dot is at (45, 32) and the seventh at (45, 44).
void Spray(QPainter &p, qreal x, qreal y)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Aqua.darker(130));
    for (int i = 0; i < 7; ++i)
        p.drawEllipse(QPointF(x + 3 + (i % 3) * 3.5, y - 6 + i * 2.0), 1.1, 1.1);
}

// upper is the top wall from inlet to outlet, mirrored about y = 38 and appended backwards so the
// polygon runs round the nozzle: (20, 24) mirrors to (20, 52).
void NozzleOutline(QPainter &p, const QPolygonF &upper)
{
    QPolygonF shape = upper;
    for (int i = upper.size() - 1; i >= 0; --i)
        shape << QPointF(upper[i].x(), 2 * 38 - upper[i].y());
    p.setPen(QPen(Black, 1));
    p.setBrush(Aqua);
    p.drawPolygon(shape);
}

// A section through a nozzle: wall outline, centre line, and diameter arrows with letters.
void Section(QPainter &p, const QPolygonF &upper, qreal axis,
             const QList<std::pair<qreal, QString>> &diameters)
{
    QPolygonF lower;
    for (const QPointF &pt : upper)
        lower << QPointF(pt.x(), 2 * axis - pt.y());
    // upper, then lower backwards, makes one closed outline filled without a pen; only the walls
    // are stroked after, so the open inlet and outlet ends get no line.
    QPolygonF body = upper;
    for (int i = lower.size() - 1; i >= 0; --i)
        body << lower[i];
    p.setPen(Qt::NoPen);
    p.setBrush(Silver);
    p.drawPolygon(body);
    p.setPen(QPen(Black, 2));
    p.drawPolyline(upper);
    p.drawPolyline(lower);
    p.setPen(QPen(Blue, 1, Qt::DashDotLine));
    p.drawLine(QPointF(upper.first().x() - 10, axis), QPointF(upper.last().x() + 10, axis));

    QFont font = FontOf(SansFamily);
    font.setPixelSize(16);
    font.setBold(true);
    p.setFont(font);
    // Finds the wall segment holding x and interpolates the wall there; half is its distance from
    // the axis. In ConvergentSection x = 165 lies on (140, 78) to (185, 78), so half is 100 - 78 =
    // 22.
    for (const auto &[x, letter] : diameters) {
        qreal half = 0;
        for (int i = 1; i < upper.size(); ++i)
            if (upper[i - 1].x() <= x && x <= upper[i].x()) {
                const qreal t = (x - upper[i - 1].x()) / (upper[i].x() - upper[i - 1].x());
                half = axis - (upper[i - 1].y() + t * (upper[i].y() - upper[i - 1].y()));
            }
        // The tips sit 3 inside the walls, which are stroked 2 wide: 81 to 119 for half 22.
        const QPointF top(x, axis - half + 3), bottom(x, axis + half - 3);
        p.setPen(QPen(Red, 1.5));
        p.drawLine(top, bottom);
        p.setBrush(Red);
        p.drawPolygon(QPolygonF{top, top + QPointF(-4, 8), top + QPointF(4, 8)});
        p.drawPolygon(QPolygonF{bottom, bottom + QPointF(-4, -8), bottom + QPointF(4, -8)});
        p.setPen(Black);
        p.drawText(QPointF(x + 6, axis - 8), letter);
    }
}

} // namespace

QIcon AppIcon()
{
    // Offered from 16 to 256 pixels, as desktops ask for it, from the installed icon's drawing.
    static const QIcon icon = Picture(
        32, 32,
        [](QPainter &p) {
            // The renderer is static inside the drawing, so the resource is loaded at the first
            // paint and kept; it fills the 32 x 32 design square.
            static QSvgRenderer drawing(QStringLiteral(":/org.calderix.Calderix.svg"));
            drawing.render(&p, QRectF(0, 0, 32, 32));
        },
        {{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}});
    return icon;
}

QIcon SteamTables()
{
    static const QIcon picture = Picture(60, 60, [](QPainter &p) {
        Text(p, QRectF(0, 0, 60, 14), QStringLiteral("Steam"), 11);
        Text(p, QRectF(0, 46, 60, 14), QStringLiteral("Tables"), 11);
        p.setPen(QPen(Black, 1.2));
        p.drawLine(QPointF(10, 14), QPointF(10, 44));
        p.drawLine(QPointF(10, 44), QPointF(52, 44));
        QPainterPath dome(QPointF(13, 44));
        dome.cubicTo(QPointF(18, 10), QPointF(36, 10), QPointF(48, 44));
        p.setBrush(Aqua);
        p.setPen(QPen(Teal, 1.2));
        p.drawPath(dome);
    });
    return picture;
}

QIcon ConvergentNozzleButton()
{
    static const QIcon picture = Picture(60, 60, [](QPainter &p) {
        Text(p, QRectF(0, 2, 60, 14), QStringLiteral("Nozzle"), 11);
        // Half-heights from the axis at 38 are 14 at the inlet and 4 at the outlet, so it narrows;
        // the spray starts at the outlet's x.
        NozzleOutline(p, {{6, 24}, {20, 24}, {38, 34}, {42, 34}});
        Spray(p, 42, 38);
    });
    return picture;
}

QIcon DivergentNozzleButton()
{
    static const QIcon picture = Picture(60, 60, [](QPainter &p) {
        Text(p, QRectF(0, 2, 60, 14), QStringLiteral("Nozzle"), 11);
        // The narrowest half-height, 4, is the throat from 24 to 28; it widens to 9 at the outlet,
        // where the spray starts.
        NozzleOutline(p, {{3, 25}, {12, 25}, {24, 34}, {28, 34}, {44, 29}});
        Spray(p, 44, 38);
    });
    return picture;
}

QIcon PipeButton()
{
    static const QIcon picture = Picture(60, 60, [](QPainter &p) {
        Text(p, QRectF(0, 2, 60, 14), QStringLiteral("Pipe"), 11);
        p.setPen(QPen(Black, 1));
        p.setBrush(Aqua);
        p.drawRoundedRect(QRectF(4, 22, 16, 30), 4, 4);
        p.drawRect(QRectF(20, 33, 34, 7));
        p.setPen(QPen(Black, 1.5));
        p.drawLine(QPointF(34, 29), QPointF(31, 44));
        p.drawLine(QPointF(38, 29), QPointF(35, 44));
    });
    return picture;
}

// A thermometer beside a pressure gauge: a state fixed by two values.
QIcon SteamPropertiesButton()
{
    static const QIcon picture = Picture(60, 60, [](QPainter &p) {
        Text(p, QRectF(0, 0, 60, 14), QStringLiteral("Steam"), 11);
        Text(p, QRectF(0, 46, 60, 14), QStringLiteral("Properties"), 10);
        p.setPen(QPen(Black, 1));
        p.setBrush(White);
        p.drawRoundedRect(QRectF(9, 15, 7, 22), 3, 3);
        p.setBrush(Red);
        p.drawEllipse(QRectF(7, 33, 11, 11));
        p.drawRect(QRectF(11, 24, 3, 11));
        p.setBrush(Aqua);
        p.drawEllipse(QRectF(25, 17, 26, 26));
        p.setPen(QPen(Black, 1.5));
        p.drawLine(QPointF(38, 30), QPointF(45, 22));
    });
    return picture;
}

QIcon ReferencesIcon()
{
    static const QIcon picture = Picture(32, 32, [](QPainter &p) {
        p.fillRect(QRectF(0, 0, 32, 32), Aqua);
        Bubbles(p, {{3, 25, 3, 3}, {8, 19, 4, 4}, {13, 13, 5, 5}, {19, 6, 7, 7}});
    });
    return picture;
}

QIcon ConvergentSection()
{
    static const QIcon picture = Picture(200, 200, [](QPainter &p) {
        Section(p, {{15, 30}, {60, 30}, {140, 78}, {185, 78}}, 100, {{165, QStringLiteral("d")}});
    });
    return picture;
}

QIcon DivergentSection()
{
    // d marks the throat, half 20; D at 470 lies on the last segment, t = 230 / 245, wall near
    // 37.8, half near 62.
    static const QIcon picture = Picture(500, 200, [](QPainter &p) {
        Section(p, {{15, 25}, {80, 25}, {200, 80}, {240, 80}, {485, 35}}, 100,
                {{220, QStringLiteral("d")}, {470, QStringLiteral("D")}});
    });
    return picture;
}

View::View(QWidget *parent, const char *name, const QString &accessibleName)
    : QLabel(parent)
{
    setObjectName(QString::fromLatin1(name));
    setAccessibleName(accessibleName);
    setProperty(Design::PictureProperty, true);
}

void View::setPicture(const QIcon &picture)
{
    m_picture = picture;
    update();
}

void View::paintEvent(QPaintEvent *)
{
    // QLabel's own painting is skipped, so text set on the label never shows; actualSize gives
    // back the size asked, so the drawing fills the label.
    QPainter painter(this);
    m_picture.paint(&painter, rect());
}

} // namespace Pictures
