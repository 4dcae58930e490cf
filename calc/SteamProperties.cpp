#include "Tools.h"

#include "ToolSupport.h"
#include "if97/If97.h"
#include "units/NumberText.h"
#include "units/Units.h"

#include <algorithm>
#include <iterator>
#include <string_view>

using namespace ToolSupport;

namespace {

constexpr int PropertyDigits = 6;

using Value = std::optional<double> (*)(const If97::State &);

struct Row
{
    PropertyResult result;
    Value value; // in the units of the calculations; none where the state has no such property

    constexpr const ResultField &field() const { return Describe(result); }
};

double Celsius(double kelvin)
{
    return kelvin - ZeroCelsius;
}

// In the order of PropertyResult; the phase comes first and has no value.
constexpr Row Rows[] = {
    {PropertyResult::Pressure,
     [](const If97::State &s) -> std::optional<double> {
         return s.p;
     }},
    {PropertyResult::Temperature,
     [](const If97::State &s) -> std::optional<double> {
         return Celsius(s.T);
     }},
    {PropertyResult::SaturationTemperature,
     [](const If97::State &s) {
         return s.Tsat ? std::optional(Celsius(*s.Tsat)) : std::nullopt;
     }},
    {PropertyResult::Dryness,
     [](const If97::State &s) {
         return s.x;
     }},
    {PropertyResult::Volume,
     [](const If97::State &s) -> std::optional<double> {
         return s.v;
     }},
    {PropertyResult::Density,
     [](const If97::State &s) -> std::optional<double> {
         return s.rho;
     }},
    {PropertyResult::Enthalpy,
     [](const If97::State &s) -> std::optional<double> {
         return s.h;
     }},
    {PropertyResult::InternalEnergy,
     [](const If97::State &s) -> std::optional<double> {
         return s.u;
     }},
    {PropertyResult::Entropy,
     [](const If97::State &s) -> std::optional<double> {
         return s.s;
     }},
    {PropertyResult::Cp,
     [](const If97::State &s) {
         return s.cp;
     }},
    {PropertyResult::Cv,
     [](const If97::State &s) {
         return s.cv;
     }},
    {PropertyResult::SpeedOfSound,
     [](const If97::State &s) {
         return s.w;
     }},
    {PropertyResult::Viscosity,
     [](const If97::State &s) -> std::optional<double> {
         if (!s.viscosity)
             return std::nullopt;
         return *s.viscosity * static_cast<double>(MicroPerUnit);
     }},
};

// The window pairs values with rows by id; the order here is only the order written.
constexpr bool AfterThePhaseInOrder()
{
    for (std::size_t i = 0; i < std::size(Rows); ++i)
        if (static_cast<std::size_t>(Rows[i].result) != i + 1)
            return false;
    return std::size(Rows) + 1 == PropertyResults.size();
}
static_assert(AfterThePhaseInOrder());

// The result row that shows a known input has the input's name.
constexpr std::size_t RowIndex(const KnownInput &input)
{
    for (std::size_t i = 0; i < std::size(Rows); ++i)
        if (std::string_view(Rows[i].field().id) == input.option)
            return i;
    return std::size(Rows);
}
static_assert(std::ranges::all_of(KnownPairs,
                                  [](const KnownPairRow &r) {
                                      return RowIndex(r.first) < std::size(Rows)
                                             && RowIndex(r.second) < std::size(Rows);
                                  }),
              "every known input has a result row of its name");

// One member of the pair as typed, and in the engine's units (K, not deg C).
struct Given
{
    Quantity quantity;
    std::size_t row;
    double typed;
    double engine;
};

Given ReadGiven(const KnownInput &input, std::string_view text, std::string_view separator,
                UnitSystem system)
{
    const double typed = Typed(text, separator);
    double engine = FromTyped(input.quantity, system, typed);
    if (input.quantity == Quantity::Temperature)
        engine += ZeroCelsius;
    return {input.quantity, RowIndex(input), typed, engine};
}

// The critical point's value of a known input in the engine's units; none for a dryness, as any
// dryness there names the one state.
std::optional<double> CriticalValue(Quantity quantity, const If97::State &critical)
{
    switch (quantity) {
    case Quantity::Pressure:
        return critical.p;
    case Quantity::Temperature:
        return critical.T;
    case Quantity::Enthalpy:
        return critical.h;
    case Quantity::Entropy:
        return critical.s;
    default:
        return std::nullopt;
    }
}

// A typed value names the critical point when it reads as the critical point's value does, at
// the digits shown and in the units it was typed in. Bits cannot be the test: a conversion of a
// typed value seldom lands on pc's or Tc's bits, and Tc shows as 705.103 deg F, which is 1.1e-4 K
// above it. A user reads and types the digits shown, so those are what "exactly" can mean; one
// shown digit off (373.947 deg C, 705.104 deg F) is another state.
bool ReadsAsCritical(const Given &given, const If97::State &critical, UnitSystem system)
{
    if (!CriticalValue(given.quantity, critical))
        return true;
    const double shown = ToShown(given.quantity, system, *Rows[given.row].value(critical));
    return FormatGeneral(shown, PropertyDigits) == FormatGeneral(given.typed, PropertyDigits);
}

If97::State StateOf(KnownPair pair, double a, double b)
{
    switch (pair) {
    case KnownPair::PressureTemperature:
        return If97::StatePT(a, b);
    case KnownPair::PressureEnthalpy:
        return If97::StatePH(a, b);
    case KnownPair::PressureEntropy:
        return If97::StatePS(a, b);
    case KnownPair::PressureDryness:
        return If97::StatePX(a, b);
    case KnownPair::TemperatureDryness:
        break;
    }
    return If97::StateTX(a, b);
}

// A pair that reads as the critical point goes to the engine as its exact values, which every
// pair turns into the one critical state; a dryness goes as typed, to be checked.
If97::State StateOf(KnownPair pair, const Given &a, const Given &b, UnitSystem system)
{
    const If97::State critical = If97::CriticalState();
    if (ReadsAsCritical(a, critical, system) && ReadsAsCritical(b, critical, system))
        return StateOf(pair, CriticalValue(a.quantity, critical).value_or(a.engine),
                       CriticalValue(b.quantity, critical).value_or(b.engine));
    return StateOf(pair, a.engine, b.engine);
}

ShownQuantity ShownValue(const Row &row, UnitSystem system, double shown,
                         std::string_view separator)
{
    // A zero of either sign is shown "0"; files get it the same, never "-0.0".
    const double value = shown == 0 ? 0.0 : shown;
    const ResultField &field = row.field();
    return {field.id,
            field.caption,
            field.quantity,
            UnitText(field.quantity, system, UnitForm::Bracketed),
            FormatGeneral(value, PropertyDigits, separator),
            value};
}

} // namespace

