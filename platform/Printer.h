// The printer: title, orientation, page size in dots, resolution, the document's pages and the
// canvas they are drawn on. On Qt it is a real printer or a PDF file; tests use FakePrinter.
// Every print path first asks for the current printer with `printer()`, which raises
// "Printer not assigned, need Printer4Lazarus package as pre-requirement" when there is none.
#pragma once

#include "platform/Canvas.h"

#include <string>

namespace platform {

enum class Orientation { Portrait, Landscape };

class Printer {
public:
    virtual ~Printer() = default;

    virtual void setTitle(const std::string &title) = 0;
    virtual std::string title() const = 0;
    virtual void setOrientation(Orientation o) = 0;
    virtual Orientation orientation() const = 0;
    virtual int pageWidth() const = 0;  // printable width in dots
    virtual int pageHeight() const = 0; // printable height in dots
    virtual int xDpi() const = 0;
    virtual int yDpi() const = 0;
    virtual void beginDoc() = 0;
    virtual void newPage() = 0;
    virtual void endDoc() = 0;
    virtual void abort() = 0;
    virtual bool printing() const = 0;
    virtual int pageNumber() const = 0; // 1-based page in progress, 0 outside a document
    virtual Canvas &canvas() = 0;
};

// The current printer, or an error when none is assigned.
Printer &printer();
bool printerAssigned();
// Installs a printer (not owned) and returns the previous one.
Printer *setPrinter(Printer *p);

} // namespace platform
