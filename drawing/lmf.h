// Recorded pages. A printed page is first drawn on a recording canvas (TlmfCanvas), which turns
// every drawing call into a small record appended to a page (TlmfImage); the page is then
// replayed, scaled, into any rectangle of any canvas: the preview's page panel at screen size and
// the printer's canvas at full size. Pages are recorded in printer dots.
#pragma once

#include "platform/Canvas.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

class TlmfImage;

// Base of every record: replays itself onto a target canvas through the page's mapping.
class TlmfObject {
  public:
    virtual ~TlmfObject() = default;
    virtual void Replay(const TlmfImage &image, platform::Canvas &canvas) const = 0;
    virtual std::unique_ptr<TlmfObject> clone() const = 0;
    virtual const char *className() const = 0;
};

template <class Derived, class Base> class TlmfRecord : public Base {
  public:
    std::unique_ptr<TlmfObject> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived &>(*this));
    }
};

class TlmfAnchor : public TlmfObject {
  public:
    int px = 0;
    int py = 0;
};

class TlmfMoveTo : public TlmfRecord<TlmfMoveTo, TlmfAnchor> {
  public:
    void Replay(const TlmfImage &image, platform::Canvas &canvas) const override;
    const char *className() const override { return "TlmfMoveTo"; }
};

class TlmfLineTo : public TlmfRecord<TlmfLineTo, TlmfAnchor> {
  public:
    void Replay(const TlmfImage &image, platform::Canvas &canvas) const override;
    const char *className() const override { return "TlmfLineTo"; }
};

class TlmfLine : public TlmfRecord<TlmfLine, TlmfAnchor> {
  public:
    int px1 = 0;
    int py1 = 0;
    void Replay(const TlmfImage &image, platform::Canvas &canvas) const override;
    const char *className() const override { return "TlmfLine"; }
};

class TlmfText : public TlmfRecord<TlmfText, TlmfAnchor> {
  public:
    std::string Text;
    void Replay(const TlmfImage &image, platform::Canvas &canvas) const override;
    const char *className() const override { return "TlmfText"; }
};

// A pixel; the colour is kept as four 16-bit channels (8-bit value v stored as v * 257).
class TlmfColor : public TlmfRecord<TlmfColor, TlmfAnchor> {
  public:
    unsigned short r = 0, g = 0, b = 0, a = 0;
    void Replay(const TlmfImage &image, platform::Canvas &canvas) const override;
    const char *className() const override { return "TlmfColor"; }
    platform::Color color() const;
};

class TlmfClip : public TlmfRecord<TlmfClip, TlmfObject> {
  public:
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    void Replay(const TlmfImage &image, platform::Canvas &canvas) const override;
    const char *className() const override { return "TlmfClip"; }
    platform::Rect rect() const { return {Left, Top, Right, Bottom}; }
    platform::Rect mappedRect(const TlmfImage &image) const;
};

class TlmfRect : public TlmfRecord<TlmfRect, TlmfClip> {
  public:
    void Replay(const TlmfImage &image, platform::Canvas &canvas) const override;
    const char *className() const override { return "TlmfRect"; }
};

class TlmfFillRect : public TlmfRecord<TlmfFillRect, TlmfRect> {
  public:
    void Replay(const TlmfImage &image, platform::Canvas &canvas) const override;
    const char *className() const override { return "TlmfFillRect"; }
};

class TlmfEllipse : public TlmfRecord<TlmfEllipse, TlmfClip> {
  public:
    void Replay(const TlmfImage &image, platform::Canvas &canvas) const override;
    const char *className() const override { return "TlmfEllipse"; }
};

// A picture stretched into the rectangle.
class TlmfGraph : public TlmfRecord<TlmfGraph, TlmfClip> {
  public:
    platform::Bitmap Graph;
    void Replay(const TlmfImage &image, platform::Canvas &canvas) const override;
    const char *className() const override { return "TlmfGraph"; }
};

// The corner fields hold the recording canvas's clip rectangle and take no part in the replay.
class TlmfPolyline : public TlmfRecord<TlmfPolyline, TlmfRect> {
  public:
    std::vector<platform::Point> Points;
    void Replay(const TlmfImage &image, platform::Canvas &canvas) const override;
    const char *className() const override { return "TlmfPolyline"; }

  protected:
    std::vector<platform::Point> mappedPoints(const TlmfImage &image) const;
};

class TlmfPolygon : public TlmfRecord<TlmfPolygon, TlmfPolyline> {
  public:
    bool Winding = false;
    void Replay(const TlmfImage &image, platform::Canvas &canvas) const override;
    const char *className() const override { return "TlmfPolygon"; }
};

