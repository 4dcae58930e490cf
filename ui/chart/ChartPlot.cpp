#include "ChartPlot.h"

#include "ChartLegend.h"
#include "ChartText.h"

#include <QCategoryAxis>
#include <QChart>
#include <QCursor>
#include <QLineSeries>
#include <QScatterSeries>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double TickHair = 1e-6; // of a step: rounding in the box's arithmetic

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
            QToolTip::showText(QCursor::pos(),
                               QStringLiteral("%1\n%2: %3\n%4: %5")
                                   .arg(series->name(), x, ChartNumber(p.x(), TipDigits), y,
                                        ChartNumber(p.y(), TipDigits)));
        else
            QToolTip::hideText();
    });
}

// The values where an axis has its ticks: on the multiples of its step, its ends among them when
// they lie on one (a floor or a pipe's length between two ticks is left unlabelled).
std::vector<double> Ticks(const ChartAxis &range)
{
    std::vector<double> ticks;
    const double first = std::ceil(range.low / range.step - TickHair);
    for (double k = first; k * range.step <= range.high + TickHair * range.step; ++k) {
        const double at = k * range.step;
        ticks.push_back(std::abs(at) < TickHair * range.step ? 0 : at); // no "-0", no 1E-17
    }
    return ticks;
}

} // namespace

ChartPlot::ChartPlot(const QString &title, const QString &x, const QString &y, const ChartBox &box)
    : m_chart(new QChart)
    , m_legend(new ChartLegend(m_chart))
    , m_x(x)
    , m_y(y)
    , m_box(box)
{
    m_chart->setTitle(title);
}

void ChartPlot::Line(const QString &name, const QList<QPointF> &points, Ink ink, int order)
{
    bool first = true;
    for (const QList<QPointF> &part : Clipped(points, m_box)) {
        auto *series = new QLineSeries;
        series->setName(name);
        series->append(part);
        Paint(series, ink, order);
        add(series);
        if (first)
            m_legend->Add(series);
        first = false;
    }
}

QScatterSeries *ChartPlot::Marks(const QString &name, const QList<QPointF> &points, Ink ink,
                                 bool hollow)
{
    auto *series = new QScatterSeries;
    series->setName(name);
    series->append(points);
    Paint(series, ink, hollow);
    add(series);
    m_legend->Add(series);
    return series;
}

QChart *ChartPlot::Finish()
{
    // Category boundaries as ticks, so that the labels are the program's number text.
    auto axis = [this](const QString &title, const ChartAxis &range, Qt::Alignment side) {
        auto *a = new QCategoryAxis;
        a->setTitleText(title);
        a->setRange(range.low, range.high);
        a->setStartValue(range.low);
        a->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        for (double tick : Ticks(range))
            a->append(ChartNumber(tick, AxisDigits), tick);
        m_chart->addAxis(a, side);
        for (QAbstractSeries *series : m_chart->series())
            series->attachAxis(a);
    };
    axis(m_x, m_box.x, Qt::AlignBottom);
    axis(m_y, m_box.y, Qt::AlignLeft);
    m_legend->Place();
    return m_chart;
}

void ChartPlot::add(QXYSeries *series)
{
    m_chart->addSeries(series);
    HoverTips(series, m_x, m_y);
}
