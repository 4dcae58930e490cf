#include "StTabUnit.h"

#include "Design.h"
#include "RadioGroup.h"
#include "ResultActions.h"
#include "Services.h"
#include "calc/Tools.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Design;

namespace {

struct RowLabels
{
    const char *caption;
    const char *valueName;
    const char *unitName;
};

// In the order of the query's results (the TSatState fields).
const RowLabels ResultRows[] = {
    {"Specific Volume (Liq)", "lblLiqVol", "lblRes1"},
    {"Specific Volume (Vap)", "lblVapVol", "lblRes2"},
    {"Specific Enthalpy (Liq)", "lblLiqEnh", "lblRes3"},
    {"Specific Enthalpy (Vap)", "lblVapEnh", "lblRes4"},
    {"Specific Entropy (Liq)", "lblLiqEnt", "lblRes5"},
    {"Specific Entropy (Vap)", "lblVapEnt", "lblRes6"},
    {"Pressure", "lblPressure", "lblRes7"},
    {"Temperature", "lblTemp", "lblRes8"},
};

} // namespace

TStTabForm::TStTabForm()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("StTabForm"));
    setWindowTitle(QStringLiteral("Steam Tables (Saturated steam)"));
    setFixedSize(Px(544), Px(391)); // wide enough for the longest value of four digits
    setFont(Font(13));
    createInputs();
    createResultRows();
    AlignBaselines(this);
    m_actions = new ResultActions(this);
    // Values can be selected with the mouse, not reached with the keyboard: the tab order stays.
    for (QLabel *value : m_values)
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setTabOrder(btGetProp, Value);
    setTabOrder(Value, RadioGroup1->Item(0));
    setTabOrder(RadioGroup1->Item(0), RadioGroup1->Item(1));
    setTabOrder(RadioGroup1->Item(1), RadioGroup2->Item(0));
    setTabOrder(RadioGroup2->Item(0), RadioGroup2->Item(1));
    setTabOrder(RadioGroup2->Item(1), btClose);
    setEnabled(false); // the main window enables it when it shows it
}

void TStTabForm::createInputs()
{
    RadioGroup1 = new RadioGroup(this, "RadioGroup1", QStringLiteral("Units System"),
                                 {QStringLiteral("Imperial"), QStringLiteral("S.I.")});
    RadioGroup1->setGeometry(Rect(16, 24, 137, 97));
    RadioGroup1->setFont(Font(13, true));
    RadioGroup1->setToolTip(QStringLiteral("Select Units System"));
    RadioGroup1->OnChosen([this](int) { Guarded(this, [this] { RadioGroup1Click(); }); });

    RadioGroup2 = new RadioGroup(this, "RadioGroup2", QString(),
                                 {QStringLiteral("Temperature "), QStringLiteral("Pressure")});
    RadioGroup2->setGeometry(Rect(16, 144, 137, 105));
    RadioGroup2->setFont(Font(13, true));
    RadioGroup2->setToolTip(QStringLiteral("Select Temperature OR Pressure"));
    RadioGroup2->setAccessibleName(QStringLiteral("Select Temperature OR Pressure"));
    RadioGroup2->setEnabled(false);
    RadioGroup2->OnEnter([this] { Guarded(this, [this] { RadioGroup2Enter(); }); });
    // A screen reader can choose an item without moving the focus there; the entry must open
    // all the same, as it does when the focus enters first.
    RadioGroup2->OnChosen([this](int) {
        Guarded(this, [this] {
            RadioGroup2Enter();
            RadioGroup2Click();
        });
    });

    lblEnter = Label(this, "lblEnter", QString(), 32, 296, Font(13, true), Black, 160, 20);
    DescribeValue(lblEnter, QStringLiteral("Prompt"));
    lblUnits = Label(this, "lblUnits", QString(), 48, 320, Font(13, true), Black, 140, 20);
    DescribeValue(lblUnits, QStringLiteral("Value units"));

    Value = new QLineEdit(this);
    Value->setObjectName(QStringLiteral("Value"));
    Value->setGeometry(Rect(32, 344, 121, 24));
    Value->setAccessibleName(QStringLiteral("Value"));
    SetBackground(Value, palette().color(QPalette::Window));
    Value->setEnabled(false);
    Value->setToolTip(QStringLiteral("Temperature or pressure: choose the units and which first"));
    connect(Value, &QLineEdit::textChanged, this,
            [this] { Guarded(this, [this] { ValueChange(); }); });

    btGetProp
        = PushButton(this, "btGetProp", QStringLiteral("Get Properties"), Rect(200, 344, 121, 25));
    btGetProp->setEnabled(false);
    connect(btGetProp, &QPushButton::clicked, this, &TStTabForm::btGetPropClick);
    btClose = PushButton(this, "btClose", QStringLiteral("Close"), Rect(400, 344, 75, 25));
    connect(btClose, &QPushButton::clicked, this, &TStTabForm::btCloseClick);
}

