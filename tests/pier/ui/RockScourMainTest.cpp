// The erodible-rock window as the engineer uses it: a run writing the report on the Output page,
// a failed run's Output page, the pick lists filling Ja and Js, opening, saving and starting new
// projects, and printing through the preview, a long project text on further rows.
#include "pier/ui/RockScourMain.h"

#include "drawing/ui/PreviewU.h"
#include "pier/RockScour.h"
#include "pier/ui/GougeFormU.h"
#include "pier/ui/JsFormU.h"
#include "platform/FakePrinter.h"
#include "platform/Paths.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ui/QtCanvas.h"
#include "platform/ui/QtPrinter.h"
#include "platform/ui/ReportEditor.h"
#include "tests/abutment/ui/PdfWords.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// "(no error)" when f raises nothing.
std::string failureOf(const std::function<void()> &f) {
    return testsupport::errorOf(f, "(no error)");
}

void fillMetricExample(TRockMainForm &f) {
    f.ProjectEd->setText("Bridge 12 pier 3");
    f.RadioButton3->setChecked(true);
    f.RadioButton7->setChecked(true);
    f.REd->setText("3");
    f.SEd->setText("0.002");
    f.VEd->setText("3");
    f.WEd->setText("1");
    f.MsCB->setCurrentIndex(0);
    f.RQDEd->setText("5");
    f.JnCB->setCurrentIndex(8);
    f.JrCB->setCurrentIndex(6);
    f.JaEd->setText("18");
    f.JsEd->setText("0.49");
}

const char *const kMetricFile =
    "Bridge 12 pier 3\n2\n1\n2\n \n0.002\n3\n3\n1\n0.87: Very soft rock Qu<1.7 Mpa\n5\n"
    "5.00: Multiple joint/fissure sets\n0.5: Tight or closing slickensided planar\n18\n"
    "0.49\n";

// The refusal of a Ja that is not a number, naming the box as the window labels it.
const char *const kJaRefused =
    "Input Error: Rock alternation number (the box \"Rock Joint Alternation Number (Ja)\")";

class RockWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        m_folder = testsupport::tempFolder();
        platform::setProgramFolder(m_folder);
    }
    // Prints the window's report through the preview to a PDF file (File, in a temporary folder)
    // on Letter paper with the fonts' own measures: the words printed, and the printable area in
    // points.
    static std::vector<PdfWord> printedWords(TRockMainForm &f, const std::string &File, QRectF *Inside = nullptr) {
        platform::QtTextMeasurer measurer;
        platform::TextMeasurer *previousMeasurer = platform::setTextMeasurer(&measurer);
        const QString pdf = QString::fromStdString(testsupport::tempFolder() + File);
        platform::QtPrinter printer(pdf);
        printer.qprinter().setPageSize(QPageSize(QPageSize::Letter));
        platform::Printer *previousPrinter = platform::setPrinter(&printer);
        f.Print1->trigger();
        previewForm().PrintAll();
        previewForm().hide();
        platform::setPrinter(previousPrinter);
        platform::setTextMeasurer(previousMeasurer);
        if (Inside)
            *Inside = printer.qprinter().pageLayout().paintRect(QPageLayout::Point);
        return pdfWords(pdf);
    }

    std::string m_folder;
    platform::ScriptedDialogs dialogs;
};

} // namespace

TEST_F(RockWindow, RunWritesTheReportOnTheOutputPage) {
    TRockMainForm f;
    EXPECT_EQ(f.windowTitle(), "Pier Scour In Erodible Rock");
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet1);
    EXPECT_TRUE(f.RadioButton5->isChecked());
    EXPECT_TRUE(f.RadioButton6->isChecked());
    EXPECT_EQ(f.MsCB->count(), 8);
    EXPECT_EQ(f.JnCB->count(), 9);
    EXPECT_EQ(f.JrCB->count(), 8);
    fillMetricExample(f);
    f.Run1->trigger();
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet4);
    const std::vector<std::string> lines = f.Memo1->lines();
    ASSERT_EQ(lines.size(), 36u);
    EXPECT_EQ(lines[8], "Project: Bridge 12 pier 3");
    EXPECT_EQ(lines[12], "Pier Shape: Circular");
    EXPECT_EQ(lines[34], "Estimated rock scour depth (Ys): 4.33 (m)");
}

