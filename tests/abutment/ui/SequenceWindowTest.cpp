// Projects and runs one after another in the abutment and culvert windows: whatever was opened or
// run before, in this window or the other, the second project's inputs, report and marked lines
// are those a fresh window gives for it alone. Also what a run that stops leaves to print or save.
#include "abutment/ui/CulvertFormU.h"
#include "abutment/ui/ScourMain.h"

#include "../CulvertFormFixture.h"
#include "../ScourFormFixture.h"
#include "abutment/ScourData.h"
#include "abutment/ScourEngine.h"
#include "abutment/ScourFile.h"
#include "drawing/ui/PrintMemo.h"
#include "platform/Clock.h"
#include "platform/Exception.h"
#include "platform/FakePrinter.h"
#include "platform/Paths.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ui/ReportEditor.h"
#include "tests/support/TestSupport.h"

#include <QAction>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The project a window shows and what its last run left: every input, the report and its marks.
struct Outcome {
    std::string inputs;
    std::vector<std::string> report;
    std::vector<int> marks;
    std::string error;
};

std::string describe(const ScourFormTexts &f) {
    std::ostringstream out;
    for (const auto &[name, text] : f.Texts)
        out << name << "=" << text << "\n";
    for (int i = 1; i <= 7; ++i)
        out << "CheckBox" << i << "=" << f.Checked[i] << "\n";
    out << "RadioGroup2=" << f.ClearWaterItem << " metric=" << f.MetricUnits
        << " RadioGroup1=" << f.OrientationItem << "\n";
    for (const GridTexts *g : {&f.StringGrid1, &f.StringGrid2, &f.StringGrid3, &f.StringGrid4}) {
        for (std::size_t r = 1; r < g->Rows.size(); ++r) {
            std::string cells;
            for (std::size_t c = 1; c < g->Rows[r].size(); ++c)
                cells += g->Rows[r][c] + "|";
            if (cells.find_first_not_of('|') != std::string::npos)
                out << r << ":" << cells << "\n";
        }
    }
    return out.str();
}

// The cohesive project: the bridge n given, every option left to the program (so the critical
// velocity under the bridge is the program's, which the cohesive run never computes).
ScourFormTexts cohesiveForm() {
    ScourFormTexts f = validScourForm();
    f.setText("PRNameEd", "Clay Creek Bridge");
    f.setText("nLBEd", "0.035");
    f.setText("nCBEd", "0.03");
    f.setText("nRBEd", "0.035");
    return f;
}

class Sequence : public ::testing::Test {
  public:
    void SetUp() override {
        folder = testsupport::tempFolder();
        platform::setProgramFolder(folder);
        platform::setDocumentsFolder(folder);
        platform::setClock([] { return platform::DateTime{2024, 3, 14, 15, 9, 26}; });
        ResetScourData();
        ResetScourRun();
    }
    void TearDown() override {
        platform::setClock({});
        platform::setDocumentsFolder("");
        platform::setPrinter(nullptr);
    }

    // Writes a project file as the window's save would.
    std::string projectFile(const std::string &name, const ScourFormTexts &f, bool culvert = false) {
        ResetScourData();
        scour::ReadInputContext context;
        context.IsCulvert = culvert;
        if (culvert)
            context.ParseAbutmentType = [](const std::string &) { return -2; };
        scour::readInput(f, context);
        const std::string path = folder + name;
        testsupport::writeFile(path, scour::writeProjectText(f, Scour(), culvert));
        ResetScourData();
        return path;
    }

    template <typename Form> static std::unique_ptr<Form> window() {
        auto form = std::make_unique<Form>();
        form->init();
        return form;
    }

    void open(TScourMainForm &form, const std::string &path) {
        dialogs.answerFile(path);
        form.Open1Click();
    }

    static Outcome outcome(TScourMainForm &form, int mode) {
        Outcome o;
        try {
            form.RunMethod(mode);
        } catch (const platform::Exception &e) {
            o.error = e.what();
        }
        o.inputs = describe(form.FormTexts());
        o.report = form.Memo1->lines();
        o.marks = form.Memo1->markedLines();
        return o;
    }

