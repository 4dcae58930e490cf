#include "ChartUnit.h"

#include "NozzlePlots.h"

#include <QChart>
#include <QStandardItemModel>

#include <cmath>

namespace {

QString Unit(const std::string &bracketed)
{
    return QString::fromStdString(bracketed);
}

QStandardItem *Number(double v)
{
    auto *item = new QStandardItem;
    if (std::isfinite(v))
        item->setData(v, Qt::DisplayRole); // sorts as a number
    item->setEditable(false);
    return item;
}

QStandardItem *Text(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    return item;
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
    QStringList leftOut;
    setChart(m_mollier, MollierChart(data, leftOut));
    setChart(m_massVelocity, MassVelocityChart(data, leftOut));
    fillTable(data);
    setNote(leftOut.isEmpty() ? QString()
                              : QStringLiteral("Too large to draw, left out: %1.")
                                    .arg(leftOut.join(QStringLiteral("; "))));
}

void TChartForm::fillTable(const ChartData &data)
{
    QStandardItemModel *model = pointsModel();
    model->clear();
    model->setHorizontalHeaderLabels(
        {QStringLiteral("Point"), QStringLiteral("Pressure %1").arg(Unit(data.pressureUnit)),
         QStringLiteral("Mass velocity %1").arg(Unit(data.massVelocityUnit)),
         QStringLiteral("Dryness fraction"),
         QStringLiteral("Specific entropy %1").arg(Unit(data.entropyUnit)),
         QStringLiteral("Specific enthalpy %1").arg(Unit(data.enthalpyUnit))});
    int k = 0;
    for (const ChartSearchPoint &p : data.search)
        model->appendRow({Text(QStringLiteral("Search point %1").arg(++k)), Number(p.pressure),
                          Number(p.massVelocity), Number(p.dryness), Text({}), Text({})});
    for (const MarkedState &s : MarkedStates(data))
        model->appendRow({Text(StateName(s, data)), Text({}), Text({}), Text({}),
                          Number(s.state.entropy), Number(s.state.enthalpy)});
}
