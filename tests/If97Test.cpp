// The verification values the IF97 release and the 2008 viscosity release print, each table of
// the releases one table of cases here.

#include "if97/If97.h"
#include "if97/Regions.h"

#include "If97TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A failing row is shown by its name rather than its bytes.
// More constrained than GoogleTest's own PrintTo, so it is the one chosen for rows.
template<typename Row>
requires requires(const Row &row)
{
    // The constraint only asks that a row has a member called name; the row structs of this file
    // live in the same unnamed namespace, so GoogleTest finds this overload for them by
    // argument-dependent lookup.
    row.name;
}
// A failure then shows a row as, for example, Region1_Table5_T300_p3.
void PrintTo(const Row &row, std::ostream *os)
{
    *os << row.name;
}

// Rows name the property they print, so a failing value says which one it is.
#define EXPECT_PRINTED(actual, printed)                                                            \
    EXPECT_PRED2([](double a, double b) { return MatchesPrinted(a, b); }, actual, printed)

// Tables 5, 15 and 42: states of the Gibbs regions from (p, T).
struct GibbsRow
{
    const char *name;
    // The region RegionPT must choose for (p, T); the printed properties alone would not reveal a
    // wrong choice.
    If97::Region region;
    // Temperature in kelvin and pressure in megapascal, as IF97 prints them, so p = 0.0035 is 3.5
    // kPa.
    double T, p;
    // Nine significant digits each, as printed: v in m3/kg, h and u in kJ/kg, s and cp in kJ/(kg
    // K), w in m/s.
    double v, h, u, s, cp, w;
};

// Empty on purpose: the three Gibbs tables share one test body and differ only in their
// instantiation.
class GibbsTable : public testing::TestWithParam<GibbsRow>
{};

TEST_P(GibbsTable, PropertiesRoundToThePrintedDigits)
{
    const GibbsRow &row = GetParam();
    // EXPECT rather than ASSERT, so a row placed in the wrong region still has its six properties
    // checked and reported.
    EXPECT_EQ(If97::RegionPT(row.p, row.T), row.region);
    const If97::Properties pr = If97::PropertiesPT(row.p, row.T);
    // MatchesPrinted allows half a unit in the ninth digit of the printed value: for v =
    // 0.100215168e-2 the decade is 1e-3, the unit 1e-11, so the result may differ by 0.5e-11 and a
    // hair more.
    EXPECT_PRINTED(pr.v, row.v);
    EXPECT_PRINTED(pr.h, row.h);
    EXPECT_PRINTED(pr.u, row.u);
    EXPECT_PRINTED(pr.s, row.s);
    EXPECT_PRINTED(pr.cp, row.cp);
    EXPECT_PRINTED(pr.w, row.w);
}

const std::vector<GibbsRow> Table5{
    {.name = "Region1_Table5_T300_p3",
     .region = If97::Region::R1,
     .T = 300,
     .p = 3,
     .v = 0.100215168e-2,
     .h = 0.115331273e3,
     .u = 0.112324818e3,
     .s = 0.392294792,
     .cp = 0.417301218e1,
     .w = 0.150773921e4},
    {.name = "Region1_Table5_T300_p80",
     .region = If97::Region::R1,
     .T = 300,
     .p = 80,
     .v = 0.971180894e-3,
     .h = 0.184142828e3,
     .u = 0.106448356e3,
     .s = 0.368563852,
     .cp = 0.401008987e1,
     .w = 0.163469054e4},
    {.name = "Region1_Table5_T500_p3",
     .region = If97::Region::R1,
     .T = 500,
     .p = 3,
     .v = 0.120241800e-2,
     .h = 0.975542239e3,
     .u = 0.971934985e3,
     .s = 0.258041912e1,
     .cp = 0.465580682e1,
     .w = 0.124071337e4},
};
// RowName turns each row's name into the test's suffix, so the names must be unique and made only
// of letters, digits and underscores; hence 0_0035 for 0.0035.
INSTANTIATE_TEST_SUITE_P(Region1, GibbsTable, testing::ValuesIn(Table5), RowName<GibbsRow>);

const std::vector<GibbsRow> Table15{
    {.name = "Region2_Table15_T300_p0_0035",
     .region = If97::Region::R2,
     .T = 300,
     .p = 0.0035,
     .v = 0.394913866e2,
     .h = 0.254991145e4,
     .u = 0.241169160e4,
     .s = 0.852238967e1,
     .cp = 0.191300162e1,
     .w = 0.427920172e3},
    {.name = "Region2_Table15_T700_p0_0035",
     .region = If97::Region::R2,
     .T = 700,
     .p = 0.0035,
     .v = 0.923015898e2,
     .h = 0.333568375e4,
     .u = 0.301262819e4,
     .s = 0.101749996e2,
     .cp = 0.208141274e1,
     .w = 0.644289068e3},
    {.name = "Region2_Table15_T700_p30",
     .region = If97::Region::R2,
     .T = 700,
     .p = 30,
     .v = 0.542946619e-2,
     .h = 0.263149474e4,
     .u = 0.246861076e4,
     .s = 0.517540298e1,
     .cp = 0.103505092e2,
     .w = 0.480386523e3},
};
INSTANTIATE_TEST_SUITE_P(Region2, GibbsTable, testing::ValuesIn(Table15), RowName<GibbsRow>);

