// The printer on QPrinter and the Qt print and page-setup dialogs.
#include "platform/ui/QtPrinter.h"

#include "platform/Paths.h"

#include "platform/Exception.h"
#include "platform/SafeFile.h"
#include "platform/WholePdf.h"
#include "platform/ui/QtDialogs.h"

#include <QAbstractPrintDialog>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinterInfo>

#include <unistd.h>

namespace platform {

QtPrinter::QtPrinter(const QString &pdfFile)
    : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    const bool real = pdfFile.isEmpty() && !QPrinterInfo::defaultPrinter().isNull();
    if (!real) {
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setResolution(600);
        m_printer->setOutputFileName(pdfFile);
    }
    m_canvas.setPainter(nullptr);
}

QtPrinter::~QtPrinter() {
    if (m_painter.isActive())
        m_painter.end();
}

void QtPrinter::setTitle(const std::string &title) {
    m_printer->setDocName(QString::fromStdString(title));
}
std::string QtPrinter::title() const {
    return m_printer->docName().toStdString();
}

void QtPrinter::setOrientation(Orientation o) {
    m_printer->setPageOrientation(o == Orientation::Landscape ? QPageLayout::Landscape
                                                              : QPageLayout::Portrait);
}

Orientation QtPrinter::orientation() const {
    return m_printer->pageLayout().orientation() == QPageLayout::Landscape ? Orientation::Landscape
                                                                           : Orientation::Portrait;
}

int QtPrinter::pageWidth() const {
    return m_printer->pageLayout().paintRectPixels(m_printer->resolution()).width();
}
int QtPrinter::pageHeight() const {
    return m_printer->pageLayout().paintRectPixels(m_printer->resolution()).height();
}
int QtPrinter::xDpi() const {
    return m_printer->resolution();
}
int QtPrinter::yDpi() const {
    return m_printer->resolution();
}

namespace {

// Earlier versions painted a PDF into "scour-print-<random>.pdf" in the temporary folder, which a
// print killed midway left there. Those of this user that no print can still be writing (a day
// old) are removed.
void removeAbandonedPrintTemporaries() {
    const QDateTime dayAgo = QDateTime::currentDateTimeUtc().addDays(-1);
    const QDir temporaries(QDir::tempPath());
    for (const QFileInfo &file : temporaries.entryInfoList({QStringLiteral("scour-print-*.pdf")}, QDir::Files)) {
        if (file.isFile() && !file.isSymLink() && file.ownerId() == ::geteuid() &&
            file.lastModified().toUTC() < dayAgo)
            QFile::remove(file.absoluteFilePath());
    }
}

} // namespace

void QtPrinter::beginDoc(const std::string &File) {
    if (m_inDoc)
        raise("A printer document is already in progress");
    m_inDoc = true;
    m_page = 1;
    m_canvas.setPainter(nullptr);
    // A file given makes the document a PDF also on a printer on paper (the print dialog's "print
    // to file").
    const bool pdf = toPdf() || !File.empty();
    QString file = File.empty() ? m_printer->outputFileName() : QString::fromStdString(File);
    if (pdf && file.isEmpty()) {
        std::string chosen;
        if (!choosePrintFile(*this, suggestedFileName("pdf", ""), chosen))
            return; // cancelled: the document runs without output
        file = QString::fromStdString(chosen);
    }
    QPaintDevice *device = m_printer.get();
    if (pdf) {
        // Painted into memory by a writer of the printer's page and resolution, and saved over the
        // chosen file as a whole when it ends: nothing is written before the document is complete.
        removeAbandonedPrintTemporaries();
        m_pdfTarget = file;
        m_pdfBuffer = std::make_unique<QBuffer>();
        m_pdfBuffer->open(QIODevice::WriteOnly);
        m_pdfWriter = std::make_unique<QPdfWriter>(m_pdfBuffer.get());
        m_pdfWriter->setResolution(m_printer->resolution());
        m_pdfWriter->setPageLayout(m_printer->pageLayout());
        m_pdfWriter->setTitle(m_printer->docName());
        m_pdfWriter->setCreator(m_printer->creator());
        device = m_pdfWriter.get();
    }
    if (!m_painter.begin(device)) {
        finishPdf(false);
        forgetDocument();
        raise("The printer can not start the document");
    }
    m_canvas.setPainter(&m_painter);
}

namespace {
PrintedPdfFault g_printedPdfFault;
} // namespace

PrintedPdfFault setPrintedPdfFaultForTesting(PrintedPdfFault fault) {
    std::swap(g_printedPdfFault, fault);
    return fault;
}

