/*
 * Checks the conversions between S.I. and Imperial units: pressures in MPa absolute against psig,
 * with 14.7 psi of atmosphere and 145 psi per MPa, temperatures and their differences, and the
 * flow, density, viscosity, length and pressure-drop factors. Round trips must give their input
 * back within 1e-12, and a result that overflows must throw FloatingPointError rather than yield
 * infinity. A parameterized test fixes the unit text of every quantity in bare and bracketed forms
 * and its S.I. to Imperial to S.I. round trip.
 */
#include "units/Units.h"
#include "arith/CalcErrors.h"
#include "units/NumberText.h"
#include "units/Quantities.h"

#include <gtest/gtest.h>

namespace {

TEST(Conversions, WorkedValues)
{
    // 0 psig is 14.7 / 145 ≈ 0.10138 MPa, printed to four significant digits as 0.1014; 0.1 MPa is
    // 0.1 × 145 - 14.7 = -0.2 psig.
    EXPECT_EQ(FormatGeneral(PsigToMPa(0), 4), "0.1014");
    EXPECT_DOUBLE_EQ(PsigToMPa(0), 14.7 / 145);
    EXPECT_EQ(FormatGeneral(MPaToPsig(0.1), 4), "-0.2");
    EXPECT_EQ(FToC(212), 100);
    EXPECT_EQ(FToC(32), 0);
    EXPECT_EQ(CToF(100), 212);
    EXPECT_EQ(MPaToPsig(0), -14.7);
    EXPECT_EQ(CToF(0), 32);
    EXPECT_DOUBLE_EQ(FDiffToK(18), 10);
    EXPECT_DOUBLE_EQ(KToFDiff(10), 18);
    // A superheat is a difference, so 10 K becomes 18 °F with no 32 added.
    EXPECT_DOUBLE_EQ(ToShown(Quantity::Superheat, UnitSystem::Imperial, 10), 18);
    EXPECT_DOUBLE_EQ(ToShown(Quantity::TemperatureDifference, UnitSystem::Imperial, 10), 18);
    EXPECT_DOUBLE_EQ(FromTyped(Quantity::TemperatureDifference, UnitSystem::Imperial, 18), 10);
    EXPECT_DOUBLE_EQ(InchesToMm(1), 25.4);
    // 1 kg/s is 2.204 lb/kg × 3600 s/h ≈ 7934 lb/hr.
    EXPECT_DOUBLE_EQ(ToShown(Quantity::MassFlow, UnitSystem::Imperial, 1), 2.204 * 3600);
    EXPECT_DOUBLE_EQ(ToShown(Quantity::MassVelocity, UnitSystem::Imperial, 1000),
                     0.001422 * 1000 * 3600);
    // A density is the reciprocal of a volume; 1 Pa s is 10^6 micro-Pa s, in lb/ft h per second.
    EXPECT_DOUBLE_EQ(ToShown(Quantity::Density, UnitSystem::Imperial, 16.02), 1);
    // The tolerance scales 1e-12 by the result itself: 2.204 / 3.281 × 3600 ≈ 2418.
    EXPECT_NEAR(ToShown(Quantity::Viscosity, UnitSystem::Imperial, 1e6), 2.204 / 3.281 * 3600,
                1e-12 * 2418);
    // Feet per metre as the velocities have them; a pressure drop has no gauge offset.
    EXPECT_DOUBLE_EQ(ToShown(Quantity::Length, UnitSystem::Imperial, 100), 328.1);
    // 0.2 MPa × 145 gives 29 psi, with no 14.7 subtracted, and 0 psi comes back as 0 MPa.
    EXPECT_DOUBLE_EQ(ToShown(Quantity::PressureDrop, UnitSystem::Imperial, 0.2), 29);
    EXPECT_DOUBLE_EQ(FromTyped(Quantity::PressureDrop, UnitSystem::Imperial, 0), 0);
}

TEST(Conversions, RoundTrips)
{
    // Atmospheric pressure comes back as exactly 0 psig, not as its rounding in MPa.
    EXPECT_EQ(MPaToPsig(PsigToMPa(0)), 0);
    EXPECT_NEAR(MPaToPsig(PsigToMPa(1e-9)), 1e-9, 1e-14); // above the rounding: kept
    for (double x : {-14.7, 0.0, 100.0, 3200.5}) {
        // The tolerance is 1e-12 × (1 + |x|), so it is absolute near zero and relative for large
        // values.
        EXPECT_NEAR(MPaToPsig(PsigToMPa(x)), x, 1e-12 * (1 + std::abs(x)));
        EXPECT_NEAR(CToF(FToC(x)), x, 1e-12 * (1 + std::abs(x)));
        EXPECT_NEAR(MmToInches(InchesToMm(x)), x, 1e-12 * (1 + std::abs(x)));
    }
}

TEST(Conversions, OverflowIsAnError)
{
    // 1e308 × 25.4 exceeds the largest double, about 1.8e308, as does 1e305 × 7934 for the mass
    // flow.
    EXPECT_THROW(InchesToMm(1e308), FloatingPointError);
    EXPECT_THROW(ToShown(Quantity::MassFlow, UnitSystem::Imperial, 1e305), FloatingPointError);
}

// Every quantity: its unit texts in both forms, and S.I. -> Imperial -> S.I. gives the value back.
struct QuantityCase
{
    Quantity quantity;
    const char *si, *imperial, *siBracketed, *imperialBracketed;
    friend void PrintTo(const QuantityCase &c, std::ostream *os) { *os << c.si; }
};

class Quantities : public testing::TestWithParam<QuantityCase>
{};

TEST_P(Quantities, UnitTextsAndRoundTrip)
{
    const QuantityCase &c = GetParam();
    EXPECT_EQ(UnitText(c.quantity, UnitSystem::SI, UnitForm::Bare), c.si);
    EXPECT_EQ(UnitText(c.quantity, UnitSystem::Imperial, UnitForm::Bare), c.imperial);
    EXPECT_EQ(UnitText(c.quantity, UnitSystem::SI, UnitForm::Bracketed), c.siBracketed);
    EXPECT_EQ(UnitText(c.quantity, UnitSystem::Imperial, UnitForm::Bracketed), c.imperialBracketed);
    for (double si : {0.5, 1.0, 123.25}) {
        // S.I. is the stored system, so showing a value in it must return it unchanged, compared
        // exactly.
        EXPECT_EQ(ToShown(c.quantity, UnitSystem::SI, si), si);
        const double shown = ToShown(c.quantity, UnitSystem::Imperial, si);
        EXPECT_NEAR(FromTyped(c.quantity, UnitSystem::Imperial, shown), si, 1e-12 * si);
    }
}

INSTANTIATE_TEST_SUITE_P(
    All, Quantities,
    testing::Values(
        QuantityCase{Quantity::Pressure, "MPascal", "psig", "(MPa)", "(psig)"},
        QuantityCase{Quantity::Temperature, "deg.C", "deg.F", "(deg.C)", "(deg.F)"},
        QuantityCase{Quantity::Superheat, "deg.C", "deg.F", "(deg.C)", "(deg.F)"},
        QuantityCase{Quantity::Diameter, "mm", "in", "(mm)", "(in)"},
        QuantityCase{Quantity::SpecificVolume, "cu.m/kg", "cu.ft/lb", "(cu.m/kg)", "(cu.ft/lb)"},
        QuantityCase{Quantity::Enthalpy, "kJ/kg", "Btu/lb", "(kJ/kg)", "(Btu/lb)"},
        QuantityCase{Quantity::Entropy, "kJ/kg K", "Btu/lb R", "(kJ/kg K)", "(Btu/lb R)"},
        QuantityCase{Quantity::MassVelocity, "kg/s sq.m", "lb/hr sq.in", "(kg/s sq.m)",
                     "(lb/hr sq.in)"},
        QuantityCase{Quantity::Velocity, "m/s", "ft/s", "(m/s)", "(ft/s)"},
        QuantityCase{Quantity::MassFlow, "kg/s", "lb/hr", "(kg/s)", "(lb/hr)"},
        QuantityCase{Quantity::KineticEnergy, "kJ/kg", "Btu/lb", "(kJ/kg)", "(Btu/lb)"},
        QuantityCase{Quantity::Dryness, "", "", "", ""},
        QuantityCase{Quantity::Ratio, "", "", "", ""},
        QuantityCase{Quantity::Percent, "%", "%", "(%)", "(%)"},
        QuantityCase{Quantity::Density, "kg/cu.m", "lb/cu.ft", "(kg/cu.m)", "(lb/cu.ft)"},
        QuantityCase{Quantity::Viscosity, "micro-Pa s", "lb/ft h", "(micro-Pa s)", "(lb/ft h)"},
        QuantityCase{Quantity::Length, "m", "ft", "(m)", "(ft)"},
        QuantityCase{Quantity::PressureDrop, "MPa", "psi", "(MPa)", "(psi)"},
        QuantityCase{Quantity::TemperatureDifference, "K", "deg.F", "(K)", "(deg.F)"},
        QuantityCase{Quantity::Phase, "", "", "", ""}),
    [](const auto &info) {
        // Dryness, Ratio and Phase have no bracketed S.I. unit and become "none"; symbols are
        // stripped and the index appended, so shared units such as "(deg.C)" for Temperature and
        // Superheat give distinct names, degC1 and degC2.
        std::string name = info.param.siBracketed[0] ? info.param.siBracketed : "none";
        std::string out;
        for (char ch : name)
            if (std::isalnum(static_cast<unsigned char>(ch)))
                out += ch;
        return out + std::to_string(info.index);
    });

} // namespace
