/*
 * Builds the launcher window: a menu entry and a picture button for each entry of ToolWindows(),
 * laid out in a grid, plus an Exit button under the last row. Sizes and positions are computed in
 * design pixels and scaled through Design's helpers. Every route to a tool, the About box or
 * References calls NeedForms first, so the deferred windows exist before they are used. Closing
 * the launcher quits the event loop.
 */
#include "MainUnit.h"

#include "AboutUnit.h"
#include "Forms.h"
#include "RefUnit.h"
#include "RememberInputs.h"
#include "ToolWindows.h"
#include "ui/kit/Design.h"
#include "ui/kit/Pictures.h"
#include "ui/kit/ScreenFit.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMap>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>

using namespace Design;

namespace {

constexpr int ButtonsPerRow = 5;
constexpr int ButtonPitch = 88; // design pixels from one button to the next, across and down
constexpr int ButtonSide = 65;
constexpr int OneRowHeight = 217;
constexpr int ExitY = 176;

int Rows(int tools)
{
    // Ceiling division with a floor of one row: 0 or 5 tools give 1 row, 6 give 2.
    return std::max(1, (tools + ButtonsPerRow - 1) / ButtonsPerRow);
}

// Modeless windows: shown, brought to the front, then enabled.
void OpenModeless(QWidget *form)
{
    // The window is shown, raised and activated before it is enabled.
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
    const QSize size = ClientSize(static_cast<int>(ToolWindows().size()));
    // The client size is computed in design pixels and then scaled.
    client->setFixedSize(Px(size.width()), Px(size.height()));
    setCentralWidget(client);
    // Keeps the window fixed at the client plus menu bar size.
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
    // One submenu per distinct ToolMenu pointer. Tools sharing a pointer join the same submenu,
    // which is placed where the first of them appears.
    QMap<const ToolMenu *, QMenu *> submenus;
    for (const ToolWindow &tool : ToolWindows()) {
        QMenu *menu = options;
        if (tool.submenu) {
            menu = submenus.value(tool.submenu);
            if (!menu) {
                menu = options->addMenu(QString::fromUtf8(tool.submenu->text));
                menu->setObjectName(QString::fromLatin1(tool.submenu->name));
                menu->menuAction()->setObjectName(QString::fromLatin1(tool.submenu->name));
                submenus.insert(tool.submenu, menu);
            }
        }
        QAction *action = menu->addAction(QString::fromUtf8(tool.menuText));
        action->setObjectName(QString::fromLatin1(tool.menuName));
        // The lambda holds a reference into ToolWindows()'s storage, so that storage must outlive
        // the action.
        connect(action, &QAction::triggered, this, [this, &tool] { OpenTool(tool); });
    }
    options->addSeparator();
    AddRememberInputsItem(options);

    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnHelp"));
    item(help, "smAbout", QStringLiteral("&About"), &TMainForm::smAboutClick);
    item(help, "smnRef", QStringLiteral("&References"), &TMainForm::smnRefClick);
}

QRect TMainForm::ButtonPlace(int place)
{
    // For example, place 6 is column 1, row 1: (112, 168, 65, 65).
    return {24 + ButtonPitch * (place % ButtonsPerRow), 80 + ButtonPitch * (place / ButtonsPerRow),
            ButtonSide, ButtonSide};
}

QSize TMainForm::ClientSize(int tools)
{
    // For example, 6 tools take 2 rows, giving 467 x (217 + 88) = 467 x 305.
    return {467, OneRowHeight + ButtonPitch * (Rows(tools) - 1)};
}

void TMainForm::createButtons(QWidget *client)
{
    for (const ToolWindow &tool : ToolWindows()) {
        auto *button = new QPushButton(client);
        button->setObjectName(QString::fromLatin1(tool.buttonName));
        const QRect place = ButtonPlace(tool.button);
        button->setGeometry(Rect(place.x(), place.y(), place.width(), place.height()));
        button->setIcon(tool.picture());
        button->setIconSize(QSize(Px(60), Px(60)));
        // The picture buttons never take focus, so the keyboard stays on Exit.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAccessibleName(QString::fromUtf8(tool.title));
        button->setToolTip(QString::fromUtf8(tool.title));
        connect(button, &QPushButton::clicked, this, [this, &tool] { OpenTool(tool); });
    }

    m_exitBtn = new QPushButton(QStringLiteral("Exit"), client);
    m_exitBtn->setObjectName(QStringLiteral("ExitBtn"));
    m_exitBtn->setFont(Font(13, false, DisplayFamily));
    const int extraRows = Rows(static_cast<int>(ToolWindows().size())) - 1;
    // Exit moves down one pitch per extra row: with 6 tools its y is 176 + 88 = 264.
    m_exitBtn->setGeometry(Rect(368, ExitY + ButtonPitch * extraRows, 75, 25));
    m_exitBtn->setAutoDefault(true); // Enter presses it, as the space bar does
    connect(m_exitBtn, &QPushButton::clicked, this, &TMainForm::ExitBtnClick);
    // Focusing the launcher focuses Exit.
    setFocusProxy(m_exitBtn);
}

void TMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Focus goes to Exit each time the window is shown, after the base handling.
    m_exitBtn->setFocus();
}

void TMainForm::OpenTool(const ToolWindow &tool)
{
    // The deferred windows may not exist yet when a click or key arrives.
    NeedForms();
    OpenModeless(tool.window());
}

void TMainForm::smAboutClick()
{
    NeedForms();
    // About is modal: exec runs until the dialog closes.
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
    // Returns from the event loop with status 0, even while tool windows are open.
    QCoreApplication::exit(0);
}
