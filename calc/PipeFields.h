#pragma once

// What the pipe-flow tool is asked, and the texts of its fields exactly as typed.

#include <string>

enum class PipeAsk {
    MassFlow,     // given the downstream pressure
    DownPressure, // given the mass flow
};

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
