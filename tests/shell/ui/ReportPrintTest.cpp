// Reports printed to PDF files as an engineer prints them, read back with pdftotext: the pier
// report at the size of the abutment report; a report whose paper is turned or changed in the
// preview laid out again at the same type size and with the same lines; and printing to a file
// that asks for the file (the project's own folder and name) and never replaces one unasked, for
// two projects' reports in a row.
#include "abutment/ScourData.h"
#include "abutment/ScourEngine.h"
#include "abutment/ui/ScourMain.h"
#include "drawing/ui/PreviewU.h"
#include "pier/PierData.h"
#include "pier/PierScour.h"
#include "pier/ui/PierFormU.h"
#include "platform/Paths.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ui/QtCanvas.h"
#include "platform/ui/QtPrinter.h"
#include "tests/abutment/ScourFormFixture.h"
#include "tests/abutment/ui/PdfWords.h"
#include "tests/pier/ReportFixture.h"
#include "tests/support/TestSupport.h"

#include <QLineEdit>
#include <QPageSize>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

namespace {

// One printed line of a page: where it stands, how high its words are, and its words.
struct Row {
    double y = 0;
    double height = 0;
    QString text;
};

// The rows of a page, top to bottom.
std::vector<Row> pdfRows(const QString &pdf, int page) {
    std::map<long, Row> rows;
    for (const PdfWord &w : pdfWords(pdf, page)) {
        Row &r = rows[std::lround(w.yMin * 10)];
        r.y = w.yMin;
        r.height = std::max(r.height, w.yMax - w.yMin);
        r.text += (r.text.isEmpty() ? "" : " ") + w.text;
    }
    std::vector<Row> out;
    for (auto &[key, row] : rows)
        out.push_back(row);
    return out;
}

// The distance from one body line to the next, in points: the median of the page's steps.
double linePitch(const std::vector<Row> &rows) {
    std::vector<double> steps;
    for (std::size_t i = 2; i < rows.size(); ++i)
        steps.push_back(rows[i].y - rows[i - 1].y);
    if (steps.empty())
        return 0;
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    return steps[steps.size() / 2];
}

class ReportPrint : public ::testing::Test {
  protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            GTEST_SKIP() << "pdftotext is not installed";
        folder = testsupport::tempFolder();
        platform::setProgramFolder(folder);
        platform::setDocumentsFolder(folder + "documents");
        previousMeasurer = platform::setTextMeasurer(&measurer);
        measuring = true;
        ResetScourData();
        ResetScourRun();
        ResetPierData();
        ResetPierRun();
    }
    void TearDown() override {
        platform::setPrinter(nullptr);
        if (measuring)
            platform::setTextMeasurer(previousMeasurer);
        previewForm().hide();
    }

    std::unique_ptr<TScourMainForm> abutmentWithReport() {
        auto form = std::make_unique<TScourMainForm>();
        form->init();
        form->SetFormTexts(validScourForm());
        form->RunMenu1Click();
        dialogs.clear();
        return form;
    }
    std::unique_ptr<TPierForm> pierWithReport() {
        auto form = std::make_unique<TPierForm>();
        const PierFormTexts texts = complexWalkForm();
        for (const auto &[name, text] : texts.Texts)
            form->Edit(name)->setText(QString::fromStdString(text));
        form->findChild<QRadioButton *>(QString::fromStdString(PierOptionRadioButtons[texts.Option]))
            ->click();
        form->Button1->click();
        form->HEC18PierScour1Click();
        dialogs.clear();
        return form;
    }

    // Prints through Print (window) and the preview on the paper, after Change (when given) turns
    // or changes the paper in the preview's Print Setup; returns the PDF file.
    QString print(const std::function<void()> &Print, QPageSize::PageSizeId Size,
                  const std::function<void(QPrinter &)> &Change = {}) {
        const QString pdf = QString::fromStdString(folder + "report-" + std::to_string(++printed) + ".pdf");
        platform::QtPrinter printer(pdf);
        printer.qprinter().setPageSize(QPageSize(Size));
        platform::setPrinter(&printer);
        Print();
        if (Change) {
            dialogs.answerPrinterSetup(true, [&] { Change(printer.qprinter()); });
            previewForm().tbtPrinterSetupDialogClick();
        }
        previewForm().PrintAll();
        platform::setPrinter(nullptr);
        EXPECT_TRUE(dialogs.scriptDone());
        return pdf;
    }

