// The pier window's Run menu over the pier computation: the Florida item on a complex pier whose
// footing controls warns and runs HEC-18, and a run that fails inside a kernel leaves the window
// on its page with the run's message and no valid results.
#include "pier/ui/PierFormU.h"

#include "pier/PierData.h"
#include "pier/PierScour.h"
#include "platform/Paths.h"
#include "platform/ScriptedDialogs.h"
#include "tests/pier/PierFormFixture.h"
#include "tests/support/TestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct RunWindow {
    RunWindow() {
        platform::setProgramFolder(testsupport::tempFolder());
        ResetPierData();
        ResetPierRun();
        form = std::make_unique<TPierForm>();
    }
    void fill(int option) {
        for (const auto &[name, text] : validPierForm(option).Texts)
            form->Edit(name)->setText(QString::fromStdString(text));
        form->findChild<QRadioButton *>(QString::fromStdString(PierOptionRadioButtons[option]))->click();
        form->Button1->click();
    }
    std::string runError(bool florida) {
        try {
            if (florida)
                form->UseFloridaMethodForPierStemScour1Click();
            else
                form->HEC18PierScour1Click();
        } catch (const std::exception &e) {
            return e.what();
        }
        return {};
    }
    std::unique_ptr<TPierForm> form;
};

} // namespace

TEST(PierRunWindow, FloridaItemOnAComplexPierWhoseFootingControls) {
    RunWindow w;
    platform::ScriptedDialogs dialogs;
    w.fill(PierOptionComplex);
    EXPECT_EQ(w.runError(true), "");
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{FloridaNotApplicableText});
    EXPECT_FALSE(w.form->UseFlorida);
    EXPECT_FALSE(PierUsesFlorida());
    EXPECT_TRUE(PierRun().ResultsValid);
    EXPECT_EQ(PierRun().ComplexResult, 4);
    EXPECT_EQ(w.form->PageControl1->currentWidget(), w.form->TabSheet3);
}

TEST(PierRunWindow, KernelFailureLeavesThePageAndNoResults) {
    RunWindow w;
    platform::ScriptedDialogs dialogs;
    w.fill(PierOptionComplex);
    // The stem scour reaches the top of a footing thinner than the 1 ft the footing step starts at.
    w.form->Edit("yfEd")->setText("-1");
    w.form->Edit("CapTEd")->setText("0.5");
    w.form->PageControl1->setCurrentWidget(w.form->TabSheet4);
    EXPECT_EQ(
        w.runError(false),
        "Error! The bottom of footing/pile cap is exposed, use pile group option on the project info page");
    EXPECT_EQ(w.form->PageControl1->currentWidget(), w.form->TabSheet4);
    EXPECT_FALSE(PierRun().ResultsValid);
    EXPECT_TRUE(PierRun().ReportStarted);
    EXPECT_EQ(PierRun().Sections.size(), 1u);
}

// An input refused for its range is shown on the page that holds its edit, for both methods.
TEST(PierRunWindow, OutOfRangeInputShownOnItsPage) {
    RunWindow w;
    platform::ScriptedDialogs dialogs;
    w.fill(PierOptionComplex);
    struct Case {
        const char *edit, *value;
        QWidget *page;
        const char *message;
    } cases[] = {
        {"aEd", "0", w.form->TabSheet2, "Error in input: Width of pier stem (ft/m) must be greater than 0"},
        {"PaEd", "-1.5", w.form->TabSheet4,
         "Error in input: Pile size in pier width direction (ft/m) must be greater than 0"},
        {"D50Ed", "-0.002", w.form->TabSheet2,
         "Error in input: Median grain size D50 (ft/m): every grain size must be greater than 0 and no layer "
         "thickness negative"},
    };
    for (bool florida : {false, true}) {
        for (const Case &c : cases) {
            w.fill(PierOptionComplex);
            w.form->PageControl1->setCurrentWidget(w.form->TabSheet1);
            w.form->Edit(c.edit)->setText(c.value);
            EXPECT_EQ(w.runError(florida), c.message) << c.edit;
            EXPECT_EQ(w.form->PageControl1->currentWidget(), c.page) << c.edit;
        }
    }
}
