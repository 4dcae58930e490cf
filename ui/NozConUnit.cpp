/*
 * Builds the convergent-nozzle window from the Controls table, then finds its inputs by object
 * name. The five inputs and Calculate stay disabled until a unit system is picked. Picking one
 * clears inputs and results, sets the unit captions and enables them. Calculate reads the inputs
 * and converts Imperial values to S.I. It calls NozzleThroat and the flow helpers on S.I. values,
 * then converts the results back for display. RadioGroup1Click and CalcBtnClick are virtual and
 * are reached through lambdas, so the convergent-divergent window's versions run there. That
 * window also reuses these controls by name through label() and edit().
 */
#include "NozConUnit.h"

#include "Design.h"
#include "NozzleControls.h"
#include "Pictures.h"
#include "RadioGroup.h"
#include "ScreenFit.h"
#include "Services.h"
#include "messages/MessageService.h"
#include "nozzle/Expansion.h"
#include "nozzle/Flow.h"
#include "nozzle/Throat.h"
#include "units/NumberText.h"
#include "units/Units.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <memory>

using namespace Design;
using NozzleControls::InputColor;
using NozzleControls::Kind;
using NozzleControls::ResultColor;

namespace {

// Every control is later found by the object name given here, in this window and in the
// convergent-divergent one. Renaming an entry breaks those lookups.
const NozzleControls::Control Controls[] = {
    {Kind::Caption, "Label1", "Upstream conditions", 8, 280, 153, 20, Black, 17, false},
    {Kind::Caption, "Label2", "Pressure", 16, 328, 0, 0, InputColor},
    {Kind::Unit, "lblUpPrUnits", "Upstream pressure", 96, 328, 60, 0, InputColor},
    {Kind::Edit, "UpPress", "Pressure", 160, 328, 89},
    {Kind::Caption, "Label3", "Dryness Fraction", 16, 368, 0, 0, InputColor},
    {Kind::Edit, "UpDf", "Dryness Fraction", 160, 368, 89},
    {Kind::Caption, "Label4", "Superheat", 16, 408, 0, 0, InputColor},
    {Kind::Unit, "lblSupUnits", "Superheat", 104, 408, 56, 0, InputColor},
    {Kind::Edit, "UpSup", "Superheat", 160, 408, 89},
    {Kind::Caption, "Label5", "Throat  Conditions", 408, 48, 135, 20, Black, 17, false},
    {Kind::Caption, "Label6", "Throat Diameter", 360, 104, 0, 0, InputColor},
    {Kind::Unit, "TDiaUnits", "Throat Diameter", 496, 104, 0, 0, InputColor},
    {Kind::Edit, "ThDia", "Throat Diameter", 616, 96, 81},
    {Kind::Caption, "Label7", "Downstream pressure", 360, 144, 0, 0, InputColor},
    {Kind::Unit, "DPrUnits", "Downstream pressure", 525, 144, 88, 0, InputColor},
    {Kind::Edit, "DPres", "Downstream pressure", 616, 136, 81},
    {Kind::Status, "Choke", "Choked or unchoked flow", 376, 184, 300, 25, Blue, 20, false},
    {Kind::Caption, "Label26", "Throat pressure", 392, 240, 0, 0, ResultColor},
    {Kind::Unit, "TPrUnits", "Throat pressure", 520, 240, 0, 0, ResultColor},
    {Kind::Value, "TPres", "Throat pressure", 616, 240},
    {Kind::Caption, "Label8", "Specific vol.", 392, 264, 0, 0, ResultColor},
    {Kind::Unit, "TSvUnits", "Throat Specific Volume", 496, 264, 0, 0, ResultColor},
    {Kind::Value, "ResTSv", "Throat Specific Volume", 616, 264},
    {Kind::Caption, "Label9", "Dryness Fraction", 392, 288, 0, 0, ResultColor},
    {Kind::Value, "ResTX", "Throat Dryness Fraction", 616, 288},
    {Kind::Caption, "Label10", "Mass Velocity", 392, 312, 0, 0, ResultColor},
    {Kind::Unit, "TGUnits", "Throat Mass Velocity", 512, 312, 104, 0, ResultColor},
    {Kind::Value, "ResTG", "Throat Mass Velocity", 616, 312},
    {Kind::Caption, "Label11", "Velocity", 392, 336, 0, 0, ResultColor},
    {Kind::Unit, "TVelUnits", "Throat Velocity", 472, 336, 0, 0, ResultColor},
    {Kind::Value, "ResTQ", "Throat Velocity", 616, 336},
    {Kind::Caption, "lblMach", "Mach Number", 392, 360, 0, 0, ResultColor},
    {Kind::Value, "ResTMach", "Throat Mach Number", 616, 360},
    {Kind::Caption, "Label12", "Mass Flow Rate", 368, 400, 0, 0, ResultColor, 17, false},
    {Kind::Unit, "MUnits", "Mass Flow Rate", 504, 400, 110, 24, ResultColor, 17, false},
    {Kind::Value, "ResM", "Mass Flow Rate", 616, 400},
};

// What each input takes, in each unit system.
struct InputTip
{
    // The field must match an edit's object name; tips whose field is absent from a window are
    // skipped.
    const char *field;
    const char *quantity;
    const char *si;
    const char *imperial;
};

// NozEffy exists only in the convergent-divergent window, so its tip is skipped here.
const InputTip InputTips[] = {
    {"UpPress", "Upstream pressure", "MPa absolute",
     "psig, gauge (absolute pressure less 14.7 psi)"},
    {"UpDf", "Dryness fraction", "0 to 1 (1 for superheated steam)",
     "0 to 1 (1 for superheated steam)"},
    {"UpSup", "Superheat above saturation", "deg.C difference, 0 for wet or saturated steam",
     "deg.F difference, 0 for wet or saturated steam"},
    {"ThDia", "Throat diameter", "mm", "in"},
    {"DPres", "Downstream pressure", "MPa absolute, not above the upstream pressure",
     "psig, gauge, not above the upstream pressure"},
    {"NozEffy", "Nozzle efficiency", "%, 0 to 100", "%, 0 to 100"},
};

} // namespace

