// Calderix start-up. Data flows one way in every calculation: field text -> ParseNumber -> S.I.
// -> TStmData / nozzle functions -> unit conversion -> FormatGeneral -> label.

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

int main(int argc, char *argv[])
{
    std::fesetround(FE_TONEAREST);
    QApplication app(argc, argv);
    int status = 0;
    Guarded(nullptr, [&] {
        QApplication::setApplicationName(QStringLiteral("Calderix"));
        Design::InstallFontSubstitutes();
        QApplication::setWindowIcon(Pictures::AppIcon());
        RefreshDecimalSeparator();
        SetMessageService(ShowMessageBox);
        LocaleWatcher watcher;
        app.installEventFilter(&watcher);
        CreateForms();
        MainForm->show();
        status = QApplication::exec();
        DestroyForms();
    });
    return status;
}
