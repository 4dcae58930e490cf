#pragma once

#include <semaphore>
#include <thread>

// Prepares fonts on a thread of its own while the program's own thread makes the application
// and the launcher: the launcher's first text would otherwise wait for both steps.
// Made before QApplication, it reads the system's font configuration (some sixty files) while
// QApplication connects to the display; once fillDatabase() says QApplication exists, it fills
// Qt's font database while the launcher makes its style and menu bar. Fontconfig and Qt's font
// database guard their shared state. It finds no font itself: Qt holds the database while it
// finds one, and the launcher's own text would wait for it.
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
