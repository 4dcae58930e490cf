/*
 * Implements the model-dependent nozzle steps for both steam models. The table model searches the
 * throat and exit in the store NozzleSteam read, and takes Mach from the throat's velocity,
 * pressure and volume. IF97 runs its own search, copies its throat into the shared fields, and
 * keeps its own state for the Mach number and the exit. An IF97 range error becomes the
 * out-of-range message and a stop.
 */
#include "NozzleSteps.h"

#include "arith/CalcErrors.h"
#include "messages/MessageService.h"
#include "nozzle/Expansion.h"
#include "nozzle/Throat.h"

#include "if97/If97.h"

namespace {

int TableThroat(NozzleSteam &steam, const NozzleInlet &in, double down, ThroatState &t,
                TSearchPath *path)
{
    // A scratch saturation state for the search. Nothing in it is kept after the call.
    TSatState state;
    return NozzleThroat(*steam.Store(), state, in.up, in.dryness, in.superheat, down, t.pressure,
                        t.dryness, t.volume, t.massVelocity, path);
}

double TableMach(const ThroatState &t)
{
    // Uses the throat velocity, which the tool derives after the throat step, so this must run
    // after it.
    return MachNumber(t.velocity, t.pressure, t.volume);
}

TExitState TableExit(NozzleSteam &steam, const NozzleInlet &in, const ThroatState &t,
                     TExitPath *path)
{
    return NozzleExit(*steam.Store(), t.pressure, t.dryness, t.velocity, t.massVelocity, in.down,
                      in.efficiency, in.diameter, path);
}

// Wraps an IF97 call so that a range error shows the same message as a lookup outside the table
// and then stops the calculation.
template<typename F>
auto InIf97Range(F f)
{
    try {
        return f();
    } catch (const If97::RangeError &) {
        ShowMessage(OutOfRangeText, OutOfRangeCaption);
        throw StoppedByMessage();
    }
}

int If97Throat(NozzleSteam &, const NozzleInlet &in, double down, ThroatState &t, TSearchPath *path)
{
    const int found = InIf97Range(
        [&] { return If97NozzleThroat(in.up, in.dryness, in.superheat, down, t.if97, path); });
    // On failure the shared fields keep whatever they held before.
    if (found != ThroatFailed) {
        t.pressure = t.if97.Pressure;
        t.dryness = t.if97.Dryness;
        t.volume = t.if97.Volume;
        t.massVelocity = t.if97.MassVelocity;
    }
    return found;
}

double If97Mach(const ThroatState &t)
{
    return t.if97.Mach;
}

TExitState If97Exit(NozzleSteam &, const NozzleInlet &in, const ThroatState &t, TExitPath *path)
{
    return InIf97Range(
        [&] { return If97NozzleExit(t.if97, in.down, in.efficiency, in.diameter, path); });
}

} // namespace

NozzleSteam::NozzleSteam(SteamModel model)
    : m_model(model)
{
    // Only the table model gets a store. For IF97, Store() and Table() both give null.
    if (model == SteamModel::Table)
        m_store.emplace();
}

std::shared_ptr<const LoadedTable> NozzleSteam::Table() const
{
    return m_store ? m_store->Loaded() : nullptr;
}

NozzleSteps StepsOf(SteamModel model)
{
    if (model == SteamModel::If97)
        return {If97Throat, If97Mach, If97Exit};
    return {TableThroat, TableMach, TableExit};
}