class TlmfFont : public TlmfRecord<TlmfFont, TlmfObject> {
  public:
    platform::Font Font;
    int Height = 0;
    int Rotation = 0;
    void Replay(const TlmfImage &image, platform::Canvas &canvas) const override;
    const char *className() const override { return "TlmfFont"; }
};

class TlmfBrush : public TlmfRecord<TlmfBrush, TlmfObject> {
  public:
    platform::Brush Brush;
    void Replay(const TlmfImage &image, platform::Canvas &canvas) const override;
    const char *className() const override { return "TlmfBrush"; }
};

class TlmfPen : public TlmfRecord<TlmfPen, TlmfObject> {
  public:
    platform::Pen Pen;
    void Replay(const TlmfImage &image, platform::Canvas &canvas) const override;
    const char *className() const override { return "TlmfPen"; }
};

// The records of a page in recording order, with the page size.
struct TlmfList {
    int Width = 0;
    int Height = 0;
    std::vector<std::unique_ptr<TlmfObject>> Items;
};

class TlmfImage {
  public:
    TlmfImage() = default;
    TlmfImage(const TlmfImage &) = delete;
    TlmfImage &operator=(const TlmfImage &) = delete;

    int width() const { return m_ops.Width; }
    int height() const { return m_ops.Height; }
    void setWidth(int w) { m_ops.Width = w; }
    void setHeight(int h) { m_ops.Height = h; }
    bool transparent() const { return true; }

    const TlmfList &Operations() const { return m_ops; }
    std::size_t count() const { return m_ops.Items.size(); }
    const TlmfObject &record(std::size_t i) const { return *m_ops.Items[i]; }
    void add(std::unique_ptr<TlmfObject> record) { m_ops.Items.push_back(std::move(record)); }

    // Frees every record; the page size stays.
    void Clear() { m_ops.Items.clear(); }

    // Replays the page into the rectangle of the target canvas, with one scale in both directions
    // (the smaller of width and height ratio) from the rectangle's top-left, so a page shown in a
    // rectangle of another shape is never distorted. A page or rectangle without area draws
    // nothing. Two replays of one page never interleave.
    void Draw(platform::Canvas &canvas, const platform::Rect &rect);

    // Copies the page (size and a copy of every record, in order) into dest; a page assigned to
    // itself stays as it is.
    void AssignTo(TlmfImage &dest) const;

    // Mapping of recorded coordinates during a replay: offset + value x scale, cut toward zero.
    int MapX(int x) const;
    int MapY(int y) const;
    int OffsetX = 0;
    int OffsetY = 0;
    double ScaleX = 1.0;
    double ScaleY = 1.0;

  private:
    TlmfList m_ops;
    std::mutex m_lock;
};

// The recording canvas: every drawing call appends its attribute records (font, pen, brush, in
// that order, as the call needs them, every time) and then its own record to the page. Text is
// measured through the program's text measurer. Defaults: font "Sans" 10 points, pen black
// solid, brush clear with no colour; clipping off.
class TlmfCanvas : public platform::Canvas {
  public:
    explicit TlmfCanvas(TlmfImage &page);

    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void line(int x1, int y1, int x2, int y2) override;
    void rectangle(const platform::Rect &r) override;
    void fillRect(const platform::Rect &r) override;
    void ellipse(const platform::Rect &bounds) override;
    void polyline(const std::vector<platform::Point> &points) override;
    void polygon(const std::vector<platform::Point> &points, bool winding = false) override;
    void textOut(int x, int y, const std::string &text) override;
    // The rectangle is not recorded: the text is not clipped to it.
    void textRect(const platform::Rect &r, int x, int y, const std::string &text) override;
    void setPixel(int x, int y, platform::Color color) override;
    void setClipRect(const platform::Rect &r) override;
    platform::Rect clipRect() const override { return m_clip; }
    // An empty text measures (0, 0) and records nothing; any other text records the font first.
    platform::Size textExtent(const std::string &text) override;
    void stretchDraw(const platform::Rect &r, const platform::Bitmap &bitmap) override;
    // Records the source rectangle of a picture stretched into dest; nothing when there is no
    // source or either rectangle has no width or height.
    void copyRect(const platform::Rect &dest, const platform::Bitmap *source,
                  const platform::Rect &sourceRect);
    // The recording canvas has no pixels to read: every pixel reads as 0.
    platform::Color pixel(int, int) const { return 0; }

    // The font as it is recorded and measured: a font given by size in points gets its
    // character height in pixels of a 96 pixels-per-inch canvas.
    platform::Font effectiveFont() const;

  private:
    enum Need { NeedFont = 1, NeedPen = 2, NeedBrush = 4 };
    void requiredState(int need);

    TlmfImage &m_page;
    platform::Rect m_clip = platform::kNoClip;
};
