// The abutment and culvert report shown, printed and saved from the window.
#include "abutment/ui/ScourReportView.h"

#include "abutment/ScourReportPrint.h"
#include "abutment/ui/ScourMain.h"
#include "drawing/ui/PrintMemo.h"
#include "engineering/StringU.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/Printer.h"
#include "platform/SafeFile.h"
#include "platform/ui/QtCanvas.h"
#include "platform/ui/ReportEditor.h"

#include <QFont>

namespace scour {

std::string reportTimeStampNow() {
    return ReportTimeStamp(platform::now());
}

// The whole report is written into a sink first, then handed to the editor together with its
// marked lines in a single setLines call.
void showRunReport(TScourMainForm &Form) {
    ReportSink sink;
    WriteScourReport(sink, Form.FormTexts(), reportTimeStampNow());
    Form.Memo1->setLines(sink.Lines, sink.MarkedLines);
}

// reportPrinter runs before the empty check, so a missing printer raises even for an empty report.
void printScourReport(const platform::ReportEditor &Memo, const std::string &Title) {
    reportPrinter();
    if (Memo.lines().empty()) {
        ShowWarning(NothingToPrintText, "Warning");
        return;
    }
    const double ppi = platform::screenPixelsPerInch();
    const QFont qf = Memo.font();
    // Uses the pixel size when the font is set in pixels, otherwise points times ppi / 72; for
    // example, 10 pt at 96 ppi gives 13.33 pixels.
    const double pixels = qf.pixelSize() > 0 ? qf.pixelSize() : qf.pointSizeF() * ppi / 72.0;
    const platform::Font editorFont = platform::fromQFont(qf, ppi);
    // The lambda keeps its own copies of the lines, marks, title and date, so the preview can lay
    // out again later; each layout scales the font to that printer's horizontal dpi.
    auto layout = [Lines = Memo.lines(), Marked = Memo.markedLines(), Title, Date = shortDateText(),
                   editorFont, pixels, ppi](platform::Printer &Printer) {
        const platform::Font font = drawing::reportPrintFont(editorFont, Printer.xDpi(), pixels, ppi);
        return recordScourReport(Lines, Marked, Title, Date, font, Printer.pageWidth(), Printer.pageHeight());
    };
    showReportInPreview(layout, Title, platform::defaultPrintFile(Title));
}

bool saveScourReport(const platform::ReportEditor &Memo, const std::string &ProjectFileName) {
    if (Memo.lines().empty()) {
        ShowWarning(NothingToSaveText, "Warning");
        return false;
    }
    // An unnamed project suggests an empty name; a project "Bridge" suggests "Bridge.txt".
    const std::string project =
        ProjectFileName == ProjectDocument::NoName ? std::string() : platform::baseNamePart(ProjectFileName);
    std::string name = platform::suggestedFileName("txt", project.empty() ? project : project + ".txt");
    if (!platform::dialogs().saveFileDialog("Save As", ReportFileFilter, "txt", name))
        return false;
    AddDefaultExt(name, "txt");
    std::string text;
    for (const std::string &line : Memo.lines()) {
        text += line;
        text += '\n';
    }
    platform::writeFileSafely(name, text);
    // Runs only after writeFileSafely returns, so a failed write leaves the remembered folder
    // unchanged.
    platform::rememberFolderFor("txt", name);
    return true;
}

} // namespace scour

void HighlightMarkedLines(platform::ReportEditor &Memo, const std::vector<int> &MarkedLines) {
    Memo.setMarkedLines(MarkedLines);
}
