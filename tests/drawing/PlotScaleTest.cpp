// Plot scales as typed (units per inch or a ratio) and as the header states them, whether a
// drawing fits the plot page below its header, the kept copy of a plot that lays the page out
// again on other paper, and the report title shortened to stay clear of the date.
#include "drawing/GPanelView.h"
#include "drawing/PlotSheet.h"
#include "drawing/ReportPager.h"
#include "drawing/lmf.h"

#include "DrawTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using drawtest::DrawFixture;
using drawtest::RecordingCanvas;

class View : public drawing::PanelView {
  public:
    View(int w, int h) : width(w), height(h) {}
    int width, height;
    RecordingCanvas canvas;
    int ClientWidth() const override { return width; }
    int ClientHeight() const override { return height; }
    int ScreenWidth() const override { return width; }
    int ScreenHeight() const override { return height; }
    platform::Canvas &BufferCanvas() override { return canvas; }
    platform::Canvas &ControlCanvas() override { return canvas; }
    void ClearBitmap() override {}
};

TEST(PlotScale, TypedAsUnitsPerInchOrAsARatio) {
    struct Case {
        const char *text;
        bool metric;
        bool ok;
        double scale;
        const char *ratio;
    };
    const Case cases[] = {
        {"20", false, true, 20, ""},
        {" 5.08 ", true, true, 5.08, ""},
        {"1:240", false, true, 20, "1:240"},  // 240 inches to the inch: 20 ft
        {"1:200", true, true, 5.08, "1:200"}, // 200 m to the metre: 5.08 m to the inch
        {" 2 : 400 ", true, true, 5.08, "1:200"},
        {"1:1250", true, true, 31.75, "1:1250"},
        {"1:0", true, false, 0, ""},
        {"0:200", true, false, 0, ""},
        {"-1:200", true, false, 0, ""},
        {"1:-200", false, false, 0, ""},
        {"1:", false, false, 0, ""},
        {":200", false, false, 0, ""},
        {"1:2:3", false, false, 0, ""},
        {"1:abc", false, false, 0, ""},
        {"20'", false, false, 0, ""},
    };
    for (const Case &c : cases) {
        double s = -1;
        std::string ratio = "x";
        EXPECT_EQ(drawing::TryPlotScale(c.text, c.metric, s, &ratio), c.ok) << c.text;
        if (!c.ok)
            continue;
        EXPECT_NEAR(s, c.scale, 1e-12) << c.text;
        EXPECT_EQ(ratio, c.ratio) << c.text;
    }
    try {
        drawing::PlotScaleValue("1:0", true);
        ADD_FAILURE() << "1:0 taken";
    } catch (const std::exception &e) {
        EXPECT_STREQ(e.what(), "'1:0' is not a valid floating point value");
    }
}

TEST(PlotScale, HeaderStatesTheUnitsOfTheDrawing) {
    drawing::PlotPageRequest r;
    r.FileName = "/jobs/Bridge 7.asc";
    r.Scale = 5.08;
    r.Note = " Vert. Exaggerate: 1";
    r.Metric = true;
    EXPECT_EQ(drawing::PlotHeaderText(r),
              "File:Bridge 7.asc Horiz. Scale: 1\"=5.08 m, Rotation:0\xC2\xB0 Vert. Exaggerate: 1");
    r.Ratio = "1:200";
    EXPECT_EQ(drawing::PlotHeaderText(r),
              "File:Bridge 7.asc Horiz. Scale: 1:200, Rotation:0\xC2\xB0 Vert. Exaggerate: 1");
    r.Metric = false;
    r.Ratio.clear();
    r.Scale = 20;
    EXPECT_EQ(drawing::PlotHeaderText(r),
              "File:Bridge 7.asc Horiz. Scale: 1\"=20', Rotation:0\xC2\xB0 Vert. Exaggerate: 1");
}

// Client 200 x 100 at one world unit a pixel: the page centre shows (100, 50). A page of 10 x 5
// inches at 288 dots an inch; the header font of 8 points is 32 dots high with the test measurer,
// so the drawing must keep 64 dots below the top edge.
class PlotFitTest : public DrawFixture {
  protected:
    void SetUp() override {
        DrawFixture::SetUp();
        view.NewDrawing();
        view.X0 = 0;
        view.Y0 = 0;
        view.Scale = 1;
        view.PixRight = 200;
        view.PixBottom = 100;
    }
    View view{200, 100};
};

