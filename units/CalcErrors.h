/*
 * Exception types for calculation failures, all caught as CalcError: one for text that is not a
 * number, and one for floating-point faults, which is built through three named factories with
 * fixed messages.
 */
#pragma once

#include <stdexcept>
#include <string>

// Errors that end the running event handler; the windows' error display shows what().
class CalcError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class InvalidNumberError : public CalcError
{
public:
    // The message quotes the rejected text as given: "abc" gives 'abc' is not a valid floating
    // point value.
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
