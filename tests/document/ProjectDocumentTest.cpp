// The document behaviour shared by the project windows, on a stand-in window: the save prompt's
// paths, safe saving, failed opens, and the recent-file list and where it is kept.
#include "document/ProjectDocument.h"

#include "platform/Paths.h"
#include "platform/SafeFile.h"
#include "platform/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

using platform::MsgResult;
using platform::ScriptedDialogs;
using scour::ProjectDocument;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

// A window whose inputs are one text; a file is good when it starts with "DOC".
struct FakeWindow : scour::DocumentHost {
    // The whole document is this one text. documentText writes "DOC " + input + "\n", and
    // loadDocument takes it back out.
    std::string input = "one";
    // When set, documentText throws as a window with an unreadable field does, so saving fails
    // before anything is written.
    bool inputBad = false;
    bool optionsDiffer = false;
    // Counts clearDocument calls, which tells whether New actually replaced the project.
    int clears = 0;
    std::string loaded;

    std::string documentText() override {
        if (inputBad)
            throw std::runtime_error("Error in input: Approach channel discharge");
        return "DOC " + input + "\n";
    }
    // The file name is ignored. rfind with position 0 tests only the prefix, and a text without
    // "DOC " throws before input is touched.
    void loadDocument(const std::string &, const std::string &text) override {
        if (text.rfind("DOC ", 0) != 0)
            throw std::runtime_error("Not a ABUTMENT SCOUR file");
        // Drops the prefix and the last character, which must be the newline: "DOC saved\n" has 10
        // bytes, and substr(4, 5) gives "saved".
        input = text.substr(4, text.size() - 5);
        loaded = input;
    }
    void clearDocument() override {
        input.clear();
        ++clears;
    }
    bool documentOptionsChanged() override { return optionsDiffer; }
    void documentStateChanged() override {}
    std::string documentFileFilter() const override { return "Scour input file *.asc, *.scf | *.asc;*.scf"; }
    // saveAs appends this extension to a name typed without one, and open does the same, as the
    // "none.asc" error below shows.
    std::string documentDefaultExtension() const override { return "asc"; }
    // The recent-file list is kept under this name in the program folder, or in the user data
    // folder when that one cannot be used.
    std::string documentHistoryFileName() const override { return "HISTORY.HST"; }
};

struct DocumentTest : ::testing::Test {
    DocumentTest() {
        folder = testsupport::tempFolder();
        // Every test gets its own program folder, so HISTORY.HST from one test is never read by
        // another.
        platform::setProgramFolder(folder);
    }
    std::string file(const std::string &name, const std::string &content = "") {
        const std::string path = folder + name;
        // With no content nothing is written, so the path can name a missing file.
        if (!content.empty())
            writeFile(path, content);
        return path;
    }
    std::string folder;
    FakeWindow window;
    // Members are built in declaration order, so window must be declared before doc, which keeps a
    // reference to it.
    ProjectDocument doc{window};
    ScriptedDialogs dialogs;
};

// Returns what() of any std::exception, or an empty string when nothing was thrown; EXPECT_NE
// against "" therefore means the call threw.
std::string errorOf(const std::function<void()> &f) {
    try {
        f();
    } catch (const std::exception &e) {
        return e.what();
    }
    return {};
}

} // namespace

TEST_F(DocumentTest, NewProjectIsNamelessAndUnchanged) {
    EXPECT_EQ(doc.fileName(), "NONAME");
    EXPECT_FALSE(doc.isChanged());
    // Options are compared only for a project that has a file.
    window.optionsDiffer = true;
    // With no file there is nothing to compare the options against.
    EXPECT_FALSE(doc.isChanged());
    // Nothing has changed, so New goes ahead without any prompt.
    EXPECT_TRUE(doc.newDocument());
    EXPECT_TRUE(dialogs.prompts().empty());
}

