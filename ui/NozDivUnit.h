#pragma once
#include "NozConUnit.h"
class TNozDivForm : public TNozConForm
{
    Q_OBJECT
public:
    TNozDivForm();
};