const std::vector<GibbsRow> Table42{
    {.name = "Region5_Table42_T1500_p0_5",
     .region = If97::Region::R5,
     .T = 1500,
     .p = 0.5,
     .v = 0.138455090e1,
     .h = 0.521976855e4,
     .u = 0.452749310e4,
     .s = 0.965408875e1,
     .cp = 0.261609445e1,
     .w = 0.917068690e3},
    {.name = "Region5_Table42_T1500_p30",
     .region = If97::Region::R5,
     .T = 1500,
     .p = 30,
     .v = 0.230761299e-1,
     .h = 0.516723514e4,
     .u = 0.447495124e4,
     .s = 0.772970133e1,
     .cp = 0.272724317e1,
     .w = 0.928548002e3},
    {.name = "Region5_Table42_T2000_p30",
     .region = If97::Region::R5,
     .T = 2000,
     .p = 30,
     .v = 0.311385219e-1,
     .h = 0.657122604e4,
     .u = 0.563707038e4,
     .s = 0.853640523e1,
     .cp = 0.288569882e1,
     .w = 0.106736948e4},
};
INSTANTIATE_TEST_SUITE_P(Region5, GibbsTable, testing::ValuesIn(Table42), RowName<GibbsRow>);

// Table 33: region 3 from its own inputs, (rho, T).
struct HelmholtzRow
{
    const char *name;
    // Region 3's table takes density (kg/m3) and temperature as its inputs; pressure is one of the
    // outputs.
    double T, rho;
    double p, h, u, s, cp, w;
};

class Region3Table : public testing::TestWithParam<HelmholtzRow>
{};

TEST_P(Region3Table, PropertiesRoundToThePrintedDigits)
{
    const HelmholtzRow &row = GetParam();
    // The (rho, T) function is called directly, with no region choice, because the printed inputs
    // are density and temperature rather than (p, T).
    const If97::Properties pr = If97::Detail::Region3(row.rho, row.T);
    EXPECT_PRINTED(pr.p, row.p);
    EXPECT_PRINTED(pr.h, row.h);
    EXPECT_PRINTED(pr.u, row.u);
    EXPECT_PRINTED(pr.s, row.s);
    EXPECT_PRINTED(pr.cp, row.cp);
    EXPECT_PRINTED(pr.w, row.w);
}

const std::vector<HelmholtzRow> Table33{
    {.name = "Region3_Table33_T650_rho500",
     .T = 650,
     .rho = 500,
     .p = 0.255837018e2,
     .h = 0.186343019e4,
     .u = 0.181226279e4,
     .s = 0.405427273e1,
     .cp = 0.138935717e2,
     .w = 0.502005554e3},
    {.name = "Region3_Table33_T650_rho200",
     .T = 650,
     .rho = 200,
     .p = 0.222930643e2,
     .h = 0.237512401e4,
     .u = 0.226365868e4,
     .s = 0.485438792e1,
     .cp = 0.446579342e2,
     .w = 0.383444594e3},
    {.name = "Region3_Table33_T750_rho500",
     .T = 750,
     .rho = 500,
     .p = 0.783095639e2,
     .h = 0.225868845e4,
     .u = 0.210206932e4,
     .s = 0.446971906e1,
     .cp = 0.634165359e1,
     .w = 0.760696041e3},
};
// RowName<HelmholtzRow> uses the same name rule as the Gibbs tables.
INSTANTIATE_TEST_SUITE_P(Region3, Region3Table, testing::ValuesIn(Table33), RowName<HelmholtzRow>);

// Tables 35 and 36, and the check value of the 2-3 boundary: one function of one variable each.
struct LineRow
{
    const char *name;
    // Each function tested must take and return exactly one double to fit this pointer.
    double (*function)(double);
    double input;
    double printed;
};

class LineTable : public testing::TestWithParam<LineRow>
{};

TEST_P(LineTable, ValueRoundsToThePrintedDigits)
{
    const LineRow &row = GetParam();
    // The tolerance follows the printed value's decade: for 0.623150000e3 the unit is 1e-6, so the
    // result must lie within 0.5e-6 K of 623.15.
    EXPECT_PRINTED(row.function(row.input), row.printed);
}

