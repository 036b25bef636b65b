// Parts at the edges of the flow: a culvert part without an opening (its crown at or below its
// bed) is not one of the culvert's roofs, the cohesive soil method gives a dry approach part the
// scour of the flow under the bridge there, methods that do not take the amplification factor are
// not refused over its ratio, no depth is printed below 0, and a pressure-flow No against its row's
// rule says why. Sweeps run in English and metric units.
#include "CulvertFormFixture.h"
#include "MetricFormFixture.h"
#include "ReportFixture.h"

#include "abutment/ScourFile.h"
#include "engineering/StringU.h"
#include "platform/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using testsupport::errorOf;

class EdgeParts : public ::testing::Test {
  protected:
    void SetUp() override { dialogs.autoOk = true; }
    platform::ScriptedDialogs dialogs;
};

void expectNoNegativeDepth(const ReportSink &report, const std::string &where) {
    EXPECT_EQ(negativeDepthRows(report.Lines), std::vector<std::string>{}) << where;
}

// ---- A culvert part without an opening ----

// The shipped Birch Creek culvert (channel bed 100 ft, overbank beds 102.7 ft, water 104.6 ft
// upstream) with its flow in the channel alone under a rectangular roof at 104 ft, and the
// overbanks' crowns at both faces set to Crown (blank: no roof over them).
ScourFormTexts birchCreekChannelOnly(const std::string &crown) {
    const std::string file = testsupport::testData(
        "../../examples/Culvert-rectangular-with-wingwalls-Birch-Creek-own-project.csf");
    ScourFormTexts f = scour::readProjectText(testsupport::readFile(file), true, file);
    for (const char *name : {"HdCEd", "HcCEd"})
        f.setText(name, "104");
    for (const char *name : {"HdLEd", "HcLEd", "HdREd", "HcREd"})
        f.setText(name, crown);
    for (const char *name : {"HhLEd", "HhREd"})
        f.setText(name, crown.empty() ? "" : "111");
    for (const char *name : {"Q2hLEd", "Q2hREd", "WBLEd", "WBREd", "ALEd", "ArEd"})
        f.setText(name, "0");
    f.setText("Q2hCEd", "1200");
    return f;
}

TEST_F(EdgeParts, CulvertSideCrownLoweredToItsBedKeepsTheCulvertFull) {
    // The overbank crowns lowered from under the water (104.5 ft) to their bed (102.7 ft) and
    // below it: an overbank without an opening is no roof, so the roofed channel runs full all the
    // way, as with the overbank crowns blank (7.724 ft of contraction scour), in both units and
    // both methods; the same in metric within 1 %.
    for (int mode = 1; mode <= 2; ++mode) {
        culvertReport(birchCreekChannelOnly(""), mode);
        ASSERT_TRUE(ScourRun().ResultsValid);
        const double blank = ScourRun().ContractionScour[2];
        EXPECT_NEAR(blank, 7.724, 0.0005) << mode;
        for (bool metric : {false, true})
            for (int step = 0; step <= 20; ++step) {
                const double crown = 104.5 - 0.1 * step; // 102.7 at step 18, 102.5 at the end
                const std::string where = "method " + std::to_string(mode) +
                                          (metric ? " metric" : " English") + ", crowns " +
                                          FloatToTextTrim(10, 2, crown);
                ScourFormTexts f = birchCreekChannelOnly(FloatToTextTrim(10, 2, crown));
                if (metric)
                    f = inMetricUnits(f);
                const ReportSink report = culvertReport(f, mode);
                const ScourResults &r = ScourRun();
                ASSERT_TRUE(r.ResultsValid) << where;
                EXPECT_TRUE(r.PressureFlow[2]) << where;
                EXPECT_NEAR(r.ContractionScour[2], blank, 0.01 * blank) << where;
                if (!metric) {
                    EXPECT_NEAR(r.ContractionScour[2], blank, 1e-9) << where;
                }
                // A part without an opening is never named as a roof under the water; it is named
                // as having no opening.
                EXPECT_TRUE(linesWith(report, "Roof under the water").empty()) << where;
                const bool closed = crown <= 102.7 + 1e-9;
                EXPECT_EQ(linesWith(report, "No pressure flow at the").size(), closed ? 2u : 0u) << where;
                EXPECT_EQ(r.PressureFlow[1], !closed) << where;
            }
    }
    const std::vector<std::string> notes =
        linesWith(culvertReport(birchCreekChannelOnly("102.7"), 1), "No pressure flow at the");
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0], "No pressure flow at the left overbank: it has no opening under the culvert (no flow "
                        "width, no discharge, its crown at or below its bed)");
}

