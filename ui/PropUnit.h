#pragma once

#include "calc/ToolResult.h"
#include "ui/kit/ResultRows.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class RadioGroup;
class ResultActions;

// The state of water or steam from two known values, by IAPWS-IF97, in either unit system.
class TPropForm : public QWidget
{
    Q_OBJECT

public:
    TPropForm();

    void RadioGroup1Click(); // the unit system
    void RadioGroup2Click(); // the pair of known values
    void CalcBtnClick();
    void CloseBtnClick();

    int IsSI = 0;

private:
    void createControls();
    void describeInputs();
    void clearResults();
    void showResult(const ToolResult &result);
    void keepForCopy(const ToolResult &result);
    UnitSystem system() const;

    RadioGroup *RadioGroup1;
    RadioGroup *RadioGroup2;
    QLineEdit *Value1, *Value2;
    QPushButton *CalcBtn;
    QPushButton *CloseBtn;
    std::array<QLabel *, 2> m_captions; // what each known value is, following the pair
    std::array<QLabel *, 2> m_units;
    ResultRows m_results;
    ResultActions *m_actions;
};
