/*
 * Shared base of the nozzle windows, built around m_made, the list of every control the window
 * created. Controls built from rows carry their row; the groups, the picture and the buttons carry
 * none. Lookups by name, the consistency checks on rows, the tab order, reading the inputs and
 * clearing them all walk that list. Choosing units clears the inputs and values, writes the unit
 * labels and enables input. The derived windows' calculations come back through ShowResult, which
 * fills the values and keeps the copy text and the last chart. The chart window is made on the
 * first Show Chart and follows later calculations while it is visible.
 */
#include "NozzleForm.h"

#include "ChartUnit.h"
#include "calc/CopyText.h"
#include "calc/NozzleChart.h"
#include "ui/kit/Design.h"
#include "ui/kit/InputTip.h"
#include "ui/kit/Pictures.h"
#include "ui/kit/RadioGroup.h"
#include "ui/kit/ResultActions.h"
#include "ui/kit/Services.h"
#include "ui/kit/UnitsGroup.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <stdexcept>

using namespace Design;
using Controls::Kind;

// CustomizeWindowHint without a maximize hint: the title bar asks for only minimize and close.
TNozzleForm::TNozzleForm()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                           | Qt::WindowCloseButtonHint)
{}

// The groups, the picture and the buttons sit where the convergent window has them; the
// convergent-divergent window moves them by name like any other control.
void TNozzleForm::CreateControls(std::span<const Controls::Control> rows)
{
    Controls::CreateLegend(this);

    RadioGroup1 = CreateUnitsGroup(this, QStringLiteral("Select  Units"), Rect(8, 72, 113, 89));
    // Each click runs guarded, so a failure reaches the error display rather than the event loop.
    RadioGroup1->OnChosen([this](int) { Guarded(this, [this] { RadioGroup1Click(); }); });

    // Below the units, where the window has room: no other control moves for it.
    ModelGroup = new RadioGroup(this, "ModelGroup", QStringLiteral("Steam model"),
                                {QString::fromUtf8(ModelName(SteamModel::Table)),
                                 QString::fromUtf8(ModelName(SteamModel::If97))});
    // As wide as the picture leaves room for, the items regular: "IAPWS-IF97" shows whole.
    ModelGroup->setGeometry(Rect(8, 176, 126, 89));
    ModelGroup->setFont(Font(13, true));
    for (int i = 0; i < 2; ++i)
        ModelGroup->Item(i)->setFont(Font(13));
    ModelGroup->setToolTip(QStringLiteral("The steam the nozzle is calculated with: the table's "
                                          "saturated rows, or IAPWS-IF97 throughout"));
    ModelGroup->setAccessibleDescription(ModelGroup->toolTip());
    ModelGroup->Item(0)->setChecked(true);
    ModelGroup->OnChosen([this](int) { Guarded(this, [this] { ModelGroupClick(); }); });

    Image1 = new Pictures::View(this, "Image1",
                                QStringLiteral("Nozzle section with the throat diameter d"));
    Image1->setGeometry(Rect(136, 64, 200, 200));
    // Kept without a row: they can be found and moved by name, but ofKind never returns them.
    keep(Image1);
    keep(RadioGroup1);
    keep(ModelGroup);
    AddRows(rows);
    // Every row table must hold a label named Choke, or label throws.
    Choke = label("Choke");

    // The buttons keep the window's regular font, unlike the bold controls around them.
    CalcBtn = PushButton(this, "CalcBtn", QStringLiteral("CALCULATE"), Rect(264, 432, 113, 25),
                         Font(13));
    // Disabled until a unit system is chosen.
    CalcBtn->setEnabled(false);
    connect(CalcBtn, &QPushButton::clicked, this, [this] { CalcBtnClick(); });
    // Just below the mass-flow value, whose label is as tall as the taller line of its font and
    // of DejaVu Sans (so DejaVu is installed with the program: a fallback's taller line would run
    // the value into Close).
    CloseBtn
        = PushButton(this, "CloseBtn", QStringLiteral("Close"), Rect(616, 424, 75, 25), Font(13));
    connect(CloseBtn, &QPushButton::clicked, this, &TNozzleForm::CloseBtnClick);
    keep(CalcBtn);
    keep(CloseBtn);

    // Tab order: both unit items, both model items, the inputs in row order, then CALCULATE and
    // Close.
    std::vector<QWidget *> order{RadioGroup1->Item(0), RadioGroup1->Item(1), ModelGroup->Item(0),
                                 ModelGroup->Item(1)};
    for (const Made *input : ofKind(Kind::Edit))
        order.push_back(input->widget);
    order.push_back(CalcBtn);
    order.push_back(CloseBtn);
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    m_actions = new ResultActions(this);
    m_chartAction = new QAction(QStringLiteral("Show C&hart"), this);
    // With WindowShortcut, Ctrl+G works anywhere in this window; the action stays disabled until a
    // calculation keeps a chart.
    m_chartAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    m_chartAction->setShortcutContext(Qt::WindowShortcut);
    m_chartAction->setToolTip(
        QStringLiteral("The expansion and the throat search of the last calculation (Ctrl+G)"));
    m_chartAction->setEnabled(false);
    addAction(m_chartAction);
    connect(m_chartAction, &QAction::triggered, this,
            [this] { Guarded(this, [this] { ShowChart(); }); });
}