// Shared by both nozzle windows; RadioGroup1Click hands it to ChooseUnits.
const std::initializer_list<TNozConForm::UnitText> TNozConForm::ThroatUnits = {
    {"lblUpPrUnits", "(MPa)", "(psig)"}, {"lblSupUnits", "(deg.C)", "(deg.F)"},
    {"MUnits", "(kg/s)", "(lb/hr)"},     {"TGUnits", "(kg/s sq.m)", "(lb/hr sq.in)"},
    {"TDiaUnits", "(mm)", "(in)"},       {"DPrUnits", "(MPa)", "(psig)"},
    {"TPrUnits", "(MPa)", "(psig)"},     {"TSvUnits", "(cu.m/kg)", "(cu.ft/lb)"},
    {"TVelUnits", "(m/s)", "(ft/s)"},
};

TNozConForm::TNozConForm()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                           | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("NozConForm"));
    setWindowTitle(QStringLiteral("Steam Flow through Convergent Nozzle"));
    setFixedSize(Px(719), Px(464));
    setFont(Font(13));
    createControls();
    // Runs after every control exists, so all labels and edits are aligned.
    AlignBaselines(this);
    KeepOnScreen(this, 159, 132);
}

void TNozConForm::createControls()
{
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(Rect(16, 8, 353, 33));
    panel->setAccessibleName(QStringLiteral("Legend"));
    Label(panel, "Label13", QStringLiteral("Specified  conditions"), 16, 8, Font(13, true),
          InputColor);
    Label(panel, "Label14", QStringLiteral("Calculated results"), 200, 8, Font(13, true),
          ResultColor);

    // Item 0 is Imperial and item 1 is S.I.; ChooseUnits depends on this order.
    RadioGroup1 = new RadioGroup(this, "RadioGroup1", QStringLiteral("Select  Units"),
                                 {QStringLiteral("Imperial"), QStringLiteral("S.I.")});
    RadioGroup1->setGeometry(Rect(8, 72, 113, 89));
    RadioGroup1->setFont(Font(13, true));
    // The chosen index is ignored; ChooseUnits reads ItemIndex itself. The call is virtual, so a
    // derived window's override runs.
    RadioGroup1->OnChosen([this](int) { Guarded(this, [this] { RadioGroup1Click(); }); });

    Image1 = new Pictures::View(this, "Image1",
                                QStringLiteral("Nozzle section with the throat diameter d"));
    Image1->setGeometry(Rect(136, 64, 200, 200));
    Image1->setPicture(Pictures::ConvergentSection());

    // The edits are fetched by name below, so their names must match the table's.
    for (const NozzleControls::Control &control : Controls)
        NozzleControls::Create(this, control);
    UpPress = edit("UpPress");
    UpDf = edit("UpDf");
    UpSup = edit("UpSup");
    ThDia = edit("ThDia");
    DPres = edit("DPres");
    // The inputs stay disabled until ChooseUnits enables them after a unit choice.
    for (QLineEdit *field : {UpPress, UpDf, UpSup, ThDia, DPres}) {
        field->setEnabled(false);
        AdvanceOnEnter(field);
    }
    // Before any choice, each tip reads "in the units chosen above".
    DescribeInputs();

    CalcBtn = PushButton(this, "CalcBtn", QStringLiteral("CALCULATE"), Rect(264, 432, 113, 25));
    CalcBtn->setEnabled(false);
    // Calls through the virtual member, so the convergent-divergent window's calculation runs
    // there.
    connect(CalcBtn, &QPushButton::clicked, this, [this] { CalcBtnClick(); });
    CloseBtn = PushButton(this, "CloseBtn", QStringLiteral("Close"), Rect(616, 424, 75, 25));
    connect(CloseBtn, &QPushButton::clicked, this, &TNozConForm::CloseBtnClick);

    QWidget *order[] = {RadioGroup1->Item(0),
                        RadioGroup1->Item(1),
                        UpPress,
                        UpDf,
                        UpSup,
                        ThDia,
                        DPres,
                        CalcBtn,
                        CloseBtn};
    // Links each widget to the next, from the first radio button to Close.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

QLabel *TNozConForm::label(const char *name) const
{
    // findChild searches all descendants, so labels inside the panel are found too. It returns
    // null when no child has the name.
    return findChild<QLabel *>(QString::fromLatin1(name));
}

QLineEdit *TNozConForm::edit(const char *name) const
{
    return findChild<QLineEdit *>(QString::fromLatin1(name));
}

void TNozConForm::AdvanceOnEnter(QLineEdit *field)
{
    field->installEventFilter(this);
}

bool TNozConForm::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses on line edits are handled; every other event goes to the base filter.
    if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit *>(watched)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // At once, so that keys typed right after Enter land in the next field.
            focusNextChild();
            return true; // the field receives no character
        }
    }
    return QWidget::eventFilter(watched, event);
}

