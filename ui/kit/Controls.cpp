/*
 * Turns a Control row into its widget. An Edit row becomes a line edit of fixed height, and a
 * Caption becomes a label showing its text. Unit, Value and Status rows become empty labels, sized
 * for what they will show and described for accessibility. Enter can be made to act as Tab in
 * fields, and the colour legend and moves of existing controls work in design pixels.
 */
#include "ui/kit/Controls.h"

#include "ui/kit/Design.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

using namespace Design;

namespace Controls {

namespace {
constexpr int ValueWidth = 96;
constexpr int UnitWidth = 96;
constexpr int EditHeight = 24;
} // namespace

QWidget *CreateControl(QWidget *parent, const Control &s)
{
    QFont font = Font(s.pixels, s.bold);
    font.setUnderline(s.underline);
    const QString text = QString::fromUtf8(s.text);
    if (s.kind == Kind::Edit) {
        auto *edit = new QLineEdit(parent);
        edit->setObjectName(QString::fromLatin1(s.name));
        edit->setFont(font);
        edit->setGeometry(Rect(s.x, s.y, s.w, EditHeight));
        edit->setAccessibleName(text);
        // Inputs keep the button-face grey, enabled or not.
        SetBackground(edit, edit->palette().color(QPalette::Button));
        return edit;
    }
    if (s.kind == Kind::Caption)
        return Label(parent, s.name, text, s.x, s.y, font, s.color, s.w, s.h);

    // Without a width, a Value gets ValueWidth and the Unit and Status kinds get UnitWidth, both
    // 96 design pixels.
    const int w = s.w ? s.w : (s.kind == Kind::Value ? ValueWidth : UnitWidth);
    // One line of text high, so that a row's baseline alignment moves it into nothing below.
    const int h = s.h ? s.h : DesignPixels(QFontMetrics(font).height());
    QLabel *label = Label(parent, s.name, QString(), s.x, s.y, font, s.color, w, h);
    if (s.kind == Kind::Value) // a result of so many significant digits never clips
        FitValue(label, s.digits);
    // "Pressure" on a Unit row is described as "Pressure units"; Value and Status rows use their
    // text as it is.
    DescribeValue(label, s.kind == Kind::Unit ? text + QStringLiteral(" units") : text);
    return label;
}

namespace {

class EnterAsTab : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // At once, so that keys typed right after Enter land in the next field.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // The Tab goes to the same field and passes this filter, which stops only Return and
        // Enter; returning true drops the Enter itself.
        QCoreApplication::sendEvent(watched, &tab);
        return true;
    }
};

} // namespace

void AdvanceOnEnter(QLineEdit *field)
{
    field->installEventFilter(new EnterAsTab(field));
}

void CreateLegend(QWidget *parent)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(Rect(16, 8, 353, 33));
    panel->setAccessibleName(QStringLiteral("Legend"));
    Label(panel, "Label13", QStringLiteral("Specified  conditions"), 16, 8, Font(13, true),
          InputColor);
    Label(panel, "Label14", QStringLiteral("Calculated results"), 200, 8, Font(13, true),
          ResultColor);
}

void Place(QWidget *widget, const Move &m)
{
    const QRect design = Rect(m.x, m.y, m.w, m.h);
    // The size comes from Rect so that edges round as a designed control's do; a zero keeps the
    // widget's own width or height.
    widget->setGeometry(Px(m.x), Px(m.y), m.w ? design.width() : widget->width(),
                        m.h ? design.height() : widget->height());
    if (auto *label = qobject_cast<QLabel *>(widget); label && m.w == 0 && !label->text().isEmpty())
        label->adjustSize();
}

} // namespace Controls
