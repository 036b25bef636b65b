// The coarse-bed window as the engineer uses it: a computation filling the K2 used, the result boxes and
// the status labels; the nose-shape pick list; saving and retrieving "Coarse.data"; printing
// straight to the printer, and refusing to print before a computation.
#include "pier/ui/CoarsePierFormU.h"

#include "pier/CoarseBed.h"
#include "platform/Clock.h"
#include "platform/FakePrinter.h"
#include "platform/Paths.h"
#include "platform/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// "(no error)" when f raises nothing.
std::string failureOf(const std::function<void()> &f) {
    return testsupport::errorOf(f, "(no error)");
}

void fillExample(TCoarsePierForm &f) {
    const std::pair<QLineEdit *, const char *> texts[] = {
        {f.Y1Ed, "5"},    {f.V1Ed, "6"}, {f.VcEd, "8"},      {f.aEd, "3"},         {f.LEd, "12"},
        {f.ThetaEd, "0"}, {f.CSEd, "0"}, {f.WSELpEd, "100"}, {f.pDegradeEd, "-1"}, {f.D50Ed, "0.2"},
        {f.KsEd, "0.4"},  {f.K1Ed, "1"}, {f.K2Ed, ""},
    };
    for (auto [e, t] : texts)
        e->setText(t);
}

class CoarseWindow : public ::testing::Test {
  protected:
    void SetUp() override { platform::setProgramFolder(testsupport::tempFolder()); }
    platform::ScriptedDialogs dialogs;
};

} // namespace

TEST_F(CoarseWindow, ComputeFillsK2ResultsAndStatus) {
    TCoarsePierForm f;
    EXPECT_EQ(f.windowTitle(), "Pier Scour In Coarse Bed Materials");
    EXPECT_EQ(f.SaEd->text(), "2.65");
    EXPECT_TRUE(f.EnglishItem->isChecked());
    EXPECT_TRUE(f.WarnLab->isHidden());
    EXPECT_EQ(f.label("Label28")->text(),
              "Override angle of attack correction factor (Leave blank for default)(K2):");
    fillExample(f);
    f.Button1->click();
    EXPECT_EQ(f.K2Ed->text(), "");
    EXPECT_EQ(f.K2ResEd->text(), "1.000");
    EXPECT_TRUE(f.K2ResEd->isReadOnly());
    EXPECT_EQ(f.Ys1Ed->text(), "2.17 ft");
    EXPECT_EQ(f.Ys2Ed->text(), "2.17 ft");
    EXPECT_EQ(f.YsELEd->text(), "92.83 ft");
    EXPECT_EQ(f.AgELEd->text(), "91.83 ft");
    EXPECT_EQ(f.WarnLab->text(), "Grain Size O.K.");
    EXPECT_EQ(f.VcWarnLab->text(), "Clear-water Scour O.K.");
    EXPECT_FALSE(f.WarnLab->isHidden());
    EXPECT_FALSE(f.VcWarnLab->isHidden());

    // A run that stops on an input error shows no results: none of the previous run's stay.
    f.D50Ed->setText("0.1+0.3");
    EXPECT_EQ(
        failureOf([&] { f.Button1->click(); }),
        "Input data error: Median grain size D50: The soil layer requires Thickness*D50 of the upper layers");
    for (QLineEdit *e : {f.Ys1Ed, f.Ys2Ed, f.YsELEd, f.AgELEd, f.K2ResEd})
        EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
    EXPECT_TRUE(f.WarnLab->isHidden());
    EXPECT_TRUE(f.VcWarnLab->isHidden());
}

// The K2 box is an override: a second Compute after the angle changed uses the K2 of the new angle
// when the box is blank, and the typed value, exactly as typed, when it is not.
TEST_F(CoarseWindow, K2BoxIsNeverFilledByCompute) {
    struct Case {
        const char *box, *before, *after, *used; // K2 box, angle of the first and second Compute
    } cases[] = {
        // L/a = 4: K2 = (cos theta + 4 sin theta)^0.65
        {"", "0", "30", "1.983"},    {"", "30", "0", "1.000"},      {"", "0", "0", "1.000"},
        {"1.2", "0", "30", "1.200"}, {" 0.9 ", "30", "0", "0.900"},
    };
    for (const Case &c : cases) {
        TCoarsePierForm f;
        fillExample(f);
        f.K2Ed->setText(c.box);
        f.ThetaEd->setText(c.before);
        f.Button1->click();
        EXPECT_EQ(f.K2Ed->text(), c.box);
        f.ThetaEd->setText(c.after);
        f.Button1->click();
        EXPECT_EQ(f.K2ResEd->text(), c.used) << c.box << " " << c.before << " -> " << c.after;
        EXPECT_NEAR(Coarse.K2, std::stod(c.used), 0.0005);
        EXPECT_EQ(f.K2Ed->text(), c.box);
    }
    // At 30 degrees the computed K2 nearly doubles the depth of the 0 degree run.
    TCoarsePierForm f;
    fillExample(f);
    f.Button1->click();
    f.ThetaEd->setText("30");
    f.Button1->click();
    EXPECT_EQ(f.Ys1Ed->text(), "4.31 ft");
}

