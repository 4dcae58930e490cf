#include "NozzlePlots.h"

#include "ui/chart/ChartPalette.h"
#include "ui/chart/PointLabels.h"

#include <QChart>
#include <QCursor>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Each state's ink, its name in the legend and the table (%1: the efficiency), and the short
// name written beside it on the diagram.
struct StateLook
{
    StateKind kind;
    Ink ink;
    const char *legend;
    const char *label;
};
const StateLook Looks[] = {
    {StateKind::Inlet, Ink::Inlet, "Inlet", "Inlet"},
    {StateKind::Throat, Ink::Throat, "Throat", "Throat"},
    {StateKind::IdealExit, Ink::IdealExit, "Exit, isentropic", "Isentropic exit"},
    {StateKind::ActualExit, Ink::ActualExit, "Exit, efficiency %1 %", "Exit"},
};

const StateLook &LookOf(StateKind kind)
{
    return Looks[int(kind)];
}

QString Unit(const std::string &bracketed)
{
    return QString::fromStdString(bracketed);
}

QPointF Point(const ChartState &s)
{
    return QPointF(s.entropy, s.enthalpy);
}

QList<QPointF> Points(const std::vector<ChartState> &states)
{
    QList<QPointF> points;
    for (const ChartState &s : states)
        points.append(Point(s));
    return points;
}

// Liang and Barsky: the part of the segment ab inside the box; false when none is.
bool ClipSegment(QPointF &a, QPointF &b, const ChartBox &box)
{
    const QPointF d = b - a;
    const double p[] = {-d.x(), d.x(), -d.y(), d.y()};
    const double q[]
        = {a.x() - box.x.low, box.x.high - a.x(), a.y() - box.y.low, box.y.high - a.y()};
    double t0 = 0, t1 = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1)
            return false;
    }
    const QPointF from = a;
    if (t1 < 1)
        b = from + t1 * d;
    if (t0 > 0)
        a = from + t0 * d;
    return true;
}

// The parts of a line inside the box. The charts cut their lines themselves, so that nothing
// leaves the plot in an SVG, whose writer ignores clipping.
std::vector<QList<QPointF>> Clipped(const QList<QPointF> &line, const ChartBox &box)
{
    std::vector<QList<QPointF>> parts;
    QList<QPointF> part;
    auto close = [&] {
        if (part.size() > 1)
            parts.push_back(part);
        part.clear();
    };
    for (qsizetype k = 1; k < line.size(); ++k) {
        QPointF a = line[k - 1], b = line[k];
        if (!ClipSegment(a, b, box)) {
            close();
            continue;
        }
        if (part.isEmpty() || part.last() != a) {
            close();
            part.append(a);
        }
        part.append(b);
        if (b != line[k])
            close();
    }
    close();
    return parts;
}

// The values of a point under the mouse.
void HoverTips(QXYSeries *series, const QString &x, const QString &y)
{
    QObject::connect(series, &QXYSeries::hovered, series, [series, x, y](QPointF p, bool on) {
        if (on)
            QToolTip::showText(QCursor::pos(), QStringLiteral("%1\n%2: %3\n%4: %5")
                                                   .arg(series->name(), x)
                                                   .arg(p.x(), 0, 'g', 4)
                                                   .arg(y)
                                                   .arg(p.y(), 0, 'g', 4));
        else
            QToolTip::hideText();
    });
}

class Plot
{
public:
    Plot(const QString &title, const QString &x, const QString &y, const ChartBox &box)
        : m_chart(new QChart)
        , m_x(x)
        , m_y(y)
        , m_box(box)
    {
        m_chart->setTitle(title);
        m_chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    }

    // One series per part inside the box, named once in the legend.
    void Line(const QString &name, const QList<QPointF> &points, Ink ink, int order = 0)
    {
        bool first = true;
        for (const QList<QPointF> &part : Clipped(points, m_box)) {
            auto *series = new QLineSeries;
            series->setName(name);
            series->append(part);
            Paint(series, ink, order);
            add(series);
            if (!first)
                m_chart->legend()->markers(series).first()->setVisible(false);
            first = false;
        }
    }

    QScatterSeries *Marks(const QString &name, const QList<QPointF> &points, Ink ink,
                          bool hollow = false)
    {
        auto *series = new QScatterSeries;
        series->setName(name);
        series->append(points);
        Paint(series, ink, hollow);
        add(series);
        return series;
    }

    QChart *Finish()
    {
        auto axis = [this](const QString &title, const ChartAxis &range, Qt::Alignment side) {
            auto *a = new QValueAxis;
            a->setTitleText(title);
            a->setLabelFormat(QStringLiteral("%.6g"));
            a->setRange(range.low, range.high);
            const double ticks = (range.high - range.low) / range.step;
            if (std::abs(ticks - std::round(ticks)) < 1e-6) {
                a->setTickCount(int(std::lround(ticks)) + 1); // both ends labelled
            } else { // cut at a floor (zero absolute) between two ticks
                a->setTickType(QValueAxis::TicksDynamic);
                a->setTickAnchor(0);
                a->setTickInterval(range.step);
            }
            m_chart->addAxis(a, side);
            for (QAbstractSeries *series : m_chart->series())
                series->attachAxis(a);
        };
        axis(m_x, m_box.x, Qt::AlignBottom);
        axis(m_y, m_box.y, Qt::AlignLeft);
        return m_chart;
    }

