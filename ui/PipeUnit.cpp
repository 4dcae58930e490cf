/*
 * Builds a placeholder window for isothermal pipe flow that holds only a centred label, sized in
 * design pixels through Px and kept on screen at a default place.
 */
#include "PipeUnit.h"

#include "Design.h"
#include "ScreenFit.h"

#include <QLabel>

using namespace Design;

TPipeForm::TPipeForm()
    : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("PipeForm"));
    setWindowTitle(QStringLiteral("Compressible Flow through Pipes  (Isothermal)"));
    resize(Px(688), Px(446)); // an outer size of 696 x 480 less the frame
    QLabel *label = Label(this, "Label1", QStringLiteral("Not yet implemented"), 128, 184,
                          Font(33, true, DisplayFamily), Black, 349, 40);
    label->setAlignment(Qt::AlignCenter);
    KeepOnScreen(this, 234, 111);
}
