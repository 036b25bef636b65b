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
    // Starts a document. File: the file this document goes to (as choosePrintFile chose it on a
    // printer that writes to a file, or the print dialog on any printer), "" for the printer's
    // own file or paper.
    virtual void beginDoc(const std::string &File) = 0;
    virtual void newPage() = 0;
    virtual void endDoc() = 0;
    virtual void abort() = 0;
    virtual bool printing() const = 0;
    virtual int pageNumber() const = 0; // 1-based page in progress, 0 outside a document
    virtual Canvas &canvas() = 0;

    // A printer that writes its documents to a file (the PDF writer) rather than on paper.
    virtual bool printsToFile() const { return false; }
};

// The current printer, or an error when none is assigned.
Printer &printer();
bool printerAssigned();
// Installs a printer (not owned) and returns the previous one.
Printer *setPrinter(Printer *p);

// The file a print to a file offers: the project's own folder and name with ".pdf"; for a name
// without a folder (an unsaved project's "NONAME", a window's caption), or in a folder that no
// longer exists, the documents folder.
std::string defaultPrintFile(const std::string &ProjectOrName);

// Said when the engineer chose no file to print to, or kept the file that was there.
inline constexpr const char *NothingPrintedToFileText = "Nothing was printed.";

// Before a document on a printer that writes to a file: asks for the file, offering Suggested,
// and asks before replacing a file that exists; File is the file chosen, which the caller gives
// the document as it begins ("" on a printer on paper). True when the document may be printed
// (at once on a printer on paper); false when the engineer cancelled or kept the file there:
// nothing is to be printed, and a message has said so.
bool choosePrintFile(Printer &Printer, const std::string &Suggested, std::string &File);

} // namespace platform
