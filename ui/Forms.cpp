/*
 * Holds the eight window pointers, each null until start-up creates it, and a one-shot hook that
 * creates the deferred windows.
 */
#include "Forms.h"

#include <utility>

TMainForm *MainForm = nullptr;
TStTabForm *StTabForm = nullptr;
TPipeForm *PipeForm = nullptr;
TNozConForm *NozConForm = nullptr;
TRefForm *RefForm = nullptr;
TAboutForm *AboutForm = nullptr;
TNozDivForm *NozDivForm = nullptr;
TPropForm *PropForm = nullptr;

namespace {
void (*FormsMaker)() = nullptr;
}

void SetFormsMaker(void (*make)())
{
    FormsMaker = make;
}

void NeedForms()
{
    // The hook is cleared before it runs, so any later or nested call does nothing.
    if (auto make = std::exchange(FormsMaker, nullptr))
        make();
}
