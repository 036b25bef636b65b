// Critical-velocity formulas at and around their grain-size thresholds, their clamps and exact
// constants, and the unit tables with the conversions the windows make through them.
#include "engineering/ScourLibU.h"

#include "platform/Exception.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// 11.5 y^(0.123 / D^0.2) D^0.35, written out again here from the formula.
double fineGrain(double D, double y) {
    // Tests compare library results against this at points near a threshold where no literal value
    // is written down.
    return 11.5 * std::pow(y, 0.123 / std::pow(D, 0.2)) * std::pow(D, 0.35);
}

} // namespace

TEST(CriticalVelocity, ChoosesTheFormulaByGrainSize) {
    EXPECT_DOUBLE_EQ(CriticalVelocity(0.001, 4), 2.0); // the square root of y
    // 0.0005 also takes the square-root branch (sqrt(9) = 3), so that branch covers grain sizes
    // below 0.001 as well as 0.001 itself.
    EXPECT_DOUBLE_EQ(CriticalVelocity(0.0005, 9), 3.0);
    // Just above 0.001 the square root no longer applies: sqrt(5) would be about 2.236, while 11.5
    // * 5^(0.123 / 0.256) * 0.0921 gives the expected 2.296.
    EXPECT_NEAR(CriticalVelocity(0.0011, 5), 2.2960888987610577, 1e-12);
    EXPECT_NEAR(CriticalVelocity(0.1, 10), 7.840874578868981, 1e-12); // 11.5 10^0.167 0.1^(1/3)
    // Just below 0.1 the fine-grain form applies, so 0.1 is the smallest grain size on the coarse
    // formula of the line above.
    EXPECT_NEAR(CriticalVelocity(0.0999, 10), fineGrain(0.0999, 10), 1e-12);
    // Zero depth gives exactly zero here; the clamped variant below lifts the same case to 1.0.
    EXPECT_EQ(CriticalVelocity(0.05, 0), 0.0);
}

TEST(CriticalVelocity, ClampedUsesTheExponent033AndAFloor) {
    // 0.33, not 1/3: 13.4387 against 13.4077.
    EXPECT_NEAR(CriticalVelocityClamped(0.5, 10), 13.438721126838036, 1e-11);
    EXPECT_NEAR(CriticalVelocityClamped(0.05, 10), fineGrain(0.05, 10), 1e-12);
    // At the floor of 0.0001 the fine-grain form is used, not the square root: 11.5 * 10^(0.123 /
    // 0.1585) * 0.0398 = 2.7339, where sqrt(10) would be 3.162.
    EXPECT_NEAR(CriticalVelocityClamped(0.0001, 10), 2.733854355512479, 1e-12);
    // Grain sizes below 0.0001 compute as 0.0001.
    EXPECT_EQ(CriticalVelocityClamped(0.00001, 10), CriticalVelocityClamped(0.0001, 10));
    // A zero grain size is raised to the same floor, so it never reaches the 0.123 / D^0.2
    // exponent.
    EXPECT_EQ(CriticalVelocityClamped(0.0, 10), CriticalVelocityClamped(0.0001, 10));
    // Never below 1.0.
    EXPECT_NEAR(CriticalVelocityClamped(0.05, 0.01), 1.4370720671066153, 1e-12);
    // A tiny depth drives the formula under 1, and the result is lifted to exactly 1.0.
    EXPECT_EQ(CriticalVelocityClamped(0.05, 0.0001), 1.0);
    // Zero depth makes the y power zero, and the floor turns that into 1.0 as well.
    EXPECT_EQ(CriticalVelocityClamped(0.5, 0), 1.0);
}

