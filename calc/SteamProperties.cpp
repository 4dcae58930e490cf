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
    const char *id;
    const char *caption;
    Quantity quantity;
    Value value; // in the units of the calculations; none where the state has no such property
};

double Celsius(double kelvin)
{
    return kelvin - ZeroCelsius;
}

// In the order of the window's rows; the phase comes first and has no value.
const Row Rows[] = {
    {"pressure", "Pressure", Quantity::Pressure,
     [](const If97::State &s) -> std::optional<double> {
         return s.p;
     }},
    {"temperature", "Temperature", Quantity::Temperature,
     [](const If97::State &s) -> std::optional<double> {
         return Celsius(s.T);
     }},
    {"saturation_temperature", "Saturation temperature", Quantity::Temperature,
     [](const If97::State &s) {
         return s.Tsat ? std::optional(Celsius(*s.Tsat)) : std::nullopt;
     }},
    {"dryness", "Dryness fraction", Quantity::Dryness,
     [](const If97::State &s) {
         return s.x;
     }},
    {"volume", "Specific volume", Quantity::SpecificVolume,
     [](const If97::State &s) -> std::optional<double> {
         return s.v;
     }},
    {"density", "Density", Quantity::Density,
     [](const If97::State &s) -> std::optional<double> {
         return s.rho;
     }},
    {"enthalpy", "Specific enthalpy", Quantity::Enthalpy,
     [](const If97::State &s) -> std::optional<double> {
         return s.h;
     }},
    {"internal_energy", "Specific internal energy", Quantity::Enthalpy,
     [](const If97::State &s) -> std::optional<double> {
         return s.u;
     }},
    {"entropy", "Specific entropy", Quantity::Entropy,
     [](const If97::State &s) -> std::optional<double> {
         return s.s;
     }},
    {"cp", "Isobaric heat capacity cp", Quantity::Entropy,
     [](const If97::State &s) {
         return s.cp;
     }},
    {"cv", "Isochoric heat capacity cv", Quantity::Entropy,
     [](const If97::State &s) {
         return s.cv;
     }},
    {"speed_of_sound", "Speed of sound", Quantity::Velocity,
     [](const If97::State &s) {
         return s.w;
     }},
    {"viscosity", "Dynamic viscosity", Quantity::Viscosity,
     [](const If97::State &s) -> std::optional<double> {
         if (!s.viscosity)
             return std::nullopt;
         return *s.viscosity * static_cast<double>(MicroPerUnit);
     }},
};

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
        result.shown.push_back(
            {"phase", "Phase", Quantity::Phase, "", If97::PhaseText(state.phase), std::nullopt});
        for (const Row &r : Rows) {
            const std::optional<double> si = r.value(state);
            if (!si) {
                // Not defined for this state: the window shows a dash, files leave it out.
                result.shown.push_back({r.id, r.caption, r.quantity,
                                        UnitText(r.quantity, system, UnitForm::Bracketed), "-",
                                        std::nullopt, false});
                continue;
            }
            const double shown = ToShown(r.quantity, system, *si);
            result.shown.push_back({r.id, r.caption, r.quantity,
                                    UnitText(r.quantity, system, UnitForm::Bracketed),
                                    FormatGeneral(shown, PropertyDigits, separator), shown});
        }
    });
}
