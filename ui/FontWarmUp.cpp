#include "FontWarmUp.h"

#include <QFontDatabase>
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