// Save Data and Retrieve Data keep a blank K2 blank, and the retrieved data compute K2 afresh.
TEST_F(CoarseWindow, BlankK2SurvivesSaveAndRetrieve) {
    TCoarsePierForm f;
    fillExample(f);
    f.Button1->click();
    f.Button5->click();
    const std::string text = testsupport::readFile(platform::programFolder() + "Coarse.data");
    EXPECT_EQ(text, "1\n5\n6\n3\n12\n0\n0\n100\n-1\n0.2\n0.4\n2.65\n1\n\n8\n");
    f.K2Ed->setText("1.5");
    f.Button6->click();
    EXPECT_EQ(f.K2Ed->text(), "");
    f.ThetaEd->setText("30");
    f.Button1->click();
    EXPECT_EQ(f.K2ResEd->text(), "1.983");
    EXPECT_EQ(f.K2Ed->text(), "");
}

TEST_F(CoarseWindow, PickK1ListSetsTheFactor) {
    TCoarsePierForm f;
    const std::pair<QAction *, const char *> items[] = {{f.Squarenose1, "1.1"},
                                                        {f.Roundnode1, "1"},
                                                        {f.Circularcylinder1, "1"},
                                                        {f.Sharpnose1, "0.9"},
                                                        {f.Groupofcylinders1, "1"}};
    QStringList captions;
    for (QAction *a : f.PopupMenu1->actions())
        captions << a->text();
    EXPECT_EQ(captions, QStringList({"Square nose", "Round nose", "Circular cylinder", "Sharp nose",
                                     "Group of cylinders"}));
    for (auto [action, value] : items) {
        f.K1Ed->clear();
        action->trigger();
        EXPECT_EQ(f.K1Ed->text(), value);
    }
    // a right-button press opens the list as well as a left one
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.Button2, &press);
    EXPECT_TRUE(f.PopupMenu1->isVisible());
    f.PopupMenu1->hide();
}

TEST_F(CoarseWindow, SaveAndRetrieveDataFile) {
    TCoarsePierForm f;
    fillExample(f);
    f.MetricItem->setChecked(true);
    f.D50Ed->setText("2*0.1+0.3");
    f.Button5->click();
    const std::string text = testsupport::readFile(platform::programFolder() + "Coarse.data");
    EXPECT_EQ(text, "2\n5\n6\n3\n12\n0\n0\n100\n-1\n2*0.1+0.3\n0.4\n2.65\n1\n\n8\n");

    f.Button1->click();
    EXPECT_FALSE(f.WarnLab->isHidden());
    for (QLineEdit *e : {f.Y1Ed, f.D50Ed, f.VcEd})
        e->setText("changed");
    f.EnglishItem->setChecked(true);
    f.Button6->click();
    EXPECT_TRUE(f.MetricItem->isChecked());
    EXPECT_EQ(f.Y1Ed->text(), "5");
    EXPECT_EQ(f.D50Ed->text(), "2*0.1+0.3");
    EXPECT_EQ(f.VcEd->text(), "8");
    EXPECT_TRUE(f.WarnLab->isHidden());
    EXPECT_TRUE(f.VcWarnLab->isHidden());
    // The results belonged to the inputs before: they go with them.
    EXPECT_EQ(f.Ys1Ed->text(), "");
}

TEST_F(CoarseWindow, FailedRetrieveLeavesTheBoxes) {
    TCoarsePierForm f;
    f.Y1Ed->setText("7");
    EXPECT_NE(failureOf([&] { f.Button6->click(); }), "(no error)");
    testsupport::writeFile(platform::programFolder() + "Coarse.data", "metric\n1\n2\n");
    EXPECT_NE(failureOf([&] { f.Button6->click(); }), "(no error)");
    EXPECT_EQ(f.Y1Ed->text(), "7");
}

