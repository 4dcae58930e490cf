#include "Forms.h"

TMainForm *MainForm = nullptr;
TStTabForm *StTabForm = nullptr;
TPipeForm *PipeForm = nullptr;
TNozConForm *NozConForm = nullptr;
TRefForm *RefForm = nullptr;
TAboutForm *AboutForm = nullptr;
TNozDivForm *NozDivForm = nullptr;
TPropForm *PropForm = nullptr;