    std::string folder;
    int printed = 0;
    platform::ScriptedDialogs dialogs;
    platform::QtTextMeasurer measurer;
    platform::TextMeasurer *previousMeasurer = nullptr;
    bool measuring = false;
};

} // namespace

// The pier report is printed at the size of the others: on Legal paper, where the abutment report's
// 90-line pages need no smaller type, the two have one line pitch and one type size.
TEST_F(ReportPrint, PierReportPrintsAtTheSizeOfTheAbutmentReport) {
    auto abutment = abutmentWithReport();
    const std::vector<Row> a = pdfRows(print([&] { abutment->Print1Click(); }, QPageSize::Legal), 1);
    auto pier = pierWithReport();
    const std::vector<Row> p = pdfRows(print([&] { pier->print1Click(); }, QPageSize::Legal), 1);
    ASSERT_GT(a.size(), 10u);
    ASSERT_GT(p.size(), 10u);
    EXPECT_NEAR(linePitch(p), linePitch(a), 0.05);
    EXPECT_NEAR(linePitch(p), 12 * 72.0 / platform::screenPixelsPerInch(), 0.1); // 12 pixels of the editor
    EXPECT_NEAR(p[5].height, a[5].height, 0.05);
}

// Turned to landscape in the preview, a report is laid out again: the same lines at the same type
// size and pitch as in portrait, not the portrait page shrunk into the sheet. Changed from Letter
// to A4, it prints as a report printed on A4 from the start.
TEST_F(ReportPrint, AReportLaidOutAgainOnOtherPaperKeepsItsTypeAndLines) {
    auto abutment = abutmentWithReport();
    auto pier = pierWithReport();
    struct Report {
        const char *name;
        std::function<void()> print;
    };
    const Report reports[] = {{"abutment", [&] { abutment->Print1Click(); }},
                              {"pier", [&] { pier->print1Click(); }}};
    for (const Report &r : reports) {
        SCOPED_TRACE(r.name);
        const std::vector<Row> portrait = pdfRows(print(r.print, QPageSize::Letter), 1);
        const QString turned = print(r.print, QPageSize::Letter,
                                     [](QPrinter &p) { p.setPageOrientation(QPageLayout::Landscape); });
        const std::vector<Row> landscape = pdfRows(turned, 1);
        ASSERT_GT(portrait.size(), 20u);
        ASSERT_GT(landscape.size(), 20u);
        EXPECT_NEAR(linePitch(landscape), linePitch(portrait), 0.05);
        EXPECT_NEAR(landscape[5].height, portrait[5].height, 0.05);
        // Line for line the same text (the header row's date aside): each line whole on its row.
        for (std::size_t i = 1; i < 20; ++i)
            EXPECT_EQ(landscape[i].text, portrait[i].text) << i;
        // On the landscape sheet, the body runs the sheet's whole height.
        const QSizeF letter = QPageSize(QPageSize::Letter).size(QPageSize::Point);
        double right = 0;
        for (const PdfWord &w : pdfWords(turned, 1))
            right = std::max(right, w.xMax);
        EXPECT_LE(right, letter.height());
        EXPECT_GT(landscape.back().y, letter.width() * 0.8);

        const std::vector<Row> a4 = pdfRows(print(r.print, QPageSize::A4), 1);
        const std::vector<Row> changed = pdfRows(
            print(r.print, QPageSize::Letter, [](QPrinter &p) { p.setPageSize(QPageSize(QPageSize::A4)); }),
            1);
        EXPECT_NEAR(linePitch(changed), linePitch(a4), 0.05);
        EXPECT_NEAR(changed[5].height, a4[5].height, 0.05);
        EXPECT_EQ(changed.size(), a4.size());
    }
}

