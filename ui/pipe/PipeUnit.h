#pragma once

#include "calc/PipeFields.h"
#include "calc/ToolResult.h"
#include "ui/kit/ResultRows.h"

#include <QWidget>

#include <array>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class RadioGroup;
class ResultActions;
class TPipeChartForm;

// Isothermal flow of steam through a pipe, by IAPWS-IF97: the mass flow for a downstream
// pressure, or the outlet pressure for a mass flow, with the pipe's choke.
class TPipeForm : public QWidget
{
    Q_OBJECT

public:
    TPipeForm();

    void RadioGroup1Click(); // the unit system
    void RadioGroup2Click(); // what is asked
    void CalcBtnClick();
    void CloseBtnClick();
    void ShowChart();              // opens the chart of the last completed calculation
    TPipeChartForm *Chart() const; // null until first opened

    int IsSI = 0;

private:
    // One field per input of PipeInputs but the two ways to ask, which share the last.
    static constexpr std::size_t Fields = std::size(PipeInputs) - 1;

    void createControls();
    void createInputRows();
    void createResultRows();
    void setTabOrder();
    void describeInputs();
    void clearValues();
    void clearResults();
    void createChartAction();
    void showResult(const ToolResult &result);
    void keepForCopy(const ToolResult &result);
    UnitSystem system() const;
    PipeAsk ask() const;
    const PipeInput &inputOf(std::size_t field) const;
    PipeFields fields() const;
    QLineEdit *fieldOf(std::string PipeFields::*field) const;

    RadioGroup *RadioGroup1;
    RadioGroup *RadioGroup2;
    QLabel *Choke;
    QPushButton *CalcBtn;
    QPushButton *ChartBtn;
    QPushButton *CloseBtn;
    std::array<QLabel *, Fields> m_captions;
    std::array<QLabel *, Fields> m_units;
    std::array<QLineEdit *, Fields> m_fields;
    ResultRows m_results;
    ResultActions *m_actions;
    QAction *m_chartAction;
    TPipeChartForm *m_chart = nullptr;
    std::optional<PipeChartData> m_lastChart;
};