TEST(CriticalVelocity, FineReducesBelowOneHundredthOfAFoot) {
    // At 0.1 and above no reduction applies, so the value equals CriticalVelocity(0.1, 10).
    EXPECT_NEAR(CriticalVelocityFine(0.1, 10), 7.840874578868981, 1e-12);
    EXPECT_NEAR(CriticalVelocityFine(0.01, 5), 3.772706606353293, 1e-12); // no reduction at 0.01
    // Just below 0.01: minus (0.5 - D^0.15) * 5.2.
    EXPECT_NEAR(CriticalVelocityFine(0.0099, 5), 3.765469920163233, 1e-12);
    EXPECT_NEAR(CriticalVelocityFine(0.002, 20), 4.131725957830141, 1e-12);
    // Worked: the fine-grain value at 0.0001 is 2.7339 and 0.0001^0.15 = 0.2512, so 2.7339 - (0.5
    // - 0.2512) * 5.2 = 1.4400.
    EXPECT_NEAR(CriticalVelocityFine(0.0001, 10), 1.4400352998974606, 1e-12);
    // The 0.0001 grain-size floor holds here as it does in the clamped variant.
    EXPECT_EQ(CriticalVelocityFine(0.00001, 10), CriticalVelocityFine(0.0001, 10));
    EXPECT_EQ(CriticalVelocityFine(0.0001, 0.5), 1.0); // about 0.27 - 1.29, below 1
}

// Unary + turns each captureless lambda into a plain function pointer, so all five share one
// element type in the braced list.
TEST(CriticalVelocity, DmFormulaAndNegativeInput) {
    EXPECT_NEAR(CriticalVelocityDm(0.01, 64), 5.184654727145475, 1e-12); // 11.17 * 2 * 0.0125^(1/3)
    // Every call below gives a negative base a fractional power, through a negative depth or a
    // negative Dm, and must raise exactly this message.
    const std::string negative = "Error in x^y with x negative and y not an integer";
    for (auto call : {+[] { CriticalVelocity(0.5, -1); }, +[] { CriticalVelocity(0.0005, -1); },
                      +[] { CriticalVelocityClamped(0.05, -2); }, +[] { CriticalVelocityFine(0.005, -2); },
                      +[] { CriticalVelocityDm(-0.01, 4); }}) {
        try {
            call();
            // Reached only when the call returns normally; ADD_FAILURE records the failure, and
            // the loop goes on to the next call.
            ADD_FAILURE() << "no error";
        } catch (const platform::Exception &e) {
            // Only platform::Exception is caught; any other exception type escapes and fails the
            // test.
            EXPECT_EQ(e.message(), negative);
        }
    }
}

// The tables are indexed from 1: the quantity counts from uqLength, and the system is 1 for
// English and 2 for metric, so english[q - 1] lines up with q.
TEST(UnitTables, LabelsFactorsAndNames) {
    const char *english[] = {"ft", "cfs", "psf", "fps", "cfs/ft", "sf", "lb/ft/sec"};
    const char *metric[] = {"m", "cms", "N/m^2", "mps", "cms/m", "sm", "kW/m\u00b2"};
    // One metric factor for each quantity from uqLength to uqArea; stream power has labels but no
    // factor.
    const double factors[] = {0.3048, 0.02832, 47.88, 0.3048, 0.09291, 0.0929};
    for (int q = uqLength; q <= uqStreamPower; ++q) {
        EXPECT_EQ(UnitLabels[q][1], english[q - 1]);
        EXPECT_EQ(UnitLabels[q][2], metric[q - 1]);
    }
    for (int q = uqLength; q <= uqArea; ++q) {
        // Every English factor is 1.0, so the formulas work in English units and a metric value is
        // the English value times the factor.
        EXPECT_EQ(UnitFactors[q][1], 1.0);
        EXPECT_EQ(UnitFactors[q][2], factors[q - 1]);
    }
    EXPECT_EQ(UnitNames[1], "English Units");
    EXPECT_EQ(UnitNames[2], "Metric SI Units");
    EXPECT_EQ(ReportPageLength, 90);

    // A window's conversions: 3.048 m enters the formulas as 10 ft, 10 ft/s shows as 3.048 mps.
    EXPECT_NEAR(3.048 / UnitFactors[uqLength][2], 10.0, 1e-12);
    EXPECT_NEAR(10 * UnitFactors[uqVelocity][2], 3.048, 1e-12);

    // Index 0 and indexes past the end of a table raise platform::Exception rather than reading
    // out of range.
    EXPECT_THROW(UnitLabels[uqLength][0], platform::Exception);
    EXPECT_THROW(UnitLabels[8][1], platform::Exception);
    EXPECT_THROW(UnitFactors[uqStreamPower][1], platform::Exception); // labels only
    EXPECT_THROW(UnitNames[3], platform::Exception);
}
