/*
 * Builds a fixed-size dialog with only a title bar and close button, holding three labels: the
 * program's name, a one-line description and its version.
 */
#include "AboutUnit.h"

#include "ui/kit/Design.h"
#include "ui/kit/ScreenFit.h"

using namespace Design;

TAboutForm::TAboutForm()
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("AboutForm"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(Px(268), Px(167));
    Label(this, "Label1", QStringLiteral("Calderix"), 64, 32, Font(17, true));
    Label(this, "Label2", QStringLiteral("Steam tables and nozzle flow"), 64, 72, Font(13, true));
    // The same version as --version prints.
    Label(this, "Label3", QStringLiteral("Version " CALDERIX_VERSION), 40, 128, Font(17, true),
          Green);
    KeepOnScreen(this, 234, 111);
}