TEST_F(EdgeParts, CulvertWithOneSideOpenRunsFullWithTheClosedSideAtItsBed) {
    // The right overbank open (15 ft wide, 22.5 sf, 100 cfs under the roof at 104 ft), the left's
    // crown lowered to its bed: the left is no roof, so the culvert runs full as with its crown
    // blank, and the roof under the water at the left is not named.
    for (bool metric : {false, true}) {
        auto culvert = [metric](const char *leftCrown) {
            ScourFormTexts f = birchCreekChannelOnly("104");
            for (const char *name : {"HdLEd", "HcLEd"})
                f.setText(name, leftCrown);
            f.setText("HhLEd", *leftCrown ? "111" : "");
            f.setText("WBREd", "15");
            f.setText("ArEd", "22.5");
            f.setText("Q2hREd", "100");
            f.setText("Q2hCEd", "1100");
            return metric ? inMetricUnits(f) : f;
        };
        for (int mode = 1; mode <= 2; ++mode) {
            culvertReport(culvert(""), mode);
            const ScourResults open = ScourRun();
            ASSERT_TRUE(open.ResultsValid);
            EXPECT_TRUE(open.PressureFlow[2] && open.PressureFlow[3]) << mode;
            const ReportSink report = culvertReport(culvert("102.7"), mode);
            ASSERT_TRUE(ScourRun().ResultsValid);
            EXPECT_EQ(ScourRun().PressureFlow, (BoolTriple{false, false, true, true})) << mode;
            for (int i = 1; i <= 3; ++i)
                EXPECT_NEAR(ScourRun().ContractionScour[i], open.ContractionScour[i], 1e-9) << mode << i;
            EXPECT_TRUE(linesWith(report, "Roof under the water").empty()) << mode;
        }
    }
}

TEST_F(EdgeParts, CulvertSideWithoutAnOpeningDoesNotHoldBackTheOvertopping) {
    // The channel's road at 104.3 ft under the water at 104.6 ft, the overbanks closed at their bed
    // under a road at 111 ft: the channel overtops as with the overbanks roofless.
    for (int mode = 1; mode <= 2; ++mode) {
        ScourFormTexts roofless = birchCreekChannelOnly("");
        roofless.setText("HhCEd", "104.3");
        culvertReport(roofless, mode);
        const ScourResults free = ScourRun();
        ASSERT_TRUE(free.ResultsValid);
        EXPECT_TRUE(free.OvertopFlow[2]);
        ScourFormTexts closed = birchCreekChannelOnly("102.7");
        closed.setText("HhCEd", "104.3");
        culvertReport(closed, mode);
        const ScourResults &r = ScourRun();
        ASSERT_TRUE(r.ResultsValid);
        EXPECT_EQ(r.OvertopFlow, (BoolTriple{false, false, true, false})) << mode;
        EXPECT_NEAR(r.ContractionScour[2], free.ContractionScour[2], 1e-9) << mode;
    }
}

// ---- The cohesive soil method where the approach part dries ----

// The Mill Creek bridge with its bridge n typed, the left abutment set back 60 ft (a medium setback,
// clear of the 50 ft of five channel depths where the setback class changes), the left overbank's
// approach discharge and depth
// taken to Share of theirs (0: the approach there is dry; 1000 cfs and 3 ft at 1), the discharge it
// loses carried by the channel.
ScourFormTexts millCreekLeftApproach(double share, bool metric) {
    ScourFormTexts f = validScourFormWithBridgeN();
    f.setText("QLEd", FloatToTextTrim(15, 8, 1000.0 * share));
    f.setText("d1LEd", FloatToTextTrim(15, 8, 3.0 * share));
    f.setText("QCEd", FloatToTextTrim(15, 8, 5000.0 + 1000.0 * (1.0 - share)));
    f.setText("SetbackLEd", "60");
    return metric ? inMetricUnits(f) : f;
}

// The cohesive formula's own ultimate scour of the left overbank for approach depth y1 (0 where
// it has none), from the values of the last run.
double methodsUltimate(double y1) {
    const ScourResults &r = ScourRun();
    if (!(y1 > 0.0))
        return 0.0;
    const double tauC = r.CohesiveCriticalShear[1];
    const double v2 = r.BridgeVelocity[1];
    const double n = Scour().BridgeN[1];
    return 0.94 * y1 *
           (1.83 * v2 / std::sqrt(32.2 * y1) - 1.486 * std::sqrt(tauC / 1.936) / (32.2 * n * std::cbrt(y1)));
}

