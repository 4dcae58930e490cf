#pragma once

#include <semaphore>
#include <thread>

// Prepares fonts on a thread of its own while the program's own thread makes the application
// and the launcher: the launcher's first text would otherwise wait for both steps.
// Made before QApplication, it reads the system's font configuration (some sixty files) while
// QApplication connects to the display; once fillDatabase() says QApplication exists, it fills
// Qt's font database and finds the application font's fallbacks while the launcher makes its
// style and menu bar. Fontconfig and Qt's font database guard their shared state; Qt holds the
// database while it finds a font, so the launcher's own text may wait for the thread a moment.
class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    void fillDatabase();
    void wait(); // before QApplication is destroyed

private:
    std::binary_semaphore m_applicationMade{0};
    bool m_fill = false;
    std::thread m_worker;
};
