/*
 * Tests SteamProperties, which takes a unit system, a known pair and two typed texts and returns a
 * ToolResult of shown quantities or an error. Four parameterized suites drive it. The first checks
 * fixed states whose shown texts are compared id by id. The second types pairs at the critical
 * point that must name the same state as its pressure and temperature do. The third requires given
 * values to come back bit for bit, and the fourth requires bad inputs to end in an error with
 * nothing shown. Fixtures holding a MessageRecorder let a test require that no message was shown
 * while the tool ran.
 */
#include "TestSupport.h"
#include "calc/Tools.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Texts = std::map<std::string, std::string>; // by result id

// One state to compute and the shown texts expected for a chosen subset of its result ids; ids not
// listed in texts are not compared.
struct PropertiesCase
{
    const char *name;
    UnitSystem system;
    KnownPair pair;
    const char *first, *second;
    Texts texts; // the ids checked; an id with "-" is not defined for the state
    // Prints only the name, so a failing case is reported by the same label the instantiation
    // gives the test.
    friend void PrintTo(const PropertiesCase &c, std::ostream *os) { *os << c.name; }
};

class SteamPropertiesCases : public testing::TestWithParam<PropertiesCase>
{
protected:
    // Gathers messages shown during the test, so a successful computation can be required to show
    // none.
    MessageRecorder recorder;
};

TEST_P(SteamPropertiesCases, ShowsTheState)
{
    const PropertiesCase &c = GetParam();
    const ToolResult r = SteamProperties(c.system, c.pair, ".", c.first, c.second);
    ASSERT_EQ(r.outcome, Outcome::Done) << r.error;
    EXPECT_TRUE(recorder.messages.empty());
    // Every state shows the same fourteen quantities with the phase first, whatever the pair;
    // undefined ones appear as "-" rather than being dropped.
    ASSERT_EQ(r.shown.size(), 14u);
    EXPECT_STREQ(r.shown.front().id, "phase");
    Texts got;
    for (const ShownQuantity &q : r.shown) {
        // Only ids the case lists are collected, so got equals c.texts exactly when every listed
        // id was shown with its expected text; a listed id that is never shown makes them differ.
        if (c.texts.count(q.id))
            got[q.id] = q.text;
        // What is not defined has no value and is left out of files; the rest is written.
        EXPECT_EQ(q.written, q.text != "-") << q.id;
        // The phase is written as text only and carries no value; every other written quantity
        // must have one, and an unwritten one must have none.
        EXPECT_EQ(q.value.has_value(), q.written && q.quantity != Quantity::Phase) << q.id;
    }
    EXPECT_EQ(got, c.texts);
}

