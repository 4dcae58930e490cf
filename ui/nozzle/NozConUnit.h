#pragma once

#include "calc/SteamModel.h"
#include "calc/ToolResult.h"

#include <QHash>
#include <QWidget>

#include <initializer_list>

class QLabel;
class QLineEdit;
class QPushButton;
class QAction;
class RadioGroup;
class TChartForm;
class ResultActions;
namespace Pictures {
class View;
}

// Steam flow through a convergent nozzle: the throat state, choked or not.
class TNozConForm : public QWidget
{
    Q_OBJECT

public:
    TNozConForm();

    // A unit label and the quantity whose unit it shows.
    struct UnitLabel
    {
        const char *label;
        Quantity quantity;
    };
    // A result of the calculation and the label that shows it.
    struct ResultLabel
    {
        const char *id;
        const char *name;
    };

    // Replaced in the convergent-divergent window.
    virtual void RadioGroup1Click();
    virtual void CalcBtnClick();

    void CloseBtnClick();
    void ModelGroupClick();    // clears the results, as a unit change does; the inputs stay
    void ShowChart();          // opens the chart of the last completed calculation
    TChartForm *Chart() const; // null until first opened

    int IsSI = 0;

protected:
    // The controls by name, captured as they are made.
    void Keep(QWidget *control);
    QWidget *control(const char *name) const;
    QLabel *label(const char *name) const;
    QLineEdit *edit(const char *name) const;

    void ChooseUnits(std::initializer_list<const char *> toClear,
                     std::initializer_list<std::initializer_list<UnitLabel>> units);
    UnitSystem system() const;
    SteamModel model() const;
    NozzleFields fields() const;
    // Writes what a calculation gives: the corrected input, the choke state, every result, and
    // the error that ended it.
    void ShowResult(const ToolResult &result);
    // The inputs and results of a completed calculation, for Copy Results and Save Results.
    void KeepForCopy(const ToolResult &result);
    virtual QString toolName() const;
    ResultActions *m_actions = nullptr;
    // Results and chart go when a unit change clears the window or a calculation stops: Copy,
    // Save and Show Chart wait for the next result, and an open chart window closes.
    void ForgetResults();
    // Tooltips on the inputs: the quantity, its unit in the chosen system and what is accepted.
    void DescribeInputs();

    RadioGroup *RadioGroup1;
    RadioGroup *ModelGroup;
    QPushButton *CalcBtn;
    QPushButton *CloseBtn;
    QLineEdit *UpPress, *UpDf, *UpSup, *ThDia, *DPres;
    Pictures::View *Image1;
    QLabel *Choke;
    QHash<QString, QLabel *> m_results; // by result id

    static const std::initializer_list<UnitLabel> ThroatUnits;
    static const std::initializer_list<ResultLabel> ThroatResults;

private:
    void createControls();
    QAction *m_chartAction = nullptr;
    TChartForm *m_chart = nullptr;
    std::optional<ChartData> m_lastChart;
    QHash<QString, QWidget *> m_controls;
};