TEST_F(RockWindow, FailedRunsLeaveTheOutputPageEmpty) {
    TRockMainForm f;
    fillMetricExample(f);
    f.Run1->trigger();
    f.PageControl1->setCurrentWidget(f.TabSheet2);
    // an input error empties the Output page and stays where it is
    f.JaEd->setText("");
    EXPECT_EQ(failureOf([&] { f.Run1->trigger(); }), kJaRefused);
    EXPECT_EQ(f.Memo1->lineCount(), 0);
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet2);
    // a search that does not converge shows no report either, not even its head
    f.JaEd->setText("18");
    f.Run1->trigger();
    f.REd->setText("20");
    f.SEd->setText("0.05");
    f.VEd->setText("10");
    EXPECT_EQ(failureOf([&] { f.Run1->trigger(); }),
              "Error in pier rock scour, after 100 cycles not converged");
    EXPECT_EQ(f.Memo1->lineCount(), 0);
}

// A value outside its range is refused naming its label, on the page that holds it, and the
// captions the messages use are the ones the window shows.
TEST_F(RockWindow, OutOfRangeInputShownOnItsPage) {
    TRockMainForm f;
    const std::pair<QWidget *, const char *> rows[] = {{f.WEd, "-1"}, {f.JaEd, "0"}, {f.MsCB, "-2: typed"}};
    for (auto [control, value] : rows) {
        fillMetricExample(f);
        f.PageControl1->setCurrentWidget(f.TabSheet1);
        if (auto *e = qobject_cast<QLineEdit *>(control))
            e->setText(value);
        else
            static_cast<QComboBox *>(control)->setEditText(value);
        const std::string name = control->objectName().toStdString();
        const std::string m = failureOf([&] { f.Run1->trigger(); });
        std::string caption = RockLabelCaption(name);
        EXPECT_EQ(m.rfind("Error in input: " + caption.substr(0, caption.size() - 1), 0), 0u) << m;
        EXPECT_EQ(f.PageControl1->currentWidget(), control->parentWidget()) << name;
        EXPECT_EQ(f.Memo1->lineCount(), 0);
    }
    for (const char *name : {"ProjectEd", "REd", "SEd", "VEd", "WEd", "RQDEd", "JaEd", "JsEd"}) {
        QWidget *e = f.findChild<QWidget *>(name);
        ASSERT_NE(e, nullptr);
        bool found = false;
        for (QLabel *l : e->parentWidget()->findChildren<QLabel *>())
            found = found || l->text().toStdString() == RockLabelCaption(name);
        EXPECT_TRUE(found) << name;
    }
}

TEST_F(RockWindow, PickListsFillJaAndJs) {
    TRockMainForm f;
    QTimer::singleShot(0, [] {
        GougeForm->GougeCB->setCurrentIndex(3);
        GougeForm->SepaCB->setCurrentIndex(2);
        GougeForm->Button1->click();
    });
    f.Button1->click();
    EXPECT_EQ(f.JaEd->text(), "10.00");
    EXPECT_EQ(GougeForm->windowTitle(), "Joint Alternate Number Form");

    QTimer::singleShot(0, [] {
        JsForm->AngCB->setCurrentIndex(10);
        JsForm->RatCB->setCurrentIndex(3);
        JsForm->Button1->click();
    });
    f.Button2->click();
    EXPECT_EQ(f.JsEd->text(), "0.90");
    EXPECT_EQ(JsForm->AngCB->count(), 28);

    // the list remembers its choice; Cancel changes nothing
    QTimer::singleShot(0, [] {
        EXPECT_EQ(JsForm->AngCB->currentIndex(), 10);
        JsForm->AngCB->setCurrentIndex(0);
        JsForm->Button2->click();
    });
    f.Button2->click();
    EXPECT_EQ(f.JsEd->text(), "0.90");

    // the blank last dip entry has no value: the edit keeps its own
    QTimer::singleShot(0, [] {
        JsForm->AngCB->setCurrentIndex(27);
        JsForm->Button1->click();
    });
    EXPECT_EQ(failureOf([&] { f.Button2->click(); }), "Error in input gouge data");
    EXPECT_EQ(f.JsEd->text(), "0.90");
}

