#pragma once

#include <functional>
#include <string>
#include <vector>

// The modal message box (text, caption, one OK button) that the store and the lookup use. The
// program installs its window system's box at start-up; tests install a recorder. With nothing
// installed the caption and text go to standard error.
using MessageBoxService = std::function<void(const std::string &text, const std::string &caption)>;

void SetMessageService(MessageBoxService service);
// The service installed now, so that who replaces it for a while can put it back.
MessageBoxService CurrentMessageService();
void ShowMessage(const std::string &text, const std::string &caption);

// A message after which the calculation goes on with a corrected input (superheated steam made
// dry): shown as any other, but a log marks it as a note, which stops nothing.
void ShowNote(const std::string &text, const std::string &caption);

struct ShownMessage
{
    std::string text;
    std::string caption;
    bool note = false;
    bool operator==(const ShownMessage &) const = default;
};

// Collects the messages shown while it lives (the innermost of nested logs gets them), so that a
// calculation can tell what it showed: a lookup out of range shows its message and goes on with
// zeros, which no caller could tell from results otherwise.
class MessageLog
{
public:
    MessageLog();
    ~MessageLog();
    MessageLog(const MessageLog &) = delete;
    MessageLog &operator=(const MessageLog &) = delete;

    std::vector<ShownMessage> messages;

private:
    MessageLog *m_outer;
};