// Two projects' reports printed in a row to the PDF writer: each print asks for its file, offering
// the project's own folder and name; the second project's print never replaces the first one's
// file unless the engineer says so.
TEST_F(ReportPrint, PrintingToAFileNeverReplacesOneUnasked) {
    const std::string own = folder + "printer-own.pdf"; // the printer's own file: never written here
    platform::QtPrinter printer(QString::fromStdString(own));
    printer.qprinter().setPageSize(QPageSize(QPageSize::Letter));
    platform::setPrinter(&printer);
    TPreviewForm &preview = previewForm();

    struct Project {
        std::string file;
        std::string pdf;
        std::string name;
    };
    std::filesystem::create_directories(folder + "pile");
    std::filesystem::create_directories(folder + "florida");
    const Project pile{folder + "pile/PileGroup.asc", folder + "pile/PileGroup.pdf", "PileGroup.asc"};
    const Project florida{folder + "florida/Florida.asc", folder + "florida/Florida.pdf", "Florida.asc"};
    auto printProject = [&](const Project &p) {
        auto form = abutmentWithReport();
        dialogs.answerFile(p.file);
        form->Saveas1Click();
        form->Print1Click();
        dialogs.clear();
    };
    auto title = [](const std::string &pdf) {
        return pdfHeaderRow(QString::fromStdString(pdf)).front().text;
    };

    printProject(pile);
    dialogs.answerFile(pile.pdf); // the file offered, taken as it is
    preview.tbtPrintClick();
    ASSERT_EQ(dialogs.prompts().size(), 1u);
    EXPECT_EQ(dialogs.prompts()[0].suggested, pile.pdf);
    ASSERT_TRUE(std::filesystem::exists(pile.pdf));
    const std::string pileBytes = testsupport::readFile(pile.pdf);
    EXPECT_TRUE(title(pile.pdf).endsWith(QString::fromStdString(pile.name)));

    // The next project's print offers its own file; the engineer picks the first one's and keeps it.
    printProject(florida);
    dialogs.answerFile(pile.pdf).answer(platform::MsgResult::No);
    preview.tbtPrintClick();
    ASSERT_FALSE(dialogs.prompts().empty());
    EXPECT_EQ(dialogs.prompts()[0].suggested, florida.pdf);
    EXPECT_EQ(dialogs.messages(),
              (std::vector<std::string>{pile.pdf + " already exists.\nDo you want to replace it?",
                                        platform::NothingPrintedToFileText}));
    EXPECT_EQ(testsupport::readFile(pile.pdf), pileBytes);

    // Unanswered (the file dialog cancelled), Print Current writes nothing either.
    dialogs.clear();
    dialogs.cancelFile();
    preview.Button1Click();
    EXPECT_EQ(testsupport::readFile(pile.pdf), pileBytes);
    EXPECT_FALSE(std::filesystem::exists(florida.pdf));

    // Its own file, then the first one's with the engineer's Yes.
    dialogs.clear();
    dialogs.answerFile(florida.pdf);
    preview.tbtPrintClick();
    EXPECT_TRUE(title(florida.pdf).endsWith(QString::fromStdString(florida.name)));
    EXPECT_EQ(testsupport::readFile(pile.pdf), pileBytes);
    dialogs.clear();
    dialogs.answerFile(pile.pdf).answer(platform::MsgResult::Yes);
    preview.tbtPrintClick();
    EXPECT_TRUE(title(pile.pdf).endsWith(QString::fromStdString(florida.name)));
    EXPECT_TRUE(dialogs.scriptDone());
    EXPECT_FALSE(std::filesystem::exists(own));

    // An unsaved project offers the documents folder and the window's name; on an account that
    // has no documents folder yet, the home folder, where the file can be written as offered.
    auto unsaved = abutmentWithReport();
    unsaved->Print1Click();
    EXPECT_EQ(preview.PrintFile(), folder + "NONAME.pdf");
    std::filesystem::create_directory(folder + "documents");
    unsaved->Print1Click();
    EXPECT_EQ(preview.PrintFile(), folder + "documents/NONAME.pdf");
    dialogs.clear();
    dialogs.answerFile(folder + "documents/NONAME.pdf");
    preview.tbtPrintClick();
    EXPECT_TRUE(dialogs.scriptDone());
    ASSERT_FALSE(dialogs.prompts().empty());
    EXPECT_EQ(dialogs.prompts()[0].suggested, folder + "documents/NONAME.pdf");
    EXPECT_EQ(testsupport::readFile(folder + "documents/NONAME.pdf").substr(0, 5), "%PDF-");
}
