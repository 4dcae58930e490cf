#include "units/Units.h"
#include "arith/CalcErrors.h"
#include "units/NumberText.h"

#include <gtest/gtest.h>

namespace {

TEST(Conversions, WorkedValues)
{
    EXPECT_EQ(FormatGeneral(PsigToMPa(0), 4), "0.1014");
    EXPECT_DOUBLE_EQ(PsigToMPa(0), 14.7 / 145);
    EXPECT_EQ(FormatGeneral(MPaToPsig(0.1), 4), "-0.2");
    EXPECT_EQ(FToC(212), 100);
    EXPECT_EQ(FToC(32), 0);
    EXPECT_EQ(CToF(100), 212);
    EXPECT_EQ(MPaToPsig(0), -14.7);
    EXPECT_EQ(CToF(0), 32);
    EXPECT_DOUBLE_EQ(FDiffToK(18), 10);
    EXPECT_DOUBLE_EQ(InchesToMm(1), 25.4);
    EXPECT_DOUBLE_EQ(ToImperialMassFlow(1), 2.204 * 3600);
    EXPECT_DOUBLE_EQ(ToImperialMassVelocity(1000), 0.001422 * 1000 * 3600);
}

TEST(Conversions, RoundTrips)
{
    for (double x : {-14.7, 0.0, 100.0, 3200.5}) {
        EXPECT_NEAR(MPaToPsig(PsigToMPa(x)), x, 1e-12 * (1 + std::abs(x)));
        EXPECT_NEAR(CToF(FToC(x)), x, 1e-12 * (1 + std::abs(x)));
        EXPECT_NEAR(MmToInches(InchesToMm(x)), x, 1e-12 * (1 + std::abs(x)));
    }
}

TEST(Conversions, OverflowIsAnError)
{
    EXPECT_THROW(InchesToMm(1e308), FloatingPointError);
    EXPECT_THROW(ToImperialMassFlow(1e305), FloatingPointError);
}

} // namespace
