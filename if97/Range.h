#pragma once

// IF97's range and the messages that name the limit a state crossed.

namespace If97::Detail {

// quantity is the capitalised name the message starts with ("Pressure").
void CheckFinite(double value, const char *quantity);
void CheckPressure(double p);
void CheckTemperature(double T);
void CheckState(double p, double T);
void CheckDryness(double x);
// The saturation line runs from 273.15 K to the critical point.
void CheckSaturationTemperature(double T);
void CheckSaturationPressure(double p);

} // namespace If97::Detail