TEST_F(EdgeParts, CohesiveScourMovesWithoutAJumpAsTheApproachPartDries) {
    // The left approach taken from its full discharge and depth to none in steps of 2 %: the left
    // overbank's ultimate scour moves without a jump, is never below the formula's own reading at
    // the approach depth, and where the approach is dry it is the scour of the flow under the
    // bridge there, not 0; metric within 1 % of English.
    std::vector<double> english;
    for (bool metric : {false, true}) {
        double previous = -1.0;
        for (int step = 0; step <= 50; ++step) {
            const double share = 1.0 - 0.02 * step;
            const std::string where =
                std::string(metric ? "metric" : "English") + ", share " + FloatToTextTrim(10, 2, share);
            const ReportSink report = runReport(millCreekLeftApproach(share, metric), 3);
            const ScourResults &r = ScourRun();
            ASSERT_TRUE(r.ResultsValid) << where;
            const double ultimate = r.UltimateScour[1];
            EXPECT_GE(ultimate, std::max(methodsUltimate(3.0 * share), 0.0) - 1e-9) << where;
            if (previous >= 0.0) {
                EXPECT_LT(std::fabs(ultimate - previous), 0.15) << where;
            }
            previous = ultimate;
            if (!metric) {
                english.push_back(ultimate);
            } else {
                const double same = english[static_cast<std::size_t>(step)];
                EXPECT_NEAR(ultimate, same, 0.01 * same + 1e-6) << where;
            }
            if (step == 50) {
                EXPECT_GT(ultimate, 0.5) << where;
                EXPECT_DOUBLE_EQ(r.CohesiveBridgeDepthWeight[1], 1.0);
                EXPECT_EQ(linesWith(report, "Note: the approach left overbank is dry").size(), 1u) << where;
            }
            expectNoNegativeDepth(report, where);
        }
    }
    // With its approach as given, the left overbank takes the formula's own reading.
    runReport(millCreekLeftApproach(1.0, false), 3);
    EXPECT_DOUBLE_EQ(ScourRun().UltimateScour[1], methodsUltimate(3.0));
    EXPECT_EQ(ScourRun().CohesiveBridgeDepthWeight[1], 0.0);
}

TEST_F(EdgeParts, CohesiveScourOfADryApproachMovesWithoutAJumpAsItsFlowUnderTheBridgeEnds) {
    // The left approach dry, the left overbank's discharge under the bridge taken from 10 cfs to
    // none in steps of 1 cfs (the channel carries the rest), with the left abutment short (20 ft),
    // medium (60 ft) and long (180 ft) set back. The velocity the method gives the overbank under
    // the bridge (the channel's beside a short setback, the strip's beside a medium one) does not
    // end with the overbank's own discharge, so neither does the scour it brings: the ultimate
    // scour and the contraction scour of the left overbank move without a jump to their value
    // with no discharge of its own; metric within 1 % of English.
    for (const char *setback : {"20", "60", "180"})
        for (bool metric : {false, true}) {
            std::vector<double> ultimate, scour;
            for (int q = 10; q >= 0; --q) {
                ScourFormTexts f = millCreekLeftApproach(0.0, false);
                f.setText("SetbackLEd", setback);
                f.setText("Q2hLEd", std::to_string(q));
                f.setText("Q2hCEd", std::to_string(5900 - q));
                const std::string where = std::string(metric ? "metric" : "English") + ", setback " +
                                          setback + ", " + std::to_string(q) + " cfs under the left overbank";
                const ReportSink report = runReport(metric ? inMetricUnits(f) : f, 3);
                const ScourResults &r = ScourRun();
                ASSERT_TRUE(r.ResultsValid) << where;
                ultimate.push_back(r.UltimateScour[1]);
                scour.push_back(r.ContractionScour[1]);
                if (ultimate.size() > 1) {
                    EXPECT_LT(std::fabs(ultimate.back() - ultimate[ultimate.size() - 2]), 0.05) << where;
                    EXPECT_LT(std::fabs(scour.back() - scour[scour.size() - 2]), 0.05) << where;
                }
                expectNoNegativeDepth(report, where);
            }
        }
}

