#pragma once

// What the pipe-flow tool is asked, its inputs and its results: the window's captions and the
// command line's names both come from here.

#include "ResultField.h"

#include <string>

enum class PipeAsk {
    MassFlow,     // given the downstream pressure
    DownPressure, // given the mass flow
};

// The texts of the fields exactly as typed.
struct PipeFields
{
    std::string upPressure = {};
    std::string superheat = {};
    std::string diameter = {};
    std::string length = {};
    std::string roughness = {};
    std::string downPressure = {}; // read when the mass flow is asked
    std::string massFlow = {};     // read when the downstream pressure is asked
};

using PipeInput = ToolInput<PipeFields>;

// The last two are the ways to ask: one of them is given.
inline constexpr PipeInput PipeInputs[] = {
    {"up-pressure",
     "Upstream pressure",
     Quantity::Pressure,
     &PipeFields::upPressure,
     {"MPa absolute, above 0 up to 22.064 (the critical pressure)",
      "psig, gauge (absolute pressure less 14.7 psi), above -14.7 up to 3184.6"}},
    {"superheat",
     "Superheat",
     Quantity::TemperatureDifference,
     &PipeFields::superheat,
     {"K above saturation, 0 for dry saturated steam; at most 800 deg.C in all",
      "deg.F above saturation, 0 for dry saturated steam; at most 1472 deg.F in all"}},
    {"diameter",
     "Pipe bore",
     Quantity::Diameter,
     &PipeFields::diameter,
     {"mm, the inside diameter", "in, the inside diameter"}},
    {"length",
     "Pipe length",
     Quantity::Length,
     &PipeFields::length,
     {"m, straight and horizontal", "ft, straight and horizontal"}},
    {"roughness",
     "Roughness",
     Quantity::Diameter,
     &PipeFields::roughness,
     {"mm, absolute; 0.045 for commercial steel, below half the bore",
      "in, absolute; 0.0018 for commercial steel, below half the bore"}},
    {"down-pressure",
     "Downstream pressure",
     Quantity::Pressure,
     &PipeFields::downPressure,
     {"MPa absolute, 0 for discharge to vacuum", "psig, gauge, -14.7 for discharge to vacuum"}},
    {"mass-flow",
     "Mass flow",
     Quantity::MassFlow,
     &PipeFields::massFlow,
     {"kg/s, up to the most the pipe carries", "lb/hr, up to the most the pipe carries"}},
};

// The input that reads the field; a field no input reads stops the build.
constexpr const PipeInput &InputOf(std::string PipeFields::*field)
{
    for (const PipeInput &input : PipeInputs)
        if (input.field == field)
            return input;
    throw std::logic_error("no pipe input reads this field");
}

// The given value of each way to ask.
constexpr const PipeInput &GivenInput(PipeAsk ask)
{
    return InputOf(ask == PipeAsk::MassFlow ? &PipeFields::downPressure : &PipeFields::massFlow);
}

// Whether the input is read when so asked: the other way's given value is not.
constexpr bool IsRead(const PipeInput &input, PipeAsk ask)
{
    return &input
           != &GivenInput(ask == PipeAsk::MassFlow ? PipeAsk::DownPressure : PipeAsk::MassFlow);
}

// Commercial steel: 0.045 mm, 0.0018 in.
inline constexpr double DefaultRoughnessMm = 0.045;
inline constexpr double DefaultRoughnessInches = 0.0018;

enum class PipeResult {
    Temperature,
    MassFlow,
    MassVelocity,
    InletVolume,
    InletVelocity,
    InletMach,
    OutletPressure,
    OutletVolume,
    OutletVelocity,
    OutletMach,
    PressureDrop,
    Reynolds,
    FrictionFactor,
    ChokePressure,
    MaxMassFlow,
};

namespace PipeRows {
using enum PipeResult;
using Q = Quantity;
inline constexpr ResultRow<PipeResult> Rows[] = {
    {Temperature, {"temperature", "Steam temperature", Q::Temperature}},
    {MassFlow, {"mass_flow", "Mass flow rate", Q::MassFlow}},
    {MassVelocity, {"mass_velocity", "Mass velocity", Q::MassVelocity}},
    {InletVolume, {"inlet_volume", "Inlet specific volume", Q::SpecificVolume}},
    {InletVelocity, {"inlet_velocity", "Inlet velocity", Q::Velocity}},
    {InletMach, {"inlet_mach", "Inlet Mach number", Q::Ratio}},
    {OutletPressure, {"outlet_pressure", "Outlet pressure", Q::Pressure}},
    {OutletVolume, {"outlet_volume", "Outlet specific volume", Q::SpecificVolume}},
    {OutletVelocity, {"outlet_velocity", "Outlet velocity", Q::Velocity}},
    {OutletMach, {"outlet_mach", "Outlet Mach number", Q::Ratio}},
    {PressureDrop, {"pressure_drop", "Pressure drop", Q::PressureDrop}},
    {Reynolds, {"reynolds", "Reynolds number", Q::Ratio}},
    {FrictionFactor, {"friction_factor", "Friction factor", Q::Ratio}},
    {ChokePressure, {"choke_pressure", "Choke pressure", Q::Pressure}},
    {MaxMassFlow, {"max_mass_flow", "Maximum mass flow", Q::MassFlow}},
};
} // namespace PipeRows

// In the order the window shows them and the calculation writes them.
inline constexpr auto PipeResults = InEnumOrder(PipeRows::Rows);
static_assert(PipeResults.size() == std::size_t(PipeResult::MaxMassFlow) + 1);

inline constexpr const ResultField &Describe(PipeResult result)
{
    return PipeResults[static_cast<std::size_t>(result)];
}
