// DXF output: the template's structure and values, the entities of a small drawing line by line
// (layers, colours, line types, every entity kind), the export state carried by the attribute
// objects, and that no NaN or infinity ever reaches a file.
#include "drawing/DxfU.h"

#include "DrawTestSupport.h"
#include "drawing/GDrawingU.h"
#include "platform/Exception.h"
#include "platform/SafeFile.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <sstream>

namespace {

using drawtest::DrawFixture;
using drawtest::TestView;

std::vector<std::string> linesOf(const std::string &text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start) + "<no CR LF>");
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

struct GroupPair {
    std::string code;
    std::string value;
};

std::vector<GroupPair> groupsOf(const std::string &text) {
    const auto lines = linesOf(text);
    std::vector<GroupPair> groups;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
        groups.push_back({lines[i], lines[i + 1]});
    return groups;
}

// The groups between "2 ENTITIES" and the closing ENDSEC.
std::vector<std::string> entityLines(const std::string &dxf) {
    const auto lines = linesOf(dxf);
    std::size_t i = 0;
    while (i + 1 < lines.size() && !(lines[i] == "  2" && lines[i + 1] == "ENTITIES"))
        i += 2;
    EXPECT_LT(i + 1, lines.size()) << "no ENTITIES section";
    std::vector<std::string> out(lines.begin() + static_cast<long>(std::min(i + 2, lines.size())),
                                 lines.end());
    EXPECT_GE(out.size(), 4u);
    if (out.size() >= 4) {
        EXPECT_EQ(std::vector<std::string>(out.end() - 4, out.end()),
                  (std::vector<std::string>{"  0", "ENDSEC", "  0", "EOF"}));
        out.resize(out.size() - 4);
    }
    return out;
}

class Dxf : public DrawFixture {
  protected:
    void SetUp() override {
        DrawFixture::SetUp();
        FillLayerStyleTable();
    }
    std::string exportText(const TDrawing &d, TestView &view) {
        std::ostringstream out;
        WriteDrawingDxf(out, d, view);
        return out.str();
    }
};

