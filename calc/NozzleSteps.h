#pragma once

// The steps of a nozzle calculation that depend on the steam model, one signature each for both
// models: the model is a choice of functions (StepsOf), and the tools run the same steps.

#include "SteamModel.h"
#include "nozzle/If97Nozzle.h"
#include "steam/StmData.h"

#include <memory>
#include <optional>

inline constexpr long double FractionPerPercent = 0.01L;

// The inputs of a calculation, in S.I.; the efficiency as a fraction.
struct NozzleInlet
{
    double up = 0, dryness = 0, superheat = 0, diameter = 0, down = 0, efficiency = 0;
};

// The throat as either model's search finds it, with what the windows derive from it.
struct ThroatState
{
    double pressure = 0, dryness = 0, volume = 0, massVelocity = 0;
    double velocity = 0, flow = 0;
    TIf97Throat if97; // IF97's own states, which its Mach number and exit start from
};

// The steam of one calculation: the table model reads its table into a store when made (and
// ends the process, or raises, as loading does); IF97 needs none.
class NozzleSteam
{
public:
    explicit NozzleSteam(SteamModel model);
    SteamModel Model() const { return m_model; }
    TStmData *Store() { return m_store ? &*m_store : nullptr; }
    std::shared_ptr<const LoadedTable> Table() const;

private:
    SteamModel m_model;
    std::optional<TStmData> m_store;
};

struct NozzleSteps
{
    // ThroatFound, or ThroatFailed with nothing meaningful in the throat when there is no flow.
    // Fills the throat's state; its velocity and flow are the tool's (Flow.h).
    int (*throat)(NozzleSteam &steam, const NozzleInlet &in, double down, ThroatState &t,
                  TSearchPath *path);
    // Uncapped; the table model's from its isentropic index, IF97's from the speed of sound.
    double (*mach)(const ThroatState &t);
    TExitState (*exit)(NozzleSteam &steam, const NozzleInlet &in, const ThroatState &t,
                       TExitPath *path);
};

// A state outside IF97 ends IF97's steps with the message of a lookup outside the table.
NozzleSteps StepsOf(SteamModel model);
