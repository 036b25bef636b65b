// Report printing from editors, through the line-pager, to the preview or the printer.
#include "drawing/ui/PrintMemo.h"

#include "drawing/ui/PreviewU.h"
#include "engineering/StringU.h"
#include "platform/Clock.h"
#include "platform/Printer.h"
#include "platform/ui/QtCanvas.h"

#include <QDate>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

#include <cmath>

// The orientation is set on the printer object that platform::printer() returns, so it stays in
// force for whatever uses that printer next; each report path calls this before laying anything
// out.
platform::Printer &reportPrinter() {
    platform::Printer &printer = platform::printer();
    printer.setOrientation(platform::Orientation::Portrait);
    return printer;
}

std::string shortDateText() {
    const platform::DateTime t = platform::now();
    // Only the year, month and day of the program's clock are used, formatted by the system locale
    // rather than by a fixed pattern.
    return QLocale::system().toString(QDate(t.year, t.month, t.day), QLocale::ShortFormat).toStdString();
}

std::vector<std::string> editorLines(const QPlainTextEdit &editor) {
    std::vector<std::string> lines;
    const QTextDocument *doc = editor.document();
    // An empty QTextDocument still holds one empty block, so without this test an empty editor
    // would yield one blank line and get past the empty-report warning.
    if (doc->isEmpty())
        return lines;
    lines.reserve(static_cast<std::size_t>(doc->blockCount()));
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        lines.push_back(b.text().toStdString());
    return lines;
}

void showReportInPreview(const ReportLayoutRoutine &Layout, const std::string &Title,
                         const std::string &PrintFile) {
    platform::Printer &printer = reportPrinter();
    TPreviewForm &preview = previewForm();
    // The layout runs before ShowPages, so if Layout raises, the preview is never touched and
    // keeps its previous pages.
    auto pages = Layout(printer);
    preview.ShowPages(
        std::move(pages),
        [Layout](TPreviewForm::PageList &Pages) {
            // The relayout reads the printer's page as it is now. The assignment happens only
            // after Layout returns, so a failing relayout leaves Pages as they were.
            Pages = Layout(platform::printer());
            return true;
        },
        Title, PrintFile);
}

namespace {

void printEditor(const QPlainTextEdit &editor, const std::string &title, double margin) {
    // Called only for its side effects: it raises without a printer and turns the paper to
    // portrait before any layout.
    reportPrinter();
    // An empty Output page (new project, nothing run, or a run that stopped) prints nothing.
    std::vector<std::string> lines = editorLines(editor);
    if (lines.empty()) {
        ShowWarning(NothingToPrintText, "Warning");
        return;
    }
    const double ppi = platform::screenPixelsPerInch();
    const QFont qf = editor.font();
    // The editor's font height in pixels, taken to the printer's resolution on every paper.
    const double height = qf.pixelSize() > 0 ? qf.pixelSize() : qf.pointSizeF() * ppi / 72.0;
    const platform::Font font = platform::fromQFont(qf, ppi);
    drawing::ReportPrintOptions o;
    o.title = title;
    o.date = shortDateText();
    o.leftMarginInches = margin;
    o.wrapLongLines = true;
    // The routine holds its own copy of the lines and options, so the preview can lay the report
    // out again after the editor has changed. Only the font and the resolution are worked out
    // again for each printer.
    auto layout = [lines = std::move(lines), o, font, height, ppi](platform::Printer &Printer) {
        drawing::ReportPrintOptions paper = o;
        paper.font = drawing::reportPrintFont(font, Printer.xDpi(), height, ppi);
        paper.xDpi = Printer.xDpi();
        return drawing::recordReport(Printer.pageWidth(), Printer.pageHeight(), lines, paper);
    };
    // Only the offered file name falls back to the window caption; the title handed to the preview
    // stays empty when none was given.
    const std::string named = title.empty() ? editor.window()->windowTitle().toStdString() : title;
    showReportInPreview(layout, title, platform::defaultPrintFile(named));
}

} // namespace

void PrintMemo(const QPlainTextEdit &editor, const std::string &title, double leftMarginInches) {
    printEditor(editor, title, leftMarginInches);
}

void PrintSynMemo(const QPlainTextEdit &editor, const std::string &title, double leftMarginInches) {
    printEditor(editor, title, leftMarginInches);
}

void PrintMemoDefault(const QPlainTextEdit &editor, const std::string &title) {
    // -1 selects the default margin of four line heights.
    PrintMemo(editor, title, -1.0);
}

void PrintSynMemoDefault(const QPlainTextEdit &editor, const std::string &title) {
    PrintSynMemo(editor, title, -1.0);
}

void PrintMemoDirect(const std::vector<std::string> &lines, const std::string &DocumentTitle) {
    platform::Printer &printer = reportPrinter();
    std::string file;
    // The target file is settled before the title is set; declining returns with nothing sent.
    if (!platform::choosePrintFile(printer, platform::defaultPrintFile(DocumentTitle), file))
        return;
    printer.setTitle(DocumentTitle);
    drawing::printLinesDirect(lines, shortDateText(), file);
}
