/*
 * Keeps a top-level window on the available area of a screen through a filter parented to the
 * window, which refits it on every Show. Each fit picks the screen under the wanted place,
 * measures the frame, and shrinks all widgets by one zoom if the size recorded at the first fit
 * does not fit. It then pulls the framed window inside the area. Every zoom scales from each
 * widget's first-seen state, so zooms never compound.
 */
#include "ui/kit/ScreenFit.h"

#include "ui/kit/Design.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// Before a window is first mapped its frame is unknown: assume a title bar and thin borders.
const QMargins AssumedFrame(4, 32, 4, 4);
const QString Name = QStringLiteral("ScreenFit");

class ScreenFit : public QObject
{
public:
    ScreenFit(QWidget *window, QPoint place)
        : QObject(window)
        , m_window(window)
        , m_place(place)
    {
        setObjectName(Name);
        window->installEventFilter(this);
        window->move(place);
    }

    void setPlace(QPoint place)
    {
        m_place = place;
        m_window->move(place);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Show)
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    struct Original
    {
        QRect geometry;
        qreal pointSize = 0;
        QSize iconSize;
    };

    QMargins frame() const
    {
        const QRect outer = m_window->frameGeometry();
        const QRect inner = m_window->geometry();
        if (outer == inner)
            return AssumedFrame;
        // Each margin is the gap between frame and inside: a frame at (100, 68) around an inside
        // at (104, 100) gives 4 on the left and 32 on top.
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                        outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }

    // A window's place is that of its frame; its size is that of its inside.
    void fit()
    {
        // Recorded once, at the first fit, so later fits measure the room against the unscaled
        // size.
        if (!m_base.isValid())
            m_base = m_window->size();
        QScreen *screen = QGuiApplication::screenAt(m_place);
        if (!screen)
            screen = m_window->screen();
        const QRect area = screen->availableGeometry();
        const QMargins margins = frame();
        const QSize room = area.marginsRemoved(margins).size();
        // Never above 1, so a window is only shrunk: a base of 877 by 612 in a room of 1400 by 560
        // gives min(1, 1.6, 0.915) = 0.915.
        const qreal zoom = std::min(
            {1.0, qreal(room.width()) / m_base.width(), qreal(room.height()) / m_base.height()});
        // m_zoom starts at 1, so a window that fits is never touched, and a later zoom of 1
        // restores the recorded state.
        if (zoom != m_zoom)
            scale(zoom);
        const QSize outer = m_window->size().grownBy(margins);
        // right() is the last pixel, hence the + 1: with an area from 0 to 1919, a frame 900 wide
        // and a place at x 1500, x becomes 1020.
        const int x = std::min(m_place.x(), area.right() + 1 - outer.width());
        const int y = std::min(m_place.y(), area.bottom() + 1 - outer.height());
        // The max comes after the min, so a window larger than the area keeps its top-left corner,
        // with the title bar, inside it.
        m_window->move(std::max(x, area.left()), std::max(y, area.top()));
    }

    // Every place, size, font and icon of the window at the zoom, from the design's.
    void scale(qreal zoom)
    {
        m_zoom = zoom;
        QList<QWidget *> widgets = m_window->findChildren<QWidget *>();
        widgets.prepend(m_window);
        for (QWidget *w : widgets) {
            if (!m_original.contains(w)) {
                auto *button = qobject_cast<QAbstractButton *>(w);
                m_original.insert(w, {w->geometry(), w->font().pointSizeF(),
                                      button ? button->iconSize() : QSize()});
            }
            const Original &o = m_original[w];
            // Only fonts set on the widget itself are scaled; a widget without one inherits its
            // parent's already scaled font, and scaling it again would shrink it twice.
            if (w->testAttribute(Qt::WA_SetFont) && o.pointSize > 0) {
                QFont font = w->font();
                font.setPointSizeF(o.pointSize * zoom);
                w->setFont(font);
            }
            if (auto *button = qobject_cast<QAbstractButton *>(w); button && o.iconSize.isValid())
                button->setIconSize(o.iconSize * zoom);
            const QWidget *parent = w->parentWidget();
            if (w != m_window && parent && !parent->layout() && !w->isWindow()) {
                const QRect &g = o.geometry;
                // Edges are scaled rather than widths so that neighbours stay touching: left 10
                // and right 109 at 0.9 give 9 and 98, and a neighbour from 110 starts at 99.
                const QPoint topLeft(qRound(g.left() * zoom), qRound(g.top() * zoom));
                const QPoint end(qRound((g.right() + 1) * zoom), qRound((g.bottom() + 1) * zoom));
                w->setGeometry(QRect(topLeft, end - QPoint(1, 1)));
            }
        }
        const QSize size = (QSizeF(m_base) * zoom).toSize();
        // A fixed-size window must have both bounds replaced, or resize would be held to the old
        // size.
        if (m_window->minimumSize() == m_window->maximumSize())
            m_window->setFixedSize(size);
        else
            m_window->resize(size);
    }

    QWidget *m_window;
    QPoint m_place;
    QSize m_base;
    qreal m_zoom = 1;
    QHash<QWidget *, Original> m_original;
};

} // namespace

void KeepOnScreen(QWidget *window, int designX, int designY)
{
    KeepOnScreenAt(window, QPoint(Design::Px(designX), Design::Px(designY)));
}

void KeepOnScreenAt(QWidget *window, QPoint place)
{
    // A second call only changes the place, so the window keeps one filter and the state it
    // recorded.
    if (auto *fit = window->findChild<QObject *>(Name, Qt::FindDirectChildrenOnly))
        static_cast<ScreenFit *>(fit)->setPlace(place);
    else
        new ScreenFit(window, place);
}
