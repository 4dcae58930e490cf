#pragma once

#include <functional>
#include <string>

// The modal message box (text, caption, one OK button) that the store and the lookup use. The
// program installs its window system's box at start-up; tests install a recorder. With nothing
// installed the caption and text go to standard error.
using MessageBoxService = std::function<void(const std::string &text, const std::string &caption)>;

void SetMessageService(MessageBoxService service);
void ShowMessage(const std::string &text, const std::string &caption);
