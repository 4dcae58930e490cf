/*
 * Shows each message through one process-wide service, or on standard error when none is
 * installed, and copies it into the innermost live MessageLog. Logs form a stack: each constructor
 * makes itself current and its destructor puts the outer one back, so logs must end in the reverse
 * order of their start.
 */
#include "messages/MessageService.h"

#include <cstdio>
#include <utility>

namespace {
MessageBoxService &Service()
{
    static MessageBoxService service;
    return service;
}

MessageLog *CurrentLog = nullptr;

void Show(const std::string &text, const std::string &caption, bool note)
{
    // The log records the message before the service runs, so a record exists even if the service
    // throws.
    if (CurrentLog)
        CurrentLog->messages.push_back({text, caption, note});
    if (Service())
        Service()(text, caption);
    else
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}
} // namespace

void SetMessageService(MessageBoxService service)
{
    Service() = std::move(service);
}

MessageBoxService CurrentMessageService()
{
    return Service();
}

void ShowMessage(const std::string &text, const std::string &caption)
{
    Show(text, caption, false);
}

void ShowNote(const std::string &text, const std::string &caption)
{
    Show(text, caption, true);
}

MessageLog::MessageLog()
    : m_outer(CurrentLog)
{
    CurrentLog = this;
}

MessageLog::~MessageLog()
{
    CurrentLog = m_outer;
}
