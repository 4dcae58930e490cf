/*
 * A plot window with three charts along the pipe (pressure, velocity and Mach number) and a table
 * of the same points. ShowData rebuilds all three charts and the table from one PipeChartData on
 * each call, so the same window can follow each new result. Points that cannot be drawn are
 * dropped from each curve, counted per profile, and reported in the window's note.
 */
#include "PipeChartUnit.h"

#include "ui/chart/ChartPlot.h"

#include <QChart>
#include <QStandardItemModel>

namespace {

QString Unit(const std::string &bracketed)
{
    return QString::fromStdString(bracketed);
}

// All three charts share this distance axis title.
QString DistanceTitle(const PipeChartData &data)
{
    return QStringLiteral("Distance from the inlet %1").arg(Unit(data.distanceUnit));
}

QString FlowTitle(const char *what, const PipeChartData &data)
{
    return QStringLiteral("%1 along the pipe: %2")
        .arg(QString::fromLatin1(what),
             data.choked ? QStringLiteral("choked flow") : QStringLiteral("unchoked flow"));
}

// One profile's values against the distance: the points that can be drawn.
QList<QPointF> Profile(const PipeChartData &data, double PipeChartPoint::*value)
{
    // The member pointer selects the value, so one loop serves pressure, velocity and Mach. A
    // point is dropped when either its distance or that value cannot be drawn, so the three lists
    // can differ in length.
    QList<QPointF> points;
    for (const PipeChartPoint &p : data.points)
        if (Drawable(p.distance) && Drawable(p.*value))
            points.append(QPointF(p.distance, p.*value));
    return points;
}

} // namespace

// The three chart views are made in the initializer list, before the body runs. The "&" in each
// label marks its mnemonic key.
TPipeChartForm::TPipeChartForm(QWidget *parent)
    : TPlotWindow(QStringLiteral("Chart: Pipe flow"), QStringLiteral("Chart of the pipe flow"),
                  parent)
    , m_pressure(addChart(QStringLiteral("P&ressure"), QStringLiteral("Pressure along the pipe")))
    , m_velocity(addChart(QStringLiteral("&Velocity"), QStringLiteral("Velocity along the pipe")))
    , m_mach(addChart(QStringLiteral("&Mach number"), QStringLiteral("Mach number along the pipe")))
{
    setObjectName(QStringLiteral("PipeChartForm"));
}

void TPipeChartForm::ShowData(const PipeChartData &data)
{
    // Each profile gets its own box, computed from the data.
    const PipeBoxes boxes = PipeChartBoxes(data);
    const QList<QPointF> pressure = Profile(data, &PipeChartPoint::pressure);
    const QList<QPointF> velocity = Profile(data, &PipeChartPoint::velocity);
    const QList<QPointF> mach = Profile(data, &PipeChartPoint::mach);

    ChartPlot pressurePlot(FlowTitle("Pressure", data), DistanceTitle(data),
                           QStringLiteral("Pressure %1").arg(Unit(data.pressureUnit)),
                           boxes.pressure);
    pressurePlot.Line(QStringLiteral("Pressure"), pressure, Ink::PipePressure);
    // The choke pressure is a horizontal line from distance 0 to the pipe's length. It is drawn
    // only when both the pressure and the length can be drawn; otherwise it is named in the note.
    const bool chokeDrawn = Drawable(data.chokePressure) && Drawable(data.length);
    if (chokeDrawn)
        pressurePlot.Line(
            QStringLiteral("Choke pressure"),
            {QPointF(0, data.chokePressure), QPointF(data.length, data.chokePressure)},
            Ink::ChokePressure);
    setChart(m_pressure, pressurePlot.Finish());
    ChartPlot velocityPlot(FlowTitle("Velocity", data), DistanceTitle(data),
                           QStringLiteral("Velocity %1").arg(Unit(data.velocityUnit)),
                           boxes.velocity);
    velocityPlot.Line(QStringLiteral("Velocity"), velocity, Ink::PipeVelocity);
    setChart(m_velocity, velocityPlot.Finish());
    ChartPlot machPlot(FlowTitle("Mach number", data), DistanceTitle(data),
                       QStringLiteral("Mach number"), boxes.mach);
    machPlot.Line(QStringLiteral("Mach number"), mach, Ink::PipeMach);
    setChart(m_mach, machPlot.Finish());

    fillTable(data);
    QStringList leftOut;
    // Each profile's shortfall against the point count is reported. For example, 40 points with 38
    // drawable pressures gives "2 pressures".
    const qsizetype points = qsizetype(data.points.size());
    for (const auto &[drawn, what] :
         {std::pair{pressure.size(), "pressures"}, std::pair{velocity.size(), "velocities"},
          std::pair{mach.size(), "Mach numbers"}})
        if (drawn < points)
            leftOut << QStringLiteral("%1 %2").arg(points - drawn).arg(QString::fromLatin1(what));
    if (!chokeDrawn)
        leftOut << QStringLiteral("the choke pressure");
    // An empty list sets an empty note, so a note from an earlier result does not linger.
    setNote(leftOut.isEmpty() ? QString()
                              : QStringLiteral("Too large to draw, left out: %1.")
                                    .arg(leftOut.join(QStringLiteral("; "))));
}

void TPipeChartForm::fillTable(const PipeChartData &data)
{
    QStandardItemModel *model = pointsModel();
    // Clearing first removes both headers and rows, so each call replaces the table instead of
    // appending to it. Every point is listed, including those left out of the charts.
    model->clear();
    model->setHorizontalHeaderLabels(
        {QStringLiteral("Distance from the inlet %1").arg(Unit(data.distanceUnit)),
         QStringLiteral("Pressure %1").arg(Unit(data.pressureUnit)),
         QStringLiteral("Velocity %1").arg(Unit(data.velocityUnit)),
         QStringLiteral("Mach number")});
    for (const PipeChartPoint &p : data.points)
        model->appendRow({numberCell(p.distance), numberCell(p.pressure), numberCell(p.velocity),
                          numberCell(p.mach)});
}
