// The line reader under the project and data file readers.
#include "engineering/TextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> readAll(const std::string &text) {
    TextLines in(text);
    std::vector<std::string> lines;
    while (!in.atEnd())
        lines.push_back(in.next());
    return lines;
}

TEST(TextLines, CutsLinesAndDropsTheCarriageReturn) {
    using L = std::vector<std::string>;
    EXPECT_EQ(readAll(""), L{});
    EXPECT_EQ(readAll("a\nb\n"), (L{"a", "b"}));
    EXPECT_EQ(readAll("a\r\nb"), (L{"a", "b"})); // no line end after the last line
    EXPECT_EQ(readAll("\n\r\n x \n"), (L{"", "", " x "}));
    EXPECT_EQ(readAll("a\rb\r\r\n"), (L{"a\rb\r"})); // only the '\r' before '\n' goes
    // Old Macintosh line ends: a text with no '\n' at all.
    EXPECT_EQ(readAll("a\rb\r"), (L{"a", "b"}));
    EXPECT_EQ(readAll("a\r\r x \rb"), (L{"a", "", " x ", "b"}));
}

TEST(TextLines, PastTheEndGivesEmptyLinesAndKeepsCounting) {
    const std::string text = "one\ntwo";
    TextLines in(text);
    EXPECT_EQ(in.lineNo(), 0);
    EXPECT_EQ(in.next(), "one");
    EXPECT_FALSE(in.atEnd());
    EXPECT_EQ(in.next(), "two");
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(in.lineNo(), 2);
    EXPECT_EQ(in.next(), "");
    EXPECT_EQ(in.next(), "");
    EXPECT_EQ(in.lineNo(), 4);
}

} // namespace