TEST_F(Dxf, GroupWriters) {
    std::ostringstream out;
    WriteDxfString(out, 0, "LINE");
    WriteDxfString(out, 999, "x");
    WriteDxfInt(out, 62, 7);
    WriteDxfInt(out, 62, 256);
    WriteDxfReal(out, 10, 12.5);
    WriteDxfReal(out, 20, -0.0000004);
    WriteDxfReal(out, 40, 1234567.25);
    EXPECT_EQ(out.str(), "  0\r\nLINE\r\n999\r\nx\r\n 62\r\n  7\r\n 62\r\n256\r\n 10\r\n12.500000\r\n 20\r\n"
                         "0.000000\r\n 40\r\n1234567.250000\r\n");

    for (double bad :
         {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        std::ostringstream o;
        EXPECT_THROW(WriteDxfReal(o, 10, bad), platform::Exception);
        EXPECT_EQ(o.str(), "");
    }
}

TEST_F(Dxf, LineTypeAndLayerNames) {
    const std::map<int, std::string> types{{0, "CONTINUOUS"}, {1, "CONTINUOUS"}, {2, "DASHED"},
                                           {4, "HIDDEN"},     {5, "CENTER2"},    {12, "3DASH1DOT"},
                                           {18, "SHTCEN"},    {19, "CONTINUOUS"}};
    for (const auto &[n, name] : types)
        EXPECT_EQ(LineTypeName(n), name) << n;

    struct Case {
        int layer, lineType;
        const char *name;
    };
    for (const Case &c : {Case{61, 4, "TEXT"}, Case{60, 1, "DIMENSIONS"}, Case{42, 1, "COGOTEXT"},
                          Case{1, 2, "HIDE2"}, Case{1, 3, "CEN2"}, Case{1, 4, "HID"}, Case{7, 5, "STREAM"},
                          Case{1, 1, "1"}, Case{62, 6, "62"}, Case{41, 17, "41"}, Case{0, 1, "0"}})
        EXPECT_EQ(DxfLayerName(c.layer, c.lineType), c.name) << c.layer << " " << c.lineType;
}

// The whole template, compared line by line with the expected text (tests/data), the drawing's
// extents in place of the placeholders: an empty drawing has the reset extents.
TEST_F(Dxf, EmptyDrawingGivesTheTemplateAndNoEntity) {
    TDrawing d;
    TestView view(&d, 0, 0, 1);
    const std::string text = exportText(d, view);
    const std::string template_ = testsupport::readFile(testsupport::testData("drawing/dxf-template.txt"));
    std::vector<std::string> expected;
    std::istringstream in(template_);
    for (std::string line; std::getline(in, line);) {
        if (line == "@XMIN" || line == "@YMIN")
            line = "10000000000.0000";
        else if (line == "@XMAX" || line == "@YMAX")
            line = "-10000000000.0000";
        expected.push_back(line);
    }
    for (const char *tail : {"  0", "SECTION", "  2", "ENTITIES", "  0", "ENDSEC", "  0", "EOF"})
        expected.push_back(tail);

    const std::vector<std::string> lines = linesOf(text);
    const std::size_t n = std::min(lines.size(), expected.size());
    for (std::size_t i = 0; i < n; ++i)
        ASSERT_EQ(lines[i], expected[i]) << "line " << i + 1;
    EXPECT_EQ(lines.size(), expected.size());
    EXPECT_TRUE(entityLines(text).empty());
}

TEST_F(Dxf, ExtentsOfTheDrawingInTheHeader) {
    TDrawing d;
    d.AddLine(1, false, -2.5, 1, 1234.56789, 7, false);
    TestView view(&d, 0, 0, 1);
    const auto groups = groupsOf(exportText(d, view));
    std::vector<std::string> extents;
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (groups[i].value == "$EXTMIN" || groups[i].value == "$LIMMAX")
            extents.insert(extents.end(), {groups[i + 1].value, groups[i + 2].value});
    EXPECT_EQ(extents, (std::vector<std::string>{"-2.5000", "1.0000", "1234.5679", "7.0000"}));
}

// The extents are rounded outward to their four decimals, so that every point drawn lies inside
// them; a value with four decimals or fewer stays as it is.
TEST_F(Dxf, ExtentsAreRoundedOutward) {
    struct Case {
        double x1, y1, x2, y2;
        std::vector<std::string> expected; // $EXTMIN x, y, $EXTMAX x, y
    };
    const Case cases[] = {
        {-2.50004, 1.00004, 1234.56781, 6.99996, {"-2.5001", "1.0000", "1234.5679", "7.0000"}},
        {0.00005, -0.00005, 0.1, 1.1, {"0.0000", "-0.0001", "0.1000", "1.1000"}},
        {-3.25, 2.5, 17.125, 1e5 + 0.00001, {"-3.2500", "2.5000", "17.1250", "100000.0001"}},
    };
    for (const Case &c : cases) {
        TDrawing d;
        d.AddLine(1, false, c.x1, c.y1, c.x2, c.y2, false);
        TestView view(&d, 0, 0, 1);
        const auto groups = groupsOf(exportText(d, view));
        std::vector<std::string> extents;
        for (std::size_t i = 0; i + 2 < groups.size(); ++i)
            if (groups[i].value == "$EXTMIN" || groups[i].value == "$EXTMAX")
                extents.insert(extents.end(), {groups[i + 1].value, groups[i + 2].value});
        EXPECT_EQ(extents, c.expected) << c.x1;
    }
}

// A small drawing with every entity kind, written out group by group. The attribute objects at
// its head give the start state (colour 7, continuous, width 1); later ones change it.
TEST_F(Dxf, EntitiesOfASmallDrawing) {
    TDrawing d;
    d.AddColor(platform::clWhite, 1);
    d.AddLineStyle(0, 1, 1, true);
    d.AddLine(1, false, 0, 0, 10, 5, true); // style from the layer: no line type group
    d.AddLine(2, false, 0, 0, 1, 1, false); // hidden layer: nothing
    d.AddColor(0x00FF00, 1);                // green: DXF colour 3
    d.AddLineStyle(1, 2, 1, false);         // dash, width 2: "HIDDEN" on layer "HID", colour 6
    d.AddLine(1, false, 0, 0, 10, 5, false);
    d.AddLine(61, true, 1, 2, 3, 4, false); // the text layer colours it: no colour group
    TVertList one;
    one.AddVertix(1, 1, 0);
    d.AddPolyLine(std::move(one), 1, false, false); // one vertex: nothing
    TVertList arc;
    arc.AddVertix(0, 0, 1);
    arc.AddVertix(2, 0, 0);
    arc.AddVertix(2, 3, 0);
    d.AddPolyLine(std::move(arc), 1, false, false);
    d.AddLineStyle(0, 3, 1, false); // width 3: colour 5
    d.AddLine(1, false, 1, 1, 2, 2, true);
    d.AddLineStyle(0, 1, 1, false);
    d.AddColor(0x0000FF, 1); // red: 1
    d.AddTriangle(1, false, 0, 0, 3, false);
    d.AddArrow(60, true, 10, 0, 1, 0, false); // annotation layer colours the head
    d.AddArrow(1, false, 0, 0, 2, 90, true);
    d.AddTextJustify(0, 3, 1);
    d.AddText("Angle 30\xC2\xB0", 1, 10, 20, 1.0, 0.0, false);
    d.AddTextJustify(0, 1, 1);
    d.AddText("Sta. ^", 1, 5, 6, 2.0, 90.0, true);

    TestView view(&d, 0, 0, 0.1);
    const std::vector<std::string> expected{
        // line, start state, line style from the layer
        "  0", "LINE", "  8", "1", " 62", "  7", " 10", "0.000000", " 20", "0.000000", " 11", "10.000000",
        " 21", "5.000000",
        // dashed, width 2
        "  0", "LINE", "  8", "HID", "  6", "HIDDEN", " 62", "  6", " 10", "0.000000", " 20", "0.000000",
        " 11", "10.000000", " 21", "5.000000",
        // text layer, colour by layer
        "  0", "LINE", "  8", "TEXT", "  6", "HIDDEN", " 10", "1.000000", " 20", "2.000000", " 11",
        "3.000000", " 21", "4.000000",
        // polyline with a bulge on its first vertex
        "  0", "POLYLINE", "  8", "HID", "  6", "HIDDEN", " 62", "  6", " 66", "1", " 70", "0", " 40",
        "0.000000", " 41", "0.000000", "  0", "VERTEX", "  8", "HID", " 10", "0.000000", " 20", "0.000000",
        " 42", "1.000000", "  0", "VERTEX", "  8", "HID", " 10", "2.000000", " 20", "0.000000", "  0",
        "VERTEX", "  8", "HID", " 10", "2.000000", " 20", "3.000000", "  0", "SEQEND",
        // solid, width 3
        "  0", "LINE", "  8", "1", " 62", "  5", " 10", "1.000000", " 20", "1.000000", " 11", "2.000000",
        " 21", "2.000000",
        // triangle marker: closed by its first vertex again
        "  0", "POLYLINE", "  8", "1", "  6", "CONTINUOUS", " 62", "  1", " 66", "1", " 70", "4", "  0",
        "VERTEX", "  8", "1", " 10", "-1.500000", " 20", "-0.866000", "  0", "VERTEX", "  8", "1", " 10",
        "1.500000", " 20", "-0.866000", "  0", "VERTEX", "  8", "1", " 10", "0.000000", " 20", "1.732000",
        "  0", "VERTEX", "  8", "1", " 10", "-1.500000", " 20", "-0.866000", "  0", "SEQEND",
        // arrow heads: tip, two back corners, the second again
        "  0", "SOLID", "  8", "DIMENSIONS", "  6", "CONTINUOUS", " 10", "10.000000", " 20", "0.000000",
        " 11", "9.000000", " 21", "0.167000", " 12", "9.000000", " 22", "-0.167000", " 13", "9.000000", " 23",
        "-0.167000", "  0", "SOLID", "  8", "1", " 62", "  1", " 10", "0.000000", " 20", "0.000000", " 11",
        "-0.334000", " 21", "-2.000000", " 12", "0.334000", " 22", "-2.000000", " 13", "0.334000", " 23",
        "-2.000000",
        // left-top text: its first alignment point is the bottom of the cell, 26/21 heights down
        "  0", "TEXT", "  8", "1", "  6", "CONTINUOUS", " 62", "  1", " 10", "10.000000", " 20", "18.761905",
        " 40", "1.000000", "  1", "Angle 30%%127", " 50", "0.000000", " 41", "0.750000", "  7", "SIMPLEX",
        " 72", "  0", " 73", "  3", " 11", "10.000000", " 21", "20.000000",
        // upright left-bottom text on the text layer: no colour group, alignment point = insertion
        "  0", "TEXT", "  8", "TEXT", "  6", "CONTINUOUS", " 10", "5.000000", " 20", "6.000000", " 40",
        "2.000000", "  1", "Sta. %%127", " 50", "90.000000", " 41", "0.750000", "  7", "SIMPLEX", " 72",
        "  0", " 73", "  1", " 11", "5.000000", " 21", "6.000000"};

    const std::vector<std::string> lines = entityLines(exportText(d, view));
    const std::size_t n = std::min(lines.size(), expected.size());
    for (std::size_t i = 0; i < n; ++i)
        ASSERT_EQ(lines[i], expected[i]) << "line " << i + 1 << " of the entities";
    EXPECT_EQ(lines.size(), expected.size());

    // The export left the state where the last attribute objects put it.
    EXPECT_EQ(view.DxfColor, 1);
    EXPECT_EQ(view.DxfLineType, 1);
    EXPECT_EQ(view.LineScale, 1.0);
    EXPECT_EQ(view.DxfFile, nullptr);
}

TEST_F(Dxf, TextPositionDoesNotDependOnTheLastScreenZoom) {
    TDrawing d;
    TText *t = d.AddText("ABC", 1, 3, 4, 0.25, 30, false);
    TestView coarse(&d, 0, 0, 0.07);
    const std::string before = exportText(d, coarse);
    t->Draw(&coarse, 0); // lays the text out at a whole number of pixels
    EXPECT_EQ(exportText(d, coarse), before);
}

TEST_F(Dxf, SpiralMarksGoOutAsChords) {
    TDrawing d;
    TVertList v;
    v.AddVertix(0, 0, 0);
    v.AddVertix(100, 0, 10);
    v.AddVertix(200, 0, 10);
    v.AddVertix(300, 100, 0);
    d.AddPolyLine(std::move(v), 1, false, false);
    TestView view(&d, 0, 0, 1);
    const auto lines = entityLines(exportText(d, view));
    int vertices = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        vertices += lines[i] == "VERTEX";
        EXPECT_NE(lines[i], " 42");
    }
    EXPECT_GT(vertices, 4);
    EXPECT_EQ(lines.back(), "SEQEND");
}

