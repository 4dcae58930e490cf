#include "Tools.h"

#include "ChartLines.h"
#include "NozzleResults.h"
#include "ToolSupport.h"
#include "arith/CheckedMath.h"
#include "messages/MessageService.h"
#include "nozzle/Exit.h"
#include "nozzle/Expansion.h"
#include "nozzle/Flow.h"
#include "nozzle/If97Nozzle.h"
#include "nozzle/Throat.h"
#include "units/NumberText.h"

#include "if97/If97.h"

#include <algorithm>
#include <optional>

using namespace ToolSupport;

namespace {

constexpr int NozzleDigits = 3;
constexpr long double FractionPerPercent = 0.01L;

// The inputs of a calculation, in S.I.
struct Inlet
{
    double up = 0, dryness = 0, superheat = 0, diameter = 0, down = 0, efficiency = 0;
};

// The throat as the search found it, with what the windows derive from it.
struct Throat
{
    double pressure = 0, dryness = 0, volume = 0, massVelocity = 0;
    double velocity = 0, flow = 0;
};

class Writer
{
public:
    Writer(ToolResult &result, UnitSystem system, std::string_view separator)
        : m_result(result)
        , m_system(system)
        , m_separator(separator)
    {}
    void Value(NozzleResult r, double si)
    {
        const NozzleResultRow &row = Describe(r);
        m_result.shown.push_back(Shown(row.id, row.caption, row.quantity, m_system,
                                       UnitForm::Bracketed, si, NozzleDigits, m_separator));
    }
    void Empty(NozzleResult r)
    {
        const NozzleResultRow &row = Describe(r);
        m_result.shown.push_back(
            Emptied(row.id, row.caption, row.quantity, m_system, UnitForm::Bracketed));
    }

private:
    ToolResult &m_result;
    UnitSystem m_system;
    std::string_view m_separator;
};

bool DrynessOutOfRange(ToolResult &result, double dryness)
{
    if (dryness > 1 || !(dryness >= 0)) {
        Stop(result, "Dryness fraction must be in range 0 to 1", "Message");
        return true;
    }
    return false;
}

// A throat of no width, or of less, passes nothing: a plainly wrong input, not a result.
bool ThroatDiameterRefused(ToolResult &result, double diameter)
{
    if (diameter > 0)
        return false;
    Stop(result, "Throat diameter must be greater than zero", "Message");
    return true;
}

// Superheated steam is dry: a lower dryness is corrected, and the window shows the correction.
void ApplySuperheatRule(ToolResult &result, Inlet &in)
{
    if (in.superheat > 0 && in.dryness < 1) {
        ShowNote("If Superheated, the Dryness Fraction must be 1.0", "Message");
        result.dryness.emplace("1"); // not assigned: GCC 12 warns falsely (-Wrestrict)
        in.dryness = 1;
    }
}

// A state outside IF97 ends the calculation with the message of a lookup outside the table.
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

// The steam of one calculation behind the same steps: the table's store, or IF97's states.
class Steam
{
public:
    Steam(SteamModel model, ToolResult &result)
        : m_model(model)
    {
        if (model == SteamModel::Table) {
            m_store.emplace();
            result.tablePath = TablePathOf(*m_store);
        }
    }

    // False (after the fault message) when there is no flow to show.
    bool FindThroat(ToolResult &result, const Inlet &in, double down, Throat &t, TSearchPath *path)
    {
        TSatState state;
        const int found = m_model == SteamModel::Table
                              ? NozzleThroat(*m_store, state, in.up, in.dryness, in.superheat, down,
                                             t.pressure, t.dryness, t.volume, t.massVelocity, path)
                              : InIf97Range([&] {
                                    return If97NozzleThroat(in.up, in.dryness, in.superheat, down,
                                                            m_if97, path);
                                });
        if (found == ThroatFailed) {
            ShowMessage("Failed to get steamflow", "fault");
            result.outcome = Outcome::Failed;
            return false;
        }
        if (m_model == SteamModel::If97)
            t = {m_if97.Pressure, m_if97.Dryness, m_if97.Volume, m_if97.MassVelocity};
        return true;
    }