    // The second project alone, in a fresh abutment window on fresh module data.
    Outcome fresh(const std::string &path, int mode) {
        ResetScourData();
        ResetScourRun();
        auto form = window<TScourMainForm>();
        open(*form, path);
        return outcome(*form, mode);
    }

    std::string folder;
    platform::ScriptedDialogs dialogs;
};

void expectSame(const Outcome &got, const Outcome &alone, const std::string &row) {
    EXPECT_EQ(got.error, alone.error) << row;
    EXPECT_EQ(got.inputs, alone.inputs) << row;
    EXPECT_EQ(got.report, alone.report) << row;
    EXPECT_EQ(got.marks, alone.marks) << row;
}

} // namespace

TEST_F(Sequence, SecondProjectGivesWhatAFreshWindowGives) {
    const std::string bridge = projectFile("bridge.asc", validScourForm());
    const std::string clay = projectFile("clay.asc", cohesiveForm());
    const std::string elm = projectFile("elm.csf", validCulvertForm(), true);

    struct Row {
        const char *name;
        // The first project and what was done with it; leaves the window the second one is opened in.
        std::function<std::unique_ptr<TScourMainForm>(Sequence &)> first;
        bool recent; // the second is opened from the recent-file list, else through Open
    };
    const Row rows[] = {
        {"abutment mode 1, then cohesive mode 3 through Open",
         [&](Sequence &s) {
             auto form = window<TScourMainForm>();
             s.open(*form, bridge);
             form->RunMethod(1);
             return form;
         },
         false},
        {"cohesive opened, mode 1 project run, then cohesive mode 3 from the recent files",
         [&](Sequence &s) {
             auto form = window<TScourMainForm>();
             s.open(*form, clay);
             s.open(*form, bridge);
             form->RunMethod(1);
             return form;
         },
         true},
        {"culvert mode 1 in the culvert window, then cohesive mode 3 in the abutment window",
         [&](Sequence &s) {
             auto culvert = window<TCulvertMainForm>();
             s.open(*culvert, elm);
             culvert->RunMethod(1);
             EXPECT_FALSE(culvert->Memo1->lines().empty());
             return window<TScourMainForm>();
         },
         false},
        {"abutment mode 2 with typed edits, then cohesive mode 3 through Open",
         [&](Sequence &s) {
             auto form = window<TScourMainForm>();
             ScourFormTexts typed = validScourForm();
             typed.Checked[4] = true; // the engineer's own critical velocities
             typed.setText("VCLEd", "7");
             typed.setText("VCCEd", "8");
             typed.setText("VCREd", "9");
             form->SetFormTexts(typed);
             form->MarkModified();
             form->RunMethod(2);
             s.dialogs.answer(platform::MsgResult::No); // the typed project is not saved
             return form;
         },
         false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ResetScourData();
        ResetScourRun();
        std::unique_ptr<TScourMainForm> form = row.first(*this);
        if (row.recent) {
            const auto &recent = form->RecentFiles();
            ASSERT_FALSE(recent.empty());
            ASSERT_EQ(recent.front(), clay);
            form->OpenRecentFile(0);
        } else {
            open(*form, clay);
        }
        const Outcome got = outcome(*form, 3);
        form.reset();
        const Outcome alone = fresh(clay, 3);
        ASSERT_EQ(alone.error, "");
        expectSame(got, alone, row.name);
        EXPECT_TRUE(dialogs.scriptDone());
    }
    // What the fresh window prints: the critical velocity under the bridge is not computed by the
    // cohesive run.
    const Outcome alone = fresh(clay, 3);
    bool found = false;
    for (const std::string &line : alone.report)
        if (line.find(" Critical velocity (fps):") != std::string::npos) {
            found = true;
            int notComputed = 0;
            for (auto at = line.find("N/A"); at != std::string::npos; at = line.find("N/A", at + 1))
                ++notComputed;
            EXPECT_EQ(notComputed, 3) << line;
        }
    EXPECT_TRUE(found);
}

// Opening a project empties the Output page and the plot of the project before, even when the new
// project is then not run.
TEST_F(Sequence, OpenAndNewEmptyTheOutputPage) {
    const std::string bridge = projectFile("bridge.asc", validScourForm());
    for (bool culvertWindow : {false, true}) {
        std::unique_ptr<TScourMainForm> form =
            culvertWindow ? std::unique_ptr<TScourMainForm>(window<TCulvertMainForm>())
                          : window<TScourMainForm>();
        form->SetFormTexts(culvertWindow ? validCulvertForm() : validScourForm());
        form->RunMethod(1);
        ASSERT_FALSE(form->Memo1->lines().empty());
        if (culvertWindow) {
            form->New1Click();
        } else {
            open(*form, bridge);
        }
        EXPECT_TRUE(form->Memo1->lines().empty());
        EXPECT_TRUE(form->Memo1->markedLines().empty());
        EXPECT_TRUE(dialogs.scriptDone());
    }
}

// A run that stops leaves the Output page empty; Print and Save output then say there is nothing
// to print or save, and write nothing.
TEST_F(Sequence, StoppedRunLeavesNothingToPrintOrSave) {
    platform::FakePrinter printer;
    platform::setPrinter(&printer);
    for (bool culvertWindow : {false, true}) {
        std::unique_ptr<TScourMainForm> form =
            culvertWindow ? std::unique_ptr<TScourMainForm>(window<TCulvertMainForm>())
                          : window<TScourMainForm>();
        ScourFormTexts texts = culvertWindow ? validCulvertForm() : validScourForm();
        form->SetFormTexts(texts);
        form->RunMethod(1);
        ASSERT_FALSE(form->Memo1->lines().empty());
        texts.setText("QCEd", "lots");
        form->SetFormTexts(texts);
        const Outcome stopped = outcome(*form, 1);
        EXPECT_NE(stopped.error, "");
        EXPECT_TRUE(stopped.report.empty());

        dialogs.clear();
        form->Print1Click();
        form->Saveoutputtofile1Click();
        EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{NothingToPrintText, NothingToSaveText}));
        EXPECT_EQ(dialogs.prompts().size(), 2u) << "no save dialog was shown";
        EXPECT_TRUE(printer.documents.empty());
        EXPECT_TRUE(dialogs.scriptDone());
    }
}

