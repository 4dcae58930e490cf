#pragma once

#include <stdexcept>
#include <string>

// Errors that end the running event handler; the windows' error display shows what().
// The error as the error display shows it: a full stop is added when the last character sorts
// above ".".
inline std::string ErrorDisplayText(const std::string &message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

// message() is the whole text, also when typed text put a NUL into it (what() stops there).
class CalcError : public std::runtime_error
{
public:
    explicit CalcError(const std::string &message)
        : std::runtime_error(message)
        , m_message(message)
    {}
    const std::string &message() const { return m_message; }

private:
    std::string m_message;
};

// Ends a calculation after a message the user has already seen: nothing more is shown.
class StoppedByMessage : public std::exception
{
public:
    const char *what() const noexcept override { return "stopped by a message"; }
};

class InvalidNumberError : public CalcError
{
public:
    explicit InvalidNumberError(const std::string &text)
        : CalcError("'" + text + "' is not a valid floating point value")
    {}
};

class FloatingPointError : public CalcError
{
public:
    static FloatingPointError InvalidOperation()
    {
        return FloatingPointError("Invalid floating point operation");
    }
    static FloatingPointError DivisionByZero()
    {
        return FloatingPointError("Floating point division by zero");
    }
    static FloatingPointError Overflow() { return FloatingPointError("Floating point overflow"); }

private:
    using CalcError::CalcError;
};
