#pragma once

#include "NozConUnit.h"

// Steam flow through a convergent-divergent nozzle: the choked throat, then the exit.
class TNozDivForm : public TNozConForm
{
    Q_OBJECT

public:
    TNozDivForm();

    void CalcBtnClick() override;

protected:
    QString toolName() const override;

private:
    void relayout();
};
