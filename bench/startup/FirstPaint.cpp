// Loaded with LD_PRELOAD into a Qt Widgets program, ends the process at the first paint of a
// widget, so that start-up can be timed from outside with no switch in the program itself.
// FirstIdle (CALDERIX_FIRST_IDLE defined) waits two more turns of the event loop, past the work
// the program holds back until its first paint.
#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <dlfcn.h>
#include <unistd.h>

namespace {

class EndAtFirstPaint : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !m_seen) {
            m_seen = true;
#ifdef CALDERIX_FIRST_IDLE
            QTimer::singleShot(0, [] { QTimer::singleShot(0, [] { _exit(0); }); });
#else
            _exit(0);
#endif
        }
        return false;
    }

private:
    bool m_seen = false;
};

} // namespace

// Stands in for Qt's own: installs the filter, then runs the real event loop.
int QApplication::exec()
{
    static EndAtFirstPaint filter;
    qApp->installEventFilter(&filter);
    using Exec = int (*)();
    static const auto real = reinterpret_cast<Exec>(dlsym(RTLD_NEXT, "_ZN12QApplication4execEv"));
    return real();
}
