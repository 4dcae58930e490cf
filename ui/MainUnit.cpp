#include "MainUnit.h"

#include "AboutUnit.h"
#include "Design.h"
#include "Forms.h"
#include "Pictures.h"
#include "PropUnit.h"
#include "RefUnit.h"
#include "RememberInputs.h"
#include "ScreenFit.h"
#include "StTabUnit.h"
#include "ui/nozzle/NozConUnit.h"
#include "ui/nozzle/NozDivUnit.h"
#include "ui/pipe/PipeUnit.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>

using namespace Design;

namespace {

// Modeless windows: shown, brought to the front, then enabled.
void OpenModeless(QWidget *form)
{
    form->show();
    form->raise();
    form->activateWindow();
    form->setEnabled(true);
}

} // namespace

TMainForm::TMainForm()
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Calderix"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    createMenu();

    auto *client = new QWidget(this);
    client->setFixedSize(Px(467), Px(217));
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    auto *bevel = new QFrame(client);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    bevel->setGeometry(0, 0, Px(467), Px(2));

    Label(client, "Label1", QStringLiteral("Calderix"), 48, 16, Font(40, false, DisplayFamily),
          Green);
    createButtons(client);
    KeepOnScreen(this, 281, 374);
}

void TMainForm::createMenu()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    auto item
        = [this](QMenu *menu, const char *name, const QString &text, void (TMainForm::*slot)()) {
              QAction *action = menu->addAction(text);
              action->setObjectName(QString::fromLatin1(name));
              connect(action, &QAction::triggered, this, slot);
          };

    QMenu *options = bar->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("mnOptions"));
    item(options, "smnStTab", QStringLiteral("&Steam Tables"), &TMainForm::smnStTabClick);
    item(options, "smnProp", QStringLiteral("Steam P&roperties"), &TMainForm::smnPropClick);
    QMenu *nozzle = options->addMenu(QStringLiteral("&Nozzle Flow"));
    nozzle->setObjectName(QStringLiteral("smnNoz"));
    nozzle->menuAction()->setObjectName(QStringLiteral("smnNoz"));
    item(nozzle, "ssmnCon", QStringLiteral("&Convergent"), &TMainForm::ssmnConClick);
    item(nozzle, "ssmnDiv", QStringLiteral("Convergent-&Divergent"), &TMainForm::ssmnDivClick);
    item(options, "smnPipe", QStringLiteral("&Pipe Flow"), &TMainForm::smnPipeClick);
    options->addSeparator();
    AddRememberInputsItem(options);

    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnHelp"));
    item(help, "smAbout", QStringLiteral("&About"), &TMainForm::smAboutClick);
    item(help, "smnRef", QStringLiteral("&References"), &TMainForm::smnRefClick);
}

void TMainForm::createButtons(QWidget *client)
{
    struct PictureButton
    {
        const char *name;
        int x;
        QIcon picture;
        QString accessibleName;
        void (TMainForm::*handler)();
    };
    const PictureButton buttons[] = {
        {"StmTabBtn", 24, Pictures::SteamTables(), QStringLiteral("Steam Tables"),
         &TMainForm::smnStTabClick},
        {"SpeedButton1", 112, Pictures::ConvergentNozzleButton(),
         QStringLiteral("Convergent Nozzle"), &TMainForm::ssmnConClick},
        {"SpeedButton2", 200, Pictures::DivergentNozzleButton(),
         QStringLiteral("Convergent-Divergent Nozzle"), &TMainForm::ssmnDivClick},
        {"SpeedButton3", 288, Pictures::PipeButton(), QStringLiteral("Pipe Flow"),
         &TMainForm::smnPipeClick},
        {"SpeedButton4", 376, Pictures::SteamPropertiesButton(), QStringLiteral("Steam Properties"),
         &TMainForm::smnPropClick},
    };
    for (const PictureButton &b : buttons) {
        auto *button = new QPushButton(client);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(Rect(b.x, 80, 65, 65));
        button->setIcon(b.picture);
        button->setIconSize(QSize(Px(60), Px(60)));
        button->setFocusPolicy(Qt::NoFocus);
        button->setAccessibleName(b.accessibleName);
        connect(button, &QPushButton::clicked, this, b.handler);
    }

    m_exitBtn = new QPushButton(QStringLiteral("Exit"), client);
    m_exitBtn->setObjectName(QStringLiteral("ExitBtn"));
    m_exitBtn->setFont(Font(13, false, DisplayFamily));
    m_exitBtn->setGeometry(Rect(368, 176, 75, 25));
    m_exitBtn->setAutoDefault(true); // Enter presses it, as the space bar does
    connect(m_exitBtn, &QPushButton::clicked, this, &TMainForm::ExitBtnClick);
    setFocusProxy(m_exitBtn);
}

void TMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    m_exitBtn->setFocus();
}

void TMainForm::smnStTabClick()
{
    NeedForms();
    OpenModeless(StTabForm);
}

void TMainForm::smnPropClick()
{
    NeedForms();
    OpenModeless(PropForm);
}

void TMainForm::ssmnConClick()
{
    NeedForms();
    OpenModeless(NozConForm);
}

void TMainForm::ssmnDivClick()
{
    NeedForms();
    OpenModeless(NozDivForm);
}

void TMainForm::smnPipeClick()
{
    NeedForms();
    OpenModeless(PipeForm);
}

void TMainForm::smAboutClick()
{
    NeedForms();
    AboutForm->exec();
}

void TMainForm::smnRefClick()
{
    NeedForms();
    RefForm->exec();
}

void TMainForm::ExitBtnClick()
{
    close();
}

// Closing the launcher by any means ends the program, whatever else is open.
void TMainForm::closeEvent(QCloseEvent *event)
{
    event->accept();
    QCoreApplication::exit(0);
}
