#pragma once

// One calculation of the command line, and how it is written out.

#include "calc/ToolResult.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

struct CaseReport
{
    std::string tool;                                          // table, convergent, con-div
    std::string units;                                         // si, imperial
    std::vector<std::pair<std::string, std::string>> inputs;   // option name, text
    std::vector<std::pair<std::string, std::string>> messages; // caption, text
    ToolResult result;
    std::string usageError; // a batch line that could not be read; the case did not run
};

const char *OutcomeName(const CaseReport &c);

// digits: 0 keeps each window's own; otherwise every value is written with so many.
void WriteText(std::ostream &out, const CaseReport &c, int digits, const std::string &separator);
void WriteCsvHeader(std::ostream &out, const std::vector<std::string> &inputNames,
                    const std::vector<std::string> &resultIds);
void WriteCsvRow(std::ostream &out, const CaseReport &c, const std::vector<std::string> &resultIds,
                 int digits, const std::string &separator);
void WriteJson(std::ostream &out, const CaseReport &c, int digits, const std::string &separator);

// The ids a tool's window writes, in its order.
std::vector<std::string> ResultIds(const std::string &tool);
