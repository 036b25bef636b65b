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

platform::Printer &reportPrinter() {
    platform::Printer &printer = platform::printer();
    printer.setOrientation(platform::Orientation::Portrait);
    return printer;
}

std::string shortDateText() {
    const platform::DateTime t = platform::now();
    return QLocale::system().toString(QDate(t.year, t.month, t.day), QLocale::ShortFormat).toStdString();
}

std::vector<std::string> editorLines(const QPlainTextEdit &editor) {
    std::vector<std::string> lines;
    const QTextDocument *doc = editor.document();
    if (doc->isEmpty())
        return lines;
    lines.reserve(static_cast<std::size_t>(doc->blockCount()));
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        lines.push_back(b.text().toStdString());
    return lines;
}

void showReportInPreview(const std::vector<std::string> &lines, const drawing::ReportPrintOptions &options) {
    platform::Printer &printer = reportPrinter();
    TPreviewForm &preview = previewForm();
    auto pages = drawing::recordReport(printer.pageWidth(), printer.pageHeight(), lines, options);
    preview.ShowPages(std::move(pages), {}, options.title);
}

namespace {

void printEditor(const QPlainTextEdit &editor, const std::string &title, double margin, bool bySize) {
    platform::Printer &printer = reportPrinter();
    // An empty Output page (new project, nothing run, or a run that stopped) prints nothing.
    if (editorLines(editor).empty()) {
        ShowWarning(NothingToPrintText, "Warning");
        return;
    }
    const double ppi = platform::screenPixelsPerInch();
    const QFont qf = editor.font();
    double height; // the editor's font height in pixels, or its size in points
    if (bySize)
        height = qf.pixelSize() > 0 ? qf.pixelSize() * 72.0 / ppi : qf.pointSizeF();
    else
        height = qf.pixelSize() > 0 ? qf.pixelSize() : qf.pointSizeF() * ppi / 72.0;
    drawing::ReportPrintOptions o;
    o.title = title;
    o.date = shortDateText();
    o.font = drawing::reportPrintFont(platform::fromQFont(qf, ppi), printer.xDpi(), height, ppi);
    o.leftMarginInches = margin;
    o.xDpi = printer.xDpi();
    showReportInPreview(editorLines(editor), o);
}

} // namespace

void PrintMemo(const QPlainTextEdit &editor, const std::string &title, double leftMarginInches) {
    printEditor(editor, title, leftMarginInches, false);
}

void PrintSynMemo(const QPlainTextEdit &editor, const std::string &title, double leftMarginInches) {
    printEditor(editor, title, leftMarginInches, true);
}

void PrintMemoDefault(const QPlainTextEdit &editor, const std::string &title) {
    PrintMemo(editor, title, -1.0);
}

void PrintSynMemoDefault(const QPlainTextEdit &editor, const std::string &title) {
    PrintSynMemo(editor, title, -1.0);
}

void PrintMemoDirect(const std::vector<std::string> &lines) {
    reportPrinter();
    drawing::printLinesDirect(lines, shortDateText());
}