TEST_F(EdgeParts, LiveBedScourMovesWithoutAJumpAsTheApproachPartDries) {
    // The left approach taken from its full discharge and depth to none in steps of 2 % (its
    // velocity unchanged, so methods 2 and 4 keep it live bed while their live bed depth vanishes
    // with its depth, and method 1 turns to clear water on its own), methods 1, 2 and 4: the left
    // overbank's contraction scour moves without a jump to its value with the approach dry, the
    // clear water depth of its flow under the bridge (method 2 is refused there, over its
    // amplification factor), and so does the abutment flow depth of methods 2 and 4; never below
    // the live bed reading; metric within 1 % of English. With the left abutment set back short
    // (20 ft), medium (60 ft) and long (180 ft). (Method 1's abutment flow depth is left out: its
    // spiral flow factor Kf follows the approach Froude number, which grows without bound as the
    // depth vanishes at this velocity, Kf held at 4.0, and is 1.4 for a dry approach.)
    for (const char *setback : {"20", "60", "180"})
        for (int mode : {1, 2, 4}) {
            std::vector<double> english;
            for (bool metric : {false, true}) {
                double previous = -1.0, previousAbutment = -1.0;
                bool raised = false;
                for (int step = 0; step <= (mode == 2 ? 49 : 50); ++step) {
                    const double share = 1.0 - 0.02 * step;
                    const std::string where = "method " + std::to_string(mode) +
                                              (metric ? ", metric" : ", English") + ", setback " + setback +
                                              ", share " + FloatToTextTrim(10, 2, share);
                    ScourFormTexts f = millCreekLeftApproach(share, false);
                    f.setText("SetbackLEd", setback);
                    const ReportSink report = runReport(metric ? inMetricUnits(f) : f, mode);
                    const ScourResults &r = ScourRun();
                    ASSERT_TRUE(r.ResultsValid) << where;
                    const double scour = r.ContractionScour[1], abutment = r.AbutmentFlowDepth[1];
                    // (A short setback's depth is blended with the channel's.)
                    if (std::string(setback) != "20" && Scour().ScourTypeLive[1] &&
                        r.LiveBedFault[1].empty()) {
                        EXPECT_GE(r.ContractionDepth[1],
                                  std::min(r.LiveBedDepth[1], r.ClearWaterDepth[1]) - 1e-9)
                            << where;
                    }
                    if (previous >= 0.0) {
                        EXPECT_LT(std::fabs(scour - previous), 0.25) << where;
                        if (mode != 1) {
                            EXPECT_LT(std::fabs(abutment - previousAbutment), 0.4) << where;
                        }
                    }
                    previous = scour;
                    previousAbutment = abutment;
                    // A note for each part whose live bed depth the weight raised.
                    EXPECT_EQ(linesWith(report, "is shallower than its flow under the bridge").size(),
                              static_cast<std::size_t>((r.LiveBedDryingWeight[1] > 0) +
                                                       (r.LiveBedDryingWeight[2] > 0) +
                                                       (r.LiveBedDryingWeight[3] > 0)))
                        << where;
                    raised = raised || r.LiveBedDryingWeight[1] > 0;
                    if (!metric)
                        english.push_back(scour);
                    else
                        EXPECT_NEAR(scour, english[static_cast<std::size_t>(step)],
                                    0.01 * english[static_cast<std::size_t>(step)] + 1e-6)
                            << where;
                    expectNoNegativeDepth(report, where);
                }
                if (std::string(setback) == "60") {
                    EXPECT_TRUE(raised) << mode;
                }
            }
        }
}

TEST_F(EdgeParts, MethodsThatDoNotTakeTheAmplificationFactorAreNotRefusedOverIt) {
    // The left approach dry while 900 cfs pass under the left overbank: only the NCHRP method
    // takes the amplification factor, so only it is refused over the ratio q2/q1; the agency,
    // cohesive and Laursen methods run. In the culvert window no method takes the factor.
    for (bool metric : {false, true}) {
        const ScourFormTexts dry = millCreekLeftApproach(0.0, metric);
        for (int mode = 1; mode <= 4; ++mode) {
            const std::string error = errorOf([&] { runReport(dry, mode); });
            if (mode == 2) {
                EXPECT_NE(
                    error.find("so the unit discharge ratio q2/q1 of the amplification factor has no value"),
                    std::string::npos)
                    << error;
            } else {
                EXPECT_EQ(error, "") << "method " << mode;
            }
        }
        ScourFormTexts culvert = validCulvertForm();
        culvert.setText("SetbackLEd", "0");
        culvert.setText("QLEd", "0");
        culvert.setText("QCEd", "1400");
        culvert.setText("d1LEd", "0");
        if (metric)
            culvert = inMetricUnits(culvert);
        for (int mode = 1; mode <= 2; ++mode)
            EXPECT_EQ(errorOf([&] { culvertReport(culvert, mode); }), "") << "culvert method " << mode;
    }
}

// ---- Depths below 0 and a No against its rule ----

