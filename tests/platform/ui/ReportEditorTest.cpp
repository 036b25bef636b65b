// The report editor: text set in one call, marked lines red and bold, marks replaced on a rerun.
#include "platform/ui/ReportEditor.h"

#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// Reads the format of the first fragment of block number line. Blocks are the document's lines,
// counted from zero, so only the opening run of each line is checked.
QTextCharFormat formatOfLine(platform::ReportEditor &e, int line) {
    QTextBlock b = e.document()->findBlockByNumber(line);
    return b.begin().fragment().charFormat();
}

bool shownMarked(platform::ReportEditor &e, int line) {
    QTextCharFormat f = formatOfLine(e, line);
    // A line counts as marked only when it is both bold and red. A line with just one of the two
    // reads as unmarked.
    return f.fontWeight() == QFont::Bold && f.foreground().color() == QColor(Qt::red);
}

} // namespace

TEST(ReportEditor, LinesRoundTripAndMarksAreZeroBased) {
    platform::ReportEditor e;
    EXPECT_TRUE(e.property("reportEditor").toBool());
    EXPECT_TRUE(e.isReadOnly());
    // Five marks go in: 3 twice, 9 past the last line (3), and -1. markedLines gives back {1, 3},
    // so duplicates and lines outside 0..3 are dropped, while the empty third line still counts.
    e.setLines({"first", "  second  ", "", "fourth"}, {1, 3, 3, 9, -1});
    EXPECT_EQ(e.lines(), (std::vector<std::string>{"first", "  second  ", "", "fourth"}));
    EXPECT_EQ(e.markedLines(), (std::vector<int>{1, 3}));
    EXPECT_FALSE(shownMarked(e, 0));
    EXPECT_TRUE(shownMarked(e, 1));
    EXPECT_TRUE(shownMarked(e, 3));
}

TEST(ReportEditor, NewMarksReplaceOldOnes) {
    platform::ReportEditor e;
    e.setLines({"a", "b", "c"}, {0});
    e.setMarkedLines({2});
    EXPECT_FALSE(shownMarked(e, 0));
    EXPECT_EQ(formatOfLine(e, 0).fontWeight(), QFont::Normal);
    EXPECT_TRUE(shownMarked(e, 2));
    // A rerun without the warning shows no mark at all.
    e.setLines({"a", "b", "c"});
    EXPECT_TRUE(e.markedLines().empty());
    EXPECT_FALSE(shownMarked(e, 0));
    e.clearReport();
    EXPECT_EQ(e.lineCount(), 0);
    EXPECT_TRUE(e.lines().empty());
}
