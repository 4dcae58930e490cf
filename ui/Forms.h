#pragma once

// The eight windows, created once at start-up (StartUp.h) and alive until the program ends.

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