    // Uncapped; the table model's from its isentropic index, IF97's from the speed of sound.
    double ThroatMach(const Throat &t) const
    {
        return m_model == SteamModel::Table ? MachNumber(t.velocity, t.pressure, t.volume)
                                            : m_if97.Mach;
    }

    TExitState Exit(const Inlet &in, const Throat &t, TExitPath *path)
    {
        if (m_model == SteamModel::Table)
            return NozzleExit(*m_store, t.pressure, t.dryness, t.velocity, t.massVelocity, in.down,
                              in.efficiency, in.diameter, path);
        return InIf97Range(
            [&] { return If97NozzleExit(m_if97, in.down, in.efficiency, in.diameter, path); });
    }

    SteamModel Model() const { return m_model; }
    std::shared_ptr<const LoadedTable> Table() const
    {
        return m_store ? m_store->Loaded() : nullptr;
    }

private:
    SteamModel m_model;
    std::optional<TStmData> m_store;
    TIf97Throat m_if97;
};

SteamModel Other(SteamModel model)
{
    return model == SteamModel::Table ? SteamModel::If97 : SteamModel::Table;
}

// Puts the message service aside while it lives: the other model's run shows nothing.
class Silenced
{
public:
    Silenced()
        : m_saved(CurrentMessageService())
    {
        SetMessageService([](const std::string &, const std::string &) {});
    }
    ~Silenced() { SetMessageService(std::move(m_saved)); }
    Silenced(const Silenced &) = delete;
    Silenced &operator=(const Silenced &) = delete;

private:
    MessageBoxService m_saved;
};

// The other model's states for the chart; none when it stops with a message or finds no flow.
// A table model's run would end the program over a table that will not open, as a calculation
// must; the chart does without its markers instead, so the run gets a table read here.
template<typename Tool>
std::optional<ChartComparison> Comparison(SteamModel model, Tool tool)
{
    const SteamModel other = Other(model);
    const std::shared_ptr<const LoadedTable> pinned = TStmData::PinnedTable();
    ToolResult result;
    {
        Silenced silenced;
        try {
            if (other == SteamModel::Table && !pinned) {
                std::shared_ptr<const LoadedTable> table = TStmData::LoadIfOpens();
                if (!table)
                    return std::nullopt;
                TStmData::RestorePin(std::move(table));
            }
            result = tool(other);
        } catch (const StoppedByMessage &) { // a damaged table, named to no one
        }
        TStmData::RestorePin(pinned);
    }
    if (Verdict(result) != Outcome::Done || !result.chart)
        return std::nullopt;
    return ChartComparison{ModelName(other), result.chart->throat, result.chart->idealExit,
                           result.chart->actualExit};
}

void DeriveFlow(const Inlet &in, Throat &t)
{
    t.flow = MassFlowRate(in.diameter, t.massVelocity);
    t.velocity = ThroatVelocity(t.massVelocity, t.volume);
}

// The states of a calculation's chart, in the units chosen; exit is the convergent-divergent
// nozzle's.
ChartData Chart(UnitSystem system, const Inlet &in, const TSearchPath &path, const Throat &t,
                const TExitPath *exit)
{
    auto shown = [system](Quantity q, double si) {
        return ToShown(q, system, si);
    };
    auto state = [&shown](double s, double h) {
        return ChartState{shown(Quantity::Entropy, s), shown(Quantity::Enthalpy, h)};
    };
    ChartData c;
    c.system = system;
    for (const TSearchPoint &p : path.Points)
        c.search.push_back({shown(Quantity::Pressure, p.Pressure),
                            shown(Quantity::MassVelocity, p.MassVelocity), p.Dryness});
    c.inlet = state(path.S0, path.H0);
    // Isentropic to the throat, where the enthalpy has turned into the kinetic energy.
    c.throat = state(path.S0,
                     Checked::Store(static_cast<long double>(path.H0) - KineticEnergy(t.velocity)));
    c.throatPressure = shown(Quantity::Pressure, t.pressure);
    c.throatMassVelocity = shown(Quantity::MassVelocity, t.massVelocity);
    c.downPressure = shown(Quantity::Pressure, in.down);
    c.choked = t.pressure > in.down;
    c.pressureUnit = UnitText(Quantity::Pressure, system, UnitForm::Bracketed);
    c.massVelocityUnit = UnitText(Quantity::MassVelocity, system, UnitForm::Bracketed);
    c.enthalpyUnit = UnitText(Quantity::Enthalpy, system, UnitForm::Bracketed);
    c.entropyUnit = UnitText(Quantity::Entropy, system, UnitForm::Bracketed);
    if (exit) {
        c.throat = state(exit->ThroatEntropy, exit->ThroatEnthalpy);
        c.idealExit = state(exit->ThroatEntropy, exit->IdealEnthalpy);
        c.actualExit = state(exit->ExitEntropy, exit->ExitEnthalpy);
        c.efficiency = Checked::Store(in.efficiency / FractionPerPercent);
        c.choked = true;
    }
    return c;
}

// The chart names its model now; the other model's states and the lines that frame them all
// wait for its first showing. tool runs the same calculation, with copies of its inputs, under
// a model; the table read now is kept for the saturation line.
template<typename Tool>
void Frame(ChartData &c, const Steam &steam, const ChartPressures &pressures,
           std::string_view separator, Tool tool)
{
    c.model = ModelName(steam.Model());
    c.completion = [model = steam.Model(), table = steam.Table(), pressures,
                    separator = std::string(separator), tool](ChartData &chart) {
        chart.other = Comparison(model, tool);
        AddChartLines(chart, model, table.get(), pressures, separator);
    };
}

void WriteThroat(Writer &w, const Throat &t, double mach)
{
    w.Value(NozzleResult::ThroatPressure, t.pressure);
    w.Value(NozzleResult::ThroatVolume, t.volume);
    w.Value(NozzleResult::ThroatDryness, t.dryness);
    w.Value(NozzleResult::ThroatMassVelocity, t.massVelocity);
    w.Value(NozzleResult::ThroatVelocity, t.velocity);
    w.Value(NozzleResult::ThroatMach, mach);
    w.Value(NozzleResult::MassFlow, t.flow);
}

} // namespace

