#pragma once

#include <QMainWindow>

class QPushButton;

// The launcher: a menu and five picture buttons that open the tools.
class TMainForm : public QMainWindow
{
    Q_OBJECT

public:
    TMainForm();

    void smnStTabClick();
    void smnPropClick();
    void ssmnConClick();
    void ssmnDivClick();
    void smnPipeClick();
    void smAboutClick();
    void smnRefClick();
    void ExitBtnClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createMenu();
    void createButtons(QWidget *client);
    QPushButton *m_exitBtn = nullptr;
};