    QChart *chart() const { return m_chart; }

private:
    void add(QXYSeries *series)
    {
        m_chart->addSeries(series);
        HoverTips(series, m_x, m_y);
    }

    QChart *m_chart;
    QString m_x, m_y;
    ChartBox m_box;
};

} // namespace

QString StateName(const MarkedState &state, const ChartData &data)
{
    QString name = QString::fromLatin1(LookOf(state.kind).legend);
    if (state.kind == StateKind::ActualExit)
        name = name.arg(data.efficiency, 0, 'g', 3);
    if (state.other && data.other)
        name += QStringLiteral(", ") + QString::fromStdString(data.other->model);
    return name;
}

QChart *MollierChart(const ChartData &data, QStringList &leftOut)
{
    const QString model
        = data.model.empty() ? QString()
                             : QStringLiteral(", %1 model").arg(QString::fromStdString(data.model));
    Plot plot(QStringLiteral("Expansion on the enthalpy-entropy diagram%1").arg(model),
              QStringLiteral("Specific entropy %1").arg(Unit(data.entropyUnit)),
              QStringLiteral("Specific enthalpy %1").arg(Unit(data.enthalpyUnit)),
              MollierBox(data));
    QChart *chart = plot.chart();
    chart->legend()->setAlignment(Qt::AlignRight);

    QList<QPointF> saturation = Points(data.saturation.liquid);
    for (auto v = data.saturation.vapour.rbegin(); v != data.saturation.vapour.rend(); ++v)
        saturation.append(Point(*v)); // the dome, over its top
    plot.Line(QStringLiteral("Saturation line"), saturation, Ink::SaturationLine);
    int order = 0;
    for (const ChartLine &line : data.drynessLines)
        plot.Line(QString::fromStdString(line.name), Points(line.points), Ink::DrynessLine,
                  order++);
    order = 0;
    for (const ChartLine &line : data.isobars)
        plot.Line(QString::fromStdString(line.name), Points(line.points), Ink::Isobar, order++);

    const std::vector<MarkedState> states = MarkedStates(data);
    auto drawn = [&states](StateKind kind) -> const ChartState * {
        for (const MarkedState &s : states)
            if (s.kind == kind && !s.other && Drawable(s.state))
                return &s.state;
        return nullptr;
    };
    QList<QPointF> isentropic;
    for (StateKind kind : {StateKind::Inlet, StateKind::Throat, StateKind::IdealExit})
        if (const ChartState *s = drawn(kind))
            isentropic.append(Point(*s));
    plot.Line(QStringLiteral("Isentropic expansion"), isentropic, Ink::IsentropicExpansion);
    if (drawn(StateKind::Throat) && drawn(StateKind::ActualExit))
        plot.Line(QStringLiteral("Actual expansion"),
                  {Point(*drawn(StateKind::Throat)), Point(*drawn(StateKind::ActualExit))},
                  Ink::ActualExpansion);

    // The larger actual exit first, so that the isentropic one shows on top of it.
    std::vector<MarkedState> drawOrder = states;
    std::stable_partition(drawOrder.begin(), drawOrder.end(),
                          [](const MarkedState &s) { return s.kind == StateKind::ActualExit; });
    for (const MarkedState &s : states)
        if (!Drawable(s.state))
            leftOut << StateName(s, data);
    auto *labels = new PointLabels(chart);
    for (const MarkedState &s : drawOrder) {
        if (!Drawable(s.state))
            continue;
        const QString name = StateName(s, data);
        const Ink ink = LookOf(s.kind).ink;
        plot.Marks(name, {Point(s.state)}, ink, s.other);
        if (!s.other)
            labels->Add(QString::fromLatin1(LookOf(s.kind).label), Point(s.state), ColourOf(ink));
    }
    return plot.Finish();
}

QChart *MassVelocityChart(const ChartData &data, QStringList &leftOut)
{
    const ChartBox box = MassVelocityBox(data);
    Plot plot(data.choked ? QStringLiteral("Mass velocity: choked flow")
                          : QStringLiteral("Mass velocity: unchoked flow"),
              QStringLiteral("Pressure %1").arg(Unit(data.pressureUnit)),
              QStringLiteral("Mass velocity %1").arg(Unit(data.massVelocityUnit)), box);
    plot.chart()->legend()->setAlignment(Qt::AlignBottom);
    QList<QPointF> visited;
    for (const ChartSearchPoint &point : data.search) {
        if (Drawable(point.pressure) && Drawable(point.massVelocity))
            visited.append(QPointF(point.pressure, point.massVelocity));
    }
    if (visited.size() < qsizetype(data.search.size()))
        leftOut << QStringLiteral("%1 points of the throat search")
                       .arg(qsizetype(data.search.size()) - visited.size());
    plot.Marks(QStringLiteral("Points of the throat search"), visited, Ink::SearchPoints);
    if (Drawable(data.throatPressure) && Drawable(data.throatMassVelocity))
        plot.Marks(QStringLiteral("Throat"),
                   {QPointF(data.throatPressure, data.throatMassVelocity)}, Ink::Throat);
    else
        leftOut << QStringLiteral("Throat");
    plot.Line(QStringLiteral("Downstream pressure"),
              {QPointF(data.downPressure, box.y.low), QPointF(data.downPressure, box.y.high)},
              Ink::DownstreamPressure);
    return plot.Finish();
}
