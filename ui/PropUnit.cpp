#include "PropUnit.h"

#include "Design.h"
#include "RadioGroup.h"
#include "ResultActions.h"
#include "ScreenFit.h"
#include "Services.h"
#include "calc/Tools.h"
#include "ui/nozzle/NozzleControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <stdexcept>
#include <string>

using namespace Design;
using NozzleControls::InputColor;
using NozzleControls::Kind;
using NozzleControls::ResultColor;

namespace {

constexpr int ValueDigits = 6;

// A little below the last result row, so that no row of the window shares their baseline.
const NozzleControls::Control Inputs[] = {
    {.kind = Kind::Status, // its text follows the pair chosen
     .name = "Caption1",
     .text = "Name of the first known value",
     .x = 16,
     .y = 396,
     .w = 136,
     .color = InputColor},
    {.kind = Kind::Unit,
     .name = "Units1",
     .text = "First known value",
     .x = 152,
     .y = 396,
     .w = 88,
     .color = InputColor},
    {.kind = Kind::Edit,
     .name = "Value1",
     .text = "First known value",
     .x = 240,
     .y = 392,
     .w = 96},
    {.kind = Kind::Status, // its text follows the pair chosen
     .name = "Caption2",
     .text = "Name of the second known value",
     .x = 16,
     .y = 432,
     .w = 136,
     .color = InputColor},
    {.kind = Kind::Unit,
     .name = "Units2",
     .text = "Second known value",
     .x = 152,
     .y = 432,
     .w = 88,
     .color = InputColor},
    {.kind = Kind::Edit,
     .name = "Value2",
     .text = "Second known value",
     .x = 240,
     .y = 428,
     .w = 96},
};

// The results in the order of the calculation's; each row a caption, a value and a unit.
struct ResultRowPlace
{
    const char *id;
    const char *caption;
};
const ResultRowPlace Results[] = {
    {"phase", "Phase"},
    {"pressure", "Pressure"},
    {"temperature", "Temperature"},
    {"saturation_temperature", "Saturation temperature"},
    {"dryness", "Dryness fraction"},
    {"volume", "Specific volume"},
    {"density", "Density"},
    {"enthalpy", "Specific enthalpy"},
    {"internal_energy", "Specific internal energy"},
    {"entropy", "Specific entropy"},
    {"cp", "Isobaric heat capacity cp"},
    {"cv", "Isochoric heat capacity cv"},
    {"speed_of_sound", "Speed of sound"},
    {"viscosity", "Dynamic viscosity"},
};
// A pitch of 25 design pixels is a whole 20 logical pixels: rows stay evenly spaced at any scale.
constexpr int ResultsX = 368, ValuesX = 568, UnitsX = 680, ResultsY = 65, RowPitch = 25;

// What each input takes, in each unit system.
struct InputTip
{
    Quantity quantity;
    const char *si;
    const char *imperial;
};
const InputTip InputTips[] = {
    {Quantity::Pressure, "MPa absolute, above 0 to 100 (to 50 above 800 deg.C)",
     "psig, gauge (absolute pressure less 14.7 psi), above -14.7 to 14485.3"},
    {Quantity::Temperature, "deg.C, 0 to 2000 (to 373.946 with a dryness)",
     "deg.F, 32 to 3632 (to 705.1 with a dryness)"},
    {Quantity::Enthalpy, "kJ/kg", "Btu/lb"},
    {Quantity::Entropy, "kJ/kg K", "Btu/lb R"},
    {Quantity::Dryness, "0 (saturated liquid) to 1 (saturated steam)",
     "0 (saturated liquid) to 1 (saturated steam)"},
};

QString TipOf(const KnownInput &input, int chosenSystem)
{
    for (const InputTip &tip : InputTips)
        if (tip.quantity == input.quantity)
            return QStringLiteral("%1, %2").arg(
                QString::fromUtf8(input.caption),
                chosenSystem < 0    ? QStringLiteral("in the units chosen above")
                : chosenSystem == 1 ? QString::fromUtf8(tip.si)
                                    : QString::fromUtf8(tip.imperial));
    return QString::fromUtf8(input.caption);
}

QStringList PairCaptions()
{
    QStringList captions;
    for (const KnownPairRow &row : KnownPairs)
        captions << QString::fromUtf8(row.caption).replace(QLatin1Char('&'), QLatin1String("&&"));
    return captions;
}

} // namespace

