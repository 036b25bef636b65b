// A report saved under a long path, printed to a PDF file: read back with pdftotext, the title in
// the page header ends left of the date and page number, keeps the file name whole and leaves
// "Page:1" readable.
#include "abutment/ui/ScourMain.h"

#include "../ScourFormFixture.h"
#include "PdfWords.h"
#include "abutment/ScourData.h"
#include "abutment/ScourEngine.h"
#include "drawing/ui/PreviewU.h"
#include "platform/Paths.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ui/QtCanvas.h"
#include "platform/ui/QtPrinter.h"
#include "tests/support/TestSupport.h"

#include <QPageSize>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using Word = PdfWord;

} // namespace

// pdfWords reads the file back with pdftotext, so without that program there is nothing to check
// and the test is skipped rather than failed.
TEST(ReportTitlePdf, LongProjectPathStaysLeftOfTheDateAndPageNumber) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    platform::ScriptedDialogs dialogs;
    platform::setProgramFolder(testsupport::tempFolder());
    ResetScourData();
    ResetScourRun();
    // A Qt measurer replaces the current one, so the header title is cut to fit using the same
    // font metrics that the PDF printer uses; the previous measurer is put back once printing is
    // done.
    platform::QtTextMeasurer measurer;
    platform::TextMeasurer *previousMeasurer = platform::setTextMeasurer(&measurer);

    // A project file whose whole path is 150 characters long.
    std::string folder = testsupport::tempFolder() + "long-project-folder";
    const std::string name = "Mill-Creek-bridge.asc";
    std::string path = folder + "/" + name;
    // Each pass adds "/x" and up to 20 'y's until the path reaches 150 characters. A segment adds
    // 2 + min(20, left - 1) characters, so when 21 or fewer are left it overshoots by one. For
    // example, at 140 characters it adds "/x" and nine 'y's, giving 151.
    while (path.size() < 150) {
        folder += "/x" + std::string(std::min<std::size_t>(20, 150 - path.size() - 1), 'y');
        path = folder + "/" + name;
    }
    // The overshoot is cut from the end of the folder, so in the example one 'y' is dropped and
    // the path comes to exactly 150 characters.
    path = folder.substr(0, folder.size() - (path.size() - 150)) + "/" + name;
    // The folder is taken again from the trimmed path, so the directory created is exactly the one
    // the project is saved in.
    folder = path.substr(0, path.size() - name.size() - 1);
    ASSERT_EQ(path.size(), 150u);
    std::filesystem::create_directories(folder);

    auto form = std::make_unique<TScourMainForm>();
    form->init();
    form->SetFormTexts(validScourForm());
    // The scripted save dialog answers with the full path, and the assertion confirms that the
    // window took it unchanged as the project file name.
    dialogs.answerFile(path);
    form->Saveas1Click();
    ASSERT_EQ(form->ProjectFileName(), path);
    // A run fills the report, which is what Print lays out.
    form->RunMenu1Click();

    const QString pdf = QString::fromStdString(testsupport::tempFolder() + "titled.pdf");
    platform::QtPrinter printer(pdf);
    printer.qprinter().setPageSize(QPageSize(QPageSize::Letter));
    // setPrinter returns the printer that was installed, so it can be restored once the preview
    // has sent every page to the PDF printer.
    platform::Printer *previousPrinter = platform::setPrinter(&printer);
    form->Print1Click();
    previewForm().PrintAll();
    platform::setPrinter(previousPrinter);
    platform::setTextMeasurer(previousMeasurer);
    previewForm().hide();

    const std::vector<Word> words = pdfWords(pdf, 1);
    ASSERT_FALSE(words.empty());
    // The header row: the words as high as the topmost one.
    const double top = std::min_element(words.begin(), words.end(), [](const Word &a, const Word &b) {
                           return a.yMin < b.yMin;
                       })->yMin;
    std::vector<Word> header;
    for (const Word &w : words)
        if (std::abs(w.yMin - top) < 1.0)
            header.push_back(w);
    // The row is sorted left to right, so the title comes first, the word after it is the one it
    // must not reach, and the last word is the page number.
    std::sort(header.begin(), header.end(), [](const Word &a, const Word &b) { return a.xMin < b.xMin; });
    ASSERT_GE(header.size(), 2u);
    const Word &title = header.front();
    // The title must keep the start of the path and the whole "/name", and show "..." where the
    // middle of the folder was dropped.
    EXPECT_TRUE(title.text.startsWith(QString::fromStdString(path.substr(0, 10))))
        << title.text.toStdString();
    EXPECT_TRUE(title.text.endsWith(QString::fromStdString("/" + name))) << title.text.toStdString();
    EXPECT_TRUE(title.text.contains("...")) << title.text.toStdString();
    EXPECT_EQ(header.back().text, "Page:1");
    EXPECT_LT(title.xMax, header[1].xMin) << "the title runs into " << header[1].text.toStdString();
}
