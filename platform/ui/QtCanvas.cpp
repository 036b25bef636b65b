// The canvas on QPainter, the screen's text measurer, and colour and font conversions.
#include "platform/ui/QtCanvas.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QScreen>

#include <cmath>

namespace platform {

// Color keeps red in its lowest byte, green in the next and blue in the third: 0x00FF8000 gives
// red 0x00, green 0x80, blue 0xFF. Any bits above the third byte are ignored.
QColor toQColor(Color c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// This is the reverse packing of toQColor. The Qt colour's alpha is dropped, so a round trip keeps
// only red, green and blue.
Color fromQColor(const QColor &c) {
    return static_cast<Color>(c.red()) | (static_cast<Color>(c.green()) << 8) |
           (static_cast<Color>(c.blue()) << 16);
}

namespace {

// Cell height (ascent + descent) of a face per pixel of character height, measured once per
// face and style.
double cellPerPixel(const QFont &face) {
    // The ratio depends only on family, bold and italic, not on size. One cached entry serves
    // every height of a face, for example the key "Arial|10" for bold upright Arial.
    static QHash<QString, double> cache;
    const QString key =
        face.family() + QChar('|') + QString::number(face.bold()) + QString::number(face.italic());
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    QFont probe(face);
    // Measuring at 1000 pixels keeps the whole-pixel rounding of the metrics out of the ratio. A
    // face that reports no height falls back to a ratio of 1.
    probe.setPixelSize(1000);
    const double h = QFontMetricsF(probe).height();
    const double ratio = h > 0 ? h / 1000.0 : 1.0;
    cache.insert(key, ratio);
    return ratio;
}

} // namespace

QFont toQFont(const Font &font) {
    QFont f(QString::fromStdString(font.name));
    // Faces named like Courier or Mono are marked fixed-pitch, so a substitute chosen by Qt keeps
    // its columns aligned.
    if (font.name.find("Courier") != std::string::npos || font.name.find("Mono") != std::string::npos) {
        f.setStyleHint(QFont::TypeWriter);
        f.setFixedPitch(true);
    }
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    // A negative height is a character height in pixels, so -12 gives a 12 px font. A positive
    // height is a cell height and is divided by the face's ratio: 20 with a ratio of 1.25 gives 16
    // px, and never less than 1 px.
    if (font.height < 0) {
        f.setPixelSize(-font.height);
    } else if (font.height > 0) {
        const int px = static_cast<int>(std::lround(font.height / cellPerPixel(f)));
        f.setPixelSize(px > 0 ? px : 1);
    } else {
        // With neither height given, the size in points is used, or 10 points when it is not
        // positive.
        f.setPointSizeF(font.size > 0 ? font.size : 10);
    }
    return f;
}

double screenPixelsPerInch() {
    if (auto *s = QGuiApplication::primaryScreen()) {
        // The logical resolution is used because it is the one Qt converts point sizes with.
        const double dpi = s->logicalDotsPerInchY();
        if (dpi > 0)
            return dpi;
    }
    return 96.0;
}

Font fromQFont(const QFont &qf, double pixelsPerInch) {
    Font f;
    f.name = qf.family().toStdString();
    f.bold = qf.bold();
    f.italic = qf.italic();
    f.underline = qf.underline();
    if (pixelsPerInch <= 0)
        pixelsPerInch = 96.0;
    // A pixel-sized font gets its points from the resolution: 16 px at 96 per inch gives 12 pt. A
    // point-sized one gets its pixels the same way: 12 pt at 96 per inch gives a height of -16.
    if (qf.pixelSize() > 0) {
        f.height = -qf.pixelSize();
        f.size = static_cast<int>(std::lround(qf.pixelSize() * 72.0 / pixelsPerInch));
    } else {
        const double pt = qf.pointSizeF() > 0 ? qf.pointSizeF() : 10.0;
        f.size = static_cast<int>(std::lround(pt));
        f.height = -static_cast<int>(std::lround(pt * pixelsPerInch / 72.0));
    }
    return f;
}

// ---- canvas ----------------------------------------------------------------------------------

void QtCanvas::applyPen() {
    // A clear pen draws no outline at all, so rectangles, ellipses and polygons show only their
    // fill.
    if (pen.style == PenStyle::Clear) {
        m_painter->setPen(Qt::NoPen);
        return;
    }
    QPen p(toQColor(pen.color));
    // A negative width becomes 0, which Qt draws as a one-pixel cosmetic line.
    p.setWidth(pen.width < 0 ? 0 : pen.width);
    switch (pen.style) {
    case PenStyle::Dash:
        p.setStyle(Qt::DashLine);
        break;
    case PenStyle::Dot:
        p.setStyle(Qt::DotLine);
        break;
    case PenStyle::DashDot:
        p.setStyle(Qt::DashDotLine);
        break;
    case PenStyle::DashDotDot:
        p.setStyle(Qt::DashDotDotLine);
        break;
    default:
        p.setStyle(Qt::SolidLine);
        break;
    }
    m_painter->setPen(p);
}

void QtCanvas::applyBrush() {
    // A brush whose colour is clNone fills nothing, the same as a clear brush.
    if (brush.style == BrushStyle::Clear || brush.color == clNone)
        m_painter->setBrush(Qt::NoBrush);
    else
        m_painter->setBrush(QBrush(toQColor(brush.color)));
}

void QtCanvas::moveTo(int x, int y) {
    // Only the position is recorded, so moveTo works without a painter.
    m_penPos = {x, y};
}

void QtCanvas::lineTo(int x, int y) {
    if (m_painter) {
        applyPen();
        m_painter->drawLine(m_penPos.x, m_penPos.y, x, y);
    }
    // The position moves even without a painter, so a following lineTo starts from the right
    // point.
    m_penPos = {x, y};
}

void QtCanvas::line(int x1, int y1, int x2, int y2) {
    if (!m_painter)
        return;
    applyPen();
    m_painter->drawLine(x1, y1, x2, y2);
}

void QtCanvas::rectangle(const Rect &r) {
    if (!m_painter)
        return;
    applyPen();
    applyBrush();
    // The canvas rectangle's right and bottom are exclusive, and a QRect built from two points is
    // inclusive. Left 0 and right 10 therefore cover pixels 0 to 9.
    m_painter->drawRect(QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)));
}

