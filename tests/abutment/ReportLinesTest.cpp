// Numbered report lines: the five-character prefixes, the 90-line pages with their page-break
// line, marks that land behind a page break, the unpaged numbering of the pier report, the
// title block and the time stamp.
#include "abutment/ScourReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes lines "text 1" to "text count" into a sink whose page length is pageLength; a length of 0
// gives a sink without page breaks, as UnpagedSinkNumbersWithoutBreaks checks.
ReportSink linesWritten(int count, int pageLength = ReportPageLength) {
    ReportSink out(pageLength);
    for (int i = 1; i <= count; ++i)
        out.Write("text " + std::to_string(i));
    return out;
}

// Looks for a whole line, not a part of one, and gives the first index in Lines where it is found,
// or -1 when no line matches.
int indexOf(const ReportSink &out, const std::string &line) {
    for (int i = 0; i < out.lineCount(); ++i)
        if (out.Lines[i] == line)
            return i;
    return -1;
}

} // namespace

TEST(ReportLines, PrefixesAreFiveCharacters) {
    struct Case {
        int number;
        const char *prefix;
    } cases[] = {{1, "1:   "},   {9, "9:   "},    {10, "10:  "},   {99, "99:  "},
                 {100, "100: "}, {1000, "1000:"}, {12345, "12345"}};
    for (const Case &c : cases) {
        ReportSink out(0);
        // The prefix asked for belongs to the line after ReportLineNumber, so setting it to number
        // - 1 gives the prefix of number. A five-digit number fills all five characters and so has
        // no colon.
        out.ReportLineNumber = c.number - 1;
        EXPECT_EQ(out.ReportLine(), c.prefix) << c.number;
    }
}

TEST(ReportLines, PagesHoldNinetyLinesThenABreakAndEightyNine) {
    // One form feed, 33 dashes, the 10 characters of "Page Break" and 45 dashes: 1 + 33 + 10 + 45
    // = 89.
    EXPECT_EQ(PageBreakLine.size(), 89u);
    EXPECT_EQ(PageBreakLine, "\f" + std::string(33, '-') + "Page Break" + std::string(45, '-'));

    struct Case {
        int written;
        int breaks;      // page-break lines in the report
        int breakBefore; // numbered line preceded by the last break (0: none)
    } cases[] = {{89, 0, 0}, {90, 0, 0}, {91, 1, 91}, {179, 1, 91}, {180, 2, 180}, {269, 3, 269}};
    for (const Case &c : cases) {
        const ReportSink out = linesWritten(c.written);
        // Break lines are entries in Lines, but ReportLineNumber counts only the written lines.
        EXPECT_EQ(out.lineCount(), c.written + c.breaks) << c.written;
        EXPECT_EQ(out.ReportLineNumber, c.written);
        int breaks = 0;
        for (int i = 0; i < out.lineCount(); ++i)
            if (out.Lines[i] == PageBreakLine)
                ++breaks;
        EXPECT_EQ(breaks, c.breaks) << c.written;
        if (c.breakBefore) {
            // The numbered line is looked up by its padded prefix, for example "91:  text 91".
            const int at = indexOf(out, PadRight(std::to_string(c.breakBefore) + ":", 5) + "text " +
                                            std::to_string(c.breakBefore));
            ASSERT_GT(at, 0) << c.written;
            EXPECT_EQ(out.Lines[at - 1], PageBreakLine) << c.written;
        }
    }
    // The page-break line counts as the first line of its page.
    const ReportSink page2 = linesWritten(179);
    EXPECT_EQ(page2.ReportPageLine, 90);
    EXPECT_EQ(page2.Lines.back(), "179: text 179");
}