ToolResult ConvergentNozzle(UnitSystem system, std::string_view separator,
                            const NozzleFields &fields, ChartWanted chart, SteamModel model)
{
    return Run([&](ToolResult &result) {
        auto read = [&](const std::string &text, Quantity quantity) {
            return Read(text, separator, quantity, system);
        };
        // Both pressures are compared as typed, before any conversion.
        Inlet in;
        const double up = read(fields.upPressure, Quantity::Ratio);
        const double down = read(fields.downPressure, Quantity::Ratio);
        if (down > up)
            return Stop(result, "Downstream pressure must be less than upstream pressure",
                        "Message");
        in.diameter = read(fields.throatDiameter, Quantity::Diameter);
        if (ThroatDiameterRefused(result, in.diameter))
            return;
        in.up = FromTyped(Quantity::Pressure, system, up);
        in.down = FromTyped(Quantity::Pressure, system, down);
        in.dryness = read(fields.dryness, Quantity::Dryness);
        if (DrynessOutOfRange(result, in.dryness))
            return;
        in.superheat = read(fields.superheat, Quantity::Superheat);
        ApplySuperheatRule(result, in);

        Steam steam(model, result);
        Throat t;
        TSearchPath path;
        const bool charted = chart == ChartWanted::Yes;
        if (!steam.FindThroat(result, in, in.down, t, charted ? &path : nullptr))
            return;
        result.choked = t.pressure > in.down;
        DeriveFlow(in, t);
        // The search may end a hair past the throat; a convergent nozzle's throat is at most sonic.
        const double mach = std::min(steam.ThroatMach(t), 1.0);
        Writer w(result, system, separator);
        WriteThroat(w, t, mach);
        if (charted) {
            result.chart = Chart(system, in, path, t, nullptr);
            Frame(*result.chart, steam, {in.up, t.pressure, {}}, separator,
                  [system, separator = std::string(separator), fields](SteamModel other) {
                      return ConvergentNozzle(system, separator, fields, ChartWanted::Yes, other);
                  });
        }
    });
}

