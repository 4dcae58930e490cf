// Data flows one way in every calculation: field text -> ParseNumber -> S.I. -> TStmData and the
// nozzle functions -> unit conversion -> FormatGeneral -> label.

#include "StartUp.h"

#include "Design.h"
#include "Forms.h"
#include "MainUnit.h"
#include "Pictures.h"
#include "Services.h"
#include "steam/MessageService.h"

#include <QApplication>
#include <QEvent>

#include <cfenv>

namespace {

// Refreshes the decimal separator when the system announces changed locale settings.
class LocaleWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LocaleChange && watched == MainForm)
            RefreshDecimalSeparator();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int RunCalderix()
{
    int status = 0;
    Guarded(nullptr, [&status] {
        std::fesetround(FE_TONEAREST);
        QApplication::setApplicationName(QStringLiteral("Calderix"));
        QGuiApplication::setDesktopFileName(QStringLiteral("org.calderix.Calderix"));
        Design::InstallFontSubstitutes();
        QApplication::setWindowIcon(Pictures::AppIcon());
        RefreshDecimalSeparator();
        SetMessageService(ShowMessageBox);
        LocaleWatcher watcher;
        qApp->installEventFilter(&watcher);
        CreateForms();
        MainForm->show();
        status = QApplication::exec();
        DestroyForms();
    });
    return status;
}