TEST_F(CoarseWindow, PrintsStraightToThePrinter) {
    TCoarsePierForm f;
    platform::FakePrinter printer;
    platform::setPrinter(&printer);
    platform::setClock([] { return platform::DateTime{2017, 3, 4, 14, 5, 9}; });
    EXPECT_EQ(failureOf([&] { f.Button4->click(); }), "Need to compute before printing the results");
    EXPECT_TRUE(printer.documents.empty());

    fillExample(f);
    f.Button1->click();
    f.Button4->click();
    ASSERT_EQ(printer.documents.size(), 1u);
    std::vector<std::string> texts;
    for (const auto &sheet : printer.documents[0].sheets)
        for (const auto &t : sheet.texts)
            texts.push_back(t.text);
    auto has = [&](const std::string &line) {
        return std::find(texts.begin(), texts.end(), line) != texts.end();
    };
    EXPECT_TRUE(has("Time stamp: 3/4/2017 2:05:09 PM"));
    EXPECT_TRUE(has("Units used: English Units"));
    EXPECT_TRUE(has("Override angle of attack correction factor (Leave blank for default)(K2): "));
    EXPECT_TRUE(has("Angle of attack correction factor used (K2): 1.000"));
    EXPECT_TRUE(has("Aggr/Degr + total pier scour elevation: 91.83 ft"));
    // The printed document (a PDF's title) is named after the window.
    EXPECT_EQ(printer.documents[0].title, "Pier Scour In Coarse Bed Materials");

    // Printing to a file asks for it, offering the documents folder and the window's caption;
    // unanswered, nothing is printed and the window says so.
    printer.writesToFile = true;
    dialogs.cancelFile();
    f.Button4->click();
    EXPECT_EQ(printer.documents.size(), 1u);
    ASSERT_FALSE(dialogs.prompts().empty());
    EXPECT_EQ(dialogs.prompts()[0].suggested,
              platform::documentsFolder() + "Pier Scour In Coarse Bed Materials.pdf");
    EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{platform::NothingPrintedToFileText}));
    dialogs.answerFile(platform::documentsFolder() + "coarse.pdf");
    f.Button4->click();
    ASSERT_EQ(printer.documents.size(), 2u);
    EXPECT_EQ(printer.documents[1].file, platform::documentsFolder() + "coarse.pdf");
    platform::setPrinter(nullptr);
    platform::setClock({});
}

// The report prints the inputs beside the results: inputs changed after the computation (or the
// units) would print under results they did not give, so printing waits for a new Compute.
TEST_F(CoarseWindow, PrintsOnlyTheInputsOfTheResultsShown) {
    TCoarsePierForm f;
    platform::FakePrinter printer;
    platform::setPrinter(&printer);
    fillExample(f);
    f.Button1->click();
    const std::function<void()> changes[] = {
        [&] { f.ThetaEd->setText("30"); },
        [&] { f.K2Ed->setText("1.5"); },
        [&] { f.MetricItem->setChecked(true); },
    };
    for (const auto &change : changes) {
        change();
        EXPECT_EQ(failureOf([&] { f.Button4->click(); }), "Need to compute before printing the results");
        EXPECT_TRUE(printer.documents.empty());
        fillExample(f);
        f.EnglishItem->setChecked(true);
    }
    // The inputs typed back as they were computed print again, and so does a new Compute.
    f.Button4->click();
    EXPECT_EQ(printer.documents.size(), 1u);
    f.ThetaEd->setText("30");
    f.Button1->click();
    f.Button4->click();
    EXPECT_EQ(printer.documents.size(), 2u);
    platform::setPrinter(nullptr);
}

// Every input box with the awkward values: no crash, no NaN or infinity in a result box, and a
// message that names a box or the quantity that could not be computed.
TEST_F(CoarseWindow, AwkwardValuesInEveryBox) {
    TCoarsePierForm f;
    for (const std::string &name : CoarseInputNames()) {
        for (const char *value : {"", "abc", "-1", "0", "1e300", "1e-300"}) {
            fillExample(f);
            QLineEdit *box = f.findChild<QLineEdit *>(QString::fromStdString(name));
            ASSERT_NE(box, nullptr) << name;
            box->setText(value);
            const std::string m = failureOf([&] { f.Button1Click(); });
            const bool named = m == "(no error)" || m.rfind("Input data error: ", 0) == 0 ||
                               m.rfind("Error in input: ", 0) == 0 ||
                               m.find(" in the ") != std::string::npos ||
                               m.find(" is out of range") != std::string::npos;
            EXPECT_TRUE(named) << name << " " << value << ": " << m;
            for (QLineEdit *result : {f.Ys1Ed, f.Ys2Ed, f.YsELEd, f.AgELEd, f.K2ResEd}) {
                const QString t = result->text().toLower();
                EXPECT_FALSE(t.contains("nan") || t.contains("inf")) << name << " " << value;
            }
            // The override box holds only what was typed.
            EXPECT_EQ(f.K2Ed->text(), name == "K2Ed" ? QString(value) : QString()) << name << " " << value;
        }
    }
}