// Six significant digits of IAPWS-IF97 (the viscosity of IAPWS 2008).
INSTANTIATE_TEST_SUITE_P(
    States, SteamPropertiesCases,
    testing::Values(PropertiesCase{"superheatedSteam",
                                   UnitSystem::SI,
                                   KnownPair::PressureTemperature,
                                   "1",
                                   "300",
                                   {{"phase", "Superheated steam"},
                                    {"pressure", "1"},
                                    {"temperature", "300"},
                                    {"saturation_temperature", "179.886"},
                                    {"dryness", "-"},
                                    {"volume", "0.257979"},
                                    {"density", "3.87628"},
                                    {"enthalpy", "3051.7"},
                                    {"internal_energy", "2793.72"},
                                    {"entropy", "7.12471"},
                                    {"cp", "2.14083"},
                                    {"cv", "1.60814"},
                                    {"speed_of_sound", "578.514"},
                                    {"viscosity", "20.2055"}}},
                    PropertiesCase{"compressedLiquid",
                                   UnitSystem::SI,
                                   KnownPair::PressureTemperature,
                                   "10",
                                   "100",
                                   {{"phase", "Compressed liquid"},
                                    {"volume", "0.0010385"},
                                    {"enthalpy", "426.548"},
                                    {"cp", "4.19448"},
                                    {"viscosity", "284.246"}}},
                    PropertiesCase{"supercriticalRegion5",
                                   UnitSystem::SI,
                                   KnownPair::PressureTemperature,
                                   "30",
                                   "1000",
                                   {{"phase", "Supercritical fluid"},
                                    {"saturation_temperature", "-"},
                                    {"dryness", "-"},
                                    {"enthalpy", "4555.67"},
                                    {"speed_of_sound", "853.962"}}},
                    PropertiesCase{"wetSteamHasNoHeatCapacities",
                                   UnitSystem::SI,
                                   KnownPair::PressureDryness,
                                   "1",
                                   "0.5",
                                   {{"phase", "Wet steam"},
                                    {"temperature", "179.886"},
                                    {"dryness", "0.5"},
                                    {"volume", "0.0977381"},
                                    {"enthalpy", "1769.9"},
                                    {"entropy", "4.36171"},
                                    {"cp", "-"},
                                    {"cv", "-"},
                                    {"speed_of_sound", "-"},
                                    {"viscosity", "-"}}},
                    PropertiesCase{"saturatedLiquidKeepsItsHeatCapacity",
                                   UnitSystem::SI,
                                   KnownPair::TemperatureDryness,
                                   "100",
                                   "0",
                                   {{"phase", "Saturated liquid"},
                                    {"pressure", "0.101418"},
                                    {"dryness", "0"},
                                    {"cp", "4.21665"},
                                    {"viscosity", "281.585"}}},
                    PropertiesCase{
                        "wetByEnthalpy",
                        UnitSystem::SI,
                        KnownPair::PressureEnthalpy,
                        "1",
                        "1769.9",
                        {{"phase", "Wet steam"}, {"temperature", "179.886"}, {"cp", "-"}}},
                    PropertiesCase{"superheatedByEntropy",
                                   UnitSystem::SI,
                                   KnownPair::PressureEntropy,
                                   "1",
                                   "7.12471",
                                   {{"phase", "Superheated steam"}, {"enthalpy", "3051.7"}}},
                    PropertiesCase{"criticalPoint",
                                   UnitSystem::SI,
                                   KnownPair::PressureTemperature,
                                   "22.064",
                                   "373.946",
                                   {{"phase", "Critical point"},
                                    {"saturation_temperature", "373.946"},
                                    {"dryness", "-"},
                                    {"volume", "0.00310559"},
                                    {"density", "322"},
                                    {"enthalpy", "2087.55"},
                                    {"internal_energy", "2019.03"},
                                    {"entropy", "4.41202"},
                                    {"cp", "-"},
                                    {"cv", "-"},
                                    {"speed_of_sound", "-"},
                                    {"viscosity", "39.3292"}}},
                    PropertiesCase{"oneShownDigitAboveTcIsSupercritical",
                                   UnitSystem::SI,
                                   KnownPair::PressureTemperature,
                                   "22.064",
                                   "373.947",
                                   {{"phase", "Supercritical fluid"}}},
                    PropertiesCase{"oneShownDigitBelowPcIsWetSteam",
                                   UnitSystem::SI,
                                   KnownPair::PressureDryness,
                                   "22.0639",
                                   "0.5",
                                   {{"phase", "Wet steam"}}},
                    PropertiesCase{"givenEntropyOfZeroIsShownAsZero",
                                   UnitSystem::SI,
                                   KnownPair::PressureEntropy,
                                   "100",
                                   "0",
                                   {{"phase", "Compressed liquid"}, {"entropy", "0"}}},
                    // 100 psig is 114.7 psi absolute; 400 deg F is 204.444 deg C.
                    PropertiesCase{"imperialGaugePressure",
                                   UnitSystem::Imperial,
                                   KnownPair::PressureTemperature,
                                   "100",
                                   "400",
                                   {{"phase", "Superheated steam"},
                                    {"pressure", "100"},
                                    {"temperature", "400"},
                                    {"enthalpy", "1225.4"},
                                    {"density", "0.233821"},
                                    {"viscosity", "0.0390444"}}}),
    [](const testing::TestParamInfo<PropertiesCase> &info) { return info.param.name; });

// A pair typed as its values show at the critical point, in either system: every pair gives the
// one state, as its pressure and temperature do; only the dryness, given or not, may differ.
struct CriticalCase
{
    const char *name;
    UnitSystem system;
    KnownPair pair;
    // Texts in the case's own unit system, typed as the critical state shows them in that system.
    const char *first, *second;
    friend void PrintTo(const CriticalCase &c, std::ostream *os) { *os << c.name; }
};

class CriticalPointPairs : public testing::TestWithParam<CriticalCase>
{
protected:
    MessageRecorder recorder;
};