void TNozzleForm::AddRows(std::span<const Controls::Control> rows)
{
    const std::vector<const Made *> before = ofKind(Kind::Edit);
    // The last input already made, so a later-added field follows it in the tab order.
    QWidget *previous = before.empty() ? nullptr : before.back()->widget;
    for (const Controls::Control &row : rows) {
        const QString name = QString::fromLatin1(row.name);
        // Names must be unique across all kept controls, the groups and buttons included.
        for (const Made &m : m_made)
            if (m.widget->objectName() == name)
                fail(std::string("a second control named ") + row.name);
        if (row.kind == Kind::Unit && !row.quantity)
            fail(std::string("no quantity for the unit label ") + row.name);
        if (row.kind == Kind::Value && !row.result)
            fail(std::string("no result for the value ") + row.name);
        if (row.kind == Kind::Edit)
            inputOf(row);
        QWidget *widget = Controls::CreateControl(this, row);
        keep(widget, &row);
        if (row.kind == Kind::Value) { // selected with the mouse, not reached with the keyboard
            auto *value = qobject_cast<QLabel *>(widget);
            value->setTextInteractionFlags(Qt::TextSelectableByMouse);
            try {
                // Registers the label under its result, where ShowResult and ResultLabel find it;
                // a std::logic_error raised there is rethrown with the window's name.
                m_results.Add(row.result, value);
            } catch (const std::logic_error &e) {
                fail(e.what());
            }
        }
        if (row.kind != Kind::Edit)
            continue;
        auto *field = qobject_cast<QLineEdit *>(widget);
        // Enabled only for rows flagged as usable before a unit system is chosen; RadioGroup1Click
        // enables the rest.
        field->setEnabled(row.enabledBeforeUnits);
        if (m_actions) // made after the window's actions: Ctrl+C is theirs too
            field->installEventFilter(m_actions);
        Controls::AdvanceOnEnter(field);
        // Set only once CALCULATE exists; the order for the first build is chained at the end of
        // CreateControls.
        if (CalcBtn) { // an input added to a built window goes last before CALCULATE
            if (previous)
                setTabOrder(previous, field);
            setTabOrder(field, CalcBtn);
        }
        previous = field;
    }
    // Refreshes every input's tooltip, so added inputs get theirs for the current unit choice.
    describeInputs();
}

void TNozzleForm::MoveRows(std::span<const Controls::Move> moves)
{
    for (const Controls::Move &m : moves)
        Controls::Place(control(m.name), m);
}

void TNozzleForm::keep(QWidget *widget, const Controls::Control *row)
{
    m_made.push_back({row, widget});
}

void TNozzleForm::fail(const std::string &why) const
{
    throw std::logic_error(objectName().toStdString() + ": " + why);
}

const TNozzleForm::Made &TNozzleForm::made(const char *name) const
{
    const QString wanted = QString::fromLatin1(name);
    for (const Made &m : m_made)
        if (m.widget->objectName() == wanted)
            return m;
    // fail always throws, so the end is never reached.
    fail(std::string("no control named ") + name);
}

std::vector<const TNozzleForm::Made *> TNozzleForm::ofKind(Kind kind) const
{
    std::vector<const Made *> found;
    for (const Made &m : m_made)
        if (m.row && m.row->kind == kind)
            found.push_back(&m);
    return found;
}

QWidget *TNozzleForm::control(const char *name) const
{
    return made(name).widget;
}

QLabel *TNozzleForm::label(const char *name) const
{
    if (auto *found = qobject_cast<QLabel *>(control(name)))
        return found;
    fail(std::string(name) + " is no label");
}

QLineEdit *TNozzleForm::edit(const char *name) const
{
    if (auto *found = qobject_cast<QLineEdit *>(control(name)))
        return found;
    fail(std::string(name) + " is no input");
}

const NozzleInput &TNozzleForm::inputOf(const Controls::Control &row) const
{
    for (const NozzleInput &input : NozzleInputs)
        if (row.input && std::string_view(input.option) == row.input)
            return input;
    fail(std::string("no nozzle input for ") + row.name);
}

void TNozzleForm::ExpectResults(ResultTable results) const
{
    try {
        m_results.Expect(results);
    } catch (const std::logic_error &e) {
        fail(e.what());
    }
}