TEST_F(EdgeParts, APartWhoseWaterLiesBelowItsBedIsDryNotOfNegativeDepth) {
    // The right overbank's upstream bed at 102.59 ft, above the water at 101 ft.
    ScourFormTexts f = validScourFormWithBridgeN();
    f.setText("UbREd", "102.59");
    for (int mode = 1; mode <= 4; ++mode) {
        const ReportSink report = runReport(f, mode);
        ASSERT_TRUE(ScourRun().ResultsValid) << mode;
        const std::vector<std::string> depth = linesWith(report, "Water depth at upstream side of bridge");
        ASSERT_EQ(depth.size(), 1u);
        EXPECT_EQ(depth[0].substr(62), PadLeft("5.00", 10) + PadLeft("11.00", 15) + PadLeft("0.00", 15));
        EXPECT_EQ(
            linesWith(report, "is dry at the upstream side"),
            (std::vector<std::string>{"The right overbank is dry at the upstream side of the bridge (its "
                                      "water surface lies below its bed): its water depth there is 0"}));
        expectNoNegativeDepth(report, "method " + std::to_string(mode));
    }
}

TEST_F(EdgeParts, CohesiveFormulaBelowZeroGivesNoScourNotANegativeDepth) {
    // The channel's waterway under the bridge swept from 300 to 1000 sf (its velocity from 16.7 to
    // 5 ft/s) over its coarse top layer: the cohesive formula's ultimate scour there falls below 0,
    // at 5 ft/s 2.03 ft below, yet the channel's scour flow depth stays at (y0)adj and the report
    // says why; in both units.
    int none = 0, runs = 0;
    for (bool metric : {false, true})
        for (const char *area : {"300", "400", "500", "700", "1000"}) {
            ScourFormTexts f = validScourFormWithBridgeN();
            f.setText("AcEd", area);
            const std::string where = std::string(metric ? "metric " : "English ") + area;
            const ReportSink report = runReport(metric ? inMetricUnits(f) : f, 3);
            const ScourResults &r = ScourRun();
            ASSERT_TRUE(r.ResultsValid) << where;
            for (int i = 1; i <= 3; ++i) {
                EXPECT_GE(r.UltimateScour[i], 0.0) << where;
                EXPECT_GE(r.ClearWaterDepth[i], r.AdjustedDepth[i]) << where;
            }
            EXPECT_EQ(
                linesWith(report, "no scour (its ultimate scour is below zero)").size(),
                static_cast<std::size_t>(r.CohesiveNoScour[1] + r.CohesiveNoScour[2] + r.CohesiveNoScour[3]))
                << where;
            expectNoNegativeDepth(report, where);
            none += r.CohesiveNoScour[2];
            ++runs;
        }
    // The sweep crosses the formula's zero at the channel.
    EXPECT_GT(none, 0);
    EXPECT_LT(none, runs);
}

TEST_F(EdgeParts, CohesiveReportShowsNoLiveBedDepthItDidNotCompute) {
    // The cohesive soil method computes no live bed depth: its row reads N/A for every part, not
    // a 0 that no method gave.
    const std::vector<std::string> row =
        linesWith(runReport(validScourFormWithBridgeN(), 3), "Live bed scour flow depth");
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0].substr(62), PadLeft("N/A", 10) + PadLeft("N/A", 15) + PadLeft("N/A", 15));
}

TEST_F(EdgeParts, PressureFlowNoOverAPartWithoutAnOpeningSaysWhy) {
    // The left overbank without an opening (no width, area or discharge under the bridge, its low
    // chord at its bed, 96 ft) under water at 101 ft: its depth 5.00 is above its chord height
    // 0.00, yet it has no pressure flow, and the report says why under the row.
    ScourFormTexts f = validScourForm();
    for (const char *name : {"WBLEd", "ALEd", "Q2hLEd"})
        f.setText(name, "0");
    for (const char *name : {"HcLEd", "HdLEd"})
        f.setText(name, "96");
    const ReportSink report = runReport(f, 1);
    ASSERT_TRUE(ScourRun().ResultsValid);
    EXPECT_FALSE(ScourRun().PressureFlow[1]);
    EXPECT_EQ(linesWith(report, "Low chord height")[0].substr(62, 10), PadLeft("0.00", 10));
    EXPECT_EQ(
        linesWith(report, "No pressure flow at the"),
        (std::vector<std::string>{"No pressure flow at the left overbank: it has no opening under the bridge "
                                  "(no flow width, no discharge, its low chord at or below its bed)"}));
}

} // namespace
