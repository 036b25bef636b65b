// Pier projects one after another in the pier window: whatever project was opened, typed or run
// before, the second project's inputs, report and marked lines are those a fresh window gives for
// it alone, through Open, a recent file and New, in both file layouts; a file with an option code
// the layout does not hold is refused, naming file and line, and changes nothing.
#include "pier/ui/PierFormU.h"

#include "drawing/ui/PrintMemo.h"
#include "pier/PierData.h"
#include "pier/PierFile.h"
#include "pier/PierScour.h"
#include "platform/Clock.h"
#include "platform/Exception.h"
#include "platform/FakePrinter.h"
#include "platform/Paths.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ui/ReportEditor.h"
#include "tests/pier/PierFormFixture.h"
#include "tests/support/TestSupport.h"

#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What a window shows for its current project, compared field by field against a fresh window: the
// form texts flattened by describe, the Output page lines, the marked line numbers, and the run's
// exception text, which stays empty when the run succeeds or is not made.
struct Outcome {
    std::string inputs;
    std::vector<std::string> report;
    std::vector<int> marks;
    std::string error;
};

// Puts option and units on the first line, then one name=text line per entry in the order of
// f.Texts, so a failed EXPECT_EQ prints which field differs.
std::string describe(const PierFormTexts &f) {
    std::ostringstream out;
    out << "option " << f.Option << " units " << f.Units << "\n";
    for (const auto &[name, text] : f.Texts)
        out << name << "=" << text << "\n";
    return out.str();
}

class PierSequence : public ::testing::Test {
  public:
    // The clock is fixed so that two reports written by different windows carry the same time
    // stamp and can be compared line for line; TearDown clears it.
    void SetUp() override {
        folder = testsupport::tempFolder();
        platform::setProgramFolder(folder);
        platform::setClock([] { return platform::DateTime{2024, 3, 14, 15, 9, 26}; });
        ResetPierData();
        ResetPierRun();
    }
    void TearDown() override { platform::setClock({}); }

    // Writes the form texts in the pier file format into the temporary folder and returns the full
    // path for open and the rows.
    std::string file(const std::string &name, const PierFormTexts &f) {
        const std::string path = folder + name;
        testsupport::writeFile(path, pier::writePierFileText(f));
        return path;
    }
    std::unique_ptr<TPierForm> window() { return std::make_unique<TPierForm>(); }
    // The path is queued as the next file-dialog answer before Open1Click, which takes it from the
    // script; called the other way round, the dialog would find no answer.
    void open(TPierForm &form, const std::string &path) {
        dialogs.answerFile(path);
        form.Open1Click();
    }
    // Swallows the exception of a failing run so that a row's first step can still hand the window
    // on to the second project.
    static void run(TPierForm &form) {
        try {
            form.HEC18PierScour1Click();
        } catch (const platform::Exception &) {
        }
    }
    // With runIt false the report and marks are those already on the Output page; the inputs are
    // read after the run, so they show whatever the run left in the form.
    static Outcome outcome(TPierForm &form, bool runIt = true) {
        Outcome o;
        if (runIt) {
            try {
                form.HEC18PierScour1Click();
            } catch (const platform::Exception &e) {
                o.error = e.what();
            }
        }
        o.inputs = describe(form.FormTexts());
        o.report = form.Memo1->lines();
        o.marks = form.Memo1->markedLines();
        return o;
    }
    // The project alone in a fresh window on fresh module data ("" for no project: New).
    Outcome fresh(const std::string &path, bool runIt = true) {
        // Module data is reset before the window is built, so nothing typed, opened or run earlier
        // reaches this window.
        ResetPierData();
        ResetPierRun();
        auto form = window();
        // An empty path opens nothing and leaves the window as constructed, which is what New must
        // match.
        if (!path.empty())
            open(*form, path);
        return outcome(*form, runIt);
    }

    std::string folder;
    platform::ScriptedDialogs dialogs;
};

} // namespace

