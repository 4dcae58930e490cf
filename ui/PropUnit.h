#pragma once

#include "calc/ToolResult.h"

#include <QHash>
#include <QWidget>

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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void describeInputs();
    void clearResults();
    void showResult(const ToolResult &result);
    void keepForCopy(const ToolResult &result);
    UnitSystem system() const;
    QLabel *label(const char *name) const;

    RadioGroup *RadioGroup1;
    RadioGroup *RadioGroup2;
    QLineEdit *Value1, *Value2;
    QPushButton *CalcBtn;
    QPushButton *CloseBtn;
    QHash<QString, QWidget *> m_controls;  // by name
    QHash<QString, QLabel *> m_values;     // by result id
    QHash<QString, QLabel *> m_unitLabels; // by result id
    ResultActions *m_actions;
};