double TNozConForm::Read(QLineEdit *field) const
{
    // The text passes through FieldText and is parsed with the separator that DecimalSeparator()
    // returns.
    return ParseNumber(FieldText(field->text().toStdString()), DecimalSeparator());
}

void TNozConForm::WriteText(QLabel *target, const std::string &text) const
{
    target->setText(QString::fromStdString(text));
}

void TNozConForm::Write(QLabel *target, double value) const
{
    WriteText(target, FormatGeneral(value, 3, DecimalSeparator()));
}

void TNozConForm::ChooseUnits(std::initializer_list<const char *> toClear,
                              std::initializer_list<std::initializer_list<UnitText>> units)
{
    // Calculate is disabled and the listed fields emptied, so no result from the other unit system
    // stays on screen.
    CalcBtn->setEnabled(false);
    for (const char *name : toClear) {
        // A name that is not a line edit is treated as a label.
        if (QLineEdit *field = edit(name))
            field->clear();
        else
            label(name)->clear();
    }
    // Index 0 (Imperial) gives IsSI 0, and index 1 (S.I.) gives 1.
    IsSI = RadioGroup1->ItemIndex() == 0 ? 0 : 1;
    for (const auto &table : units)
        for (const UnitText &u : table)
            label(u.label)->setText(QString::fromLatin1(IsSI ? u.si : u.imperial));
    // Enables the inputs and Calculate, which start disabled in createControls.
    for (QWidget *w : std::initializer_list<QWidget *>{CalcBtn, DPres, UpPress, UpDf, UpSup, ThDia})
        w->setEnabled(true);
    DescribeInputs();
}