TEST_F(PierSequence, SecondProjectGivesWhatAFreshWindowGives) {
    PierFormTexts withK2 = validPierForm(1);
    withK2.setText("K2Ed", "1.5");
    withK2.setText("ThetaEd", "10");
    PierFormTexts noK2 = validPierForm(1);
    noK2.setText("PRNameEd", "Second bridge");
    noK2.setText("ThetaEd", "10");
    PierFormTexts typed = validPierForm(4);
    typed.setText("K1fEd", "1.3");
    typed.setText("KaEd", "1.2");
    typed.setText("K2Ed", "1.4");
    const std::string k2File = file("k2.psf", withK2);
    const std::string plainFile = file("plain.psf", noK2);
    const std::string option2 = file("option2.psf", validPierForm(2));
    const std::string option5 = file("option5.psf", validPierForm(5));
    const std::string option6 = file("option6.psf", validPierForm(6));
    const std::string oldLayout = testsupport::testData("pier/old-option1.psf");

    // How the second project reaches the window after the row's first step.
    enum class How { Open, Recent, New };
    // name is the trace label, first drives the window before the second project, second is the
    // file to open (empty for New), and runSecond says whether the second project is run before it
    // is compared.
    struct Row {
        const char *name;
        std::function<void(PierSequence &, TPierForm &)> first;
        How how;
        std::string second;
        bool runSecond;
    };
    const Row rows[] = {
        {"K2 override 1.5, then a project with K2 blank",
         [&](PierSequence &s, TPierForm &f) {
             s.open(f, k2File);
             run(f);
         },
         How::Open, plainFile, true},
        {"option 2, then option 5",
         [&](PierSequence &s, TPierForm &f) {
             s.open(f, option2);
             run(f);
         },
         How::Open, option5, true},
        {"option 6, then an old-layout option 1 file (no D50 line)",
         [&](PierSequence &s, TPierForm &f) {
             s.open(f, option6);
             run(f);
         },
         How::Open, oldLayout, true},
        {"option 5 opened, option 2 opened and run, then option 5 from the recent files",
         [&](PierSequence &s, TPierForm &f) {
             s.open(f, option5);
             s.open(f, option2);
             run(f);
         },
         How::Recent, option5, true},
        {"K2 override opened, then the old layout from the recent files",
         [&](PierSequence &s, TPierForm &f) {
             s.open(f, oldLayout);
             s.open(f, k2File);
             run(f);
         },
         How::Recent, oldLayout, true},
        {"option 4 typed with its own factors and run, then New",
         [&](PierSequence &s, TPierForm &f) {
             f.SetFormTexts(typed);
             f.Edit("PRNameEd")->setText("Typed bridge"); // as the engineer types it
             run(f);
             // Queues No for the save question New asks about the changed typed project, so New
             // discards it; scriptDone below fails if the answer is left unused.
             s.dialogs.answer(platform::MsgResult::No);
         },
         How::New, "", false},
    };
    // Each row starts from reset module data and a new window, so one row's state cannot carry
    // into the next.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ResetPierData();
        ResetPierRun();
        auto form = window();
        row.first(*this, *form);
        switch (row.how) {
        case How::Open:
            open(*form, row.second);
            break;
        case How::Recent:
            // OpenPierRecentFile(0) opens the list's first entry, so the assertion pins that entry
            // to the row's second file before opening it.
            ASSERT_FALSE(form->RecentFiles().empty());
            ASSERT_EQ(form->RecentFiles().front(), row.second);
            form->OpenPierRecentFile(0);
            break;
        case How::New:
            form->New1Click();
            break;
        }
        const Outcome got = outcome(*form, row.runSecond);
        // The first window is destroyed before fresh resets the shared module data and builds its
        // own window, so only one window exists at a time.
        form.reset();
        const Outcome alone = fresh(row.second, row.runSecond);
        EXPECT_EQ(got.error, alone.error);
        EXPECT_EQ(got.inputs, alone.inputs);
        EXPECT_EQ(got.report, alone.report);
        EXPECT_EQ(got.marks, alone.marks);
        EXPECT_TRUE(dialogs.scriptDone());
    }
    // The project without an override computes its own K2 in a fresh window.
    EXPECT_EQ(fresh(plainFile).error, "");
    // Both fresh runs succeed, so matching empty errors in the rows that use these files cannot
    // come from two equal failures.
    EXPECT_EQ(fresh(option5).error, "");
}

TEST_F(PierSequence, OptionCodeOutsideTheLayoutRefusesTheFile) {
    // The sixth line holds option code 7, which the refusal message names by file and line.
    testsupport::writeFile(folder + "seven.psf",
                           "PIERSCOUR:V031902\nSeven\nP-7\n\n\n 7  1  0    0\n10 5 3 30\n");
    const std::string option2 = file("option2.psf", validPierForm(2));
    const std::string message =
        "Error reading " + folder + "seven.psf, line 6: the pier option code must be 1 to 6, not 7";

    auto form = window();
    open(*form, option2);
    // Option 2 is opened and run first, so there is a report and a project name for the refusal to
    // leave untouched.
    const Outcome before = outcome(*form);
    ASSERT_EQ(before.error, "");
    dialogs.answerFile(folder + "seven.psf");
    try {
        form->Open1Click();
        ADD_FAILURE() << "opened";
    } catch (const platform::Exception &e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
    // Nothing changed: the project, its report and its marks are those of option 2.
    EXPECT_EQ(form->FileName(), option2);
    // Read without a run, so the comparison sees the inputs the refused open left, not those of a
    // new run.
    EXPECT_EQ(outcome(*form, false).inputs, before.inputs);
    EXPECT_EQ(form->Memo1->lines(), before.report);

    // A window that has opened nothing keeps NONAME after the same refusal.
    auto other = window();
    dialogs.answerFile(folder + "seven.psf");
    try {
        other->Open1Click();
        ADD_FAILURE() << "opened";
    } catch (const platform::Exception &e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
    EXPECT_EQ(other->FileName(), "NONAME");
    EXPECT_TRUE(dialogs.scriptDone());
}

// After New, or a run that stops, the Output page is empty and Print says there is nothing to
// print instead of printing the previous project's report under the new name.
TEST_F(PierSequence, NothingToPrintAfterNewOrAStoppedRun) {
    // With a fake printer installed, print1Click would record a document; the last check confirms
    // that none was.
    platform::FakePrinter printer;
    platform::setPrinter(&printer);
    auto form = window();
    open(*form, file("option2.psf", validPierForm(2)));
    run(*form);
    ASSERT_FALSE(form->Memo1->lines().empty());
    form->New1Click();
    // Clears earlier messages so messages() holds only what Print says.
    dialogs.clear();
    form->print1Click();
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{NothingToPrintText});

    open(*form, file("option2.psf", validPierForm(2)));
    run(*form);
    // A non-numeric value makes the next run stop with an error, which must empty the Output page.
    form->Edit("V1Ed")->setText("fast");
    EXPECT_NE(outcome(*form).error, "");
    dialogs.clear();
    form->print1Click();
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{NothingToPrintText});
    EXPECT_TRUE(printer.documents.empty());
    platform::setPrinter(nullptr);
}
