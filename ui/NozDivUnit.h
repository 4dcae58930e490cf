#pragma once

#include "NozConUnit.h"

struct TExitState;

// Steam flow through a convergent-divergent nozzle: the choked throat, then the exit.
class TNozDivForm : public TNozConForm
{
    Q_OBJECT

public:
    TNozDivForm();

    void RadioGroup1Click() override;
    void CalcBtnClick() override;

private:
    void relayout();
    void writeThroat(double pt, double vt, double gt, double velocity, double flow, double energy);
    void writeExit(const TExitState &exit);
    QLineEdit *NozEffy;
};