TEST_F(DocumentTest, SavePromptAnswers) {
    const std::string a = file("a.asc", "DOC saved\n");
    ASSERT_TRUE(doc.openFile(a));
    // Changing input alone does not make the document ask; markModified does.
    window.input = "typed";

    // Cancel: nothing happens, the change stays.
    doc.markModified();
    dialogs.answer(MsgResult::Cancel);
    EXPECT_FALSE(doc.newDocument());
    EXPECT_EQ(dialogs.messages().back(), a + " has changed, save?");
    EXPECT_EQ(window.input, "typed");
    EXPECT_TRUE(doc.isModified());

    // No: the change is dropped and the command goes on.
    dialogs.answer(MsgResult::No);
    EXPECT_TRUE(doc.newDocument());
    // Answering No leaves the file on disk as it was, and New still clears the window, once.
    EXPECT_EQ(readFile(a), "DOC saved\n");
    EXPECT_EQ(doc.fileName(), "NONAME");
    EXPECT_EQ(window.clears, 1);

    // Yes: saved first.
    ASSERT_TRUE(doc.openFile(a));
    window.input = "typed again";
    doc.markModified();
    dialogs.answer(MsgResult::Yes);
    EXPECT_TRUE(doc.newDocument());
    EXPECT_EQ(readFile(a), "DOC typed again\n");
}

// Answering No gives the changes up only once another project has taken their place: a cancelled
// file dialog or a file that does not open leaves them on screen and still to be saved.
TEST_F(DocumentTest, NoThenNoOtherProjectKeepsTheChanges) {
    // Opening a, gone and a again leaves gone first in the recent list. Removing that file makes
    // openRecent(0) below fail.
    const std::string a = file("a.asc", "DOC saved\n");
    ASSERT_TRUE(doc.openFile(a));
    const std::string gone = file("gone.asc", "DOC gone\n");
    ASSERT_TRUE(doc.openFile(gone));
    ASSERT_TRUE(doc.openFile(a));
    std::filesystem::remove(gone);
    window.input = "typed";
    doc.markModified();

    // No, then a cancelled file dialog: nothing replaced the project, so it is still changed.
    dialogs.answer(MsgResult::No).cancelFile();
    EXPECT_FALSE(doc.open());
    EXPECT_TRUE(doc.isChanged());
    dialogs.answer(MsgResult::No).answerFile(folder + "none.asc");
    EXPECT_NE(errorOf([&] { doc.open(); }), "");
    EXPECT_TRUE(doc.isChanged());
    dialogs.answer(MsgResult::No);
    EXPECT_NE(errorOf([&] { doc.openRecent(0); }), "");
    EXPECT_TRUE(doc.isChanged());
    EXPECT_EQ(window.input, "typed");

    // The close prompt still asks.
    dialogs.answer(MsgResult::Cancel);
    // The changes survived all three attempts, so closing still asks; Cancel keeps the window
    // open.
    EXPECT_FALSE(doc.closeQuery());
}

TEST_F(DocumentTest, OptionsThatDifferOrCannotBeComparedAskToSave) {
    const std::string a = file("a.asc", "DOC x\n");
    ASSERT_TRUE(doc.openFile(a));
    EXPECT_FALSE(doc.isChanged());
    window.optionsDiffer = true;
    EXPECT_TRUE(doc.isChanged());
    // A window whose options cannot be compared counts as changed, and the exception does not
    // escape isChanged.
    struct Throwing : FakeWindow {
        bool documentOptionsChanged() override { throw std::runtime_error("Error in abutment type: x"); }
    } throwing;
    ProjectDocument other(throwing);
    ASSERT_TRUE(other.openFile(a));
    EXPECT_TRUE(other.isChanged());
}

TEST_F(DocumentTest, YesThenCancelledSaveAsStopsTheCommand) {
    window.input = "unsaved";
    doc.markModified();
    // The unnamed project needs Save As; cancelling it stops New, and the window is never cleared.
    dialogs.answer(MsgResult::Yes).cancelFile();
    EXPECT_FALSE(doc.newDocument());
    EXPECT_EQ(window.input, "unsaved");
    EXPECT_EQ(window.clears, 0);
    EXPECT_TRUE(doc.isModified());

    // The same before opening another file and before closing.
    const std::string b = file("b.asc", "DOC other\n");
    // The cancelled Save As stops the open before its own file dialog, which is why no answer is
    // queued for b; scriptDone checks that every answer was used.
    dialogs.answer(MsgResult::Yes).cancelFile();
    EXPECT_FALSE(doc.open());
    EXPECT_EQ(window.input, "unsaved");
    dialogs.answer(MsgResult::Yes).cancelFile();
    EXPECT_FALSE(doc.closeQuery());
    EXPECT_TRUE(dialogs.scriptDone());
}