// Maps every shown id to its text, "-" included for undefined ones, so two whole results can be
// compared.
Texts TextsById(const ToolResult &r)
{
    Texts texts;
    for (const ShownQuantity &q : r.shown)
        texts[q.id] = q.text;
    return texts;
}

TEST_P(CriticalPointPairs, NameTheOneState)
{
    const CriticalCase &c = GetParam();
    const bool si = c.system == UnitSystem::SI;
    // The reference is the critical point typed by pressure and temperature as shown in the case's
    // system: 22.064 and 373.946 in SI, 3184.58 and 705.103 in Imperial.
    Texts reference
        = TextsById(SteamProperties(c.system, KnownPair::PressureTemperature, ".",
                                    si ? "22.064" : "3184.58", si ? "373.946" : "705.103"));
    // Guards the reference itself: if these typed values stopped yielding the critical point,
    // every case would be compared against a different state.
    ASSERT_EQ(reference["phase"], "Critical point");
    const ToolResult r = SteamProperties(c.system, c.pair, ".", c.first, c.second);
    ASSERT_EQ(r.outcome, Outcome::Done) << r.error;
    Texts got = TextsById(r);
    // Dryness is dropped from both sides: a pair that gives a dryness shows it, while the pressure
    // and temperature reference shows it as "-".
    got.erase("dryness");
    reference.erase("dryness");
    EXPECT_EQ(got, reference);
}

// Each enthalpy and entropy given is the critical state's own as shown (2087.55 and 4.41202 in SI,
// 897.436 and 1.05374 in Imperial), so solving from it must land on that state, not merely near
// it.
INSTANTIATE_TEST_SUITE_P(
    Pairs, CriticalPointPairs,
    testing::Values(CriticalCase{"siTemperatureAndDrynessOne", UnitSystem::SI,
                                 KnownPair::TemperatureDryness, "373.946", "1"},
                    CriticalCase{"siPressureAndDrynessZero", UnitSystem::SI,
                                 KnownPair::PressureDryness, "22.064", "0"},
                    CriticalCase{"siPressureAndShownEnthalpy", UnitSystem::SI,
                                 KnownPair::PressureEnthalpy, "22.064", "2087.55"},
                    CriticalCase{"siPressureAndShownEntropy", UnitSystem::SI,
                                 KnownPair::PressureEntropy, "22.064", "4.41202"},
                    // Tc shows as 705.103 deg F, 1.1e-4 K above it once converted.
                    CriticalCase{"imperialTemperatureAsShown", UnitSystem::Imperial,
                                 KnownPair::TemperatureDryness, "705.103", "0.5"},
                    CriticalCase{"imperialPressureAndDryness", UnitSystem::Imperial,
                                 KnownPair::PressureDryness, "3184.58", "1"},
                    CriticalCase{"imperialPressureAndShownEnthalpy", UnitSystem::Imperial,
                                 KnownPair::PressureEnthalpy, "3184.58", "897.436"},
                    CriticalCase{"imperialPressureAndShownEntropy", UnitSystem::Imperial,
                                 KnownPair::PressureEntropy, "3184.58", "1.05374"}),
    [](const testing::TestParamInfo<CriticalCase> &info) { return info.param.name; });

// The pair's own values come back as typed, to the last bit of the value files get, whatever
// conversion they went through.
struct GivenCase
{
    const char *name;
    UnitSystem system;
    KnownPair pair;
    const char *first, *second;
    // The values the two given quantities must equal exactly, in the case's own unit system;
    // EXPECT_EQ applies no tolerance.
    double firstValue, secondValue;
    friend void PrintTo(const GivenCase &c, std::ostream *os) { *os << c.name; }
};

class GivenValues : public testing::TestWithParam<GivenCase>
{};