TEST(ReportLines, MarkBehindABreakIsTheMarkedLineItself) {
    ReportSink out = linesWritten(90);
    out.MarkNextLine();
    out.Write("Interpolated scour flow depth");
    out.Write("plain");
    // Writing 90 lines fills page 1, so the marked write first adds the break at index 90.
    ASSERT_EQ(out.Lines[90], PageBreakLine);
    // The mark is on the written line's index, 91, not on the break's. Here index and line number
    // agree only because one break sits before it.
    ASSERT_EQ(out.MarkedLines, std::vector<int>{91});
    EXPECT_EQ(out.Lines[91], "91:  Interpolated scour flow depth");
    EXPECT_TRUE(out.IsMarkedLine(91));
    EXPECT_FALSE(out.IsMarkedLine(90));
    EXPECT_FALSE(out.IsMarkedLine(92));
    // A mark waits for its line; the marks are forgotten with the report.
    out.MarkNextLine();
    // A mark set with no line written after it is not yet counted in MarkedLines.
    EXPECT_EQ(out.MarkedLines.size(), 1u);
    out.Clear();
    EXPECT_TRUE(out.MarkedLines.empty());
    EXPECT_EQ(out.ReportLineNumber, 0);
    out.Write("first");
    // Clear also drops the waiting mark, so the first line written after it stays unmarked.
    EXPECT_TRUE(out.MarkedLines.empty());
}

TEST(ReportLines, UnpagedSinkNumbersWithoutBreaks) {
    const ReportSink out = linesWritten(200, 0);
    EXPECT_EQ(out.lineCount(), 200);
    EXPECT_EQ(out.Lines[199], "200: text 200");
}

TEST(ReportTitle, BlockIsNumberedAndCentredInSixtyCharacters) {
    ReportSink out;
    // ScourMethodTitle(false, 1) is the abutment window's title for mode 1. The block is seven
    // lines boxed in 60 characters, followed by the time stamp line.
    WriteTitleBlock(out, AbutmentProgramLine, ScourMethodTitle(false, 1), "3/14/2024 3:09:26 PM");
    const std::vector<std::string> expected = {
        "1:   ************************************************************",
        "2:   *                         Norvask                          *",
        "3:   *                         Quillet                          *",
        "4:   *         Velmoria Scour Program - Abutment Scour          *",
        "5:   *                 VLQRH KORVANE 10 Method                  *",
        "6:   *           Version 10 Build 1.20.4, March 2017            *",
        "7:   ************************************************************",
        "8:   Time stamp: 3/14/2024 3:09:26 PM",
    };
    EXPECT_EQ(out.Lines, expected);
}

TEST(ReportTitle, MethodTitlesFollowWindowAndRunMode) {
    // The first argument selects the culvert window and the second the run mode; each pair gives
    // its own title.
    EXPECT_EQ(ScourMethodTitle(false, 2), "NCHRP 24-20 (HEC-18 8.6.3) Method");
    EXPECT_EQ(ScourMethodTitle(false, 3), "HEC-18 6.7 Ultimate Contraction Scour For Cohesive Soil");
    EXPECT_EQ(ScourMethodTitle(false, 4), "HEC-18 Modified Laursen's Method For Contraction Scour");
    EXPECT_EQ(ScourMethodTitle(true, 1), "VLQRH Bottomless Culvert Scour Method");
    EXPECT_EQ(ScourMethodTitle(true, 2), "HEC-18 Clear-Water Scour Method");
    EXPECT_EQ(std::string(CulvertProgramLine), "Velmoria Scour Program - Bottomless Culvert Scour");
    EXPECT_EQ(YesNoText(true), "Yes");
    EXPECT_EQ(YesNoText(false), "No");
    EXPECT_EQ(ScourTypeText(true), "Live Bed");
    EXPECT_EQ(ScourTypeText(false), "Clear Water");
}

TEST(ReportTitle, TimeStampIsMonthDayYearWithTwelveHourClock) {
    struct Case {
        platform::DateTime when;
        const char *text;
    } cases[] = {
        {{2024, 3, 14, 15, 9, 26}, "3/14/2024 3:09:26 PM"},
        {{2024, 12, 1, 0, 0, 5}, "12/1/2024 12:00:05 AM"},
        {{2025, 7, 4, 12, 30, 0}, "7/4/2025 12:30:00 PM"},
        {{2025, 7, 4, 9, 5, 59}, "7/4/2025 9:05:59 AM"},
    };
    // Month and day have no leading zero and minutes and seconds always have two digits. Hours use
    // a 12-hour clock, so hour 0 shows as 12 AM, 12 as 12 PM and 15 as 3 PM.
    for (const Case &c : cases)
        EXPECT_EQ(ReportTimeStamp(c.when), c.text);
}
