// Shows each tool window after an example calculation and saves a picture of it, for the README
// and for checking the layout by eye: screenshots OUTDIR [si|imperial].

#include "Forms.h"
#include "MainUnit.h"
#include "PropUnit.h"
#include "RememberInputs.h"
#include "StTabUnit.h"
#include "StartUp.h"
#include "ToolWindows.h"
#include "steam/SettingsScope.h"
#include "ui/kit/Design.h"
#include "ui/kit/RadioGroup.h"
#include "ui/kit/Services.h"
#include "ui/nozzle/ChartUnit.h"
#include "ui/nozzle/NozConUnit.h"
#include "ui/nozzle/NozDivUnit.h"
#include "ui/pipe/PipeChartUnit.h"
#include "ui/pipe/PipeUnit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Fields = QList<QPair<const char *, QString>>;

// Selects the units item (main passes 1 for S.I., 0 for Imperial), types each field by its object
// name, then presses the named button; the units come first so the calculation reads the new text
// in the chosen units.
void Calculate(QWidget *form, int units, const Fields &fields, const char *button)
{
    form->findChild<RadioGroup *>(QStringLiteral("RadioGroup1"))->Item(units)->click();
    for (const auto &[name, text] : fields)
        form->findChild<QLineEdit *>(QString::fromLatin1(name))->setText(text);
    form->findChild<QAbstractButton *>(QString::fromLatin1(button))->click();
}

// Waits for the window to be placed and painted, then writes what the widget itself draws; the
// picture format follows the suffix of the path.
void Save(QWidget *form, const QString &path)
{
    QTest::qWait(200); // let the window manager place and paint it
    form->grab().save(path);
}

} // namespace

int main(int argc, char *argv[])
{
    // The first argument is the output folder (the working folder when absent); a second argument
    // of exactly "imperial" switches every window to Imperial units.
    QApplication app(argc, argv);
    Design::InstallFontSubstitutes(); // the program's own fonts, not fallbacks
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    // Anything else, or nothing, keeps S.I.; for example "screenshots out imperial" gives units 0
    // and files such as "steam-table-imperial.png", while S.I. files have no suffix.
    const bool si = argc < 3 || qstrcmp(argv[2], "imperial") != 0;
    const int units = si ? 1 : 0;
    const QString suffix = si ? QString() : QStringLiteral("-imperial");
    // For as long as main runs, messages go through SilentMessages() and errors to a display that
    // does nothing, so no box waits for a click.
    const CoreSettingsScope silent(SilentMessages());
    SetErrorDisplay([](QWidget *, const QString &) {});
    // The pictures show the windows as they start, never the inputs a user had them remember.
    const QTemporaryDir noSettings;
    // Set before CreateForms, so the windows are created reading the empty temporary folder.
    SetSettingsFolder(noSettings.path());
    CreateForms();
    MainForm->show();
    Save(MainForm, out.filePath(QStringLiteral("launcher.png")));

    MainForm->OpenTool(ToolOf("smnStTab"));
    // Units first, then item 1 of RadioGroup2, then the value (1 in S.I., 130 in Imperial), then
    // btGetProp.
    StTabForm->findChild<RadioGroup *>(QStringLiteral("RadioGroup1"))->Item(units)->click();
    StTabForm->findChild<RadioGroup *>(QStringLiteral("RadioGroup2"))->Item(1)->click();
    StTabForm->findChild<QLineEdit *>(QStringLiteral("Value"))
        ->setText(si ? QStringLiteral("1") : QStringLiteral("130"));
    StTabForm->findChild<QAbstractButton *>(QStringLiteral("btGetProp"))->click();
    Save(StTabForm, out.filePath(QStringLiteral("steam-table%1.png").arg(suffix)));

    // One inlet serves both nozzles: dry saturated steam at 1 MPa absolute down to 0.1 MPa, or at
    // 130 psig down to 0 psig, as the help text gives the units.
    const Fields nozzle = si ? Fields{{"UpPress", "1"},
                                      {"UpDf", "1"},
                                      {"UpSup", "0"},
                                      {"ThDia", "10"},
                                      {"DPres", "0.1"}}
                             : Fields{{"UpPress", "130"},
                                      {"UpDf", "1"},
                                      {"UpSup", "0"},
                                      {"ThDia", "0.5"},
                                      {"DPres", "0"}};
    MainForm->OpenTool(ToolOf("ssmnCon"));
    Calculate(NozConForm, units, nozzle, "CalcBtn");
    Save(NozConForm, out.filePath(QStringLiteral("convergent%1.png").arg(suffix)));
    // The chart is opened only after the calculation and saved from the window Chart() returns.
    NozConForm->ShowChart();
    Save(NozConForm->Chart(), out.filePath(QStringLiteral("chart-convergent%1.png").arg(suffix)));

    MainForm->OpenTool(ToolOf("ssmnDiv"));
    // The convergent-divergent window takes the same inlet plus a nozzle efficiency of 90 %.
    Calculate(NozDivForm, units, nozzle + Fields{{"NozEffy", "90"}}, "CalcBtn");
    Save(NozDivForm, out.filePath(QStringLiteral("convergent-divergent%1.png").arg(suffix)));
    // The chart of a superheated inlet.
    Calculate(NozDivForm, units, nozzle + Fields{{"NozEffy", "90"}, {"UpSup", si ? "50" : "90"}},
              "CalcBtn");
    // The chart shows the second, superheated run; the first run only gives the window's picture.
    NozDivForm->ShowChart();
    Save(NozDivForm->Chart(),
         out.filePath(QStringLiteral("chart-convergent-divergent%1.png").arg(suffix)));

    MainForm->OpenTool(ToolOf("smnProp"));
    PropForm->findChild<RadioGroup *>(QStringLiteral("RadioGroup1"))->Item(units)->click();
    // Item 0 of RadioGroup2 is chosen before Calculate, which sets the units again and types
    // Value1 and Value2.
    PropForm->findChild<RadioGroup *>(QStringLiteral("RadioGroup2"))->Item(0)->click();
    Calculate(PropForm, units,
              si ? Fields{{"Value1", "1"}, {"Value2", "300"}}
                 : Fields{{"Value1", "130"}, {"Value2", "600"}},
              "CalcBtn");
    Save(PropForm, out.filePath(QStringLiteral("steam-properties%1.png").arg(suffix)));

    MainForm->OpenTool(ToolOf("smnPipe"));
    Calculate(PipeForm, units,
              si ? Fields{{"UpPress", "1"},
                          {"UpSup", "50"},
                          {"PipeDia", "50"},
                          {"PipeLen", "100"},
                          {"Given", "0.8"}}
                 : Fields{{"UpPress", "130"},
                          {"UpSup", "90"},
                          {"PipeDia", "2"},
                          {"PipeLen", "330"},
                          {"Given", "0"}},
              "CalcBtn");
    Save(PipeForm, out.filePath(QStringLiteral("pipe-flow%1.png").arg(suffix)));
    PipeForm->ShowChart();
    Save(PipeForm->Chart(), out.filePath(QStringLiteral("chart-pipe-flow%1.png").arg(suffix)));
    // The windows are destroyed while the QApplication still exists.
    DestroyForms();
    return 0;
}
