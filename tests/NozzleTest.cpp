#include "TestSupport.h"
#include "arith/CalcErrors.h"
#include "nozzle/Exit.h"
#include "nozzle/Expansion.h"
#include "nozzle/Throat.h"

#include <gtest/gtest.h>

namespace {

class RealTable : public testing::Test
{
protected:
    RealTableDir dir;
    MessageRecorder recorder;
    TStmData store;
    TSatState state;
};

struct Throat
{
    int status = 0;
    double pressure = 0, dryness = 0, volume = 0, massVelocity = 0;
};

Throat FindThroat(TStmData &store, double up, double dryness, double superheat, double down)
{
    Throat t;
    TSatState state;
    t.status = NozzleThroat(store, state, up, dryness, superheat, down, t.pressure, t.dryness,
                            t.volume, t.massVelocity);
    return t;
}

// Mass velocity of the isentropic expansion from the inlet to p, worked out independently.
double MassVelocityAt(TStmData &store, double up, double dryness, double superheat, double p)
{
    TSatState s;
    double H0, S0;
    InletState(store, s, up, dryness, superheat, H0, S0);
    store.GetSatState(s, TableKey::Pressure, p);
    const TExpansion e = ExpandIsentropic(store, H0, S0);
    return e.Velocity / e.Volume;
}

TEST_F(RealTable, InletStateFormulas)
{
    double H0, S0;
    ASSERT_EQ(InletState(store, state, 0.101418, 1, 0, H0, S0), 0);
    EXPECT_DOUBLE_EQ(H0, store.LastRow[ColVapEnh]);
    EXPECT_DOUBLE_EQ(S0, store.LastRow[ColVapEnt]);
    InletState(store, state, 0.101418, 0, 0, H0, S0);
    EXPECT_DOUBLE_EQ(H0, store.LastRow[ColLiqEnh]);
    EXPECT_DOUBLE_EQ(S0, store.LastRow[ColLiqEnt]);

    // Superheat at exactly 100 degC: 273 is added, not 273.15; the dryness is ignored.
    InletState(store, state, store.Table[100][ColPressure], 0.5, 10, H0, S0);
    EXPECT_EQ(state.Temp, 100);
    EXPECT_NEAR(H0, store.Table[100][ColVapEnh] + 22, 1e-12);
    EXPECT_NEAR(S0, store.Table[100][ColVapEnt] + 22.0 / 373, 1e-14);
    InletState(store, state, 1, 1, -5, H0, S0);
    EXPECT_LT(H0, store.LastRow[ColVapEnh]);
}

TEST_F(RealTable, ExpansionToInletPressureHasNoFlow)
{
    for (double superheat : {0.0, 50.0}) {
        double H0, S0;
        InletState(store, state, 1, 0.9, superheat, H0, S0);
        const TExpansion e = ExpandIsentropic(store, H0, S0);
        EXPECT_EQ(e.Velocity, 0) << superheat;
        if (superheat == 0) {
            EXPECT_NEAR(e.Dryness, 0.9, 1e-12);
        }
    }
}

TEST_F(RealTable, SuperheatedExpansionExtrapolatesPastDryness1)
{
    double H0, S0;
    InletState(store, state, 1, 1, 100, H0, S0);
    store.GetSatState(state, TableKey::Pressure, 0.8);
    const TExpansion e = ExpandIsentropic(store, H0, S0);
    EXPECT_GT(e.Dryness, 1);
    EXPECT_GT(e.Volume, store.LastRow[ColVapVol]);
}

TEST(MachNumber, FormulaAndErrors)
{
    EXPECT_DOUBLE_EQ(MachNumber(100, 1, 0.2), 100 / std::sqrt(1.035e6 * 0.2));
    EXPECT_GT(MachNumber(1e4, 1, 0.2), 1); // not capped here
    EXPECT_THROW(MachNumber(1, 1, -0.2), FloatingPointError);
    EXPECT_THROW(MachNumber(1, 0, 0.2), FloatingPointError);
}

struct ChokeCase
{
    const char *name;
    double up, dryness, superheat, ratio;
    // Only the name: gtest would otherwise print the padding bytes too.
    friend void PrintTo(const ChokeCase &c, std::ostream *os) { *os << c.name; }
};

class ChokedThroat
    : public RealTable
    , public testing::WithParamInterface<ChokeCase>
{};

TEST_P(ChokedThroat, LiesAtTheCriticalRatioOneStepPastTheBest)
{
    const ChokeCase &c = GetParam();
    const Throat t = FindThroat(store, c.up, c.dryness, c.superheat, 0);
    ASSERT_EQ(t.status, 1);
    EXPECT_NEAR(t.pressure / c.up, c.ratio, ThroatRatioTol);
    // The outputs are those of the last point evaluated ...
    EXPECT_NEAR(t.massVelocity, MassVelocityAt(store, c.up, c.dryness, c.superheat, t.pressure),
                1e-9 * t.massVelocity);
    // ... which lies just past the greatest mass velocity.
    const double best = MassVelocityAt(store, c.up, c.dryness, c.superheat, t.pressure * 1.0001);
    EXPECT_GE(best, t.massVelocity);
    EXPECT_LT((best - t.massVelocity) / best, 1e-5);
    EXPECT_TRUE(recorder.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Inlets, ChokedThroat,
                         testing::Values(ChokeCase{"drySaturated1MPa", 1, 1, 0, 0.573},
                                         ChokeCase{"wet1MPa", 1, 0.9, 0, 0.576},
                                         ChokeCase{"superheated1MPa", 1, 1, 50, 0.572},
                                         ChokeCase{"drySaturated10MPa", 10, 1, 0, 0.594}),
                         [](const auto &info) { return info.param.name; });

// A recorded search path cut into its stages: a stage ends at its first point whose mass velocity
// does not rise above the best one before it (0 before the first point).
std::vector<std::vector<TSearchPoint>> Stages(const std::vector<TSearchPoint> &points)
{
    std::vector<std::vector<TSearchPoint>> stages(1);
    double best = 0;
    for (const TSearchPoint &point : points) {
        stages.back().push_back(point);
        if (point.MassVelocity > best)
            best = point.MassVelocity;
        else
            stages.emplace_back();
    }
    return stages;
}

// The path the search records keeps its rules: each stage steps down from its start by the start
// pressure over 5, 25, 125, ... until the mass velocity stops rising, the next starts one step
// above where it stopped, the search ends at the first stage whose last two mass velocities agree
// within SearchTolerance, and the result is the last point visited.
TEST_F(RealTable, SearchPathKeepsTheStagedRules)
{
    const double up = 1;
    TSearchPath path;
    Throat t;
    t.status = NozzleThroat(store, state, up, 1, 0, ChokedDownPressure, t.pressure, t.dryness,
                            t.volume, t.massVelocity, &path);
    ASSERT_EQ(t.status, ThroatFound);
    const std::vector<TSearchPoint> &points = path.Points;
    ASSERT_GE(points.size(), 5u);
    // The first stage's pressures to the bit: 0.8, 0.6, 0.4, where the mass velocity falls.
    EXPECT_EQ(points[0].Pressure, up - 0.2);
    EXPECT_EQ(points[1].Pressure, up - 0.2 - 0.2);
    EXPECT_EQ(points[2].Pressure, up - 0.2 - 0.2 - 0.2);

    std::vector<std::vector<TSearchPoint>> stages = Stages(points);
    ASSERT_TRUE(stages.back().empty()) << "the path ends inside a stage";
    stages.pop_back();
    ASSERT_GE(stages.size(), 3u);
    constexpr double Rounding = 1e-12; // relative, the steps' sums and differences
    double start = up, divisor = StepDivisorStart, best = 0;
    for (std::size_t n = 0; n < stages.size(); ++n) {
        const std::vector<TSearchPoint> &stage = stages[n];
        const double step = start / divisor;
        double p = start;
        for (const TSearchPoint &point : stage) {
            p -= step;
            EXPECT_NEAR(point.Pressure, p, Rounding * up) << "stage " << n;
            EXPECT_NEAR(point.MassVelocity, MassVelocityAt(store, up, 1, 0, point.Pressure),
                        1e-9 * point.MassVelocity);
        }
        if (stage.size() > 1)
            best = stage[stage.size() - 2].MassVelocity;
        const double change
            = std::fabs(best - stage.back().MassVelocity) / stage.back().MassVelocity;
        EXPECT_EQ(change <= SearchTolerance, n + 1 == stages.size()) << "stage " << n;
        start = stage.back().Pressure + step;
        divisor *= StepDivisorFactor;
    }
    EXPECT_EQ(t.pressure, points.back().Pressure);
    EXPECT_EQ(t.massVelocity, points.back().MassVelocity);
    EXPECT_EQ(t.dryness, points.back().Dryness);
}

TEST_F(RealTable, UnchokedThroatTakesDownstreamPressure)
{
    const Throat choked = FindThroat(store, 1, 1, 0, 0);
    const Throat t = FindThroat(store, 1, 1, 0, 0.8);
    ASSERT_EQ(t.status, 1);
    EXPECT_EQ(t.pressure, 0.8);
    EXPECT_NEAR(t.massVelocity, MassVelocityAt(store, 1, 1, 0, 0.8), 1e-9 * t.massVelocity);
    EXPECT_LT(t.massVelocity, choked.massVelocity);
    // Exactly at the throat pressure the flow counts as choked.
    const Throat at = FindThroat(store, 1, 1, 0, choked.pressure);
    EXPECT_EQ(at.pressure, choked.pressure);
    EXPECT_EQ(at.massVelocity, choked.massVelocity);
}

TEST_F(RealTable, EqualPressuresGiveNoFlow)
{
    for (double up : {0.1, 0.5, 1.0, 3.3, 10.0, 21.0}) {
        for (double dryness : {0.0, 0.3, 0.95, 1.0}) {
            const Throat t = FindThroat(store, up, dryness, 0, up);
            EXPECT_EQ(t.status, 1);
            EXPECT_EQ(t.pressure, up);
            EXPECT_EQ(t.massVelocity, 0) << up << " " << dryness;
        }
        // The superheat allowance and the table's mixture disagree slightly at the inlet row;
        // that is still no drop, whichever way they disagree.
        for (double superheat : {30.0, 149.0, -300.0})
            EXPECT_EQ(FindThroat(store, up, 1, superheat, up).massVelocity, 0)
                << up << " " << superheat;
    }
}

TEST_F(RealTable, UpstreamPressureBeyondTheDoubleRangeOverflows)
{
    try {
        FindThroat(store, 1e308, 1, 0, 0);
        FAIL();
    } catch (const FloatingPointError &e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
    EXPECT_TRUE(recorder.messages.empty());
}

// A superheat near 1e308 makes drops whose 2000 x drop leaves double's range, though the
// velocity does not: those steps are taken again in extended precision, and the throat is found.
TEST_F(RealTable, StepBeyondDoubleIsTakenInExtendedPrecision)
{
    const double up = 3.2;
    const double superheat = 5e307;
    TSearchPath path;
    Throat t;
    t.status = NozzleThroat(store, state, up, 1, superheat, ChokedDownPressure, t.pressure,
                            t.dryness, t.volume, t.massVelocity, &path);
    ASSERT_EQ(t.status, ThroatFound);
    EXPECT_LT(t.pressure, up);
    EXPECT_GT(t.massVelocity, 0);
    double H0, S0;
    InletState(store, state, up, 1, superheat, H0, S0);
    store.GetSatState(state, TableKey::Pressure, t.pressure);
    EXPECT_THROW(ExpandIsentropic(store, H0, S0), FloatingPointError);
    const TExpansion e = ExpandIsentropicExtended(store, H0, S0);
    EXPECT_EQ(t.massVelocity, static_cast<double>(static_cast<long double>(e.Velocity) / e.Volume));
    EXPECT_EQ(t.dryness, e.Dryness);
    // The search still ends one step past the greatest mass velocity it visited.
    double best = 0;
    for (const TSearchPoint &point : path.Points)
        best = std::max(best, point.MassVelocity);
    EXPECT_LT((best - t.massVelocity) / best, 1e-5);
    EXPECT_TRUE(recorder.messages.empty());
}

// Where double holds every step, extended precision changes only last bits.
TEST_F(RealTable, ExtendedPrecisionAgreesWithDoubleToLastBits)
{
    for (const double superheat : {0.0, 50.0, 1e300}) {
        double H0, S0;
        InletState(store, state, 1, 0.95, superheat, H0, S0);
        store.GetSatState(state, TableKey::Pressure, 0.6);
        const TExpansion d = ExpandIsentropic(store, H0, S0);
        const TExpansion x = ExpandIsentropicExtended(store, H0, S0);
        EXPECT_NEAR(x.Dryness, d.Dryness, 1e-14 * std::fabs(d.Dryness)) << superheat;
        EXPECT_NEAR(x.Volume, d.Volume, 1e-14 * d.Volume) << superheat;
        EXPECT_NEAR(x.Velocity, d.Velocity, 1e-13 * d.Velocity) << superheat;
    }
}

TEST_F(RealTable, FirstStageLeavingTheTableEndsTheSearch)
{
    const double up = 0.0008; // P[0] = 0.000611: the second point lies below the table
    const double step = up / 5;
    const Throat t = FindThroat(store, up, 1, 0, 0);
    EXPECT_EQ(t.status, 1);
    EXPECT_EQ(t.pressure, (up - step) - step);
    EXPECT_NEAR(t.massVelocity, MassVelocityAt(store, up, 1, 0, up - step), 1e-9 * t.massVelocity);
    EXPECT_EQ(recorder.messages.size(), 1u);
}

struct NoThroatCase
{
    const char *name;
    double up;
    size_t messages;
    double superheat = 0;
    // Only the name: gtest would otherwise print the padding bytes too.
    friend void PrintTo(const NoThroatCase &c, std::ostream *os) { *os << c.name; }
};

class NoThroat
    : public RealTable
    , public testing::WithParamInterface<NoThroatCase>
{};

TEST_P(NoThroat, StatusZero)
{
    const Throat t = FindThroat(store, GetParam().up, 1, GetParam().superheat, 0);
    EXPECT_EQ(t.status, 0);
    EXPECT_EQ(recorder.messages.size(), GetParam().messages);
}

INSTANTIATE_TEST_SUITE_P(Inlets, NoThroat,
                         testing::Values(NoThroatCase{"zero", 0, 0},
                                         NoThroatCase{"negative", -1, 0},
                                         NoThroatCase{"notANumber", NAN, 0},
                                         NoThroatCase{"aboveTable", 30, 1},
                                         NoThroatCase{"belowTable", 0.0005, 1},
                                         NoThroatCase{"justAboveFirstRow", 0.000612, 1},
                                         NoThroatCase{"firstPointBelowTable", 0.0007, 1, -300}),
                         [](const auto &info) { return info.param.name; });

// A damaged table (found by fuzzing) whose mass velocity keeps rising down to zero pressure used
// to make the search walk without end; the load now refuses it before any search.
TEST(DamagedTable, SearchWithoutAThroatNeverStarts)
{
    ScopedTableDir dir;
    std::ifstream in(CALDERIX_FUZZ_CORPUS "/Table/mass-velocity-rising-to-zero", std::ios::binary);
    ASSERT_TRUE(in) << "missing fuzz corpus file";
    dir.WriteBytes(std::string(std::istreambuf_iterator<char>(in), {}));
    MessageRecorder recorder;
    EXPECT_THROW(TStmData store, StoppedByMessage);
    EXPECT_EQ(recorder.messages.size(), 1u);
}

class Exit : public RealTable
{
protected:
    Exit()
        : throat(FindThroat(store, 1, 1, 0, 0))
        , velocity(throat.massVelocity * throat.volume)
    {}
    TExitState Run(double down, double efficiency, double diameter = 10)
    {
        return NozzleExit(store, throat.pressure, throat.dryness, velocity, throat.massVelocity,
                          down, efficiency, diameter);
    }
    Throat throat;
    double velocity;
};

TEST_F(Exit, PartEfficiencyLiesBetweenThroatAndIsentropic)
{
    const TExitState real = Run(0.1, 0.9);
    const TExitState ideal = Run(0.1, 1);
    EXPECT_GT(real.AreaRatio, 1);
    EXPECT_GT(real.ExitDiameter, 10);
    EXPECT_GT(real.ExitVelocity, velocity);
    EXPECT_LT(real.ExitVelocity, ideal.ExitVelocity);
    EXPECT_GT(real.ExitMach, 1);
    EXPECT_NEAR(real.ExitDiameter, std::sqrt(real.AreaRatio) * 10, 1e-12);
}

TEST_F(Exit, EfficiencyOneIsIsentropic)
{
    const TExitState e = Run(0.1, 1);
    double H0, S0;
    InletState(store, state, 1, 1, 0, H0, S0);
    store.GetSatState(state, TableKey::Pressure, 0.1);
    const TExpansion direct = ExpandIsentropic(store, H0, S0);
    EXPECT_NEAR(e.ExitDryness, direct.Dryness, 1e-9);
    EXPECT_NEAR(e.ExitVelocity, direct.Velocity, 1e-6 * direct.Velocity);
    EXPECT_NEAR(e.ExitKineticEnergy, e.ExitVelocity * e.ExitVelocity * 0.0005, 1e-9);
}

TEST_F(Exit, EfficiencyZeroKeepsThroatVelocity)
{
    const TExitState e = Run(0.1, 0);
    EXPECT_NEAR(e.ExitVelocity, velocity, 1e-9 * velocity);
    EXPECT_NEAR(e.ExitKineticEnergy, velocity * velocity * 0.0005, 1e-9);
}

TEST_F(Exit, AtThroatPressureTheExitIsTheThroat)
{
    const TExitState e = Run(throat.pressure, 0.9);
    EXPECT_NEAR(e.AreaRatio, 1, 1e-9);
    EXPECT_NEAR(e.ExitDiameter, 10, 1e-8);
    EXPECT_NEAR(e.ExitVolume, throat.volume, 1e-9 * throat.volume);
    EXPECT_NEAR(e.ExitMach, MachNumber(velocity, throat.pressure, throat.volume), 1e-9);
    EXPECT_EQ(Run(throat.pressure, 0.9, 0).ExitDiameter, 0);
}

struct ExitErrorCase
{
    const char *name;
    double down, efficiency;
    const char *message;
    // Only the name: gtest would otherwise print the padding bytes too.
    friend void PrintTo(const ExitErrorCase &c, std::ostream *os) { *os << c.name; }
};

class ExitError
    : public Exit
    , public testing::WithParamInterface<ExitErrorCase>
{};

TEST_P(ExitError, RaisedAtTheFaultyStep)
{
    try {
        Run(GetParam().down, GetParam().efficiency);
        FAIL();
    } catch (const FloatingPointError &e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ExitError,
    testing::Values(
        ExitErrorCase{"downBelowTable", 0.0005, 0.9, "Floating point division by zero"},
        ExitErrorCase{"efficiencyFarNegative", 0.1, -100, "Invalid floating point operation"},
        ExitErrorCase{"efficiencyFarAbove", 0.1, 1000, "Invalid floating point operation"},
        ExitErrorCase{"efficiencyOverflows", 0.1, 1e307, "Floating point overflow"}),
    [](const auto &info) { return info.param.name; });

} // namespace
