#pragma once

// The two ways the program speaks to the user: the error display, for errors that end an event
// handler, and the message box, for the program's own messages. Tests replace both.

#include "arith/CalcErrors.h"

#include <QString>

#include <exception>
#include <functional>
#include <string>

class QWidget;

// The error text as shown: a full stop is added when the last character sorts above ".".
QString ErrorText(const QString &message);

using ErrorDisplay = std::function<void(QWidget *parent, const QString &message)>;
void SetErrorDisplay(ErrorDisplay display); // nullptr restores the modal box
void ShowError(QWidget *parent, const QString &message);

// The modal box with one OK button and no icon; installed as the core's message service.
void ShowMessageBox(const std::string &text, const std::string &caption);

// Text for the screen, with any NUL in it shown as a visible sign.
QString VisibleText(const std::string &text);

// Runs an event handler's body; whatever it raises ends it and goes to the error display.
template<typename Body>
void Guarded(QWidget *parent, Body &&body) noexcept
{
    try {
        body();
    } catch (const StoppedByMessage &) {
        // the user has seen why
    } catch (const CalcError &e) {
        ShowError(parent, VisibleText(e.message()));
    } catch (const std::exception &e) {
        ShowError(parent, QString::fromStdString(e.what()));
    } catch (...) {
        ShowError(parent, QStringLiteral("Unknown error"));
    }
}

// The locale's decimal separator as UTF-8, "." when the locale gives none; refreshed at start-up
// and whenever the system announces changed settings.
const std::string &DecimalSeparator();
void RefreshDecimalSeparator();