void TNozConForm::DescribeInputs()
{
    // ItemIndex is negative until a unit system has been picked.
    const bool chosen = RadioGroup1->ItemIndex() >= 0;
    for (const InputTip &tip : InputTips) {
        if (QLineEdit *field = edit(tip.field))
            field->setToolTip(
                QStringLiteral("%1, %2").arg(QString::fromUtf8(tip.quantity),
                                             !chosen ? QStringLiteral("in the units chosen above")
                                             : IsSI  ? QString::fromUtf8(tip.si)
                                                     : QString::fromUtf8(tip.imperial)));
    }
}

double TNozConForm::DrynessForSuperheat(double dryness, double superheat)
{
    // For example, dryness 0.9 with superheat 10 becomes 1, with a message, and UpDf shows "1".
    // Zero superheat leaves the dryness as typed.
    if (superheat > 0 && dryness < 1) {
        ShowMessage("If Superheated, the Dryness Fraction must be 1.0", "Message");
        UpDf->setText(QStringLiteral("1"));
        return 1;
    }
    return dryness;
}

void TNozConForm::RadioGroup1Click()
{
    ChooseUnits({"DPres", "UpPress", "UpDf", "UpSup", "ThDia", "ResTSv", "TPres", "ResTX", "ResTG",
                 "ResTQ", "ResM", "ResTMach"},
                {ThroatUnits});
}

void TNozConForm::CalcBtnClick()
{
    Guarded(this, [this] {
        double up = Read(UpPress);
        double down = Read(DPres);
        // Both pressures are still in the entered unit here, and the check comes before the
        // conversion.
        if (down > up) {
            ShowMessage("Downstream pressure must be less than upstream pressure", "Message");
            return;
        }
        double diameter = Read(ThDia);
        if (!IsSI) {
            diameter = InchesToMm(diameter);
            up = PsigToMPa(up);
            down = PsigToMPa(down);
        }
        double dryness = Read(UpDf);
        if (dryness > 1 || dryness < 0) {
            ShowMessage("Dryness fraction must be in range 0 to 1", "Message");
            return;
        }
        double superheat = Read(UpSup);
        // A temperature difference, so FDiffToK converts only the scale.
        if (!IsSI)
            superheat = FDiffToK(superheat);
        dryness = DrynessForSuperheat(dryness, superheat);

        // Each calculation works on a fresh store.
        const auto store = std::make_unique<TStmData>();
        TSatState state;
        double pt, xt, vt, gt;
        // A zero return means failure. Nothing is written, so the earlier results stay shown.
        if (NozzleThroat(*store, state, up, dryness, superheat, down, pt, xt, vt, gt) == 0) {
            ShowMessage("Failed to get steamflow", "fault");
            return;
        }
        // A throat pressure above the downstream pressure is reported as choked.
        label("Choke")->setText(pt > down ? QStringLiteral("CHOKED FLOW")
                                          : QStringLiteral("UNCHOKED FLOW"));
        // Flow, velocity and Mach are computed on S.I. values before any conversion for display.
        double flow = MassFlowRate(diameter, gt);
        double velocity = ThroatVelocity(gt, vt);
        // Mach at the throat of a convergent nozzle is capped at 1.
        const double mach = std::min(MachNumber(velocity, pt, vt), 1.0);
        if (!IsSI) {
            pt = MPaToPsig(pt);
            vt = ToImperialVolume(vt);
            gt = ToImperialMassVelocity(gt);
            velocity = ToImperialVelocity(velocity);
            flow = ToImperialMassFlow(flow);
        }
        Write(label("ResTSv"), vt);
        Write(label("TPres"), pt);
        // Dryness has no unit, so it is written as computed.
        WriteText(label("ResTX"), DrynessText(xt, DecimalSeparator()));
        Write(label("ResTG"), gt);
        Write(label("ResTQ"), velocity);
        Write(label("ResM"), flow);
        Write(label("ResTMach"), mach);
    });
}

void TNozConForm::CloseBtnClick()
{
    close();
}
