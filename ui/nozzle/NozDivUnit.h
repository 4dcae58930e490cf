#pragma once

#include "NozConUnit.h"

// Steam flow through a convergent-divergent nozzle: the choked throat, then the exit.
class TNozDivForm : public TNozConForm
{
    Q_OBJECT

public:
    TNozDivForm();

    void RadioGroup1Click() override;
    void CalcBtnClick() override;
    QString toolName() const override;

private:
    void relayout();
    QLineEdit *NozEffy;
};