ToolResult SteamProperties(UnitSystem system, KnownPair pair, std::string_view separator,
                           std::string_view first, std::string_view second)
{
    return Run([&](ToolResult &result) {
        const KnownPairRow &row = PairRow(pair);
        const Given a = ReadGiven(row.first, first, separator, system);
        const Given b = ReadGiven(row.second, second, separator, system);
        const If97::State state = StateOf(pair, a, b, system);
        ShownQuantity phase = Emptied(Describe(PropertyResult::Phase), system, UnitForm::Bracketed);
        phase.text = If97::PhaseText(state.phase);
        result.shown.push_back(std::move(phase));
        for (std::size_t i = 0; i < std::size(Rows); ++i) {
            const Row &r = Rows[i];
            // The pair's own values come back as given, not as the state solved from them
            // gives them back (an entropy of 0 as 1e-15).
            if (i == a.row || i == b.row) {
                result.shown.push_back(
                    ShownValue(r, system, i == a.row ? a.typed : b.typed, separator));
                continue;
            }
            const std::optional<double> si = r.value(state);
            if (!si) {
                result.shown.push_back(Undefined(r.field(), system, UnitForm::Bracketed));
                continue;
            }
            result.shown.push_back(
                ShownValue(r, system, ToShown(r.field().quantity, system, *si), separator));
        }
    });
}
