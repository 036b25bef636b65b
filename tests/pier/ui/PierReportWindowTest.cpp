// The pier window's Output page after a run: the reviewed report text with the window's clock,
// the Florida warning line red and bold and no other line marked, and the marks gone after a
// run that has nothing to warn about.
#include "pier/ui/PierFormU.h"

#include "pier/PierData.h"
#include "pier/PierScour.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ui/ReportEditor.h"
#include "tests/pier/ReportFixture.h"
#include "tests/support/TestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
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
