// Whole pier reports compared with reviewed texts: a pier stem in layered soil with contraction
// scour, a complex pier walking from the stem down to the pile group, a metric exposed footing
// and the Florida method on silt finer than its range, whose warning line is the one marked.
#include "tests/pier/ReportFixture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

struct WholeReport {
    const char *file;
    PierFormTexts (*form)();
    bool florida;
    std::vector<int> marks;
};

class PierReportWhole : public ::testing::TestWithParam<WholeReport> {};

} // namespace

TEST_P(PierReportWhole, MatchesTheReviewedText) {
    const WholeReport &c = GetParam();
    const ReportSink report = pierReportFor(c.form(), c.florida);
    ASSERT_TRUE(PierRun().ResultsValid);
    const std::string actual = reportText(report);
    const std::string expected = testsupport::readFile(testsupport::testData(std::string("pier/") + c.file));
    if (actual != expected) {
        // Left beside the test binary for review.
        std::ofstream(std::string(c.file) + ".actual", std::ios::binary) << actual;
    }
    EXPECT_EQ(actual, expected) << "new text written to " << c.file << ".actual";
    EXPECT_EQ(report.MarkedLines, c.marks);
}

INSTANTIATE_TEST_SUITE_P(
    PierReports, PierReportWhole,
    ::testing::Values(WholeReport{"report-stem-layered.txt", layeredStemForm, false, {}},
                      WholeReport{"report-complex-walk.txt", complexWalkForm, false, {}},
                      WholeReport{"report-metric-footing.txt", metricFootingForm, false, {}},
                      WholeReport{"report-florida-silt.txt", fineSiltFloridaForm, true, {54}}),
    [](const ::testing::TestParamInfo<WholeReport> &info) {
        std::string name = info.param.file;
        name = name.substr(7, name.size() - 11);
        std::string out;
        for (char ch : name)
            if (ch != '-')
                out += ch;
        return out;
    });
