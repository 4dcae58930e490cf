#pragma once

// The two models of steam a nozzle calculation can use: the table's (saturated rows with a
// superheat allowance), and IAPWS-IF97.
enum class SteamModel { Table, If97 };

// As the windows, the copies and the command line name it.
constexpr const char *ModelName(SteamModel model)
{
    return model == SteamModel::Table ? "Table" : "IAPWS-IF97";
}
