/*
 * Builds the two nozzle charts from one ChartData through ChartPlot. The Mollier chart draws the
 * saturation dome, the dryness lines, the isobars, the isentropic and actual expansion paths and a
 * mark for each marked state. The mass velocity chart draws the expansion curve from the inlet,
 * the throat search points, the throat and a vertical downstream pressure line. A state's ink,
 * legend and diagram label all come from one table looked up by StateKind. Points that Drawable
 * rejects are not plotted and are named in leftOut instead, and StateName gives the legend and the
 * points table the same name for a state.
 */
#include "NozzlePlots.h"

#include "ui/chart/ChartPlot.h"
#include "ui/chart/ChartText.h"
#include "ui/chart/PointLabels.h"

#include <QChart>
#include <QScatterSeries>

#include <algorithm>
#include <vector>

namespace {

// Digits used for the efficiency in the actual exit's legend.
constexpr int EfficiencyDigits = 3;

// Each state's ink, its name in the legend and the table (%1: the efficiency), and the short
// name written beside it on the diagram.
struct StateLook
{
    StateKind kind;
    Ink ink;
    const char *legend;
    const char *label;
};
// LookOf indexes this array by int(kind), so the row at each index must be the one for that
// StateKind value, or a state gets another state's ink and names.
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

// The unit text arrives already bracketed and is only converted.
QString Unit(const std::string &bracketed)
{
    return QString::fromStdString(bracketed);
}

// On the Mollier diagram entropy is x and enthalpy is y.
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

} // namespace

// Only the actual exit's legend has a %1, which takes the efficiency. A state of the other model
// gets ", " and that model's name, but only when data carries an other model.
QString StateName(const MarkedState &state, const ChartData &data)
{
    QString name = QString::fromLatin1(LookOf(state.kind).legend);
    if (state.kind == StateKind::ActualExit)
        name = name.arg(ChartNumber(data.efficiency, EfficiencyDigits));
    if (state.other && data.other)
        name += QStringLiteral(", ") + QString::fromStdString(data.other->model);
    return name;
}

QChart *MollierChart(const ChartData &data, QStringList &leftOut)
{
    // An empty model name leaves the title without a model suffix.
    const QString model
        = data.model.empty() ? QString()
                             : QStringLiteral(", %1 model").arg(QString::fromStdString(data.model));
    ChartPlot plot(QStringLiteral("Expansion on the enthalpy-entropy diagram%1").arg(model),
                   QStringLiteral("Specific entropy %1").arg(Unit(data.entropyUnit)),
                   QStringLiteral("Specific enthalpy %1").arg(Unit(data.enthalpyUnit)),
                   MollierBox(data));
    QChart *chart = plot.chart();

    // The liquid points in their given order, followed by the vapour points walked backwards, make
    // the dome one connected line.
    QList<QPointF> saturation = Points(data.saturation.liquid);
    for (auto v = data.saturation.vapour.rbegin(); v != data.saturation.vapour.rend(); ++v)
        saturation.append(Point(*v)); // the dome, over its top
    plot.Line(QStringLiteral("Saturation line"), saturation, Ink::SaturationLine);
    // Each family numbers its lines from 0, so the counter is reset before the isobars.
    int order = 0;
    for (const ChartLine &line : data.drynessLines)
        plot.Line(QString::fromStdString(line.name), Points(line.points), Ink::DrynessLine,
                  order++);
    order = 0;
    for (const ChartLine &line : data.isobars)
        plot.Line(QString::fromStdString(line.name), Points(line.points), Ink::Isobar, order++);

    const std::vector<MarkedState> states = MarkedStates(data);
    // Returns the first state of that kind from this model (not the other) that can be drawn, or
    // null. The pointer refers into states, which outlives every use.
    auto drawn = [&states](StateKind kind) -> const ChartState * {
        for (const MarkedState &s : states)
            if (s.kind == kind && !s.other && Drawable(s.state))
                return &s.state;
        return nullptr;
    };
    // Inlet, throat and ideal exit are joined in that order, and any state that cannot be drawn is
    // skipped rather than breaking the line.
    QList<QPointF> isentropic;
    for (StateKind kind : {StateKind::Inlet, StateKind::Throat, StateKind::IdealExit})
        if (const ChartState *s = drawn(kind))
            isentropic.append(Point(*s));
    plot.Line(QStringLiteral("Isentropic expansion"), isentropic, Ink::IsentropicExpansion);
    // The actual path starts at the throat, not the inlet, and is drawn only when both of its ends
    // can be drawn.
    if (drawn(StateKind::Throat) && drawn(StateKind::ActualExit))
        plot.Line(QStringLiteral("Actual expansion"),
                  {Point(*drawn(StateKind::Throat)), Point(*drawn(StateKind::ActualExit))},
                  Ink::ActualExpansion);

    // The larger actual exit first, so that the isentropic one shows on top of it.
    std::vector<MarkedState> drawOrder = states;
    std::stable_partition(drawOrder.begin(), drawOrder.end(),
                          [](const MarkedState &s) { return s.kind == StateKind::ActualExit; });
    // Left-out names follow MarkedStates' order, not the draw order.
    for (const MarkedState &s : states)
        if (!Drawable(s.state))
            leftOut << StateName(s, data);
    // Only this model's states get a text label; the other model's states get marks alone, with
    // s.other passed to Marks.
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
    // The box is kept because the downstream pressure line spans its full height.
    const ChartBox box = MassVelocityBox(data);
    ChartPlot plot(data.choked ? QStringLiteral("Mass velocity: choked flow")
                               : QStringLiteral("Mass velocity: unchoked flow"),
                   QStringLiteral("Pressure %1").arg(Unit(data.pressureUnit)),
                   QStringLiteral("Mass velocity %1").arg(Unit(data.massVelocityUnit)), box);
    // A search point is plotted only if both coordinates can be drawn. With 12 search points of
    // which 2 fail, leftOut gets "2 points of the throat search".
    QList<QPointF> visited;
    for (const ChartSearchPoint &point : data.search) {
        if (Drawable(point.pressure) && Drawable(point.massVelocity))
            visited.append(QPointF(point.pressure, point.massVelocity));
    }
    if (visited.size() < qsizetype(data.search.size()))
        leftOut << QStringLiteral("%1 points of the throat search")
                       .arg(qsizetype(data.search.size()) - visited.size());
    QList<QPointF> expansion;
    for (const MassVelocityPoint &point : data.massVelocityLine)
        expansion.append(QPointF(point.pressure, point.massVelocity));
    plot.Line(QStringLiteral("Isentropic expansion from the inlet"), expansion, Ink::SearchPoints);
    plot.Marks(QStringLiteral("Points of the throat search"), visited, Ink::SearchPoints);
    // A throat that cannot be drawn is named in leftOut instead of being marked.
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
