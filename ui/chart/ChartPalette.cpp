#include "ChartPalette.h"

#include <QLineSeries>
#include <QScatterSeries>

#include <iterator>

namespace {

struct InkRow
{
    Ink ink;
    QColor colour;
    qreal width = 1.5;
    Qt::PenStyle style = Qt::SolidLine;
    qreal markerSize = 11;
};

// A palette that colour-blind readers can tell apart: states in strong colours, the diagram's
// lines in quieter ones.
const InkRow Palette[] = {
    {.ink = Ink::Inlet, .colour = QColor(0xD5, 0x5E, 0x00)},
    {.ink = Ink::Throat, .colour = QColor(0x00, 0x72, 0xB2)},
    {.ink = Ink::IdealExit, .colour = QColor(0x00, 0x9E, 0x73), .markerSize = 8},
    {.ink = Ink::ActualExit, .colour = QColor(0xCC, 0x79, 0xA7), .markerSize = 13},
    {.ink = Ink::SaturationLine, .colour = QColor(0x20, 0x20, 0x20), .width = 2},
    {.ink = Ink::Isobar, .colour = QColor(0x56, 0xB4, 0xE9)},
    {.ink = Ink::DrynessLine, .colour = QColor(0x99, 0x99, 0x99), .width = 1},
    {.ink = Ink::IsentropicExpansion, .colour = QColor(0x55, 0x55, 0x55), .width = 2},
    {.ink = Ink::ActualExpansion,
     .colour = QColor(0x88, 0x22, 0x55),
     .width = 2,
     .style = Qt::DashLine},
    {.ink = Ink::SearchPoints, .colour = QColor(0xE6, 0x9F, 0x00), .markerSize = 7},
    {.ink = Ink::DownstreamPressure,
     .colour = QColor(0x55, 0x55, 0x55),
     .width = 2,
     .style = Qt::DashLine},
    // The pipe's three profiles in colours none of the nozzles' use, so that no profile reads as
    // a state; the choke pressure dashed, as the downstream pressure is.
    {.ink = Ink::PipePressure, .colour = QColor(0x33, 0x22, 0x88), .width = 2.5},
    {.ink = Ink::PipeVelocity, .colour = QColor(0x11, 0x77, 0x33), .width = 2.5},
    {.ink = Ink::PipeMach, .colour = QColor(0xAA, 0x44, 0x99), .width = 2.5},
    {.ink = Ink::ChokePressure,
     .colour = QColor(0xCC, 0x66, 0x77),
     .width = 2,
     .style = Qt::DashLine},
};
static_assert(std::size(Palette) == int(Ink::ChokePressure) + 1, "one row per ink");

// The second and later lines of a kind.
const Qt::PenStyle Dashes[] = {Qt::SolidLine, Qt::DashLine, Qt::DashDotLine, Qt::DotLine};

const InkRow &RowOf(Ink ink)
{
    return Palette[int(ink)];
}

} // namespace

QColor ColourOf(Ink ink)
{
    return RowOf(ink).colour;
}

QPen PenOf(Ink ink, int order)
{
    const InkRow &row = RowOf(ink);
    return QPen(row.colour, row.width, order > 0 ? Dashes[order % std::size(Dashes)] : row.style);
}

void Paint(QLineSeries *series, Ink ink, int order)
{
    series->setPen(PenOf(ink, order));
}

void Paint(QScatterSeries *series, Ink ink, bool hollow)
{
    const InkRow &row = RowOf(ink);
    series->setMarkerSize(row.markerSize);
    series->setBrush(hollow ? QBrush(Qt::NoBrush) : QBrush(row.colour));
    series->setPen(hollow ? QPen(row.colour, 2.5) : QPen(Qt::white, 1));
}
