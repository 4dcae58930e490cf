#pragma once

#include "calc/NozzleFields.h"
#include "calc/SteamModel.h"
#include "calc/ToolResult.h"
#include "ui/kit/Controls.h"
#include "ui/kit/ResultRows.h"

#include <QWidget>

#include <span>
#include <string>
#include <vector>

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

// What both nozzle windows share: controls made from rows and found by name, the unit and model
// groups, the buttons, writing and copying a result, and the chart. Every list the window works
// from (unit labels, results, inputs, what a unit change clears) comes from the rows.
class TNozzleForm : public QWidget
{
    Q_OBJECT

public:
    void RadioGroup1Click();
    virtual void CalcBtnClick() = 0;
    void CloseBtnClick();
    void ModelGroupClick();    // clears the results, as a unit change does; the inputs stay
    void ShowChart();          // opens the chart of the last completed calculation
    TChartForm *Chart() const; // null until first opened
    QLabel *ResultLabel(const char *id) const; // the value that shows the result of that id

    int IsSI = 0;

protected:
    TNozzleForm();

    // The groups, the picture, a control for each row, the buttons and the window's actions.
    void CreateControls(std::span<const Controls::Control> rows);
    // Controls this window adds to those it inherits. A name already made, a unit without its
    // quantity, a value without its result or an input the nozzles do not read throws
    // std::logic_error: a window with a wrong row is never shown.
    void AddRows(std::span<const Controls::Control> rows);
    // Places controls made before; an unknown name throws std::logic_error.
    void MoveRows(std::span<const Controls::Move> moves);
    // The control of that name; an unknown name throws std::logic_error.
    QWidget *control(const char *name) const;
    QLabel *label(const char *name) const;
    QLineEdit *edit(const char *name) const;

    // Throws std::logic_error unless the values show exactly the results of the table.
    void ExpectResults(ResultTable results) const;

    UnitSystem system() const;
    SteamModel model() const;
    NozzleFields fields() const;
    // Writes what a calculation gives: the corrected input, the choke state, every result, and
    // the error that ended it.
    void ShowResult(const ToolResult &result);
    virtual QString toolName() const = 0;

    RadioGroup *RadioGroup1 = nullptr;
    RadioGroup *ModelGroup = nullptr;
    QPushButton *CalcBtn = nullptr;
    QPushButton *CloseBtn = nullptr;
    Pictures::View *Image1 = nullptr;
    QLabel *Choke = nullptr;

private:
    struct Made
    {
        const Controls::Control *row; // null for a control made in code
        QWidget *widget;
    };
    void keep(QWidget *widget, const Controls::Control *row = nullptr);
    const Made &made(const char *name) const;
    std::vector<const Made *> ofKind(Controls::Kind kind) const;
    [[noreturn]] void fail(const std::string &why) const;
    // The inputs and results of a completed calculation, for Copy Results and Save Results.
    void keepForCopy(const ToolResult &result);
    // Results and chart go when a unit change clears the window or a calculation stops: Copy,
    // Save and Show Chart wait for the next result, and an open chart window closes.
    void forgetResults();
    // The last chart, completed at its first showing, to the chart window.
    void showLastChart();
    // Tooltips on the inputs: the quantity, its unit in the chosen system and what is accepted.
    void describeInputs();
    const NozzleInput &inputOf(const Controls::Control &row) const;

    ResultActions *m_actions = nullptr;
    QAction *m_chartAction = nullptr;
    TChartForm *m_chart = nullptr;
    std::optional<ChartData> m_lastChart;
    std::optional<NozzleChartRequest> m_chartRequest; // until the chart is first shown
    std::vector<Made> m_made;                         // in the order made
    ResultRows m_results;
};
