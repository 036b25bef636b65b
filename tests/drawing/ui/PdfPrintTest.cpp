// End to end: the output window's report goes through the preview to a PDF file, whose text,
// read back with pdftotext, holds the report lines in order, page by page.
#include "drawing/ui/OutputU.h"
#include "drawing/ui/PreviewU.h"
#include "drawing/ui/PrintMemo.h"

#include "platform/ui/QtCanvas.h"
#include "platform/ui/QtPrinter.h"
#include "platform/ui/ReportEditor.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <sstream>

TEST(PdfPrint, OutputWindowReportPrintsTwoPagesOfItsLines) {
    // The check reads the PDF's text back through pdftotext, so the test is skipped when that tool
    // is missing.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const std::string folder = testsupport::tempFolder();
    const QString pdf = QString::fromStdString(folder + "report.pdf");
    platform::QtTextMeasurer measurer;
    // The Qt measurer and a printer that writes to the PDF file take the place of the installed
    // ones; both are restored once printing is done and before the file is read.
    platform::TextMeasurer *previousMeasurer = platform::setTextMeasurer(&measurer);
    platform::QtPrinter printer(pdf);
    platform::Printer *previousPrinter = platform::setPrinter(&printer);

    std::vector<std::string> lines;
    for (int i = 1; i <= 120; ++i)
        lines.push_back("Report line " + std::to_string(i) + " value " + std::to_string(i * 7));
    TOutputForm &out = outputForm();
    out.Memo1->setLines(lines);
    // Printing from the output window lays the 120 lines out into the preview, and they must come
    // to two pages.
    out.Print1->trigger();
    TPreviewForm &preview = previewForm();
    ASSERT_EQ(preview.PageCount(), 2);
    preview.PrintAll();
    platform::setPrinter(previousPrinter);
    platform::setTextMeasurer(previousMeasurer);

    QProcess pdftotext;
    // With -layout, each printed row becomes one text line, and "-" sends the text to standard
    // output.
    pdftotext.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    ASSERT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
    const std::string text = pdftotext.readAllStandardOutput().toStdString();

    // Pages are separated by form feeds; the last one is followed by an empty remainder.
    std::vector<std::string> pages;
    std::stringstream split(text);
    // The text is split at form feeds, and any piece holding only blanks and newlines is dropped.
    for (std::string page; std::getline(split, page, '\f');)
        if (page.find_first_not_of(" \n") != std::string::npos)
            pages.push_back(page);
    ASSERT_EQ(pages.size(), 2u);

    std::size_t next = 0; // index of the next report line expected
    for (std::size_t p = 0; p < pages.size(); ++p) {
        std::stringstream in(pages[p]);
        std::vector<std::string> pageLines;
        for (std::string l; std::getline(in, l);)
            if (l.find_first_not_of(' ') != std::string::npos)
                pageLines.push_back(l);
        ASSERT_FALSE(pageLines.empty());
        // The first non-blank line of each page is its header, with the date and the page number;
        // the lines after it must be the report lines in order, with next carrying on from one
        // page to the next.
        EXPECT_NE(pageLines[0].find(shortDateText() + " Page:" + std::to_string(p + 1)), std::string::npos)
            << pageLines[0];
        ASSERT_GT(pageLines.size(), 1u) << "page " << p + 1 << " holds report lines";
        for (std::size_t i = 1; i < pageLines.size(); ++i, ++next) {
            ASSERT_LT(next, lines.size());
            // The match uses find, so spaces or other text on the same row do not matter.
            EXPECT_NE(pageLines[i].find(lines[next]), std::string::npos) << pageLines[i];
        }
    }
    // Across both pages the body rows must number exactly 120, each one matching its report line
    // in turn.
    EXPECT_EQ(next, lines.size());
}
