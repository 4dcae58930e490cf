/*
 * Declares the steam table window. Its click and change handlers and its two choice fields are
 * public; its controls and helpers are private.
 */
#pragma once

#include "calc/ToolResult.h"
#include "steam/StmData.h"
#include "ui/kit/ResultRows.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class RadioGroup;
class ResultActions;

// Saturated-steam properties by temperature or by pressure, in either unit system.
class TStTabForm : public QWidget
{
    Q_OBJECT

public:
    TStTabForm();

    void RadioGroup1Click();
    void RadioGroup2Click();
    void RadioGroup2Enter();
    void ValueChange();
    void btGetPropClick();
    void btCloseClick();

    // 0 means Imperial and nonzero means SI, as read by system(); set by RadioGroup1Click.
    int IsSI = 0;
    // Holds either key; set by RadioGroup2Click, and Temperature until the first choice.
    TableKey ByPressure = TableKey::Temperature;

private:
    void createInputs();
    void createResultRows();
    void setPrompt(const QString &prompt, const QString &units);
    void resetInputs();
    void keepForCopy(const ToolResult &result);
    UnitSystem system() const;
    QString unitText(Quantity quantity) const;

    QPushButton *btGetProp;
    QLineEdit *Value;
    ResultRows m_results;
    QLabel *lblEnter;
    QLabel *lblUnits;
    RadioGroup *RadioGroup1;
    RadioGroup *RadioGroup2;
    QPushButton *btClose;
    ResultActions *m_actions;
};
