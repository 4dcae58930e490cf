#pragma once

#include "NozzleForm.h"

// Steam flow through a convergent nozzle: the throat state, choked or not.
class TNozConForm : public TNozzleForm
{
    Q_OBJECT

public:
    TNozConForm();

    void CalcBtnClick() override;

protected:
    QString toolName() const override;
};
