/*
 * Wraps the application's style and passes every icon request through unchanged except the two
 * toolbar-extension arrows. For those it returns an icon backed by LateIcon, which asks the base
 * style for the real icon only when the icon is first painted or measured. It then caches the
 * result for later calls. Every engine override forwards to that cached icon.
 */
#include "LaunchStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>

namespace {

// Asks the base style for its icon the first time any size or picture of it is wanted.
class LateIcon : public QIconEngine
{
public:
    LateIcon(QStyle *base, QStyle::StandardPixmap which)
        : m_base(base)
        , m_which(which)
    {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // A copy keeps the same base style and any icon already fetched.
    QIconEngine *clone() const override { return new LateIcon(*this); }

private:
    const QIcon &icon()
    {
        // Until the base style answers, each call asks again. If the style has been destroyed, the
        // QPointer is null and an empty icon is returned.
        if (m_icon.isNull() && m_base)
            m_icon = m_base->standardIcon(m_which);
        return m_icon;
    }

    QPointer<QStyle> m_base;
    QStyle::StandardPixmap m_which;
    QIcon m_icon;
};

} // namespace

// The style Qt would have chosen, -style included.
LaunchStyle::LaunchStyle()
    : QProxyStyle(QApplication::style()->name())
{}

QIcon LaunchStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                const QWidget *widget) const
{
    // Only the menu bar's overflow arrows are deferred; every other icon comes straight from the
    // base style.
    if (standardIcon == SP_ToolBarHorizontalExtensionButton
        || standardIcon == SP_ToolBarVerticalExtensionButton)
        return QIcon(new LateIcon(baseStyle(), standardIcon));
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}
