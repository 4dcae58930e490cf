#pragma once

#include <QProxyStyle>

// The application's own style, unchanged but for the arrow a menu bar shows when it is too
// narrow for its menus: that icon is read when it is first drawn, not when a menu bar is made.
// Qt reads it from picture files in every QMenuBar constructor, and the first picture file read
// loads every image-format plugin: work that the launcher's menu bar, wide enough for its menus,
// never needs before its first paint.
class LaunchStyle : public QProxyStyle
{
public:
    LaunchStyle();
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
