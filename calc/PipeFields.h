#pragma once

// What the pipe-flow tool is asked, its inputs and its results: the window's captions and the
// command line's names both come from here.

#include "units/Quantities.h"

#include <array>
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

struct PipeInput
{
    const char *option;  // the command line's name, "up-pressure"
    const char *caption; // the window's, "Upstream pressure"
    Quantity quantity;
    std::string PipeFields::*field;
};

// The last two are the ways to ask: one of them is given.
inline constexpr std::array<PipeInput, 7> PipeInputs = {{
    {"up-pressure", "Upstream pressure", Quantity::Pressure, &PipeFields::upPressure},
    {"superheat", "Superheat", Quantity::TemperatureDifference, &PipeFields::superheat},
    {"diameter", "Pipe bore", Quantity::Diameter, &PipeFields::diameter},
    {"length", "Pipe length", Quantity::Length, &PipeFields::length},
    {"roughness", "Roughness", Quantity::Diameter, &PipeFields::roughness},
    {"down-pressure", "Downstream pressure", Quantity::Pressure, &PipeFields::downPressure},
    {"mass-flow", "Mass flow", Quantity::MassFlow, &PipeFields::massFlow},
}};

inline constexpr std::size_t RoughnessInput = 4;

// The given value of each way to ask.
inline constexpr const PipeInput &GivenInput(PipeAsk ask)
{
    return PipeInputs[ask == PipeAsk::MassFlow ? 5 : 6];
}

// Commercial steel: 0.045 mm, 0.0018 in.
inline constexpr double DefaultRoughnessMm = 0.045;
inline constexpr double DefaultRoughnessInches = 0.0018;

struct PipeResult
{
    const char *id;
    const char *caption;
    Quantity quantity;
};

// In the order the window shows them and the calculation writes them.
inline constexpr std::array<PipeResult, 15> PipeResults = {{
    {"temperature", "Steam temperature", Quantity::Temperature},
    {"mass_flow", "Mass flow rate", Quantity::MassFlow},
    {"mass_velocity", "Mass velocity", Quantity::MassVelocity},
    {"inlet_volume", "Inlet specific volume", Quantity::SpecificVolume},
    {"inlet_velocity", "Inlet velocity", Quantity::Velocity},
    {"inlet_mach", "Inlet Mach number", Quantity::Ratio},
    {"outlet_pressure", "Outlet pressure", Quantity::Pressure},
    {"outlet_volume", "Outlet specific volume", Quantity::SpecificVolume},
    {"outlet_velocity", "Outlet velocity", Quantity::Velocity},
    {"outlet_mach", "Outlet Mach number", Quantity::Ratio},
    {"pressure_drop", "Pressure drop", Quantity::PressureDrop},
    {"reynolds", "Reynolds number", Quantity::Ratio},
    {"friction_factor", "Friction factor", Quantity::Ratio},
    {"choke_pressure", "Choke pressure", Quantity::Pressure},
    {"max_mass_flow", "Maximum mass flow", Quantity::MassFlow},
}};