// What must fit is the ink: lines and the cells of texts, not the room a plot keeps around itself.
TEST_F(PlotFitTest, OnlyTheInkOfLinesAndTextsMustFit) {
    TDrawing &d = view.Drawing();
    drawing::drawGlobals().CurrentHorzJustify = 0; // left, top
    drawing::drawGlobals().CurrentVertJustify = 3;
    d.AddLine(1, false, 60, 30, 140, 70, false);
    d.GrowExtents(0, 0, 200, 100); // room for the screen's view, far off the page at 10 an inch
    d.AddText("AB", 1, 100, 72, 4, 0, false); // top-justified: its cell from 72 down to 67.05
    EXPECT_TRUE(view.PlotFitOnPage(10, 0, 2880, 1440, 288).Fits);

    d.AddText("AB", 1, 100, 74, 4, 0, false); // 24 units above the centre: 691 dots, 656 free
    const drawing::PlotFit fit = view.PlotFitOnPage(10, 0, 2880, 1440, 288);
    EXPECT_FALSE(fit.Fits);
    EXPECT_NEAR(fit.MinScale, 24.0 * 288 / 656, 1e-9);
    // A text runs off the side by its width: 36 units of "ABCDEFGHI" from x = 130.
    d.AddText("ABCDEFGHI", 1, 130, 50, 4, 0, false);
    EXPECT_NEAR(view.PlotFitOnPage(10, 0, 2880, 1440, 288).MinScale, 66.0 * 288 / 1440, 1e-9);
    // On a layer not shown, nothing counts.
    TDrawing hidden;
    hidden.AddText("ABCDEFGHIJKLMNOP", 7, 0, 0, 40, 0, false);
    TBox box;
    EXPECT_FALSE(hidden.InkExtents(box));
}

// A 200-character file name loses its own middle so that the plot header ends two line heights
// before the date, on a landscape and a portrait sheet.
TEST_F(PlotFitTest, LongFileNameInThePlotHeaderStopsBeforeTheDate) {
    drawing::PlotStateScope state;
    state.Begin(96, 288);
    view.Drawing().AddLine(1, false, 90, 45, 110, 55, false);
    drawing::PlotPageRequest r;
    r.FileName = "/jobs/Mill-Creek-" + std::string(179, 'n') + ".asc"; // a name of 200 characters
    r.Note = " VE: 10";
    r.Date = "1/2/25";
    r.Scale = 10;
    r.ScreenWidth = 200;
    r.ScreenHeight = 100;
    for (auto [w, h] : {std::pair{2880, 1440}, std::pair{2160, 2880}}) {
        r.PageWidth = w;
        r.PageHeight = h;
        const auto page = view.PlotPage(r);
        std::vector<const TlmfText *> texts;
        for (std::size_t i = 0; i < page->count(); ++i)
            if (auto *t = dynamic_cast<const TlmfText *>(&page->record(i)))
                texts.push_back(t);
        ASSERT_GE(texts.size(), 2u);
        const TlmfText &header = *texts[0], &date = *texts[1];
        EXPECT_EQ(date.Text, "1/2/25");
        EXPECT_EQ(date.px, w - 6 * 32 - 64);
        // 32 dots a character: the header ends at least 64 dots before the date.
        int chars = 0;
        for (unsigned char c : header.Text)
            chars += (c & 0xC0) != 0x80;
        EXPECT_LE(header.px + 32 * chars, date.px - 64) << header.Text;
        EXPECT_EQ(header.Text.rfind("File:Mil", 0), 0u) << header.Text;
        EXPECT_NE(header.Text.find("..."), std::string::npos) << header.Text;
        EXPECT_EQ(header.Text.substr(header.Text.size() - 7), " VE: 10");
        EXPECT_NE(header.Text.find("asc Horiz. Scale: 1\"=10', Rotation:0"), std::string::npos);
    }
}

TEST_F(PlotFitTest, DrawingMustStayOnThePageBelowTheHeader) {
    EXPECT_TRUE(view.PlotFitOnPage(10, 0, 2880, 1440, 288).Fits); // nothing drawn

    // 100 x 50 units about the centre: at 10 units an inch exactly the page's width, but its top
    // runs into the header: it needs 25 x 288 / (720 - 64) = 10.98 units an inch upwards.
    view.Drawing().AddLine(1, false, 50, 25, 150, 75, false);
    const drawing::PlotFit at10 = view.PlotFitOnPage(10, 0, 2880, 1440, 288);
    EXPECT_FALSE(at10.Fits);
    EXPECT_NEAR(at10.MinScale, 25.0 * 288 / 656, 1e-9);
    EXPECT_TRUE(view.PlotFitOnPage(11, 0, 2880, 1440, 288).Fits);
    EXPECT_FALSE(view.PlotFitOnPage(11, 0, 1440, 2880, 288).Fits); // turned to portrait: too wide
    EXPECT_EQ(drawing::PlotMisfitText(at10, 10, false, ""),
              "The drawing does not fit the printable page at 1\"=10' (it needs 1\"=11' or more)");
    EXPECT_EQ(drawing::PlotMisfitText(at10, 10, false, "1:120"),
              "The drawing does not fit the printable page at 1:120 (it needs 1:132 or more)");
    EXPECT_EQ(drawing::PlotMisfitText(at10, 10, true, ""),
              "The drawing does not fit the printable page at 1\"=10 m (it needs 1\"=10.98 m or more)");

    // Turned by 90 degrees about the screen centre the line stands 100 units high.
    EXPECT_FALSE(view.PlotFitOnPage(21, 90, 2880, 1440, 288).Fits);
    EXPECT_TRUE(view.PlotFitOnPage(22, 90, 2880, 1440, 288).Fits);
    EXPECT_NEAR(view.PlotFitOnPage(21, 90, 2880, 1440, 288).MinScale, 50.0 * 288 / 656, 1e-6);
    EXPECT_EQ(view.Drawing().Count(), 3); // the panel's own drawing is not turned

    // A page whose header takes more than half of it: no scale puts the top of the drawing on it.
    const drawing::PlotFit none = view.PlotFitOnPage(10, 0, 2880, 100, 288);
    EXPECT_FALSE(none.Fits);
    EXPECT_TRUE(std::isinf(none.MinScale));
    EXPECT_EQ(drawing::PlotMisfitText(none, 10, false, ""),
              "The drawing does not fit the printable page at 1\"=10'");
}

