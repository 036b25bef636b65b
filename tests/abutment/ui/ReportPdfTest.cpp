// End to end: a run's report printed from the abutment window to a PDF file and read back with
// pdftotext. On Letter and A4 paper every word lies inside the printable area, each report page
// is one sheet and the right-hand column of the widest lines is there; saved under a long path,
// the title in the page header ends left of the date and page number, keeps the file name whole
// and leaves "Page:1" readable; a file name of 200 characters loses its own middle instead, on
// portrait and landscape sheets. The PDF's title is the report's.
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
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using Word = PdfWord;

// An abutment window holding a valid project, measuring text as the printer does.
class ReportPdf : public ::testing::Test {
  protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            GTEST_SKIP() << "pdftotext is not installed";
        platform::setProgramFolder(testsupport::tempFolder());
        ResetScourData();
        ResetScourRun();
        previousMeasurer = platform::setTextMeasurer(&measurer);
        measuring = true;
        form = std::make_unique<TScourMainForm>();
        form->init();
        form->SetFormTexts(validScourForm());
    }
    void TearDown() override {
        if (measuring)
            platform::setTextMeasurer(previousMeasurer);
    }

    // Prints the window's report through the preview to a new PDF file on the paper; the
    // printable area in points goes to Inside.
    QString printToPdf(QPageSize::PageSizeId size, QRectF *Inside = nullptr,
                       QPageLayout::Orientation orientation = QPageLayout::Portrait) {
        const QString pdf = QString::fromStdString(testsupport::tempFolder() + "report.pdf");
        platform::QtPrinter printer(pdf);
        printer.qprinter().setPageSize(QPageSize(size));
        printer.qprinter().setPageOrientation(orientation);
        platform::Printer *previousPrinter = platform::setPrinter(&printer);
        form->Print1Click();
        previewForm().PrintAll();
        platform::setPrinter(previousPrinter);
        if (Inside)
            *Inside = printer.qprinter().pageLayout().paintRect(QPageLayout::Point);
        return pdf;
    }

    platform::ScriptedDialogs dialogs;
    platform::QtTextMeasurer measurer;
    platform::TextMeasurer *previousMeasurer = nullptr;
    bool measuring = false;
    std::unique_ptr<TScourMainForm> form;
};

// The document title of a PDF file, as pdfinfo reads it.
std::string pdfTitle(const QString &pdf) {
    QProcess run;
    run.start("pdfinfo", {pdf});
    EXPECT_TRUE(run.waitForFinished(30000));
    for (const QString &line : QString::fromUtf8(run.readAllStandardOutput()).split('\n'))
        if (line.startsWith("Title:"))
            return line.mid(6).trimmed().toStdString();
    return {};
}

} // namespace

TEST_F(ReportPdf, ReportPagesFitLetterAndA4Sheets) {
    form->RunMenu1Click();
    for (QPageSize::PageSizeId size : {QPageSize::Letter, QPageSize::A4}) {
        QRectF inside;
        const std::vector<Word> words = pdfWords(printToPdf(size, &inside));
        ASSERT_FALSE(words.empty());
        int lastPage = 0;
        bool rightColumn = false;
        for (const Word &w : words) {
            lastPage = std::max(lastPage, w.page);
            EXPECT_GE(w.xMin, inside.left() - 1) << w.text.toStdString();
            EXPECT_LE(w.xMax, inside.right() + 1) << w.text.toStdString() << " on page " << w.page;
            EXPECT_LE(w.yMax, inside.bottom() + 1) << w.text.toStdString() << " on page " << w.page;
            // The right overbank discharge closes the first full-width line.
            rightColumn = rightColumn || (w.page == 1 && w.text == "800");
        }
        EXPECT_EQ(lastPage, 2) << QPageSize::name(size).toStdString();
        EXPECT_TRUE(rightColumn);
    }
}

TEST_F(ReportPdf, LongProjectPathStaysLeftOfTheDateAndPageNumber) {
    // A project file whose whole path is 150 characters long.
    std::string folder = testsupport::tempFolder() + "long-project-folder";
    const std::string name = "Mill-Creek-bridge.asc";
    std::string path = folder + "/" + name;
    while (path.size() < 150) {
        folder += "/x" + std::string(std::min<std::size_t>(20, 150 - path.size() - 1), 'y');
        path = folder + "/" + name;
    }
    path = folder.substr(0, folder.size() - (path.size() - 150)) + "/" + name;
    folder = path.substr(0, path.size() - name.size() - 1);
    ASSERT_EQ(path.size(), 150u);
    std::filesystem::create_directories(folder);

    dialogs.answerFile(path);
    form->Saveas1Click();
    ASSERT_EQ(form->ProjectFileName(), path);
    form->RunMenu1Click();

    const QString pdf = printToPdf(QPageSize::Letter);
    previewForm().hide();

    const std::vector<Word> header = pdfHeaderRow(pdf);
    ASSERT_GE(header.size(), 2u);
    const Word &title = header.front();
    EXPECT_TRUE(title.text.startsWith(QString::fromStdString(path.substr(0, 10))))
        << title.text.toStdString();
    EXPECT_TRUE(title.text.endsWith(QString::fromStdString("/" + name))) << title.text.toStdString();
    EXPECT_TRUE(title.text.contains("...")) << title.text.toStdString();
    EXPECT_EQ(header.back().text, "Page:1");
    EXPECT_LT(title.xMax, header[1].xMin) << "the title runs into " << header[1].text.toStdString();
}

TEST_F(ReportPdf, LongFileNameLosesItsMiddleBeforeTheDateInEitherOrientation) {
    const std::string folder = testsupport::tempFolder() + "jobs";
    std::filesystem::create_directories(folder);
    const std::string name = "Mill-Creek-" + std::string(185, 'n') + ".asc"; // 200 characters
    ASSERT_EQ(name.size(), 200u);
    const std::string path = folder + "/" + name;
    dialogs.answerFile(path);
    form->Saveas1Click();
    ASSERT_EQ(form->ProjectFileName(), path);
    form->RunMenu1Click();

    for (auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        SCOPED_TRACE(orientation == QPageLayout::Portrait ? "portrait" : "landscape");
        QRectF inside;
        const QString pdf = printToPdf(QPageSize::Letter, &inside, orientation);
        const std::vector<Word> header = pdfHeaderRow(pdf);
        ASSERT_GE(header.size(), 3u);
        const Word &title = header.front();
        EXPECT_TRUE(title.text.startsWith(".../Mill-Cr")) << title.text.toStdString();
        EXPECT_TRUE(title.text.endsWith("nnn.asc")) << title.text.toStdString();
        EXPECT_TRUE(title.text.contains("n...n")) << title.text.toStdString();
        EXPECT_GE(title.xMin, inside.left() - 1);
        EXPECT_LT(title.xMax, header[1].xMin) << "the title runs into " << header[1].text.toStdString();
        EXPECT_EQ(header.back().text, "Page:1");
        EXPECT_LE(header.back().xMax, inside.right() + 1);
        if (!QStandardPaths::findExecutable("pdfinfo").isEmpty()) {
            EXPECT_EQ(pdfTitle(pdf), path);
        }
    }
    previewForm().hide();
}
