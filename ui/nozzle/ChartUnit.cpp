/*
 * Fills a plot window for one nozzle calculation. ShowData redraws both charts from the data,
 * gathers what neither chart could draw into one note, and rebuilds the points table. The table
 * lists the search points first and then the marked states, with empty cells where a row has no
 * value.
 */
#include "ChartUnit.h"

#include "NozzlePlots.h"

#include <QChart>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

namespace {

// Units arrive already bracketed in the data and are shown as they are.
QString Unit(const std::string &bracketed)
{
    return QString::fromStdString(bracketed);
}

} // namespace

TChartForm::TChartForm(const QString &tool, QWidget *parent)
    : TPlotWindow(QStringLiteral("Chart: %1").arg(tool),
                  QStringLiteral("Chart of the %1 calculation").arg(tool.toLower()), parent)
    , m_mollier(
          addChart(QStringLiteral("&Enthalpy-entropy"), QStringLiteral("Enthalpy-entropy diagram")))
    , m_massVelocity(addChart(QStringLiteral("&Mass velocity"),
                              QStringLiteral("Mass velocity against pressure")))
{
    setObjectName(QStringLiteral("ChartForm"));
}

void TChartForm::ShowData(const ChartData &data)
{
    // Both charts append to the same list, so one note names every omission, and an empty list
    // clears an earlier note.
    QStringList leftOut;
    setChart(m_mollier, MollierChart(data, leftOut));
    setChart(m_massVelocity, MassVelocityChart(data, leftOut));
    fillTable(data);
    setNote(leftOut.isEmpty() ? QString()
                              : QStringLiteral("Too large to draw, left out: %1.")
                                    .arg(leftOut.join(QStringLiteral("; "))));
}

// Each header on two lines, so that the table needs no scrolling across.
void TChartForm::fillTable(const ChartData &data)
{
    QStandardItemModel *model = pointsModel();
    // clear also drops the headers, so they are set anew with the units of this data.
    model->clear();
    model->setHorizontalHeaderLabels(
        {QStringLiteral("Point"), QStringLiteral("Pressure\n%1").arg(Unit(data.pressureUnit)),
         QStringLiteral("Mass velocity\n%1").arg(Unit(data.massVelocityUnit)),
         QStringLiteral("Dryness\nfraction"),
         QStringLiteral("Specific entropy\n%1").arg(Unit(data.entropyUnit)),
         QStringLiteral("Specific enthalpy\n%1").arg(Unit(data.enthalpyUnit))});
    // The names give way first (a narrow window elides them), so that no value scrolls away.
    Points()->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Search points are numbered from 1.
    int k = 0;
    for (const ChartSearchPoint &p : data.search)
        model->appendRow({textCell(QStringLiteral("Search point %1").arg(++k)),
                          numberCell(p.pressure), numberCell(p.massVelocity), numberCell(p.dryness),
                          textCell({}), textCell({})});
    for (const MarkedState &s : MarkedStates(data))
        model->appendRow({textCell(StateName(s, data)), numberCell(s.pressure), textCell({}),
                          textCell({}), numberCell(s.state.entropy), numberCell(s.state.enthalpy)});
}
