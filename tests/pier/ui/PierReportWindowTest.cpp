// The pier window's Output page after a run: the reviewed report text with the window's clock,
// the Florida warning line red and bold and no other line marked, and the marks gone after a
// run that has nothing to warn about; print lays the report out in the preview under the project
// file name, the warning in plain print; printed on Letter and A4 paper the longest lines (the
// complex pier's option name) stand whole inside the printable area, and a project name and
// description wider than the sheet go on over further rows.
#include "pier/ui/PierFormU.h"

#include "drawing/ui/PreviewU.h"
#include "pier/PierData.h"
#include "pier/PierScour.h"
#include "platform/Clock.h"
#include "platform/FakePrinter.h"
#include "platform/Paths.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ui/QtCanvas.h"
#include "platform/ui/QtPrinter.h"
#include "platform/ui/ReportEditor.h"
#include "tests/abutment/ui/PdfWords.h"
#include "tests/pier/ReportFixture.h"
#include "tests/support/TestSupport.h"

#include <QLineEdit>
#include <QPageSize>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace {

struct ReportWindow {
    ReportWindow() {
        platform::setProgramFolder(testsupport::tempFolder());
        platform::setClock([] { return PierReportClock; });
        ResetPierData();
        ResetPierRun();
        form = std::make_unique<TPierForm>();
    }
    ~ReportWindow() { platform::setClock({}); }
    void fill(const PierFormTexts &texts) {
        for (const auto &[name, text] : texts.Texts)
            form->Edit(name)->setText(QString::fromStdString(text));
        form->findChild<QRadioButton *>(QString::fromStdString(PierOptionRadioButtons[texts.Option]))
            ->click();
        form->Button1->click();
    }
    bool redAndBold(int line) const {
        const QTextBlock block = form->Memo1->document()->findBlockByNumber(line);
        if (!block.isValid() || block.begin() == block.end())
            return false;
        const QTextCharFormat f = block.begin().fragment().charFormat();
        return f.fontWeight() == QFont::Bold && f.foreground().color() == QColor(Qt::red);
    }
    std::unique_ptr<TPierForm> form;
    platform::ScriptedDialogs dialogs;
};

std::vector<std::string> fileLines(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

TEST(PierReportWindow, FloridaRunShowsTheReportWithItsWarningRedAndBold) {
    ReportWindow w;
    w.fill(fineSiltFloridaForm());
    w.form->UseFloridaMethodForPierStemScour1Click();
    EXPECT_EQ(w.form->PageControl1->currentWidget(), w.form->TabSheet3);

    const std::vector<std::string> expected =
        fileLines(testsupport::readFile(testsupport::testData("pier/report-florida-silt.txt")));
    EXPECT_EQ(w.form->Memo1->lines(), expected);
    EXPECT_EQ(w.form->Memo1->markedLines(), std::vector<int>{54});
    EXPECT_TRUE(w.redAndBold(54));
    EXPECT_FALSE(w.redAndBold(53));
    EXPECT_FALSE(w.redAndBold(0));

    // A run within the method's range: no warning line, nothing red.
    w.form->Edit("D50Ed")->setText("0.002");
    w.form->UseFloridaMethodForPierStemScour1Click();
    EXPECT_TRUE(w.form->Memo1->markedLines().empty());
    const std::vector<std::string> lines = w.form->Memo1->lines();
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        EXPECT_FALSE(w.redAndBold(i)) << i;
        EXPECT_EQ(lines[i].find("WARNING"), std::string::npos) << i;
    }
}

TEST(PierReportWindow, PrintLaysTheReportOutUnderTheFileNameWithoutBold) {
    ReportWindow w;
    w.fill(fineSiltFloridaForm());
    w.form->UseFloridaMethodForPierStemScour1Click();
    platform::FakePrinter printer;
    platform::setPrinter(&printer);
    w.form->print1Click();
    TPreviewForm &preview = previewForm();
    EXPECT_EQ(preview.PageCount(), 1);
    EXPECT_EQ(preview.PrintFile(), platform::documentsFolder() + "NONAME.pdf");
    preview.PrintAll();
    preview.hide();
    platform::setPrinter(nullptr);

    ASSERT_FALSE(printer.documents.empty());
    ASSERT_EQ(printer.documents.back().sheets.size(), 1u);
    const auto &texts = printer.documents.back().sheets[0].texts;
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "NONAME");
    // Title, date and page, then the numbered lines as the Output page shows them.
    std::vector<std::string> body;
    for (std::size_t i = 2; i < texts.size(); ++i)
        body.push_back(texts[i].text);
    std::vector<std::string> shown = w.form->Memo1->lines();
    while (!shown.empty() && shown.back().empty())
        shown.pop_back();
    while (!body.empty() && body.back().empty())
        body.pop_back();
    EXPECT_EQ(body, shown);
    // Only the abutment printout prints its marked lines bold.
    for (const platform::PrintedText &t : texts)
        EXPECT_FALSE(t.font.bold) << t.text;
}

TEST(PierReportWindow, LongestLinesPrintWholeOnLetterAndA4) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    ReportWindow w;
    platform::QtTextMeasurer measurer;
    platform::TextMeasurer *previousMeasurer = platform::setTextMeasurer(&measurer);
    // A project name and a description longer than a Letter sheet is wide go on over further rows.
    PierFormTexts form = complexWalkForm();
    std::string name = "Replacement of the bridge carrying State Route 97 over the north branch of";
    name += " Mill Creek, with two pier bents founded on drilled shafts, finalword";
    form.setText("PRNameEd", name);
    form.setText("Desc1Ed", name + "2");
    w.fill(form);
    w.form->HEC18PierScour1Click();
    for (QPageSize::PageSizeId size : {QPageSize::Letter, QPageSize::A4}) {
        const QString pdf = QString::fromStdString(testsupport::tempFolder() + "pier-report.pdf");
        platform::QtPrinter printer(pdf);
        printer.qprinter().setPageSize(QPageSize(size));
        platform::Printer *previousPrinter = platform::setPrinter(&printer);
        w.form->print1Click();
        previewForm().PrintAll();
        previewForm().hide();
        platform::setPrinter(previousPrinter);
        const QRectF inside = printer.qprinter().pageLayout().paintRect(QPageLayout::Point);
        bool wholeName = false;
        int longTexts = 0;
        for (const PdfWord &word : pdfWords(pdf)) {
            EXPECT_LE(word.xMax, inside.right() + 1) << word.text.toStdString() << " on page " << word.page;
            // the last word of "Option 4 Pier with pile group auto solve options 1 thru 3 and
            // contraction conditions"
            wholeName = wholeName || word.text == "conditions";
            longTexts += word.text == "finalword" || word.text == "finalword2";
        }
        EXPECT_TRUE(wholeName) << QPageSize::name(size).toStdString();
        EXPECT_EQ(longTexts, 2) << QPageSize::name(size).toStdString();
    }
    platform::setTextMeasurer(previousMeasurer);
}
