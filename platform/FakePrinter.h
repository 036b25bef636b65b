// A printer for tests: pages of a given size and resolution whose canvas writes every drawing
// call as one line of text ("textOut 0 0 Title") into the page in progress, and keeps the texts
// with their position and font, so a test can read what each sheet would show.
#pragma once

#include "platform/Printer.h"

#include <string>
#include <vector>

namespace platform {

struct PrintedText {
    int x = 0;
    int y = 0;
    std::string text;
    Font font;
};

class FakePrinter;

// Canvas of the fake printer. Drawing outside a document throws std::logic_error.
class FakePrinterCanvas : public Canvas {
  public:
    explicit FakePrinterCanvas(FakePrinter &printer) : m_printer(printer) {}
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void line(int x1, int y1, int x2, int y2) override;
    void rectangle(const Rect &r) override;
    void fillRect(const Rect &r) override;
    void ellipse(const Rect &bounds) override;
    void polyline(const std::vector<Point> &points) override;
    void polygon(const std::vector<Point> &points, bool winding = false) override;
    void textOut(int x, int y, const std::string &text) override;
    void textRect(const Rect &r, int x, int y, const std::string &text) override;
    void setPixel(int x, int y, Color color) override;
    void setClipRect(const Rect &r) override;
    Rect clipRect() const override { return m_clip; }
    // Measured by the text measurer in force; a font given in points is taken at the printer's
    // vertical resolution.
    Size textExtent(const std::string &text) override;
    void stretchDraw(const Rect &r, const Bitmap &bitmap) override;

  private:
    void log(const std::string &call);
    FakePrinter &m_printer;
    Rect m_clip = kNoClip;
};

class FakePrinter : public Printer {
  public:
    // A portrait page of width x height dots at dpi dots per inch in both directions.
    FakePrinter(int width = 5100, int height = 6600, int dpi = 600);

    struct Sheet {
        std::vector<std::string> calls;
        std::vector<PrintedText> texts;
    };
    struct Document {
        std::string title;
        std::string file; // the file it went to, for a printer that writes to a file
        std::vector<Sheet> sheets;
        bool aborted = false;
    };
    // Every document begun, in order; the last one may still be in progress.
    std::vector<Document> documents;

    void setTitle(const std::string &title) override { m_title = title; }
    std::string title() const override { return m_title; }
    // Turning the page swaps its width and height.
    void setOrientation(Orientation o) override;
    Orientation orientation() const override { return m_orientation; }
    int pageWidth() const override { return m_width; }
    int pageHeight() const override { return m_height; }
    int xDpi() const override { return m_dpi; }
    int yDpi() const override { return m_dpi; }
    void beginDoc(const std::string &File) override;
    void newPage() override;
    void endDoc() override;
    void abort() override;
    bool printing() const override { return m_printing; }
    int pageNumber() const override {
        return m_printing ? static_cast<int>(documents.back().sheets.size()) : 0;
    }
    Canvas &canvas() override { return m_canvas; }

    // Writes to a file as the PDF writer does (no file is written): a document goes to the file
    // it is begun with (on any printer), or to the printer's own.
    bool writesToFile = false;
    std::string ownFile;
    bool printsToFile() const override { return writesToFile; }

    // The sheet in progress; throws std::logic_error outside a document.
    Sheet &currentSheet();

  private:
    std::string m_title;
    Orientation m_orientation = Orientation::Portrait;
    int m_width;
    int m_height;
    int m_dpi;
    bool m_printing = false;
    FakePrinterCanvas m_canvas;
};

} // namespace platform
