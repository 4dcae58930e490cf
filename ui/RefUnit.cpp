#include "RefUnit.h"

#include "ui/kit/Design.h"
#include "ui/kit/Pictures.h"
#include "ui/kit/ScreenFit.h"

#include <QLabel>
#include <QShowEvent>
#include <QWindow>

using namespace Design;

TRefForm::TRefForm()
{
    setObjectName(QStringLiteral("RefForm"));
    setWindowTitle(QString()); // an empty title bar
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setAccessibleName(QStringLiteral("References"));
    setFixedSize(Px(267), Px(163));

    auto *image = new Pictures::View(this, "Image1", QStringLiteral("References icon"));
    image->setGeometry(Rect(24, 24, 33, 33));
    image->setPicture(Pictures::ReferencesIcon());

    Label(this, "Label1", QStringLiteral("References:"), 104, 24, Font(17, true));
    Label(this, "Label2", QStringLiteral("U.K. Steam Tables, 1970"), 24, 96, Font(13, true));
    Label(this, "Label3", QStringLiteral("(ISBN: 0 7131 3239 6)"), 32, 120, Font(13, true));
    // The values shipped in BINPSTM.BIN come from the international formulation instead.
    Label(this, "Label4", QStringLiteral("Table shipped: IAPWS-IF97"), 24, 140, Font(13, false));
    KeepOnScreen(this, 422, 39);
}

// The window system names a native window whose title is empty after the application, and every
// opening of the dialog gets a new native window from the widget's own (empty) title: so each
// one, before it is mapped, is given a title that shows nothing.
void TRefForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (QWindow *window = windowHandle())
        window->setTitle(QStringLiteral(" "));
}