TEST_F(DocumentTest, BadInputStopsTheSaveAndTheCommand) {
    window.inputBad = true;
    doc.markModified();
    dialogs.answer(MsgResult::Yes);
    // New lets the input error escape unchanged and clears nothing.
    EXPECT_EQ(errorOf([&] { doc.newDocument(); }), "Error in input: Approach channel discharge");
    EXPECT_EQ(window.clears, 0);
    // Closing shows the error itself and stays open.
    dialogs.answer(MsgResult::Yes);
    // closeQuery catches the same error, shows it as a message and returns false.
    EXPECT_FALSE(doc.closeQuery());
    EXPECT_EQ(dialogs.messages().back(), "Error in input: Approach channel discharge");
}

TEST_F(DocumentTest, FailedWriteKeepsTheOldFileAndTheChange) {
    const std::string a = file("a.asc", "DOC old\n");
    ASSERT_TRUE(doc.openFile(a));
    window.input = "new";
    doc.markModified();
    // A full disk makes the write fail.
    platform::setSaveFaultForTesting([](platform::SaveStep s) { return s == platform::SaveStep::WriteData ? ENOSPC : 0; });
    const std::string error = errorOf([&] { doc.save(); });
    EXPECT_EQ(error, "Could not save " + a + ": No space left on device");
    // The old content stays on disk, and the document stays modified.
    EXPECT_EQ(readFile(a), "DOC old\n");
    EXPECT_TRUE(doc.isModified());
    // The prompt's Yes with a failing save stops the command too.
    dialogs.answer(MsgResult::Yes);
    // Yes with a failing save stops New: the input and the file name stay.
    EXPECT_NE(errorOf([&] { doc.newDocument(); }), "");
    EXPECT_EQ(window.input, "new");
    EXPECT_EQ(doc.fileName(), a);

    // Save as into a missing folder: the name stays.
    dialogs.answerFile(folder + "missing/b.asc");
    // Saving into a missing folder fails, and the document keeps its old name instead of taking
    // the new one.
    EXPECT_NE(errorOf([&] { doc.saveAs(); }), "");
    EXPECT_EQ(doc.fileName(), a);
    EXPECT_TRUE(doc.isModified());

    platform::setSaveFaultForTesting(nullptr);
    EXPECT_TRUE(doc.save());
    EXPECT_EQ(readFile(a), "DOC new\n");
    EXPECT_FALSE(doc.isModified());
    // Once the fault is gone the save succeeds and leaves no file with the ".saving~" suffix
    // beside the project.
    EXPECT_FALSE(std::filesystem::exists(a + ".saving~"));
}

TEST_F(DocumentTest, SaveAsAddsTheDefaultExtension) {
    dialogs.answerFile(folder + "bridge");
    ASSERT_TRUE(doc.saveAs());
    // "bridge" becomes "bridge.asc", and the project folder follows the saved file.
    EXPECT_EQ(doc.fileName(), folder + "bridge.asc");
    EXPECT_EQ(doc.projectFolder(), folder);
    EXPECT_EQ(readFile(folder + "bridge.asc"), "DOC one\n");
    EXPECT_EQ(dialogs.prompts().back().caption, "Scour input file *.asc, *.scf | *.asc;*.scf");
}

TEST_F(DocumentTest, FailedOpenLeavesTheDocumentAsItWas) {
    const std::string a = file("a.asc", "DOC first\n");
    const std::string b = file("b.asc", "DOC second\n");
    const std::string bad = file("bad.asc", "PIERSCOUR:V031902\n");
    ASSERT_TRUE(doc.openFile(a));
    ASSERT_TRUE(doc.openFile(b));
    // The current file is never in its own recent list; after a then b, only a is in it.
    ASSERT_EQ(doc.recentFiles(), std::vector<std::string>{a});

    dialogs.answerFile(bad);
    // The error from loadDocument passes through word for word, and the document stays on b.
    EXPECT_EQ(errorOf([&] { doc.open(); }), "Not a ABUTMENT SCOUR file");
    dialogs.answerFile(folder + "none");
    EXPECT_EQ(errorOf([&] { doc.open(); }), "File " + folder + "none.asc does not exists!");
    EXPECT_EQ(doc.fileName(), b);
    EXPECT_EQ(window.input, "second");
    EXPECT_EQ(doc.recentFiles(), std::vector<std::string>{a});

    // A recent file that went missing is dropped from the list.
    std::filesystem::remove(a);
    // The missing file is dropped from the list, while b stays the current file.
    EXPECT_EQ(errorOf([&] { doc.openRecent(0); }), "File " + a + " does not exists!");
    EXPECT_TRUE(doc.recentFiles().empty());
    EXPECT_EQ(doc.fileName(), b);
}

