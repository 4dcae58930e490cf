#pragma once

// One colour per kind of line and per state, the same in every chart of every window, so a
// reader who has learnt that the throat is blue finds it blue everywhere.

#include <QColor>
#include <QPen>

class QLineSeries;
class QScatterSeries;

enum class Ink {
    Inlet,
    Throat,
    IdealExit,
    ActualExit,
    SaturationLine,
    Isobar,
    DrynessLine,
    IsentropicExpansion,
    ActualExpansion,
    SearchPoints,
    DownstreamPressure,
    // Along a pipe
    PipePressure,
    PipeVelocity,
    PipeMach,
    ChokePressure,
};

QColor ColourOf(Ink ink);
// The pen of a line of the kind; lines of one kind are told apart by their dashes, in order.
QPen PenOf(Ink ink, int order = 0);

void Paint(QLineSeries *series, Ink ink, int order = 0);
// A state's marker, hollow for the other steam model's.
void Paint(QScatterSeries *series, Ink ink, bool hollow = false);
