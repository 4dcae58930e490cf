#include "FontWarmUp.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QStringList>

#include <fontconfig/fontconfig.h>

FontWarmUp::FontWarmUp()
    : m_worker([this] {
        // Fontconfig keeps one configuration per process and guards its making: Qt finds it read.
        FcInit();
        m_applicationMade.acquire();
        if (!m_fill)
            return;
        QFontDatabase::families();
        // The launcher's menu bar writes in the application font, whose fallbacks Qt looks up
        // once for all threads: meanwhile the launcher waits for the session bus (the menu bar
        // asks it whether menus are shown elsewhere).
        QFontMetrics(QGuiApplication::font()).height();
    })
{}

FontWarmUp::~FontWarmUp()
{
    wait();
}

void FontWarmUp::fillDatabase()
{
    m_fill = true;
    m_applicationMade.release();
}

void FontWarmUp::wait()
{
    if (!m_worker.joinable())
        return;
    if (!m_fill)
        m_applicationMade.release();
    m_worker.join();
}