TEST_F(DocumentTest, RecentFileList) {
    std::vector<std::string> f;
    for (int i = 0; i < 8; ++i)
        f.push_back(file("p" + std::to_string(i) + ".asc", "DOC " + std::to_string(i) + "\n"));
    using List = std::vector<std::string>;
    // Each step gives the file expected to be current and the list expected after it, most recent
    // first.
    const struct {
        const char *step;
        std::function<void()> act;
        std::string current;
        List recent;
    } steps[] = {
        {"open 0", [&] { doc.openFile(f[0]); }, f[0], {}},
        {"open 1", [&] { doc.openFile(f[1]); }, f[1], {f[0]}},
        {"open 0 again", [&] { doc.openFile(f[0]); }, f[0], {f[1]}},
        {"save as 2",
         [&] {
             dialogs.answerFile(f[2]);
             doc.saveAs();
         },
         f[2],
         {f[0], f[1]}},
        {"new", [&] { doc.newDocument(); }, "NONAME", {f[2], f[0], f[1]}},
        {"recent 2", [&] { doc.openRecent(2); }, f[1], {f[2], f[0]}},
        {"open 3..7",
         [&] {
             // Each open pushes the previous current file to the front. After p7 the list would be
             // p6, p5, p4, p3, p1, p2, p0; the list holds six, so p0, the oldest, falls off.
             for (int i = 3; i < 8; ++i)
                 doc.openFile(f[i]);
         },
         f[7],
         {f[6], f[5], f[4], f[3], f[1], f[2]}},
        {"recent 0", [&] { doc.openRecent(0); }, f[6], {f[7], f[5], f[4], f[3], f[1], f[2]}},
    };
    for (const auto &s : steps) {
        s.act();
        EXPECT_EQ(doc.fileName(), s.current) << s.step;
        EXPECT_EQ(doc.recentFiles(), s.recent) << s.step;
    }

    // The list file holds the current file first; read back, seven names show as six.
    ASSERT_TRUE(doc.saveRecentFiles());
    EXPECT_EQ(readFile(folder + "HISTORY.HST"), f[6] + "\n" + f[7] + "\n" + f[5] + "\n" + f[4] + "\n" + f[3] +
                                                    "\n" + f[1] + "\n" + f[2] + "\n");
    FakeWindow other;
    ProjectDocument next(other);
    next.loadRecentFiles();
    EXPECT_EQ(next.recentFiles(), (List{f[6], f[7], f[5], f[4], f[3], f[1]}));

    // Windows line ends and blank lines in the list file are harmless.
    writeFile(folder + "HISTORY.HST", f[0] + "\r\n\r\n" + f[1] + "\r\n");
    // CRLF ends and the blank line are skipped, leaving two names.
    next.loadRecentFiles();
    EXPECT_EQ(next.recentFiles(), (List{f[0], f[1]}));
}

TEST_F(DocumentTest, ListLivesInTheUserFolderWhenTheProgramFolderIsNotWritable) {
    const std::string user = testsupport::tempFolder();
    // A program folder that does not exist cannot hold the list, so finish writes it to the user
    // data folder.
    platform::setProgramFolder(folder + "no-such-folder/");
    platform::setUserDataFolder(user);
    const std::string a = file("a.asc", "DOC a\n");
    ASSERT_TRUE(doc.openFile(a));
    doc.finish();
    EXPECT_EQ(readFile(user + "HISTORY.HST"), a + "\n");
    // Clears the user data folder again so that later tests keep the list in their own program
    // folder.
    platform::setUserDataFolder("");
}