ToolResult ConvergentDivergentNozzle(UnitSystem system, std::string_view separator,
                                     const NozzleFields &fields, ChartWanted chart,
                                     SteamModel model)
{
    return Run([&](ToolResult &result) {
        auto read = [&](const std::string &text, Quantity quantity) {
            return Read(text, separator, quantity, system);
        };
        Inlet in;
        in.up = read(fields.upPressure, Quantity::Ratio);
        in.down = read(fields.downPressure, Quantity::Ratio);
        in.diameter = read(fields.throatDiameter, Quantity::Ratio);
        in.efficiency
            = Checked::Store(read(fields.efficiency, Quantity::Ratio) * FractionPerPercent);
        if (ThroatDiameterRefused(result, in.diameter))
            return;
        in.diameter = FromTyped(Quantity::Diameter, system, in.diameter);
        in.up = FromTyped(Quantity::Pressure, system, in.up);
        in.down = FromTyped(Quantity::Pressure, system, in.down);
        in.dryness = read(fields.dryness, Quantity::Dryness);
        if (DrynessOutOfRange(result, in.dryness))
            return;
        in.superheat = read(fields.superheat, Quantity::Superheat);
        if (!(in.down > 0)) {
            in.down = PressureFloor;
            ShowNote("This is not a realistic downstream pressure", "Note:");
        }
        ApplySuperheatRule(result, in);

        Steam steam(model, result);
        Throat t;
        TSearchPath path;
        const bool charted = chart == ChartWanted::Yes;
        if (!steam.FindThroat(result, in, ChokedDownPressure, t, charted ? &path : nullptr))
            return;
        DeriveFlow(in, t);
        const double energy = KineticEnergy(t.velocity);
        Writer w(result, system, separator);
        if (!(t.pressure >= in.down)) {
            // The throat pressure stays on show with the reason; the other throat values go.
            w.Value(NozzleResult::ThroatPressure, t.pressure);
            for (NozzleResult emptied :
                 {NozzleResult::ThroatVolume, NozzleResult::ThroatDryness,
                  NozzleResult::ThroatMassVelocity, NozzleResult::ThroatVelocity,
                  NozzleResult::MassFlow, NozzleResult::ThroatKineticEnergy})
                w.Empty(emptied);
            return Stop(result, "Downstream pressure must be less than throat pressure", "Message");
        }
        WriteThroat(w, t, 1); // the throat of a convergent-divergent nozzle is always sonic
        w.Value(NozzleResult::ThroatKineticEnergy, energy);

        TExitPath exitPath;
        const TExitState e = steam.Exit(in, t, charted ? &exitPath : nullptr);
        w.Value(NozzleResult::ExitVolume, e.ExitVolume);
        w.Value(NozzleResult::ExitDryness, e.ExitDryness);
        w.Value(NozzleResult::ExitMassVelocity, e.ExitMassVelocity);
        w.Value(NozzleResult::ExitVelocity, e.ExitVelocity);
        w.Value(NozzleResult::ExitKineticEnergy, e.ExitKineticEnergy);
        w.Value(NozzleResult::ExitMach, e.ExitMach);
        w.Value(NozzleResult::AreaRatio, e.AreaRatio);
        w.Value(NozzleResult::ExitDiameter, e.ExitDiameter);

        if (charted) {
            result.chart = Chart(system, in, path, t, &exitPath);
            Frame(*result.chart, steam, {in.up, t.pressure, in.down}, separator,
                  [system, separator = std::string(separator), fields](SteamModel other) {
                      return ConvergentDivergentNozzle(system, separator, fields, ChartWanted::Yes,
                                                       other);
                  });
        }
    });
}
