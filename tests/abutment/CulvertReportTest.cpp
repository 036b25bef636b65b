// The culvert report of whole runs of both methods compared with reviewed texts: the culvert's
// program line and method titles, its words in place of the bridge's, its type line, the echo
// without shape factors, the results of the arched-culvert equations and of the side-wall corner
// depth, and its marks.
#include "CulvertFormFixture.h"
#include "ReportFixture.h"

#include "abutment/CulvertScour.h"
#include "platform/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

void expectReviewedText(const ReportSink &report, const std::string &file) {
    const std::string actual = reportText(report);
    const std::string expected = testsupport::readFile(testsupport::testData("abutment/" + file));
    if (actual != expected)
        std::ofstream(file + ".actual", std::ios::binary) << actual; // left beside the binary for review
    EXPECT_EQ(actual, expected) << "new text written to " << file << ".actual";
}

} // namespace

TEST(CulvertReport, FirstMethodMatchesTheReviewedText) {
    platform::ScriptedDialogs dialogs;
    const ReportSink report = culvertReport(validCulvertForm(), 1);
    expectReviewedText(report, "culvert-report-mode1.txt");
    // Contraction depth and final contraction scour, then the side-wall rows with the minimum.
    EXPECT_EQ(report.MarkedLines, (std::vector<int>{121, 125, 133, 137, 142, 143, 144}));
}

TEST(CulvertReport, ClearWaterMethodMatchesTheReviewedText) {
    platform::ScriptedDialogs dialogs;
    const ReportSink report = culvertReport(validCulvertForm(), 2);
    expectReviewedText(report, "culvert-report-mode2.txt");
    EXPECT_EQ(report.MarkedLines, (std::vector<int>{120, 124, 132, 133, 137}));
}

TEST(CulvertReport, ResultOutOfRangeSpeaksOfTheCulvert) {
    platform::ScriptedDialogs dialogs;
    ScourFormTexts f = validCulvertForm();
    f.setText("WBREd", "0.00000000001"); // 200 cfs through a slit: a unit discharge beyond any river
    EXPECT_EQ(testsupport::errorOf([&] { culvertReport(f, 1); }),
              "The computation of the culvert unit discharge of the right overbank gave a number out of range");
}