std::vector<std::pair<int, int>> pageLines(const TlmfImage &page) {
    std::vector<std::pair<int, int>> out; // (x, y) of every move and line end, in order
    for (std::size_t i = 0; i < page.count(); ++i) {
        if (auto *m = dynamic_cast<const TlmfMoveTo *>(&page.record(i)))
            out.emplace_back(m->px, m->py);
        else if (auto *l = dynamic_cast<const TlmfLineTo *>(&page.record(i)))
            out.emplace_back(l->px, l->py);
    }
    return out;
}

TEST_F(PlotFitTest, KeptPlotLaysThePageOutAgainAtTheSameScale) {
    drawing::PlotStateScope state;
    state.Begin(96, 288);
    view.Drawing().AddLine(1, false, 90, 45, 110, 55, false);
    drawing::PlotPageRequest r;
    r.FileName = "a.asc";
    r.Scale = 10;
    r.ScreenWidth = 200;
    r.ScreenHeight = 100;
    drawing::drawGlobals().CurrentHorzJustify = 2;
    drawing::PlotSheet sheet(view, r);
    EXPECT_EQ(drawing::drawGlobals().CurrentHorzJustify, 2);
    view.NewDrawing(); // the panel moves on to another plot

    // 20 units at 10 an inch: 2 inches, 576 dots, about the page centre on either paper.
    const auto landscape = sheet.Page(2880, 1440);
    EXPECT_EQ(pageLines(*landscape), (std::vector<std::pair<int, int>>{{1152, 864}, {1728, 576}}));
    const auto portrait = sheet.Page(1440, 2880);
    EXPECT_EQ(pageLines(*portrait), (std::vector<std::pair<int, int>>{{432, 1584}, {1008, 1296}}));
    EXPECT_EQ(portrait->width(), 1440);
    EXPECT_EQ(portrait->height(), 2880);
}

// Ten dots a character, the height of the font.
class CharMeasurer : public platform::TextMeasurer {
  public:
    platform::Size measure(const platform::Font &font, const std::string &text) override {
        int chars = 0;
        for (unsigned char c : text)
            chars += (c & 0xC0) != 0x80;
        return {chars * 10, std::abs(font.height)};
    }
};

TEST(ReportTitle, LongPathKeepsItsFileNameAndLosesTheMiddleOfItsFolders) {
    CharMeasurer measurer;
    platform::TextMeasurer *previous = platform::setTextMeasurer(&measurer);
    TlmfImage page;
    TlmfCanvas canvas(page);
    canvas.font.height = 20;
    const std::string path = "/home/engineer/projects/2025/bridge-7/abutment.asc"; // 50 characters
    EXPECT_EQ(drawing::fitReportTitle(canvas, path, 500), path);
    EXPECT_EQ(drawing::fitReportTitle(canvas, path, 300), "/home/e...ridge-7/abutment.asc");
    EXPECT_EQ(drawing::fitReportTitle(canvas, "C:\\jobs\\Mill Creek\\é\\x.asc", 150), "C:\\...k\\é\\x.asc");
    // A name too long even alone loses its own middle.
    EXPECT_EQ(drawing::fitReportTitle(canvas, path, 160), ".../abutment.asc");
    EXPECT_EQ(drawing::fitReportTitle(canvas, path, 100), ".../ab...c");
    EXPECT_EQ(drawing::fitReportTitle(canvas, "averyveryverylongname.asc", 100), "aver...asc");

    // On the page: the title ends two line heights before the date.
    const std::string longPath = "/" + std::string(140, 'f') + "/a.asc";
    drawing::ReportPrintOptions o;
    o.title = longPath;
    o.date = "1/2/25";
    o.font.height = 20;
    const auto pages = drawing::recordReport(1000, 1400, {"line"}, o);
    std::string title;
    int dateX = -1;
    for (std::size_t i = 0; i < pages[0]->count(); ++i)
        if (auto *t = dynamic_cast<const TlmfText *>(&pages[0]->record(i))) {
            if (t->Text.rfind("1/2/25", 0) == 0)
                dateX = t->px;
            else if (title.empty())
                title = t->Text;
        }
    EXPECT_EQ(dateX, 1000 - 40 - 150); // " Page:999" sizes the date's place
    EXPECT_LE(static_cast<int>(title.size()) * 10, dateX - 40) << title;
    // 77 characters: the folders' first 34 and last 34 about the dots, then the name.
    EXPECT_EQ(title, "/" + std::string(33, 'f') + "..." + std::string(34, 'f') + "/a.asc");
    platform::setTextMeasurer(previous);
}

} // namespace
