#include "CalcRun.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct CalcRun
{
    int status;
    std::string out, err;
};

CalcRun Calc(std::vector<std::string> args, const std::string &input = {})
{
    args.insert(args.begin(), "calderix-calc");
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = RunCalc(static_cast<int>(argv.size()), argv.data(), in, out, err);
    return {status, out.str(), err.str()};
}

std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

const std::vector<std::string> Convergent1MPa
    = {"convergent", "--units",     "si", "--up-pressure",     "1",  "--dryness",
       "1",          "--superheat", "0",  "--throat-diameter", "10", "--down-pressure",
       "0.1"};

std::vector<std::string> With(std::vector<std::string> args, std::vector<std::string> more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

class CalcCli : public testing::Test
{
protected:
    RealTableDir dir;
};

struct OutcomeCase
{
    const char *name;
    std::vector<std::string> args;
    int status;
    const char *json; // a piece of the JSON output
    friend void PrintTo(const OutcomeCase &c, std::ostream *os) { *os << c.name; }
};

class CalcCliOutcomes
    : public CalcCli
    , public testing::WithParamInterface<OutcomeCase>
{};

TEST_P(CalcCliOutcomes, StatusAndJson)
{
    const CalcRun r = Calc(With(GetParam().args, {"--format", "json"}));
    EXPECT_EQ(r.status, GetParam().status) << r.err;
    EXPECT_NE(r.out.find(GetParam().json), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalcCliOutcomes,
    testing::Values(
        OutcomeCase{"done", Convergent1MPa, 0,
                    "\"outcome\":\"done\",\"messages\":[],\"error\":null,\"choked\":true"},
        OutcomeCase{"message", With(Convergent1MPa, {"--down-pressure", "2"}), 1,
                    "\"outcome\":\"message\",\"messages\":[{\"caption\":\"Message\",\"text\":"
                    "\"Downstream pressure must be less than upstream pressure\"}]"},
        OutcomeCase{"error", With(Convergent1MPa, {"--dryness", "x"}), 1,
                    "\"error\":\"'x' is not a valid floating point value.\""},
        OutcomeCase{"failed", With(Convergent1MPa, {"--up-pressure", "0", "--down-pressure", "0"}),
                    1, "\"outcome\":\"failed\""},
        OutcomeCase{"tableImperial",
                    {"table", "--units", "imperial", "--temperature", "212"},
                    0,
                    "{\"id\":\"pressure\",\"caption\":\"Pressure\",\"unit\":\"psig\",\"text\":"
                    "\"0.005607\""},
        OutcomeCase{"separator",
                    {"table", "--units", "si", "--temperature", "99,5", "--separator", ","},
                    0,
                    "\"text\":\"99,5\""}),
    [](const auto &info) { return info.param.name; });

TEST_F(CalcCli, UsageErrorsExitTwoWithHelp)
{
    for (const auto &args :
         std::vector<std::vector<std::string>>{{},
                                               {"boiler"},
                                               With(Convergent1MPa, {"--colour", "red"}),
                                               {"convergent", "--units", "si"},
                                               {"table", "--units", "si"}}) {
        const CalcRun r = Calc(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("calderix-calc: "), std::string::npos);
        EXPECT_NE(r.err.find("Usage:"), std::string::npos);
    }
    EXPECT_EQ(Calc({"--help"}).status, 0);
    EXPECT_EQ(Calc({"--version"}).out, "calderix-calc 1.0\n");
}

TEST_F(CalcCli, BatchGoesOnPastABadLine)
{
    const CalcRun r = Calc(With(Convergent1MPa, {"--batch", "-", "--format", "csv"}),
                           "down-pressure,dryness\n0.1,1\n0.2\n0.8,0.9\n");
    EXPECT_EQ(r.status, 1);
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 4u) << r.out;
    EXPECT_NE(lines[1].find(",done,,true,0.573,"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find(",error,\"line 3: the line has 1 cells, the header 2\","),
              std::string::npos)
        << lines[2];
    EXPECT_NE(lines[3].find(",done,,false,0.8,"), std::string::npos) << lines[3];
}

TEST_F(CalcCli, SweepOfTheDownstreamPressure)
{
    const CalcRun r
        = Calc(With(Convergent1MPa, {"--sweep", "down-pressure=0.1:1:4", "--format", "csv"}));
    EXPECT_EQ(r.status, 0);
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 5u);
    for (const char *down : {",0.1,done,", ",0.4,done,", ",0.7,done,", ",1,done,"})
        EXPECT_NE(r.out.find(down), std::string::npos) << down;
    EXPECT_NE(lines[4].find(",false,1,1,"), std::string::npos); // no drop, no flow
}

TEST_F(CalcCli, DigitsRewriteEveryValue)
{
    const CalcRun r = Calc(With(Convergent1MPa, {"--digits", "6", "--format", "json"}));
    EXPECT_NE(r.out.find("\"text\":\"0.572868\""), std::string::npos) << r.out;
}

} // namespace