void QtCanvas::fillRect(const Rect &r) {
    if (!m_painter || brush.style == BrushStyle::Clear || brush.color == clNone)
        return;
    // The fill uses only the brush colour; the pen draws no border here.
    m_painter->fillRect(QRect(r.left, r.top, r.width(), r.height()), toQColor(brush.color));
}

void QtCanvas::ellipse(const Rect &r) {
    if (!m_painter)
        return;
    applyPen();
    applyBrush();
    m_painter->drawEllipse(QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)));
}

void QtCanvas::polyline(const std::vector<Point> &points) {
    if (!m_painter || points.empty())
        return;
    QPolygon poly;
    poly.reserve(static_cast<int>(points.size()));
    for (const auto &p : points)
        poly << QPoint(p.x, p.y);
    applyPen();
    m_painter->drawPolyline(poly);
}

void QtCanvas::polygon(const std::vector<Point> &points, bool winding) {
    if (!m_painter || points.empty())
        return;
    QPolygon poly;
    poly.reserve(static_cast<int>(points.size()));
    for (const auto &p : points)
        poly << QPoint(p.x, p.y);
    applyPen();
    applyBrush();
    m_painter->drawPolygon(poly, winding ? Qt::WindingFill : Qt::OddEvenFill);
}

void QtCanvas::textOut(int x, int y, const std::string &text) {
    if (!m_painter || text.empty())
        return;
    const QString s = QString::fromStdString(text);
    const QFont qf = toQFont(font);
    // The font, translation, rotation and pen set for this text are undone by restore, so later
    // drawing is unaffected.
    m_painter->save();
    m_painter->setFont(qf);
    const QFontMetrics fm(qf, m_painter->device());
    m_painter->translate(x, y);
    // The orientation is in tenths of a degree, counter-clockwise. Qt turns clockwise for positive
    // angles, so 900 becomes -90 and the text reads upward.
    if (font.orientation != 0)
        m_painter->rotate(-font.orientation / 10.0);
    if (brush.style == BrushStyle::Solid && brush.color != clNone)
        m_painter->fillRect(QRect(0, 0, fm.horizontalAdvance(s), fm.height()), toQColor(brush.color));
    m_painter->setPen(toQColor(font.color));
    // The baseline is placed at the ascent, which puts the cell's top-left corner at (x, y).
    m_painter->drawText(0, fm.ascent(), s);
    m_painter->restore();
}

