/*
 * Checks the layout of the tool windows in three ways. Value labels must hold their widest
 * possible texts in two font families and must not overlap sibling widgets. Radio-group items must
 * be neither squeezed nor cut off. Every window's frame must lie on the screen's available area.
 * Each test slot works on a fresh FormsFixture, created in init and destroyed in cleanup. The
 * label check collects every problem and fails once at the end, so one run reports all failing
 * labels.
 */
#include "AboutUnit.h"
#include "PropUnit.h"
#include "RefUnit.h"
#include "StTabUnit.h"
#include "UiSupport.h"
#include "ui/nozzle/NozConUnit.h"
#include "ui/nozzle/NozDivUnit.h"
#include "ui/pipe/PipeUnit.h"

#include <QFontMetrics>
#include <QScreen>
#include <QTest>

#include <memory>

namespace {

// The value labels of each window and the significant digits they show.
struct ValueLabels
{
    // Object name that Form maps to a window; any unknown name falls through to NozDivForm.
    const char *form;
    // Number of significant digits the label can show; LongestTexts turns it into the widest texts
    // to test.
    int digits;
    // Object names of the labels, looked up inside the named form.
    QStringList names;
};

// One entry per tool window that writes results; each of its labels is checked against the widest
// texts for that window's digit count.
const ValueLabels AllValueLabels[] = {
    {"StTabForm",
     4,
     {"lblLiqVol", "lblVapVol", "lblLiqEnh", "lblVapEnh", "lblLiqEnt", "lblVapEnt", "lblPressure",
      "lblTemp"}},
    {"NozConForm", 3, {"ResTSv", "TPres", "ResTX", "ResTG", "ResTQ", "ResM", "ResTMach"}},
    {"NozDivForm",
     3,
     {"ResTSv", "TPres", "ResTX", "ResTG", "ResTQ", "ResM", "TKE", "ResTMach", "ResXSv", "ResXX",
      "ResXG", "ResXQ", "XKE", "ResXMach", "Aovera", "XDia"}},
    {"PropForm",
     6,
     {"Res_pressure", "Res_temperature", "Res_saturation_temperature", "Res_dryness", "Res_volume",
      "Res_density", "Res_enthalpy", "Res_internal_energy", "Res_entropy", "Res_cp", "Res_cv",
      "Res_speed_of_sound", "Res_viscosity"}},
    {"PipeForm",
     4,
     {"Res_temperature", "Res_mass_flow", "Res_mass_velocity", "Res_inlet_volume",
      "Res_inlet_velocity", "Res_inlet_mach", "Res_outlet_pressure", "Res_outlet_volume",
      "Res_outlet_velocity", "Res_outlet_mach", "Res_pressure_drop", "Res_reynolds",
      "Res_friction_factor", "Res_choke_pressure", "Res_max_mass_flow"}},
};

// Matches by string content, not by pointer, and returns the global window; "NozDivForm" and every
// unmatched name both give NozDivForm.
QWidget *Form(const char *name)
{
    if (qstrcmp(name, "StTabForm") == 0)
        return StTabForm;
    if (qstrcmp(name, "NozConForm") == 0)
        return NozConForm;
    if (qstrcmp(name, "PropForm") == 0)
        return PropForm;
    if (qstrcmp(name, "PipeForm") == 0)
        return PipeForm;
    return NozDivForm;
}

// The widest texts a value can take: fixed form with the most zeros, scientific form with a
// three-digit negative exponent, both negative.
QStringList LongestTexts(int digits)
{
    // The digits - 1 extra eights plus the leading 8 give exactly digits significant figures. For
    // digits 4, wide is "888" and the texts are "-0.0008888", "-8.888E-308" and "-0,0008888".
    const QString wide = QString(digits - 1, QLatin1Char('8'));
    // The third text is the first with a comma, for locales that write the decimal separator as a
    // comma.
    return {QStringLiteral("-0.0008") + wide,
            QStringLiteral("-8.") + wide + QStringLiteral("E-308"),
            QStringLiteral("-0,0008") + wide};
}

// The font we ask for, and the fallback a machine without it uses.
const QStringList Families = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};

} // namespace

class LayoutTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<FormsFixture> m_forms;

