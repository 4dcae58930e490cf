#include "Tools.h"

#include "ToolSupport.h"
#include "if97/If97.h"
#include "units/NumberText.h"
#include "units/Units.h"

using namespace ToolSupport;

namespace {

constexpr int PropertyDigits = 6;

using Value = std::optional<double> (*)(const If97::State &);

struct Row
{
    PropertyResult result;
    Value value; // in the units of the calculations; none where the state has no such property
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

// The engine works in K; the tools read and show deg C.
double Kelvin(const KnownInput &input, double value)
{
    return input.quantity == Quantity::Temperature ? value + ZeroCelsius : value;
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

} // namespace

ToolResult SteamProperties(UnitSystem system, KnownPair pair, std::string_view separator,
                           std::string_view first, std::string_view second)
{
    return Run([&](ToolResult &result) {
        const KnownPairRow &row = PairRow(pair);
        const double a = Kelvin(row.first, Read(first, separator, row.first.quantity, system));
        const double b = Kelvin(row.second, Read(second, separator, row.second.quantity, system));
        const If97::State state = StateOf(pair, a, b);
        ShownQuantity phase = Emptied(Describe(PropertyResult::Phase), system, UnitForm::Bracketed);
        phase.text = If97::PhaseText(state.phase);
        result.shown.push_back(std::move(phase));
        for (const Row &r : Rows) {
            const ResultField &field = Describe(r.result);
            const std::optional<double> si = r.value(state);
            if (!si) {
                result.shown.push_back(Undefined(field, system, UnitForm::Bracketed));
                continue;
            }
            const double shown = ToShown(field.quantity, system, *si);
            result.shown.push_back({field.id, field.caption, field.quantity,
                                    UnitText(field.quantity, system, UnitForm::Bracketed),
                                    FormatGeneral(shown, PropertyDigits, separator), shown});
        }
    });
}
