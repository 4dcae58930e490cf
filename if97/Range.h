#pragma once

// IF97's range and the messages that name the limit a state crossed.

namespace If97::Detail {

// quantity is the capitalised name the message starts with ("Pressure").
void CheckFinite(double value, const char *quantity);
void CheckPressure(double p);
void CheckTemperature(double T);
void CheckState(double p, double T);
void CheckDryness(double x);

} // namespace If97::Detail
