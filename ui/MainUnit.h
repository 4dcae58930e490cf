#pragma once

#include <QMainWindow>

#include <QRect>

class QPushButton;
struct ToolWindow;

// The launcher: a menu and a picture button for each tool, in rows of five.
class TMainForm : public QMainWindow
{
    Q_OBJECT

public:
    TMainForm();

    void OpenTool(const ToolWindow &tool);
    void smAboutClick();
    void smnRefClick();
    void ExitBtnClick();

    // The place of the picture button at that place in the rows, and the client's size for so
    // many tools, in design pixels.
    static QRect ButtonPlace(int place);
    static QSize ClientSize(int tools);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createMenu();
    void createButtons(QWidget *client);
    QPushButton *m_exitBtn = nullptr;
};
