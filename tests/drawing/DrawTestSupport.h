// Test doubles for drawing objects: a canvas that records every drawing call with the pen, brush
// and font in force, a view with a plain world-to-pixel mapping over a fixed pixel window, a text
// measurer of one character height per character, and a fixture that puts the drawing state back
// to its start values around each test.
#pragma once

#include "drawing/DrawGlobalsU.h"
#include "drawing/GDrawingU.h"
#include "drawing/Primitive.h"
#include "platform/Canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace drawtest {

struct Op {
    std::string kind; // move, line, rect, polygon, text, pixel
    std::vector<platform::Point> pts;
    platform::Pen pen;
    platform::Brush brush;
    platform::Font font;
    std::string text;
};

class RecordingCanvas : public platform::Canvas {
  public:
    std::vector<Op> ops;

    void moveTo(int x, int y) override {
        record("move", {{x, y}});
        m_penPos = {x, y};
    }
    void lineTo(int x, int y) override {
        record("line", {m_penPos, {x, y}});
        m_penPos = {x, y};
    }
    void line(int x1, int y1, int x2, int y2) override { record("line", {{x1, y1}, {x2, y2}}); }
    void rectangle(const platform::Rect &r) override {
        record("rect", {{r.left, r.top}, {r.right, r.bottom}});
    }
    void fillRect(const platform::Rect &r) override {
        record("fill", {{r.left, r.top}, {r.right, r.bottom}});
    }
    void ellipse(const platform::Rect &r) override {
        record("ellipse", {{r.left, r.top}, {r.right, r.bottom}});
    }
    void polyline(const std::vector<platform::Point> &points) override { record("polyline", points); }
    void polygon(const std::vector<platform::Point> &points, bool) override { record("polygon", points); }
    void textOut(int x, int y, const std::string &text) override {
        record("text", {{x, y}});
        ops.back().text = text;
    }
    void textRect(const platform::Rect &, int x, int y, const std::string &text) override {
        textOut(x, y, text);
    }
    void setPixel(int x, int y, platform::Color color) override {
        record("pixel", {{x, y}});
        ops.back().pen.color = color;
    }
    void setClipRect(const platform::Rect &r) override { m_clip = r; }
    platform::Rect clipRect() const override { return m_clip; }
    platform::Size textExtent(const std::string &text) override {
        return platform::textMeasurer().measure(font, text);
    }

    std::vector<Op> ofKind(const std::string &kind) const {
        std::vector<Op> out;
        std::copy_if(ops.begin(), ops.end(), std::back_inserter(out),
                     [&](const Op &o) { return o.kind == kind; });
        return out;
    }
    std::vector<std::string> kinds() const {
        std::vector<std::string> out;
        for (const Op &o : ops)
            out.push_back(o.kind);
        return out;
    }

  private:
    void record(const char *kind, std::vector<platform::Point> pts) {
        ops.push_back({kind, std::move(pts), pen, brush, font, {}});
    }
    platform::Rect m_clip = platform::kNoClip;
};

// World point (X0, Y0) at the lower-left pixel corner (0, Height); Scale world units per pixel.
class TestView : public drawing::DrawView {
  public:
    TestView(const TDrawing *drawing, double x0, double y0, double scale, int width = 100, int height = 50)
        : m_drawing(drawing), m_x0(x0), m_y0(y0), m_width(width), m_height(height) {
        Scale = scale;
        update();
    }

    RecordingCanvas back;
    RecordingCanvas control;

    bool LayerVisible(int Layer) const override { return m_drawing ? m_drawing->LayerVisible(Layer) : true; }
    int WorldToPixelX(double X) const override { return toInt((X - m_x0) / Scale); }
    int WorldToPixelY(double Y) const override { return toInt(m_height - (Y - m_y0) / Scale); }
    double PixelToWorldX(int Px) const override { return Px * Scale + m_x0; }
    double PixelToWorldY(int Py) const { return (m_height - Py) * Scale + m_y0; }
    platform::Canvas &BackCanvas() override { return back; }
    platform::Canvas &ControlCanvas() override { return control; }

    // The panel's redraw: every object on a shown layer, in list order.
    void redraw(const TDrawing &drawing, int mode = 0) {
        for (const auto &object : drawing.Items())
            if (drawing.LayerVisible(object->Layer))
                object->Draw(this, mode);
    }

  private:
    void update() {
        ViewLeft = PixelToWorldX(0);
        ViewRight = PixelToWorldX(m_width);
        ViewTop = PixelToWorldY(0);
        ViewBottom = PixelToWorldY(m_height);
        SafeLeft = PixelToWorldX(-32768);
        SafeRight = PixelToWorldX(32768);
        SafeTop = PixelToWorldY(-32768);
        SafeBottom = PixelToWorldY(32768);
    }
    static int toInt(double v) {
        const double r = std::nearbyint(v);
        return r >= INT_MAX ? INT_MAX : r <= INT_MIN ? INT_MIN : static_cast<int>(r);
    }

    const TDrawing *m_drawing;
    double m_x0, m_y0;
    int m_width, m_height;
};

// Every character is as wide as the font's pixel height: a text of n characters has a width
// ratio of n.
class SquareMeasurer : public platform::TextMeasurer {
  public:
    platform::Font lastFont;
    platform::Size measure(const platform::Font &font, const std::string &text) override {
        lastFont = font;
        const int h = std::abs(font.height);
        int chars = 0;
        for (unsigned char c : text)
            if ((c & 0xC0) != 0x80)
                ++chars;
        return {chars * h, h};
    }
};

class DrawFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        drawing::resetDrawGlobals();
        m_previous = platform::setTextMeasurer(&measurer);
    }
    void TearDown() override {
        platform::setTextMeasurer(m_previous);
        drawing::resetDrawGlobals();
    }
    SquareMeasurer measurer;

  private:
    platform::TextMeasurer *m_previous = nullptr;
};

inline platform::Point pt(int x, int y) {
    return {x, y};
}

} // namespace drawtest
