// End to end: a run's report printed from the abutment window to a PDF file on Letter and A4
// paper; read back with pdftotext, every word lies inside the printable area, each report page
// is one sheet and the right-hand column of the widest lines is there.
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

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Word = PdfWord;

} // namespace

TEST(ReportPdf, ReportPagesFitLetterAndA4Sheets) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    platform::ScriptedDialogs dialogs;
    platform::setProgramFolder(testsupport::tempFolder());
    ResetScourData();
    ResetScourRun();
    platform::QtTextMeasurer measurer;
    platform::TextMeasurer *previousMeasurer = platform::setTextMeasurer(&measurer);
    auto form = std::make_unique<TScourMainForm>();
    form->init();
    form->SetFormTexts(validScourForm());
    form->RunMenu1Click();

    for (QPageSize::PageSizeId size : {QPageSize::Letter, QPageSize::A4}) {
        const QString pdf = QString::fromStdString(testsupport::tempFolder() + "report.pdf");
        platform::QtPrinter printer(pdf);
        printer.qprinter().setPageSize(QPageSize(size));
        platform::Printer *previousPrinter = platform::setPrinter(&printer);
        form->Print1Click();
        previewForm().PrintAll();
        platform::setPrinter(previousPrinter);

        const QRectF inside = printer.qprinter().pageLayout().paintRect(QPageLayout::Point);
        const std::vector<Word> words = pdfWords(pdf);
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
    platform::setTextMeasurer(previousMeasurer);
}
