// The Qt canvas and measurer: font heights keep their two meanings, fonts convert both ways, and
// drawing lands where the canvas says.
#include "platform/ui/QtCanvas.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

// A positive height asks for the cell height, which the measured cy must match within one pixel. A
// negative height asks for the character height, whose cell must come out taller than h.
TEST(QtCanvas, CellAndCharacterHeightsMeasureAsAsked) {
    platform::QtTextMeasurer m;
    for (int h : {12, 75, 200}) {
        platform::Font cell;
        cell.name = "Courier New";
        cell.height = h;
        EXPECT_LE(std::abs(m.measure(cell, "I").cy - h), 1) << "cell height " << h;
        platform::Font character = cell;
        character.height = -h;
        EXPECT_GT(m.measure(character, "I").cy, h) << "character height " << h << " has a taller cell";
    }
    // A default font measuring empty text gives a zero size.
    platform::Font f;
    EXPECT_EQ(m.measure(f, ""), (platform::Size{0, 0}));
    // A fixed-pitch face: ten characters are ten times one.
    f.name = "Courier New";
    // The font size is given as a negative value, which sets the character height.
    f.height = -20;
    EXPECT_EQ(m.measure(f, "MMMMMMMMMM").cx, 10 * m.measure(f, "M").cx);
}

TEST(QtCanvas, FontsAndColoursConvertBothWays) {
    QFont px(QStringLiteral("Courier New"));
    px.setPixelSize(12);
    // At 96 dots per inch, 12 pixels is 12 × 72 / 96 = 9 points, and the character height is
    // stored as -12.
    platform::Font f = platform::fromQFont(px, 96);
    EXPECT_EQ(f.height, -12);
    EXPECT_EQ(f.size, 9);
    EXPECT_EQ(platform::toQFont(f).pixelSize(), 12);
    QFont pt(QStringLiteral("Arial"));
    pt.setPointSize(10);
    pt.setBold(true);
    f = platform::fromQFont(pt, 96);
    // Ten points at 96 dots per inch is 10 × 96 / 72 ≈ 13.3 pixels, which rounds to 13 and is
    // stored negative as a character height.
    EXPECT_EQ(f.height, -13);
    EXPECT_TRUE(f.bold);
    EXPECT_EQ(platform::toQColor(platform::clRed), QColor(255, 0, 0));
    // Colours are laid out as 0x00BBGGRR, so red 0x12 lands in the low byte.
    EXPECT_EQ(platform::fromQColor(QColor(0x12, 0x34, 0x56)), 0x00563412u);
}

TEST(QtCanvas, DrawsLinesFillsAndTextOnTheDevice) {
    QImage image(100, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        platform::QtCanvas canvas(&painter);
        canvas.pen.color = platform::clRed;
        canvas.moveTo(0, 5);
        canvas.lineTo(50, 5);
        EXPECT_EQ(canvas.penPos(), (platform::Point{50, 5}));
        // Under that layout, 0x00FF0000 puts 255 in the blue byte.
        canvas.brush = {0x00FF0000, platform::BrushStyle::Solid}; // blue
        canvas.fillRect({60, 0, 70, 10});
        canvas.font.name = "Courier New";
        canvas.font.height = 30;
        canvas.font.color = platform::clBlack;
        // A clear brush leaves the text's background unpainted, so only glyph ink darkens pixels.
        canvas.brush.style = platform::BrushStyle::Clear;
        canvas.textOut(0, 20, "IIII");
        // The clip keeps only x 80 to 90 of the line at y = 55.
        canvas.setClipRect({80, 0, 90, 60});
        canvas.line(0, 55, 100, 55);
    }
    // The pixel at (25, 5) lies on the red line drawn from (0, 5) to (50, 5).
    EXPECT_EQ(QColor(image.pixel(25, 5)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(image.pixel(65, 5)), QColor(0, 0, 255));
    // The text's cell starts at y = 20: nothing above it, ink inside it.
    bool inkAbove = false, inkInside = false;
    // The scan starts at y = 10 and stops short of x = 60, which keeps the red line, the blue fill
    // and the clipped line out of it. Only text can darken these pixels.
    for (int y = 10; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            if (qGray(image.pixel(x, y)) < 128)
                (y < 20 ? inkAbove : inkInside) = true;
    EXPECT_FALSE(inkAbove);
    EXPECT_TRUE(inkInside);
    EXPECT_EQ(QColor(image.pixel(85, 55)), QColor(255, 0, 0)) << "inside the clip";
    EXPECT_EQ(QColor(image.pixel(10, 55)), QColor(Qt::white)) << "outside the clip";
}