private slots:
    // A new fixture per slot keeps one test's window state from reaching the next.
    void init() { m_forms = std::make_unique<FormsFixture>(); }
    void cleanup() { m_forms.reset(); }

    void longestValuesFitTheirLabels()
    {
        QStringList problems;
        for (const ValueLabels &v : AllValueLabels) {
            QWidget *form = Form(v.form);
            for (const QString &name : v.names) {
                QLabel *label = LabelOf(form, name.toLatin1().constData());
                for (const QString &family : Families) {
                    // Only the family is changed, so the label's own size and weight are the ones
                    // measured.
                    QFont font = label->font();
                    font.setFamily(family);
                    const QFontMetrics metrics(font);
                    // contentsRect excludes frame and margins, so this compares against the space
                    // the text is actually drawn in.
                    if (metrics.height() > label->contentsRect().height())
                        problems << QStringLiteral("%1 %2 %3: too low").arg(v.form, name, family);
                    for (const QString &text : LongestTexts(v.digits)) {
                        if (metrics.horizontalAdvance(text) > label->contentsRect().width())
                            problems << QStringLiteral("%1 %2 %3: '%4' %5 > %6")
                                            .arg(v.form, name, family, text)
                                            .arg(metrics.horizontalAdvance(text))
                                            .arg(label->contentsRect().width());
                    }
                }
                // Nothing else may stand where the value is written.
                if (!form->rect().contains(label->geometry()))
                    problems << QStringLiteral("%1 %2 leaves the window").arg(v.form, name);
                // Only direct children are compared; their geometries share the form's coordinate
                // space. isVisibleTo counts widgets that would show with the form, even though the
                // form is not shown here.
                for (QWidget *other : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                    if (other != label && other->isVisibleTo(form)
                        && other->geometry().intersects(label->geometry()))
                        problems << QStringLiteral("%1 %2 overlaps %3")
                                        .arg(v.form, name, other->objectName());
                }
            }
        }
        // All problems are printed before the single verify, so a failure lists every label at
        // once rather than only the first.
        for (const QString &problem : problems)
            qWarning("%s", qPrintable(problem));
        QVERIFY(problems.isEmpty());
    }

    // Every item of every radio group shows whole: neither squeezed nor cut by the frame.
    void radioItemsShowWhole()
    {
        // Each form is shown while it is measured and hidden again before the next one.
        for (QWidget *form :
             QList<QWidget *>{StTabForm, NozConForm, NozDivForm, PropForm, PipeForm}) {
            form->show();
            for (RadioGroup *group : form->findChildren<RadioGroup *>()) {
                for (QRadioButton *item : group->findChildren<QRadioButton *>()) {
                    const QString where
                        = form->objectName() + QLatin1Char(' ') + item->objectName();
                    // An item shorter than its size hint would be squeezed.
                    QVERIFY2(item->height() >= item->sizeHint().height(), qPrintable(where));
                    // The group's contentsRect excludes its frame, so an item reaching into the
                    // frame counts as cut.
                    QVERIFY2(group->contentsRect().contains(item->geometry()), qPrintable(where));
                }
            }
            form->hide();
        }
    }

    // Run on a 1280 x 1024 screen at scale 2 (see CMakeLists): every window, frame included,
    // lies on the available area.
    void windowsFitTheScreen()
    {
        // Unlike the other checks, this one also covers MainForm, RefForm and AboutForm.
        for (QWidget *form : QList<QWidget *>{MainForm, StTabForm, PipeForm, NozConForm, RefForm,
                                              AboutForm, NozDivForm, PropForm}) {
            form->show();
            // Waiting for exposure lets the platform place the window, so frameGeometry includes
            // the decorations.
            QVERIFY(QTest::qWaitForWindowExposed(form));
            // availableGeometry leaves out areas that panels reserve, so a window under a panel
            // fails.
            const QRect area = form->screen()->availableGeometry();
            QVERIFY2(area.contains(form->frameGeometry()),
                     qPrintable(QStringLiteral("%1 %2 on %3")
                                    .arg(form->objectName())
                                    .arg(QDebug::toString(form->frameGeometry()))
                                    .arg(QDebug::toString(area))));
            form->hide();
        }
    }
};

QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