void QtPrinter::finishPdf(bool save) {
    if (!m_pdfWriter)
        return;
    // Both removed on return; the writer before the memory it writes to.
    const std::unique_ptr<QBuffer> buffer = std::move(m_pdfBuffer);
    std::unique_ptr<QPdfWriter> writer = std::move(m_pdfWriter);
    writer.reset();
    const std::string target = m_pdfTarget.toStdString();
    m_pdfTarget.clear();
    if (!save)
        return;
    QByteArray &pdf = buffer->buffer();
    if (g_printedPdfFault)
        g_printedPdfFault(pdf);
    if (!isWholePdf(std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size()))))
        raise("Could not save " + target + ": the PDF writer could not finish the document");
    writeFileSafely(target, std::string(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

void QtPrinter::newPage() {
    if (!m_inDoc)
        return;
    ++m_page;
    if (m_painter.isActive() && !(m_pdfWriter ? m_pdfWriter->newPage() : m_printer->newPage()))
        raise("The printer can not start a new page");
}

void QtPrinter::endDoc() {
    m_inDoc = false;
    m_page = 0;
    m_canvas.setPainter(nullptr);
    // A PDF writer that could not end the document leaves it without its trailer, which the save
    // then refuses.
    const bool painted = m_painter.isActive();
    if (painted)
        m_painter.end();
    finishPdf(painted);
}

void QtPrinter::forgetDocument() {
    m_inDoc = false;
    m_page = 0;
}

void QtPrinter::abort() {
    if (m_painter.isActive() && !m_pdfWriter)
        m_printer->abort();
    m_canvas.setPainter(nullptr);
    if (m_painter.isActive())
        m_painter.end();
    finishPdf(false); // an aborted document leaves the chosen file as it was
    endDoc();
}

bool qtPrintDialog(QtPrinter &printer, PrintRequest &request) {
    QPrinter &qp = printer.qprinter();
    // The file offered for printing to a file: on a PDF printer the request's file; the system's
    // dialog otherwise names its file after the document, so that is the request's file name
    // (never the last document's title, a path of its own).
    const QString ownFile = qp.outputFileName();
    const QString docName = qp.docName();
    if (!request.printFile.empty()) {
        qp.setDocName(QString::fromStdString(baseNamePart(request.printFile)));
        if (printer.toPdf())
            qp.setOutputFileName(QString::fromStdString(request.printFile));
    }
    QPrintDialog dialog(&qp);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintCurrentPage | QAbstractPrintDialog::PrintShowPageSize);
    dialog.setMinMax(request.minPage, request.maxPage);
    qp.setFromTo(request.fromPage, request.toPage);
    if (request.range == PrintRequest::PageRange)
        dialog.setPrintRange(QAbstractPrintDialog::PageRange);
    else if (request.range == PrintRequest::CurrentPage)
        dialog.setPrintRange(QAbstractPrintDialog::CurrentPage);
    else
        dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    if (dialog.exec() != QDialog::Accepted) {
        qp.setDocName(docName);
        if (printer.toPdf())
            qp.setOutputFileName(ownFile);
        return false;
    }
    qp.setDocName(docName);
    // The dialog asked before replacing a file that exists; the file is this document's only,
    // given to it as it begins, and the printer keeps its own (a printer on paper whose print
    // was sent to a file prints on paper again).
    request.printFile = printer.toPdf() ? qp.outputFileName().toStdString() : std::string();
    if (printer.toPdf())
        qp.setOutputFileName(ownFile);
    switch (dialog.printRange()) {
    case QAbstractPrintDialog::PageRange:
        request.range = PrintRequest::PageRange;
        request.fromPage = qp.fromPage();
        request.toPage = qp.toPage();
        break;
    case QAbstractPrintDialog::CurrentPage:
        request.range = PrintRequest::CurrentPage;
        break;
    default:
        request.range = PrintRequest::AllPages;
        break;
    }
    request.copies = qp.copyCount();
    // The range is printed page by page by the caller; the printer itself prints everything it
    // is given.
    qp.setFromTo(0, 0);
    qp.setPrintRange(QPrinter::AllPages);
    return true;
}

bool qtPrinterSetupDialog(QtPrinter &printer) {
    QPageSetupDialog dialog(&printer.qprinter());
    return dialog.exec() == QDialog::Accepted;
}

void installQtPrinting() {
    static QtPrinter *printer = nullptr;
    installQtTextMeasurer();
    if (printer)
        return;
    printer = new QtPrinter(); // lives until the program ends
    setPrinter(printer);
    QtDialogService::setPrintDialogHook([](PrintRequest &r) { return qtPrintDialog(*printer, r); });
    QtDialogService::setPrinterSetupHook([] { return qtPrinterSetupDialog(*printer); });
}

} // namespace platform