// The save dialogs suggest the project's own name in the folder last used for that kind of file,
// else the documents folder, and never the program's folder or its name.
TEST_F(Sequence, SaveDialogsSuggestTheProjectsNameAndFolder) {
    const std::string program = testsupport::tempFolder();
    platform::setProgramFolder(program);
    const std::string documents = folder + "documents/";
    std::filesystem::create_directories(documents);
    platform::setDocumentsFolder(documents);
    auto form = window<TScourMainForm>();
    form->SetFormTexts(validScourForm());
    form->RunMethod(1);

    auto suggested = [&] { return dialogs.prompts().back().suggested; };
    dialogs.cancelFile();
    form->Saveas1Click();
    EXPECT_EQ(suggested(), documents) << "an unnamed project suggests no name";
    dialogs.cancelFile();
    form->Saveoutputtofile1Click();
    EXPECT_EQ(suggested(), documents);
    EXPECT_EQ(dialogs.prompts().back().caption, "Text files (*.txt) | *.txt");

    const std::string projects = folder + "projects/";
    std::filesystem::create_directories(projects);
    dialogs.answerFile(projects + "mill");
    form->Saveas1Click();
    ASSERT_EQ(form->ProjectFileName(), projects + "mill.asc");
    dialogs.cancelFile();
    form->Saveas1Click();
    EXPECT_EQ(suggested(), projects + "mill.asc");

    // The report: the project's name with ".txt", which is also added to a name typed without it.
    dialogs.answerFile(documents + "mill report");
    form->Saveoutputtofile1Click();
    EXPECT_EQ(suggested(), documents + "mill.txt");
    EXPECT_TRUE(std::filesystem::exists(documents + "mill report.txt"));
    dialogs.cancelFile();
    form->Saveoutputtofile1Click();
    EXPECT_EQ(suggested(), documents + "mill.txt") << "the folder last used for reports";

    // The open dialog starts in the folder last used for projects.
    dialogs.cancelFile();
    form->Open1Click();
    EXPECT_EQ(suggested(), projects);
    for (const auto &p : dialogs.prompts())
        EXPECT_EQ(p.suggested.rfind(program, 0), std::string::npos) << p.suggested;
    EXPECT_TRUE(dialogs.scriptDone());
}
