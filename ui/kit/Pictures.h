#pragma once

// The program's pictures, drawn in the 16-colour palette in design coordinates and painted at
// the size and device-pixel ratio asked for, so they stay crisp on any screen. Button pictures
// have transparent backgrounds.

#include <QIcon>
#include <QLabel>

namespace Pictures {

QIcon AppIcon();
QIcon SteamTables();
QIcon ConvergentNozzleButton();
QIcon DivergentNozzleButton();
QIcon PipeButton();
QIcon SteamPropertiesButton();
QIcon ReferencesIcon();
QIcon ConvergentSection(); // 200 x 200 design pixels
QIcon DivergentSection();  // 500 x 200 design pixels

// Shows a picture at the label's size; a label, so that screen readers present it as a graphic.
class View : public QLabel
{
public:
    View(QWidget *parent, const char *name, const QString &accessibleName);
    void setPicture(const QIcon &picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QIcon m_picture;
};

} // namespace Pictures
