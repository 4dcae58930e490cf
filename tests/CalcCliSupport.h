/*
 * Runs calderix-calc's entry point RunCalc in-process, with string streams standing in for
 * standard input, output and error, and returns the status and both outputs as text. Lines and
 * Records split that text for assertions. Argv puts the program name first and points into the
 * caller's strings, so Calc keeps its own copy of the arguments alive for the whole run.
 * Convergent1MPa and Pipe1MPa are complete argument lists that With extends, and the CalcCli
 * fixture gives each test a RealTableDir.
 */
#pragma once

// Runs calderix-calc's entry point as a shell would, on the real table, and reads its output.

#include "CalcRun.h"
#include "TestSupport.h"
#include "units/CsvText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

struct CalcRun
{
    int status;
    std::string out, err;
};

// Inserts the program name at the front of args, then takes pointers into the strings' own
// buffers. The result is valid only while args lives and is not resized, so callers pass a vector
// they keep until RunCalc returns.
inline std::vector<char *> Argv(std::vector<std::string> &args)
{
    args.insert(args.begin(), "calderix-calc");
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    return argv;
}

// args is taken by value so that the pointers Argv returns live until RunCalc is done. input
// becomes standard input and is empty by default.
inline CalcRun Calc(std::vector<std::string> args, const std::string &input = {})
{
    std::vector<char *> argv = Argv(args);
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = RunCalc(static_cast<int>(argv.size()), argv.data(), in, out, err);
    return {status, out.str(), err.str()};
}

inline std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The output read back as CSV records.
inline std::vector<std::vector<std::string>> Records(const std::string &csv)
{
    std::istringstream in(csv);
    CsvReader reader(in);
    std::vector<std::vector<std::string>> records;
    for (std::vector<std::string> cells; reader.Next(cells);)
        records.push_back(cells);
    return records;
}

inline const std::vector<std::string> Convergent1MPa
    = {"convergent", "--units",     "si", "--up-pressure",     "1",  "--dryness",
       "1",          "--superheat", "0",  "--throat-diameter", "10", "--down-pressure",
       "0.1"};

// A pipe of 50 mm bore, 100 m long, carrying steam of 1 MPa with 50 K of superheat.
inline const std::vector<std::string> Pipe1MPa
    = {"pipe",       "--units", "si",       "--up-pressure", "1",           "--superheat", "50",
       "--diameter", "50",      "--length", "100",           "--roughness", "0.045"};

inline std::vector<std::string> With(std::vector<std::string> args, std::vector<std::string> more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

class CalcCli : public testing::Test
{
protected:
    RealTableDir dir;
};