TEST_F(RockWindow, OpenSaveAndNew) {
    TRockMainForm f;
    const std::string path = m_folder + "bridge.rsf";
    testsupport::writeFile(path, kMetricFile);
    dialogs.answerFile(m_folder + "bridge");
    f.PageControl1->setCurrentWidget(f.TabSheet3);
    f.Open1->trigger();
    EXPECT_EQ(f.fileName(), path);
    EXPECT_EQ(f.windowTitle().toStdString(), "Pier Scour In Erodible Rock: " + path);
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet1);
    EXPECT_EQ(f.ProjectEd->text(), "Bridge 12 pier 3");
    EXPECT_TRUE(f.RadioButton3->isChecked());
    EXPECT_TRUE(f.RadioButton7->isChecked());
    EXPECT_EQ(f.MsCB->currentText(), "0.87: Very soft rock Qu<1.7 Mpa");
    EXPECT_EQ(f.JsEd->text(), "0.49");
    EXPECT_EQ(dialogs.prompts().back().caption, "Rock scour file *.rsf | *.rsf");

    // Save writes the same file back
    f.JaEd->setText("13");
    f.Save1->trigger();
    std::string expected = kMetricFile;
    expected.replace(expected.find("\n18\n"), 4, "\n13\n");
    EXPECT_EQ(testsupport::readFile(path), expected);

    // nothing is saved while the input is bad
    f.JaEd->setText("x");
    EXPECT_EQ(failureOf([&] { f.Save1->trigger(); }), kJaRefused);
    EXPECT_EQ(testsupport::readFile(path), expected);

    // a bad file leaves the window as it was (the changed project is not saved first)
    testsupport::writeFile(m_folder + "bad.rsf", "P\nfoo\n1\n");
    dialogs.answer(platform::MsgResult::No);
    dialogs.answerFile(m_folder + "bad.rsf");
    EXPECT_NE(failureOf([&] { f.Open1->trigger(); }), "(no error)");
    EXPECT_EQ(f.fileName(), path);
    EXPECT_EQ(f.ProjectEd->text(), "Bridge 12 pier 3");

    // New gives what a fresh window shows: empty edits, lists and report, a rectangular pier in
    // English units
    f.JaEd->setText("13");
    f.Run1->trigger();
    dialogs.answer(platform::MsgResult::No);
    f.New1->trigger();
    EXPECT_EQ(f.fileName(), "NONAME");
    EXPECT_EQ(f.windowTitle(), "Pier Scour In Erodible Rock: NONAME");
    EXPECT_EQ(f.ProjectEd->text(), "");
    EXPECT_EQ(f.JaEd->text(), "");
    EXPECT_EQ(f.Memo1->lineCount(), 0);
    EXPECT_EQ(f.MsCB->currentText(), "");
    EXPECT_TRUE(f.RadioButton5->isChecked());
    EXPECT_TRUE(f.RadioButton6->isChecked());
    EXPECT_FALSE(f.isModified());

    // Save of an unnamed project asks for a name, after the input check
    fillMetricExample(f);
    dialogs.answerFile(m_folder + "second");
    f.Save1->trigger();
    EXPECT_EQ(f.fileName(), m_folder + "second.rsf");
    EXPECT_EQ(testsupport::readFile(m_folder + "second.rsf"), kMetricFile);
    EXPECT_TRUE(dialogs.scriptDone());
}

TEST_F(RockWindow, PrintsTheReportThroughThePreview) {
    TRockMainForm f;
    EXPECT_EQ(failureOf([&] { f.Print1->trigger(); }),
              "Printer not assigned, need Printer4Lazarus package as pre-requirement");
    platform::FakePrinter printer;
    platform::setPrinter(&printer);
    fillMetricExample(f);
    f.Run1->trigger();
    f.Print1->trigger();
    EXPECT_EQ(previewForm().PageCount(), 1);
    EXPECT_EQ(previewForm().PrintFile(), platform::documentsFolder() + "NONAME.pdf");
    previewForm().hide();
    platform::setPrinter(nullptr);
}

TEST_F(RockWindow, LongProjectTextPrintsWholeOnLetter) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    TRockMainForm f;
    fillMetricExample(f);
    f.ProjectEd->setText(
        "Replacement of the bridge carrying State Route 97 over the north branch of Mill Creek, "
        "pier 3 of the west bent founded on weathered shale, finalword");
    f.Run1->trigger();
    QRectF inside;
    bool last = false;
    for (const PdfWord &word : printedWords(f, "rock-report.pdf", &inside)) {
        EXPECT_LE(word.xMax, inside.right() + 1) << word.text.toStdString();
        last = last || word.text == "finalword";
    }
    EXPECT_TRUE(last);
}

// The stream powers of a metric report are in kW/m²: the report shows the superscript two and the
// printed page carries it (the report is UTF-8 text, and the printer's font has the character).
TEST_F(RockWindow, MetricStreamPowersPrintInKilowattsPerSquareMetre) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    TRockMainForm f;
    fillMetricExample(f);
    f.Run1->trigger();
    const std::vector<std::string> lines = f.Memo1->lines();
    const std::string unit = "(kW/m\u00b2)";
    const auto shown = std::count_if(lines.begin(), lines.end(), [&unit](const std::string &l) {
        return l.size() > unit.size() && l.compare(l.size() - unit.size(), unit.size(), unit) == 0;
    });
    EXPECT_EQ(shown, 3); // Pa, Pc and the stream power at the bottom of the scour hole
    int printed = 0;
    for (const PdfWord &word : printedWords(f, "rock-units.pdf"))
        printed += word.text == QString::fromStdString(unit);
    EXPECT_EQ(printed, 3);
}