void QtCanvas::textRect(const Rect &r, int x, int y, const std::string &text) {
    if (!m_painter)
        return;
    m_painter->save();
    // The rectangle is intersected with any clip already set, and restore removes it again after
    // the text.
    m_painter->setClipRect(QRect(r.left, r.top, r.width(), r.height()), Qt::IntersectClip);
    textOut(x, y, text);
    m_painter->restore();
}

void QtCanvas::setPixel(int x, int y, Color color) {
    if (!m_painter)
        return;
    m_painter->save();
    // Width 0 is a cosmetic pen, so exactly one device pixel is set whatever the painter's scale.
    m_painter->setPen(QPen(toQColor(color), 0));
    m_painter->drawPoint(x, y);
    m_painter->restore();
}

void QtCanvas::setClipRect(const Rect &r) {
    // The rectangle is stored even without a painter, so clipRect() reports what was asked.
    m_clip = r;
    if (!m_painter)
        return;
    // kNoClip switches clipping off. Any other rectangle is intersected with the current clip, so
    // successive calls only narrow it.
    if (r == kNoClip)
        m_painter->setClipping(false);
    else
        m_painter->setClipRect(QRect(r.left, r.top, r.width(), r.height()), Qt::IntersectClip);
}

Size QtCanvas::textExtent(const std::string &text) {
    if (text.empty())
        return {0, 0};
    // With a device, text is measured at that device's resolution, such as a printer's. Without
    // one, it is measured on the screen.
    if (!m_painter || !m_painter->device())
        return QtTextMeasurer().measure(font, text);
    const QFontMetrics fm(toQFont(font), m_painter->device());
    return {fm.horizontalAdvance(QString::fromStdString(text)), fm.height()};
}

void QtCanvas::stretchDraw(const Rect &r, const Bitmap &bitmap) {
    // Nothing is drawn when the pixel data is shorter than width times height. The product is
    // taken in size_t so large sizes do not overflow int.
    if (!m_painter || bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixels.size() <
            static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height))
        return;
    QImage image(bitmap.width, bitmap.height, QImage::Format_RGB32);
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            image.setPixel(x, y, toQColor(bitmap.pixel(x, y)).rgb());
    // The image is scaled to fill the target rectangle.
    m_painter->drawImage(QRect(r.left, r.top, r.width(), r.height()), image);
}

// ---- measurer --------------------------------------------------------------------------------

Size QtTextMeasurer::measure(const Font &font, const std::string &text) {
    if (text.empty())
        return {0, 0};
    // Font metrics built without a device measure for the screen.
    const QFontMetrics fm(toQFont(font));
    return {fm.horizontalAdvance(QString::fromStdString(text)), fm.height()};
}

void installQtTextMeasurer() {
    // The measurer is static so the installed pointer stays valid to the program's end. Calling
    // this again reinstalls the same object.
    static QtTextMeasurer measurer;
    setTextMeasurer(&measurer);
}

} // namespace platform