// A control of the table, of the type its place in the table needs: a table out of order stops
// the window at construction, in every build.
template<typename Control>
Control *TPropForm::Made(const NozzleControls::Control &row)
{
    auto *made = qobject_cast<Control *>(NozzleControls::Create(this, row));
    if (!made)
        throw std::logic_error(std::string("Steam Properties: ") + row.name
                               + " is of another kind");
    return made;
}

TPropForm::TPropForm()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                           | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("PropForm"));
    setWindowTitle(QStringLiteral("Steam Properties"));
    setFixedSize(Px(784), Px(480));
    setFont(Font(13));
    createControls();
    AlignBaselines(this);
    KeepOnScreen(this, 120, 100);
    setEnabled(false); // the main window enables it when it shows it
}

void TPropForm::createControls()
{
    NozzleControls::CreateLegend(this);

    RadioGroup1 = new RadioGroup(this, "RadioGroup1", QStringLiteral("Select  Units"),
                                 {QStringLiteral("Imperial"), QStringLiteral("S.I.")});
    RadioGroup1->setGeometry(Rect(16, 56, 137, 89));
    RadioGroup1->setFont(Font(13, true));
    RadioGroup1->setToolTip(QStringLiteral("Select Units System"));
    RadioGroup1->OnChosen([this](int) { Guarded(this, [this] { RadioGroup1Click(); }); });

    RadioGroup2
        = new RadioGroup(this, "RadioGroup2", QStringLiteral("Known values"), PairCaptions());
    RadioGroup2->setGeometry(Rect(16, 160, 257, 201));
    RadioGroup2->setFont(Font(13, true));
    RadioGroup2->setToolTip(QStringLiteral("Select the two values you know"));
    RadioGroup2->setEnabled(false);
    RadioGroup2->OnChosen([this](int) { Guarded(this, [this] { RadioGroup2Click(); }); });

    // Each known value is a caption, a unit and a field, in the order of the table.
    for (std::size_t i = 0; i < m_captions.size(); ++i) {
        m_captions[i] = Made<QLabel>(Inputs[3 * i]);
        m_units[i] = Made<QLabel>(Inputs[3 * i + 1]);
        (i == 0 ? Value1 : Value2) = Made<QLineEdit>(Inputs[3 * i + 2]);
    }
    for (QLineEdit *field : {Value1, Value2}) {
        field->setEnabled(false);
        NozzleControls::AdvanceOnEnter(field); // to CALCULATE after the second
    }

    for (std::size_t row = 0; row < std::size(Results); ++row) {
        const ResultRowPlace &r = Results[row];
        const int y = ResultsY + RowPitch * static_cast<int>(row);
        const QString caption = QString::fromUtf8(r.caption);
        Label(this, QStringLiteral("Caption_%1").arg(QLatin1String(r.id)).toLatin1().constData(),
              caption, ResultsX, y, Font(13, true), ResultColor);
        const QByteArray valueName = QByteArray("Res_") + r.id;
        // The phase is a word and has no unit: its label takes the unit's place too.
        const bool isPhase = row == 0;
        QLabel *value = Label(this, valueName.constData(), QString(), ValuesX, y, Font(13, true),
                              Black, isPhase ? 224 : 112, 20);
        FitValue(value, ValueDigits);
        DescribeValue(value, caption);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_values.insert(QString::fromLatin1(r.id), value);
        if (isPhase)
            continue;
        const QByteArray unitName = QByteArray("Units_") + r.id;
        QLabel *unit = Label(this, unitName.constData(), QString(), UnitsX, y, Font(13, true),
                             ResultColor, 100, 20);
        DescribeValue(unit, caption + QStringLiteral(" units"));
        m_unitLabels.insert(QString::fromLatin1(r.id), unit);
    }

    CalcBtn = PushButton(this, "CalcBtn", QStringLiteral("CALCULATE"), Rect(368, 440, 113, 25));
    CalcBtn->setEnabled(false);
    connect(CalcBtn, &QPushButton::clicked, this, [this] { CalcBtnClick(); });
    CloseBtn = PushButton(this, "CloseBtn", QStringLiteral("Close"), Rect(688, 440, 75, 25));
    connect(CloseBtn, &QPushButton::clicked, this, &TPropForm::CloseBtnClick);

    QWidget *order[] = {RadioGroup1->Item(0), RadioGroup1->Item(1)};
    setTabOrder(order[0], order[1]);
    QWidget *previous = order[1];
    for (int i = 0; i < static_cast<int>(KnownPairs.size()); ++i) {
        setTabOrder(previous, RadioGroup2->Item(i));
        previous = RadioGroup2->Item(i);
    }
    for (QWidget *next : std::initializer_list<QWidget *>{Value1, Value2, CalcBtn, CloseBtn}) {
        setTabOrder(previous, next);
        previous = next;
    }
    m_actions = new ResultActions(this);
    describeInputs();
}