// The last row feeds the pressure printed by the row before it back into B23Temperature, so the
// two functions of the 2-3 boundary are checked against each other as well as against the release.
const std::vector<LineRow> Table35And36{
    {.name = "Region4_Table35_T300",
     .function = If97::SaturationPressure,
     .input = 300,
     .printed = 0.353658941e-2},
    {.name = "Region4_Table35_T500",
     .function = If97::SaturationPressure,
     .input = 500,
     .printed = 0.263889776e1},
    {.name = "Region4_Table35_T600",
     .function = If97::SaturationPressure,
     .input = 600,
     .printed = 0.123443146e2},
    {.name = "Region4_Table36_p0_1",
     .function = If97::SaturationTemperature,
     .input = 0.1,
     .printed = 0.372755919e3},
    {.name = "Region4_Table36_p1",
     .function = If97::SaturationTemperature,
     .input = 1,
     .printed = 0.453035632e3},
    {.name = "Region4_Table36_p10",
     .function = If97::SaturationTemperature,
     .input = 10,
     .printed = 0.584149488e3},
    {.name = "B23_Pressure_T623_15",
     .function = If97::B23Pressure,
     .input = 623.15,
     .printed = 0.165291643e2},
    {.name = "B23_Temperature_p16_5291643",
     .function = If97::B23Temperature,
     .input = 0.165291643e2,
     .printed = 0.623150000e3},
};
// The instantiation is named Region4 although it also holds the two B23 rows.
INSTANTIATE_TEST_SUITE_P(Region4, LineTable, testing::ValuesIn(Table35And36), RowName<LineRow>);

// Table 4 of the viscosity release: the equation with the critical enhancement left out, which
// is the industrial form. Printed in micropascal seconds to six decimals.
struct ViscosityRow
{
    const char *name;
    // Inputs in kelvin and kg/m3; the equation uses density, not pressure.
    double T, rho;
    // The release prints viscosity in micropascal seconds, while Viscosity returns pascal seconds,
    // hence the factor 1e6 in the test.
    double microPascalSecond;
};

class ViscosityTable : public testing::TestWithParam<ViscosityRow>
{};

TEST_P(ViscosityTable, ValueRoundsToThePrintedDecimals)
{
    const ViscosityRow &row = GetParam();
    // Half a unit in the sixth decimal, widened by a relative 1e-6 so that a result lying exactly
    // on the rounding edge is not refused through floating error; for 889.735100 the accepted
    // range is about 889.7350995 to 889.7351005.
    EXPECT_NEAR(If97::Viscosity(row.rho, row.T) * 1e6, row.microPascalSecond, 0.5e-6 * (1 + 1e-6));
}

const std::vector<ViscosityRow> Table4{
    {.name = "Viscosity_Table4_T298_15_rho998",
     .T = 298.15,
     .rho = 998,
     .microPascalSecond = 889.735100},
    {.name = "Viscosity_Table4_T298_15_rho1200",
     .T = 298.15,
     .rho = 1200,
     .microPascalSecond = 1437.649467},
    {.name = "Viscosity_Table4_T373_15_rho1000",
     .T = 373.15,
     .rho = 1000,
     .microPascalSecond = 307.883622},
    {.name = "Viscosity_Table4_T433_15_rho1",
     .T = 433.15,
     .rho = 1,
     .microPascalSecond = 14.538324},
    {.name = "Viscosity_Table4_T433_15_rho1000",
     .T = 433.15,
     .rho = 1000,
     .microPascalSecond = 217.685358},
    {.name = "Viscosity_Table4_T873_15_rho1",
     .T = 873.15,
     .rho = 1,
     .microPascalSecond = 32.619287},
    {.name = "Viscosity_Table4_T873_15_rho100",
     .T = 873.15,
     .rho = 100,
     .microPascalSecond = 35.802262},
    {.name = "Viscosity_Table4_T873_15_rho600",
     .T = 873.15,
     .rho = 600,
     .microPascalSecond = 77.430195},
    {.name = "Viscosity_Table4_T1173_15_rho1",
     .T = 1173.15,
     .rho = 1,
     .microPascalSecond = 44.217245},
    {.name = "Viscosity_Table4_T1173_15_rho100",
     .T = 1173.15,
     .rho = 100,
     .microPascalSecond = 47.640433},
    {.name = "Viscosity_Table4_T1173_15_rho400",
     .T = 1173.15,
     .rho = 400,
     .microPascalSecond = 64.154608},
};
// Each row's name again becomes the test's suffix, so rows with the same T and rho would clash.
INSTANTIATE_TEST_SUITE_P(Viscosity, ViscosityTable, testing::ValuesIn(Table4),
                         RowName<ViscosityRow>);

} // namespace
