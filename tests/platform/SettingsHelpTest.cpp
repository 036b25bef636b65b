// Reading the settings file (missing file, section or key, letter case, comments, CRLF, CR) and the
// keyword help: keyword to page, pages missing from the help folder, the document opener; the
// folders file dialogs start in, which exist.
#include "platform/Help.h"
#include "platform/Paths.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Settings.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace platform;
using testsupport::tempFolder;
using testsupport::writeFile;

TEST(Settings, ReadsOneValueWithDefaults) {
    const std::string dir = tempFolder();
    const std::string ini = dir + "ScourProgram.INI";
    writeFile(ini, "\xEF\xBB\xBF; settings\r\n[Other]\r\nExternal=no\r\n\r\n[scour_external]\r\n"
                   "# comment\r\n  external = TRUE  \r\nEmpty=\r\n[Last]\r\nKey=v=w\r\n");
    EXPECT_EQ(readIniString(ini, "SCOUR_External", "External", "false"), "TRUE"); // any letter case
    EXPECT_EQ(readIniString(ini, "Other", "External", "false"), "no");
    EXPECT_EQ(readIniString(ini, "SCOUR_External", "Empty", "x"), "");
    EXPECT_EQ(readIniString(ini, "SCOUR_External", "Missing", "false"), "false");
    EXPECT_EQ(readIniString(ini, "NoSection", "External", "false"), "false");
    EXPECT_EQ(readIniString(ini, "Last", "Key", ""), "v=w");
    EXPECT_EQ(readIniString(dir + "none.INI", "SCOUR_External", "External", "false"), "false");
    writeFile(ini, "[Other]\rExternal=no\r[scour_external]\rexternal = TRUE\r"); // old Macintosh line ends
    EXPECT_EQ(readIniString(ini, "SCOUR_External", "External", "false"), "TRUE");
}

TEST(KeywordHelp, KeywordNamesAPageOfTheProgramFolder) {
    const std::string saved = programFolder();
    setProgramFolder("/opt/scour");
    EXPECT_EQ(helpPageForKeyword("HTML/H2200.html"), "/opt/scour/help/H2200.html");
    EXPECT_EQ(helpPageForKeyword("HTML/H4005.html"), "/opt/scour/help/H4005.html");
    EXPECT_EQ(helpPageForKeyword("H2200.html"), "");
    EXPECT_EQ(helpPageForKeyword("html/H2200.html"), "");
    EXPECT_EQ(helpPageForKeyword("HTML/"), "");
    EXPECT_EQ(helpPageForKeyword(""), "");
    setProgramFolder(saved);
}

TEST(KeywordHelp, OpensExistingPagesAndReportsMissingOnes) {
    const std::string saved = programFolder();
    const std::string dir = tempFolder();
    setProgramFolder(dir);
    std::filesystem::create_directory(dir + "help");
    writeFile(dir + "help/H2200.html", "<html></html>");
    std::vector<std::string> opened;
    DocumentOpener previous = setDocumentOpener([&](const std::string &p) {
        opened.push_back(p);
        return true;
    });
    ScriptedDialogs d;
    EXPECT_TRUE(showHelpKeyword("HTML/H2200.html"));
    EXPECT_FALSE(showHelpKeyword("HTML/H9999.html"));
    EXPECT_FALSE(showHelpKeyword("nothing"));
    EXPECT_EQ(opened, std::vector<std::string>{dir + "help/H2200.html"});
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_NE(d.messages()[0].find("help/H9999.html"), std::string::npos);
    setDocumentOpener(previous);
    setProgramFolder(saved);
}

// The folder a file dialog starts in exists: on an account without a documents folder the home
// folder above it, and once the last folder of a kind is gone the documents folder.
TEST(Paths, DialogsStartInAFolderThatExists) {
    const std::string home = tempFolder();
    setDocumentsFolder(home + "Documents");
    EXPECT_EQ(documentsFolder(), home);
    EXPECT_EQ(suggestedFileName("asc", "NONAME.asc"), home + "NONAME.asc");
    std::filesystem::create_directories(home + "Documents/stick");
    EXPECT_EQ(documentsFolder(), home + "Documents/");
    rememberFolderFor("pdf", home + "Documents/stick/report.pdf");
    EXPECT_EQ(lastFolderFor("pdf"), home + "Documents/stick/");
    std::filesystem::remove(home + "Documents/stick");
    EXPECT_EQ(lastFolderFor("pdf"), home + "Documents/");
    setDocumentsFolder("");
}