UnitSystem TPropForm::system() const
{
    return IsSI ? UnitSystem::SI : UnitSystem::Imperial;
}

void TPropForm::describeInputs()
{
    const int pair = RadioGroup2->ItemIndex();
    const int chosenSystem = RadioGroup1->ItemIndex() < 0 ? -1 : IsSI;
    QLineEdit *fields[] = {Value1, Value2};
    for (int i = 0; i < 2; ++i) {
        if (pair < 0) {
            fields[i]->setToolTip(QStringLiteral("Choose the known values first"));
            continue;
        }
        const KnownPairRow &row = KnownPairs[static_cast<std::size_t>(pair)];
        const KnownInput &input = i == 0 ? row.first : row.second;
        const QString caption = QString::fromUtf8(input.caption);
        m_captions[i]->setText(caption);
        m_units[i]->setText(chosenSystem < 0 ? QString()
                                             : QString::fromStdString(UnitText(
                                                 input.quantity, system(), UnitForm::Bracketed)));
        fields[i]->setAccessibleName(caption);
        fields[i]->setToolTip(TipOf(input, chosenSystem));
    }
}

void TPropForm::clearResults()
{
    for (QLabel *value : std::as_const(m_values))
        value->clear();
}

void TPropForm::RadioGroup1Click()
{
    m_actions->Clear();
    clearResults();
    for (QLabel *unit : std::as_const(m_unitLabels))
        unit->clear();
    Value1->clear();
    Value2->clear();
    IsSI = RadioGroup1->ItemIndex() == 0 ? 0 : 1;
    RadioGroup2->setEnabled(true);
    describeInputs();
}

// A new pair gives the fields new meanings: what they held no longer applies.
void TPropForm::RadioGroup2Click()
{
    Value1->clear();
    Value2->clear();
    for (QWidget *w : std::initializer_list<QWidget *>{Value1, Value2, CalcBtn})
        w->setEnabled(true);
    describeInputs();
}

void TPropForm::CalcBtnClick()
{
    Guarded(this, [this] {
        const int pair = RadioGroup2->ItemIndex();
        if (pair < 0)
            return;
        // A result never outlives the inputs that gave it, also when this calculation fails.
        clearResults();
        m_actions->Clear();
        showResult(SteamProperties(system(), KnownPairs[static_cast<std::size_t>(pair)].pair,
                                   DecimalSeparator(), Value1->text().toStdString(),
                                   Value2->text().toStdString()));
    });
}

void TPropForm::showResult(const ToolResult &result)
{
    for (const ShownQuantity &q : result.shown) {
        const QString id = QString::fromLatin1(q.id);
        m_values.value(id)->setText(QString::fromStdString(q.text));
        if (QLabel *unit = m_unitLabels.value(id))
            unit->setText(QString::fromStdString(q.unit));
    }
    if (result.outcome == Outcome::Done)
        keepForCopy(result);
    if (result.outcome == Outcome::Error)
        ShowError(this, VisibleText(result.error));
}

void TPropForm::keepForCopy(const ToolResult &result)
{
    const KnownPairRow &row = KnownPairs[static_cast<std::size_t>(RadioGroup2->ItemIndex())];
    std::vector<ResultRow> rows;
    const std::pair<const KnownInput *, QLineEdit *> inputs[]
        = {{&row.first, Value1}, {&row.second, Value2}};
    for (const auto &[input, field] : inputs)
        rows.push_back(
            {QString::fromUtf8(input->caption), field->text(),
             QString::fromStdString(UnitText(input->quantity, system(), UnitForm::Bracketed)),
             std::nullopt});
    for (const ShownQuantity &q : result.shown)
        rows.push_back({QString::fromUtf8(q.caption), QString::fromStdString(q.text),
                        QString::fromStdString(q.unit), q.value});
    m_actions->SetResults(IsSI ? QStringLiteral("Steam properties, S.I.")
                               : QStringLiteral("Steam properties, Imperial"),
                          std::move(rows), QString());
}

void TPropForm::CloseBtnClick()
{
    close();
}
