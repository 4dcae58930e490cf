#pragma once

// The eight windows, created once at start-up (StartUp.h) and alive until the program ends.
// The program creates the launcher first and the other seven just after its first paint.

class TMainForm;
class TStTabForm;
class TPipeForm;
class TNozConForm;
class TRefForm;
class TAboutForm;
class TNozDivForm;
class TPropForm;

extern TMainForm *MainForm;
extern TStTabForm *StTabForm;
extern TPipeForm *PipeForm;
extern TNozConForm *NozConForm;
extern TRefForm *RefForm;
extern TAboutForm *AboutForm;
extern TNozDivForm *NozDivForm;
extern TPropForm *PropForm;

// The launcher calls this before it opens a window: a click, a key or a queued call may come
// before the other seven exist, and this creates them then. Start-up sets what creates them;
// until it does, and once they are made, this does nothing.
void NeedForms();
void SetFormsMaker(void (*make)());
