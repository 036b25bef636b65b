// The printer on QPrinter: the system's default printer where one is set up, otherwise a PDF
// file. The file is given to each document as it begins (chosen by choosePrintFile, or in the
// print dialog, which always offers printing to a PDF file), asked for when a document begins
// without one, painted into memory and written through the safe save when the document ends whole.
// installQtPrinting() makes it the program's printer, installs the screen text measurer, and
// fills the print and printer-setup dialogs of the dialog service with Qt's.
#pragma once

#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/ui/QtCanvas.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <functional>
#include <memory>

namespace platform {

class QtPrinter : public Printer {
  public:
    // pdfFile non-empty: print to that PDF file whatever printers exist; it is the printer's own
    // file, which a document begun with a file of its own does not use.
    explicit QtPrinter(const QString &pdfFile = QString());
    ~QtPrinter() override;

    void setTitle(const std::string &title) override;
    std::string title() const override;
    void setOrientation(Orientation o) override;
    Orientation orientation() const override;
    int pageWidth() const override;
    int pageHeight() const override;
    int xDpi() const override;
    int yDpi() const override;
    // Starts the document, to File (as a PDF, also on a printer on paper) or the printer's own
    // file. A PDF printer without either asks for one; when that is cancelled the document runs without output (drawing does nothing)
    // and printing() stays false. The canvas keeps its pen, brush and font across pages and
    // documents.
    void beginDoc(const std::string &File) override;
    void newPage() override;
    void endDoc() override;
    void abort() override;
    bool printing() const override { return m_painter.isActive(); }
    int pageNumber() const override { return m_inDoc ? m_page : 0; }
    Canvas &canvas() override { return m_canvas; }
    bool printsToFile() const override { return toPdf(); }

    QPrinter &qprinter() { return *m_printer; }
    bool toPdf() const { return m_printer->outputFormat() == QPrinter::PdfFormat; }

  private:
    // After a document that could not start: no document.
    void forgetDocument();
    // A PDF document is painted into memory and, when it ends whole, saved over the chosen file
    // as every file the program writes; one that did not end whole replaces nothing.
    void finishPdf(bool save);

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QBuffer> m_pdfBuffer;
    std::unique_ptr<QPdfWriter> m_pdfWriter;
    QString m_pdfTarget;
    QPainter m_painter;
    QtCanvas m_canvas;
    bool m_inDoc = false;
    int m_page = 0;
};

// The Qt print dialog over the printer: page range, current page, print to file (offering the
// request's file; the file chosen there comes back in the request, for the document to begin
// with).
bool qtPrintDialog(QtPrinter &printer, PrintRequest &request);
// The Qt page-setup dialog over the printer.
bool qtPrinterSetupDialog(QtPrinter &printer);

// A seam for tests: called with a PDF document painted into memory just before it is checked whole
// (isWholePdf) and saved; it may change the document. Returns the previous hook.
using PrintedPdfFault = std::function<void(QByteArray &pdf)>;
PrintedPdfFault setPrintedPdfFaultForTesting(PrintedPdfFault fault);

// Makes a QtPrinter the program's printer (once), installs the Qt text measurer and the Qt print
// and printer-setup dialogs. Called at program start.
void installQtPrinting();

} // namespace platform