void TStTabForm::createResultRows()
{
    for (int row = 0; row < Rows; ++row) {
        const RowLabels &r = ResultRows[row];
        const int y = 48 + 32 * row;
        const QString caption = QString::fromLatin1(r.caption);
        Label(this, QStringLiteral("Label%1").arg(row + 1).toLatin1().constData(), caption, 200, y,
              Font(13, true), Teal);
        m_values[row] = Label(this, r.valueName, QString(), 376, y, Font(13, true), Black, 88, 20);
        FitValue(m_values[row], 4);
        DescribeValue(m_values[row], caption);
        m_units[row] = Label(this, r.unitName, QString(), 464, y, Font(13, true), Teal, 80, 20);
        DescribeValue(m_units[row], caption + QStringLiteral(" units"));
    }
}

void TStTabForm::setPrompt(const QString &prompt, const QString &units)
{
    lblEnter->setText(prompt);
    lblUnits->setText(units);
    Value->setAccessibleName(prompt.isEmpty() ? QStringLiteral("Value") : prompt);
}

void TStTabForm::keepForCopy(const ToolResult &result)
{
    const QString key = ByPressure == TableKey::Pressure ? QStringLiteral("Pressure")
                                                         : QStringLiteral("Temperature");
    std::vector<ResultRow> rows{{key, Value->text(), lblUnits->text(), std::nullopt}};
    for (const ShownQuantity &q : result.shown)
        rows.push_back({QString::fromUtf8(q.caption), QString::fromStdString(q.text),
                        QString::fromStdString(q.unit), q.value});
    m_actions->SetResults(IsSI ? QStringLiteral("Steam table, S.I.")
                               : QStringLiteral("Steam table, Imperial"),
                          std::move(rows), QString::fromStdString(result.tablePath));
}

void TStTabForm::RadioGroup1Click()
{
    m_actions->Clear();
    for (QLabel *value : m_values)
        value->clear();
    IsSI = RadioGroup1->ItemIndex() == 0 ? 0 : 1;
    RadioGroup2->setEnabled(true);
}

void TStTabForm::RadioGroup2Click()
{
    if (RadioGroup2->ItemIndex() == 0) {
        setPrompt(QStringLiteral("Enter Temperature"), unitText(Quantity::Temperature));
        Value->setToolTip(IsSI
                              ? QStringLiteral("Saturation temperature, deg.C, 0 to below 374")
                              : QStringLiteral("Saturation temperature, deg.F, 32 to below 705.2"));
        ByPressure = TableKey::Temperature;
    } else {
        setPrompt(QStringLiteral("Enter Pressure"), unitText(Quantity::Pressure));
        Value->setToolTip(IsSI ? QStringLiteral("Saturation pressure, MPa absolute, 0.000612 to "
                                                "below 22.064")
                               : QStringLiteral("Saturation pressure, psig, gauge (absolute "
                                                "pressure less 14.7 psi), -14.6 to below 3184.6"));
        ByPressure = TableKey::Pressure;
    }
}

QString TStTabForm::unitText(Quantity quantity) const
{
    return QString::fromStdString(
        UnitText(quantity, IsSI ? UnitSystem::SI : UnitSystem::Imperial, UnitForm::Bare));
}

void TStTabForm::RadioGroup2Enter()
{
    Value->setEnabled(true);
}

void TStTabForm::ValueChange()
{
    btGetProp->setEnabled(true);
}

void TStTabForm::btCloseClick()
{
    close();
}

void TStTabForm::btGetPropClick()
{
    Guarded(this, [this] {
        const ToolResult result
            = SteamTableQuery(IsSI ? UnitSystem::SI : UnitSystem::Imperial, ByPressure,
                              DecimalSeparator(), Value->text().toStdString());
        for (std::size_t row = 0; row < result.shown.size(); ++row) {
            const ShownQuantity &q = result.shown[row];
            m_units[row]->setText(QString::fromStdString(q.unit));
            if (q.written)
                m_values[row]->setText(QString::fromStdString(q.text));
        }
        if (result.outcome == Outcome::Done)
            keepForCopy(result);
        if (result.entryReset)
            resetInputs();
        if (result.outcome == Outcome::Error)
            ShowError(this, VisibleText(result.error));
    });
}

// Back to the choice of units; the button is disabled after the entry is emptied (which
// enables it), so that it ends disabled.
void TStTabForm::resetInputs()
{
    setPrompt(QString(), QString());
    Value->clear();
    RadioGroup2->setEnabled(false);
    RadioGroup1->ClearChoice();
    RadioGroup2->ClearChoice();
    btGetProp->setEnabled(false);
    Value->setEnabled(false);
}