void TNozzleForm::RadioGroup1Click()
{
    // Switching systems keeps nothing from the previous one: the copy text, chart, inputs and
    // values all go.
    forgetResults();
    CalcBtn->setEnabled(false);
    for (const Made &m : m_made) {
        if (!m.row)
            continue;
        if (m.row->kind == Kind::Edit)
            qobject_cast<QLineEdit *>(m.widget)->clear();
        else if (m.row->kind == Kind::Value)
            qobject_cast<QLabel *>(m.widget)->clear();
    }
    // Index 0 is Imperial (UnitsGroup pins the order), so IsSI becomes 0 for it and 1 otherwise,
    // including when nothing is chosen.
    IsSI = RadioGroup1->ItemIndex() == 0 ? 0 : 1;
    for (const Made *unit : ofKind(Kind::Unit))
        qobject_cast<QLabel *>(unit->widget)
            ->setText(QString::fromStdString(
                UnitText(*unit->row->quantity, system(), UnitForm::Bracketed)));
    // CALCULATE and every input are enabled only once the units are shown.
    CalcBtn->setEnabled(true);
    for (const Made *input : ofKind(Kind::Edit))
        input->widget->setEnabled(true);
    describeInputs();
}

UnitSystem TNozzleForm::system() const
{
    return IsSI ? UnitSystem::SI : UnitSystem::Imperial;
}

SteamModel TNozzleForm::model() const
{
    // Only item 1 selects IF97; item 0 or no choice gives the table.
    return ModelGroup->ItemIndex() == 1 ? SteamModel::If97 : SteamModel::Table;
}

NozzleFields TNozzleForm::fields() const
{
    NozzleFields typed;
    // Each input's text goes, as typed, into the NozzleFields member its NozzleInput points to.
    for (const Made *input : ofKind(Kind::Edit))
        typed.*inputOf(*input->row).field
            = qobject_cast<QLineEdit *>(input->widget)->text().toStdString();
    return typed;
}

void TNozzleForm::ShowResult(const ToolResult &result)
{
    // A dryness returned by the calculation replaces what UpDf shows.
    if (result.dryness)
        edit("UpDf")->setText(QString::fromStdString(*result.dryness));
    if (result.choked)
        Choke->setText(QString::fromUtf8(FlowText(*result.choked)));
    m_results.Show(result);
    if (result.outcome != Outcome::Done)
        forgetResults(); // what is on show is no longer the last result
    else
        keepForCopy(result);
    // Only a Done result with a chart replaces the kept chart; its request is kept to complete the
    // chart when it is first drawn.
    if (result.outcome == Outcome::Done && result.chart) {
        m_lastChart = *result.chart;
        m_chartRequest = result.chartRequest;
        m_chartAction->setEnabled(true);
        if (m_chart && m_chart->isVisible()) // the open chart follows each calculation
            showLastChart();
    }
    // The error box comes after the values are updated, so they are already in place behind it.
    if (result.outcome == Outcome::Error)
        ShowError(this, VisibleText(result.error));
}

void TNozzleForm::keepForCopy(const ToolResult &result)
{
    std::vector<CopyInput> inputs;
    for (const Made *input : ofKind(Kind::Edit)) {
        const NozzleInput &in = inputOf(*input->row);
        inputs.push_back({in.caption,
                          qobject_cast<QLineEdit *>(input->widget)->text().toStdString(),
                          in.quantity});
    }
    // The copy carries the tool name, unit system, model name, each input's caption, text and
    // quantity, and the result with its table path.
    m_actions->SetResults(
        CopyOf(toolName().toStdString(), system(), ModelName(model()), inputs, result),
        result.tablePath);
}

void TNozzleForm::forgetResults()
{
    // The values on show are not cleared here; ModelGroupClick clears them afterwards, and a unit
    // switch clears them itself.
    m_actions->Clear();
    m_lastChart.reset();
    m_chartAction->setEnabled(false);
    if (m_chart)
        m_chart->hide();
}

void TNozzleForm::ShowChart()
{
    if (!m_lastChart)
        return;
    // Made once, with this window as parent.
    if (!m_chart)
        m_chart = new TChartForm(toolName(), this);
    showLastChart();
    m_chart->show();
    m_chart->raise();
    m_chart->activateWindow();
}

void TNozzleForm::showLastChart()
{
    // exchange empties the request, so CompleteChart runs at most once per calculation and later
    // shows reuse the completed data.
    if (m_chartRequest) // asked for once: what the chart needs beyond the calculation
        m_lastChart
            = CompleteChart(std::move(*m_lastChart), *std::exchange(m_chartRequest, std::nullopt));
    m_chart->ShowData(*m_lastChart);
}

TChartForm *TNozzleForm::Chart() const
{
    return m_chart;
}

QLabel *TNozzleForm::ResultLabel(const char *id) const
{
    return m_results.Value(id);
}

void TNozzleForm::describeInputs()
{
    // Before any unit choice this is an empty optional, passed on to InputTip as such.
    const std::optional<UnitSystem> chosen = ChosenSystem(RadioGroup1);
    for (const Made *input : ofKind(Kind::Edit)) {
        const NozzleInput &in = inputOf(*input->row);
        input->widget->setToolTip(InputTip(in.caption, in.hint, chosen));
    }
}

void TNozzleForm::ModelGroupClick()
{
    // A model change voids the results and values but keeps the inputs, unlike a unit switch.
    forgetResults();
    m_results.ClearValues();
}

void TNozzleForm::CloseBtnClick()
{
    close();
}