TEST_P(GivenValues, ComeBackAsTyped)
{
    const GivenCase &c = GetParam();
    const ToolResult r = SteamProperties(c.system, c.pair, ".", c.first, c.second);
    ASSERT_EQ(r.outcome, Outcome::Done) << r.error;
    // PairRow gives the option id of each of the pair's two inputs, and that id is how the given
    // quantities are found among the shown ones.
    const KnownPairRow &row = PairRow(c.pair);
    for (const ShownQuantity &q : r.shown) {
        const std::string id = q.id;
        if (id == row.first.option) {
            // q.value is an optional: the comparison fails if it is empty as well as if it differs
            // from the expected double by any amount.
            EXPECT_EQ(q.value, c.firstValue) << id;
        }
        if (id == row.second.option) {
            EXPECT_EQ(q.value, c.secondValue) << id;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, GivenValues,
    testing::Values(
        // The solve gives back 1.07603E-15 and -1.89827E-15.
        GivenCase{"entropyZeroAt100MPa", UnitSystem::SI, KnownPair::PressureEntropy, "100", "0",
                  100, 0},
        GivenCase{"entropyZeroAt1MPa", UnitSystem::SI, KnownPair::PressureEntropy, "1", "0", 1, 0},
        GivenCase{"negativeZeroIsZero", UnitSystem::SI, KnownPair::PressureEntropy, "1", "-0", 1,
                  0},
        GivenCase{"enthalpyInBtu", UnitSystem::Imperial, KnownPair::PressureEnthalpy, "100.1",
                  "1200.7", 100.1, 1200.7},
        GivenCase{"gaugePressureAndFahrenheit", UnitSystem::Imperial,
                  KnownPair::PressureTemperature, "100.1", "400.3", 100.1, 400.3},
        GivenCase{"celsiusAndDryness", UnitSystem::SI, KnownPair::TemperatureDryness, "100.3",
                  "0.37", 100.3, 0.37},
        GivenCase{"pressureAndDryness", UnitSystem::Imperial, KnownPair::PressureDryness, "50.5",
                  "0.999", 50.5, 0.999}),
    [](const testing::TestParamInfo<GivenCase> &info) { return info.param.name; });

// An input pair, always typed in SI, that must fail, with the text the error message must begin
// with.
struct ErrorCase
{
    const char *name;
    KnownPair pair;
    const char *first, *second;
    const char *errorStart; // the message names the limit or the text
    friend void PrintTo(const ErrorCase &c, std::ostream *os) { *os << c.name; }
};

class SteamPropertiesErrors : public testing::TestWithParam<ErrorCase>
{
protected:
    MessageRecorder recorder;
};

// An input outside IF97, or a pair with no state, is an error; nothing is written.
TEST_P(SteamPropertiesErrors, WriteNothing)
{
    const ErrorCase &c = GetParam();
    // Every error case runs in SI; ErrorCase has no unit system of its own.
    const ToolResult r = SteamProperties(UnitSystem::SI, c.pair, ".", c.first, c.second);
    EXPECT_EQ(r.outcome, Outcome::Error);
    // rfind from position 0 can only match at the start, so it returns 0 when the error begins
    // with errorStart and npos otherwise.
    EXPECT_EQ(r.error.rfind(c.errorStart, 0), 0u) << r.error;
    // An error leaves no shown quantities, so a caller has nothing to write.
    EXPECT_TRUE(r.shown.empty());
    // The failure is reported through r.error alone; a message shown as well would fail here.
    EXPECT_TRUE(recorder.messages.empty());
}

// Above 800 degC IAPWS-IF97 allows at most 50 MPa, so hotAndDense at 60 MPa and 900 degC is
// refused on pressure though under the 100 MPa limit; noSaturationAboveCritical asks for a dryness
// at 23 MPa, above the critical pressure of 22.064, where no saturation exists.
INSTANTIATE_TEST_SUITE_P(
    Errors, SteamPropertiesErrors,
    testing::Values(
        ErrorCase{"notANumber", KnownPair::PressureTemperature, "1", "3OO", "'3OO' is not"},
        ErrorCase{"pressureAbove100MPa", KnownPair::PressureTemperature, "101", "300", "Pressure"},
        ErrorCase{"temperatureAbove2000", KnownPair::PressureTemperature, "1", "2001",
                  "Temperature"},
        ErrorCase{"hotAndDense", KnownPair::PressureTemperature, "60", "900", "Pressure"},
        ErrorCase{"drynessAboveOne", KnownPair::PressureDryness, "1", "1.5", "Dryness"},
        ErrorCase{"noSaturationAboveCritical", KnownPair::PressureDryness, "23", "0.5", "Pressure"},
        // The critical point's pressure with a dryness out of range is still an error.
        ErrorCase{"drynessAboveOneAtTheCriticalPoint", KnownPair::PressureDryness, "22.064", "1.5",
                  "Dryness"},
        ErrorCase{"enthalpyBeyond2000", KnownPair::PressureEnthalpy, "1", "8000", "Enthalpy"}),
    [](const testing::TestParamInfo<ErrorCase> &info) { return info.param.name; });

} // namespace
