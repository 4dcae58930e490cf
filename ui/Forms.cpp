#include "Forms.h"

#include "AboutUnit.h"
#include "MainUnit.h"
#include "NozConUnit.h"
#include "NozDivUnit.h"
#include "PipeUnit.h"
#include "RefUnit.h"
#include "StTabUnit.h"

TMainForm *MainForm = nullptr;
TStTabForm *StTabForm = nullptr;
TPipeForm *PipeForm = nullptr;
TNozConForm *NozConForm = nullptr;
TRefForm *RefForm = nullptr;
TAboutForm *AboutForm = nullptr;
TNozDivForm *NozDivForm = nullptr;

void CreateForms()
{
    MainForm = new TMainForm;
    StTabForm = new TStTabForm;
    PipeForm = new TPipeForm;
    NozConForm = new TNozConForm;
    RefForm = new TRefForm;
    AboutForm = new TAboutForm;
    NozDivForm = new TNozDivForm;
}

void DestroyForms()
{
    delete NozDivForm;
    delete AboutForm;
    delete RefForm;
    delete NozConForm;
    delete PipeForm;
    delete StTabForm;
    delete MainForm;
    MainForm = nullptr;
    StTabForm = nullptr;
    PipeForm = nullptr;
    NozConForm = nullptr;
    RefForm = nullptr;
    AboutForm = nullptr;
    NozDivForm = nullptr;
}
