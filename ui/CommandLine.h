#pragma once

#include <optional>

// --help and --version: printed before any window or display is needed. Returns the exit status
// when one of them was given; other arguments are left to Qt.
std::optional<int> AnswerInformationOptions(int argc, char *argv[]);