// A list file that is not a list of file names is refused as a whole, once, with its name and why;
// the list starts empty and the file is replaced by the list written when the program ends.
TEST_F(DocumentTest, ListFileThatIsNoListIsRefused) {
    const std::string list = folder + "HISTORY.HST";
    // b has a non-ASCII letter in UTF-8, which must be accepted.
    const std::string a = folder + "a.asc", b = folder + "Brücke 2.asc";
    std::string binary;
    for (int i = 0; i < 4096; ++i)
        binary += static_cast<char>((i * 131 + 7) % 256);
    std::string manyLines;
    // MaxRecentListLines + 1 copies of the same name; the reason text below shows that limit as
    // 64.
    for (int i = 0; i < scour::MaxRecentListLines + 1; ++i)
        manyLines += a + "\n";
    using List = std::vector<std::string>;
    struct Case {
        const char *what;
        std::string text;
        // Expected even for a refused file, which loads as an empty list.
        List names;         // read, when it is a list
        const char *reason; // why it is not
    };
    const Case cases[] = {
        {"a list", a + "\n" + b + "\n", {a, b}, nullptr},
        {"an empty file", "", {}, nullptr},
        {"CRLF, blank lines, a mark", "\xEF\xBB\xBF" + a + "\r\n\r\n   \r\n" + b + "\r\n", {a, b}, nullptr},
        {"CR alone", a + "\r" + b + "\r", {a, b}, nullptr},
        {"a name of the longest", std::string(scour::MaxRecentNameBytes, 'x'), {std::string(4096, 'x')}, nullptr},
        {"as many lines as may be", manyLines.substr(0, manyLines.size() - a.size() - 1), {a}, nullptr},
        {"binary bytes", binary, {}, "line 1 holds a control character"},
        {"a NUL", a + "\n" + b + std::string(1, '\0') + "\n", {}, "line 2 holds a control character"},
        {"a tab", a + "\tb\n", {}, "line 1 holds a control character"},
        {"a C1 control", a + "\xC2\x85\n", {}, "line 1 holds a control character"},
        {"Windows-1252", folder + "Br\xFC" "cke.asc\n", {}, "line 1 is not UTF-8 text"},
        {"an overlong sequence", a + "\xC0\xAF\n", {}, "line 1 is not UTF-8 text"},
        {"a surrogate", a + "\xED\xA0\x80\n", {}, "line 1 is not UTF-8 text"},
        {"a cut sequence", a + "\n" + b + "\xE2\x82", {}, "line 2 is not UTF-8 text"},
        {"an over-long line", a + "\n" + std::string(scour::MaxRecentNameBytes + 1, 'x') + "\n", {},
         "line 2 is longer than any file name (4097 bytes, at most 4096)"},
        {"too many lines", manyLines, {}, "it has more than 64 lines"},
        {"a 15 MB line", std::string(15 * 1024 * 1024, 'x'), {}, "it is larger than 1 MB"},
    };
    for (const Case &c : cases) {
        writeFile(list, c.text);
        dialogs.clear();
        doc.loadRecentFiles();
        EXPECT_EQ(doc.recentFiles(), c.names) << c.what;
        if (!c.reason) {
            EXPECT_TRUE(dialogs.messages().empty()) << c.what;
            continue;
        }
        // A refused file gives exactly one message, naming the file and the reason.
        ASSERT_EQ(dialogs.messages().size(), 1u) << c.what;
        EXPECT_EQ(dialogs.messages()[0], list + " is not a list of recent files: " + c.reason +
                                             ".\nThe list of recent files starts empty; the file is replaced by "
                                             "the new list when the program ends.")
            << c.what;
        // The refused file is left as it was on disk; only finish replaces it.
        EXPECT_EQ(readFile(list), c.text) << c.what << ": left as it was";
    }

    // One that cannot be read says why, in the system's words.
    std::filesystem::remove(list);
    // A directory at the list's path cannot be opened as a file, and the system's reason ends up
    // in the message.
    std::filesystem::create_directory(list);
    dialogs.clear();
    doc.loadRecentFiles();
    EXPECT_TRUE(doc.recentFiles().empty());
    EXPECT_EQ(dialogs.messages(),
              List{"Could not open " + list + ": Is a directory\nThe list of recent files starts empty."});
    std::filesystem::remove(list);
    // A single NUL makes a file that would be refused, for the end of the program to replace.
    writeFile(list, std::string(1, '\0'));

    // The list written at the end takes the refused file's place.
    ASSERT_TRUE(doc.openFile(file("c.asc", "DOC c\n")));
    doc.finish();
    // finish writes only the current file, since the list loaded empty.
    EXPECT_EQ(readFile(list), folder + "c.asc\n");
    ProjectDocument next(window);
    dialogs.clear();
    next.loadRecentFiles();
    EXPECT_EQ(next.recentFiles(), List{folder + "c.asc"});
    // The list written at the end loads again without any message.
    EXPECT_TRUE(dialogs.messages().empty());
}
