// The drawing surface on QPainter: the same Canvas the recorded pages replay into and the plots
// draw on, over a screen buffer, a widget or the printer. Also the text measurer of the running
// program, which measures on the screen, and the conversions between the canvas's colours and
// fonts and Qt's.
#pragma once

#include "platform/Canvas.h"

#include <QColor>
#include <QFont>

class QPainter;
class QPaintDevice;

namespace platform {

QColor toQColor(Color c);
Color fromQColor(const QColor &c);

// The Qt font for a canvas font. A positive height is the cell height (ascent + descent) in
// device pixels, a negative one the character height; 0 takes the size in points.
QFont toQFont(const Font &font);
// The canvas font of a Qt font: name, pixel height (character height, negative) and size in
// points, both filled whichever way the Qt font was given; pixelsPerInch converts between them.
Font fromQFont(const QFont &font, double pixelsPerInch);
// Pixels per inch of the screen (96 without a screen).
double screenPixelsPerInch();

class QtCanvas : public Canvas {
  public:
    // Draws with the painter (not owned); without one every call draws nothing and text is
    // measured on the screen.
    explicit QtCanvas(QPainter *painter = nullptr) : m_painter(painter) {}
    void setPainter(QPainter *painter) { m_painter = painter; }
    QPainter *painter() const { return m_painter; }

    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void line(int x1, int y1, int x2, int y2) override;
    void rectangle(const Rect &r) override;
    void fillRect(const Rect &r) override;
    void ellipse(const Rect &bounds) override;
    void polyline(const std::vector<Point> &points) override;
    void polygon(const std::vector<Point> &points, bool winding = false) override;
    // Text with its cell's top-left at (x, y), turned by the font's orientation; a solid brush
    // fills the cell behind it.
    void textOut(int x, int y, const std::string &text) override;
    void textRect(const Rect &r, int x, int y, const std::string &text) override;
    void setPixel(int x, int y, Color color) override;
    void setClipRect(const Rect &r) override;
    Rect clipRect() const override { return m_clip; }
    Size textExtent(const std::string &text) override;
    void stretchDraw(const Rect &r, const Bitmap &bitmap) override;

  private:
    void applyPen();
    void applyBrush();
    QPainter *m_painter;
    Rect m_clip = kNoClip;
};

// Measures with Qt's font metrics on the screen.
class QtTextMeasurer : public TextMeasurer {
  public:
    Size measure(const Font &font, const std::string &text) override;
};

// Makes the Qt measurer the program's text measurer.
void installQtTextMeasurer();

} // namespace platform
