// The settings file decides whether the disclaimer question is asked at start: only the value
// true, in any letter case, asks; the answer No ends the program.
#include "shell/ScourStart.h"

#include "platform/Paths.h"
#include "platform/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using platform::MsgResult;
using platform::ScriptedDialogs;
using testsupport::tempFolder;
using testsupport::writeFile;

TEST(ScourStart, SettingsDecideTheQuestion) {
    const std::string dir = tempFolder();
    // The loop below names each case's file s0.INI, s1.INI and so on. No case can then read a file
    // left by an earlier one, and the nullptr case leaves s0.INI absent.
    const struct {
        const char *content; // nullptr: no settings file
        // Only the word true, in any letter case and ending in \n or \r\n, expects a question. The
        // values yes, 1, false and truely do not.
        bool asks;
    } cases[] = {
        {nullptr, false},
        {"[Other]\nExternal=TRUE\n", false},          // section missing
        {"[SCOUR_External]\nInternal=TRUE\n", false}, // key missing
        {"[SCOUR_External]\nExternal=TRUE\n", true},
        {"[SCOUR_External]\nExternal=true\n", true},
        {"[SCOUR_External]\nExternal=TrUe\r\n", true},
        {"[SCOUR_External]\nExternal=yes\n", false},
        {"[SCOUR_External]\nExternal=1\n", false},
        {"[SCOUR_External]\nExternal=false\n", false},
        {"[SCOUR_External]\nExternal=truely\n", false},
    };
    int n = 0;
    for (const auto &c : cases) {
        const std::string ini = dir + "s" + std::to_string(n++) + ".INI";
        if (c.content)
            writeFile(ini, c.content);
        EXPECT_EQ(shell::disclaimerPromptWanted(ini), c.asks) << (c.content ? c.content : "(no file)");
    }
}

TEST(ScourStart, QuestionAnsweredYesAndNo) {
    const std::string dir = tempFolder();
    const std::string ini = dir + "ScourProgram.INI";
    writeFile(ini, "[SCOUR_External]\nExternal=TRUE\n");
    ScriptedDialogs d;
    // The answers are used in order, so the first call gets Yes and returns true, and the second
    // gets No and returns false.
    d.answer(MsgResult::Yes).answer(MsgResult::No);
    EXPECT_TRUE(shell::acceptStartDisclaimer(ini));
    EXPECT_FALSE(shell::acceptStartDisclaimer(ini));
    ASSERT_EQ(d.prompts().size(), 2u);
    const auto &p = d.prompts()[0];
    EXPECT_EQ(p.caption, platform::programName());
    EXPECT_EQ(p.icon, platform::MsgIcon::Warning);
    EXPECT_EQ(p.buttons, platform::MsgButtons::YesNo);
    EXPECT_NE(p.text.find("\"Yes\""), std::string::npos);

    // With the value 1 the call asks nothing and returns true without using a scripted answer, so
    // the prompt count stays at 2.
    writeFile(ini, "[SCOUR_External]\nExternal=1\n");
    EXPECT_TRUE(shell::acceptStartDisclaimer(ini)); // no question asked
    EXPECT_EQ(d.prompts().size(), 2u);
}

TEST(ScourStart, SettingsFileLiesBesideTheProgram) {
    // The program folder is set for the whole process, so it is restored after the checks for the
    // tests that follow.
    const std::string saved = platform::programFolder();
    const std::string dir = tempFolder();
    platform::setProgramFolder(dir);
    EXPECT_EQ(shell::settingsFileName(), dir + platform::programName() + ".INI");
    writeFile(dir + platform::programName() + ".ini", "");
    // Once a lower-case .ini file lies beside the program, its name is returned; with no file
    // there, the .INI name is.
    EXPECT_EQ(shell::settingsFileName(), dir + platform::programName() + ".ini");
    platform::setProgramFolder(saved);
}
