/*
 * Backs the program's user-facing services with state kept in function-local statics built on
 * first use: the replaceable error display, with a modal box as fallback, and the decimal
 * separator cached from the system locale.
 */
#include "ui/kit/Services.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>

namespace {

ErrorDisplay &CurrentErrorDisplay()
{
    static ErrorDisplay display;
    return display;
}

std::string &Separator()
{
    static std::string separator = ".";
    return separator;
}

QWidget *DialogParent(QWidget *preferred)
{
    // A hidden parent is passed over for the active window, which can be null, leaving the box
    // without a parent.
    if (preferred && preferred->isVisible())
        return preferred;
    return QApplication::activeWindow();
}

} // namespace

QString VisibleText(const std::string &text)
{
    QString visible = QString::fromStdString(text);
    visible.replace(QChar(0), QChar(0x2400)); // SYMBOL FOR NULL
    return visible;
}

QString ErrorText(const QString &message)
{
    return QString::fromStdString(ErrorDisplayText(message.toStdString()));
}

void SetErrorDisplay(ErrorDisplay display)
{
    CurrentErrorDisplay() = std::move(display);
}

void ShowError(QWidget *parent, const QString &message)
{
    // An installed display replaces the box entirely.
    if (CurrentErrorDisplay()) {
        CurrentErrorDisplay()(parent, message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Calderix"), ErrorText(message),
                    QMessageBox::Ok, DialogParent(parent));
    box.exec();
}

void ShowMessageBox(const std::string &text, const std::string &caption)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption),
                    QString::fromStdString(text), QMessageBox::Ok, DialogParent(nullptr));
    box.exec();
}

const std::string &DecimalSeparator()
{
    return Separator();
}

void RefreshDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    // Only the first character of the locale's separator is kept, for example "," for a comma
    // locale; an empty one gives ".".
    Separator() = point.isEmpty() ? std::string(".") : QString(point.front()).toStdString();
}