// No path drops a typed edit without the engineer saying No: New, Open and closing ask; Cancel
// and a save that fails keep the project on screen.
TEST_F(RockWindow, AsksToSaveTypedEdits) {
    using platform::MsgResult;
    TRockMainForm f;
    EXPECT_FALSE(f.isModified());
    f.New1->trigger(); // nothing typed: no question
    EXPECT_TRUE(dialogs.prompts().empty());

    fillMetricExample(f);
    EXPECT_TRUE(f.isModified());
    dialogs.answer(MsgResult::Cancel);
    f.New1->trigger();
    EXPECT_EQ(dialogs.messages().back(), "NONAME has changed, save?");
    EXPECT_EQ(f.ProjectEd->text(), "Bridge 12 pier 3");

    dialogs.answer(MsgResult::Cancel);
    f.Open1->trigger();
    EXPECT_EQ(f.ProjectEd->text(), "Bridge 12 pier 3");

    dialogs.answer(MsgResult::Cancel);
    EXPECT_FALSE(f.close());
    EXPECT_EQ(f.ProjectEd->text(), "Bridge 12 pier 3");

    // Yes on a bad input: the save fails, the edits stay.
    f.JaEd->setText("x");
    dialogs.answer(MsgResult::Yes);
    EXPECT_EQ(failureOf([&] { f.New1Click(); }), kJaRefused);
    EXPECT_EQ(f.JaEd->text(), "x");
    EXPECT_TRUE(f.isModified());

    // Yes saves, then New starts a new project.
    f.JaEd->setText("18");
    dialogs.answer(MsgResult::Yes).answerFile(m_folder + "kept");
    f.New1->trigger();
    EXPECT_EQ(testsupport::readFile(m_folder + "kept.rsf"), kMetricFile);
    EXPECT_EQ(f.ProjectEd->text(), "");
    EXPECT_FALSE(f.isModified());

    // An opened project counts as unchanged until an edit.
    dialogs.answerFile(m_folder + "kept.rsf");
    f.Open1->trigger();
    EXPECT_FALSE(f.isModified());
    f.RadioButton4->click();
    EXPECT_TRUE(f.isModified());
    dialogs.answer(MsgResult::No);
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(dialogs.scriptDone());
}

// Every pick list shows the start of its text, however narrow the box: the Jr list once showed
// "5: Tight or closing..." for the value 1.5, its text scrolled to the end. Set from a file, picked
// from the list or typed, each box keeps the leading number in view.
TEST_F(RockWindow, PickListsShowTheStartOfTheirText) {
    const std::string file = m_folder + "jr.rsf";
    const std::string longJr = "1.5: Tight or closing slickensided undulating joint (logged in boring B-2 at 12 ft)";
    std::string text = kMetricFile;
    const std::string jr = "0.5: Tight or closing slickensided planar";
    text.replace(text.find(jr), jr.size(), longJr);
    testsupport::writeFile(file, text);
    TRockMainForm f;
    f.resize(420, 300);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    dialogs.answerFile(file);
    f.Open1Click();
    f.PageControl1->setCurrentWidget(f.TabSheet3);
    QApplication::processEvents();
    auto startShown = [](QComboBox *box) {
        QLineEdit *edit = box->lineEdit();
        EXPECT_EQ(edit->cursorPosition(), 0) << edit->text().toStdString();
        // the text's first character is drawn at the left edge of the box
        EXPECT_LT(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 10) << edit->text().toStdString();
    };
    EXPECT_EQ(f.JrCB->currentText().toStdString(), longJr);
    const QLineEdit *jrEdit = f.JrCB->lineEdit();
    ASSERT_GT(jrEdit->fontMetrics().horizontalAdvance(jrEdit->text()), jrEdit->width()) << "the text must not fit";
    startShown(f.JrCB);
    // picked from the list
    f.MsCB->setCurrentIndex(6);
    startShown(f.MsCB);
    f.JrCB->setCurrentIndex(3);
    startShown(f.JrCB);
    // typed: the start comes back into view when the box is left
    QApplication::setActiveWindow(&f);
    f.JnCB->setFocus();
    f.JnCB->lineEdit()->selectAll();
    QTest::keyClicks(f.JnCB->lineEdit(), "3.34: Three joint/fissure sets plus random, as mapped at the abutment");
    EXPECT_NE(f.JnCB->lineEdit()->cursorPosition(), 0);
    f.JaEd->setFocus();
    QApplication::processEvents();
    startShown(f.JnCB);
}