TEST_F(Dxf, ObjectThatFailsNamesItselfAndNoFileIsLeft) {
    TDrawing d;
    d.AddColor(platform::clWhite, 1);
    TLine *bad = d.AddLine(1, false, 0, 0, std::nan(""), 5, false);
    TestView view(&d, 0, 0, 1);
    std::ostringstream out;
    try {
        WriteDrawingDxf(out, d, view);
        ADD_FAILURE() << "no error";
    } catch (const platform::Exception &e) {
        EXPECT_EQ(e.message(),
                  "Error in write DXF for item: 1 ObjectID=1 Handle=" + std::to_string(bad->Handle));
    }
    EXPECT_EQ(out.str().find("nan"), std::string::npos);
    EXPECT_EQ(out.str().find("NAN"), std::string::npos);
    EXPECT_EQ(view.DxfFile, nullptr);

    TDrawing infinite;
    infinite.AddLine(1, false, 0, 0, std::numeric_limits<double>::infinity(), 5, false);
    std::ostringstream out2;
    EXPECT_THROW(WriteDrawingDxf(out2, infinite, view), platform::Exception);
    EXPECT_EQ(out2.str().find("INF"), std::string::npos);
}

TEST_F(Dxf, SafeWriteReplacesOnlyWhenComplete) {
    namespace fs = std::filesystem;
    const fs::path dir = testsupport::tempFolder();
    const std::string file = (dir / "plot.dxf").string();
    platform::writeFileSafely(file, "first");
    platform::writeFileSafely(file, "second");
    EXPECT_EQ(testsupport::readFile(file), "second");
    EXPECT_FALSE(fs::exists(file + ".saving~"));

    const std::string missing = (dir / "no-such-folder" / "plot.dxf").string();
    try {
        platform::writeFileSafely(missing, "x");
        ADD_FAILURE() << "no error";
    } catch (const platform::Exception &e) {
        EXPECT_EQ(e.message(), "Could not save " + missing + ": No such file or directory");
    }
}

} // namespace
