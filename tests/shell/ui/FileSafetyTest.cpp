// Every kind of file the program writes, saved by its own window's (or the printer's) path over
// the file system as users leave it: a file marked read-only, a symbolic link, a private (0600)
// file, a file with an access list and extended attributes, a read-only folder and a full disk.
// The old file stays byte for byte or is replaced whole, modes, access lists, attributes and
// links survive, the message names the file and the system's reason, and no temporary stays
// behind; a save written in place over which another program put a file says so. Every reader
// reads a file that an editor began with a UTF-8 byte-order mark as if the mark were not there,
// and says so of a file whose last save did not finish, offering the whole text kept beside it.
#include "abutment/ScourData.h"
#include "abutment/ui/AbutRipFormU.h"
#include "abutment/ui/CulvertFormU.h"
#include "abutment/ui/ScourMain.h"
#include "abutment/ui/ScourReportView.h"
#include "document/ProjectDocument.h"
#include "drawing/ui/GPanel.h"
#include "pier/PierData.h"
#include "pier/ui/CoarsePierFormU.h"
#include "pier/ui/PierFormU.h"
#include "pier/ui/RockScourMain.h"
#include "platform/Paths.h"
#include "platform/SafeFile.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ui/QtPrinter.h"
#include "platform/ui/ReportEditor.h"
#include "tests/abutment/CulvertFormFixture.h"
#include "tests/abutment/ScourFormFixture.h"
#include "tests/pier/PierFormFixture.h"
#include "tests/support/QuietDocumentHost.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>

#include <QAction>
#include <QLineEdit>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::tempFolder;
using testsupport::writeFile;

namespace {

const std::string OldText = "old text kept by the user\n";

using testsupport::filesIn;
using testsupport::modeOf;

// A document host for the recent-file list of a project window.
using ListHost = testsupport::QuietDocumentHost;

// One kind of file: its name (fixed for the files that live beside the program) and the window
// path that saves it; the result is the message shown, empty when the save succeeded.
struct Kind {
    const char *what;
    const char *fileName;
    bool besideProgram; // lives in the program folder, which moves to the user folder when read-only
    std::function<std::string(const std::string &path)> save;
};

using testsupport::errorOf;

class FileSafety : public ::testing::Test {
  protected:
    void SetUp() override {
        home = tempFolder();
        platform::setProgramFolder(home);
        ResetScourData();
        ResetPierData();
        abutment = std::make_unique<TScourMainForm>();
        abutment->init();
        abutment->SetFormTexts(validScourForm());
        culvert = std::make_unique<TCulvertMainForm>();
        culvert->init();
        culvert->SetFormTexts(validCulvertForm());
        pier = std::make_unique<TPierForm>();
        pier->SetFormTexts(validPierForm(1));
        rock = std::make_unique<TRockMainForm>();
        coarse = std::make_unique<TCoarsePierForm>();
        memo = std::make_unique<platform::ReportEditor>();
        memo->setLines({"Report line 1", "Report line 2"});
        panel = std::make_unique<TGPanel>(nullptr);
        kinds = {
            {"abutment project", "bridge.asc", false,
             [this](const std::string &p) { return errorOf([&] { abutment->WriteProjectFile(p); }); }},
            {"culvert project", "culvert.csf", false,
             [this](const std::string &p) { return errorOf([&] { culvert->WriteProjectFile(p); }); }},
            {"pier file", "pier.psf", false,
             [this](const std::string &p) { return errorOf([&] { pier->WritePierFile(p); }); }},
            {"rock file", "rock.rsf", false,
             [this](const std::string &p) { return errorOf([&] { rock->WriteRockFile(p); }); }},
            {"coarse-bed data", "Coarse.data", true,
             [this](const std::string &p) {
                 platform::setProgramFolder(scour::folderOf(p));
                 return errorOf([&] { coarse->Button5Click(); });
             }},
            {"saved report", "report.txt", false,
             [this](const std::string &p) {
                 dialogs.answerFile(p);
                 return errorOf([&] { scour::saveScourReport(*memo, home); });
             }},
            {"DXF drawing", "plot.dxf", false,
             [this](const std::string &p) { return errorOf([&] { panel->ExportDXF(p); }); }},
            {"printed PDF", "report.pdf", false,
             [](const std::string &p) {
                 platform::QtPrinter printer(QString::fromStdString(p));
                 return errorOf([&] {
                     printer.beginDoc("");
                     printer.canvas().textOut(100, 100, "page 1");
                     printer.endDoc();
                 });
             }},
            {"recent-file list", "HISTORY.HST", true,
             [this](const std::string &p) {
                 platform::setProgramFolder(scour::folderOf(p));
                 ListHost host;
                 scour::ProjectDocument doc(host);
                 writeFile(home + "mill.asc", "");
                 doc.openFile(home + "mill.asc"); // the list holds the current project
                 dialogs.clear();
                 return doc.saveRecentFiles() ? std::string() : dialogs.messages().back();
             }},
        };
    }
    void TearDown() override {
        platform::setSaveFaultForTesting(nullptr);
        platform::setProgramFolder(home);
    }

    // The message of a refused save: it names the file and gives the system's reason.
    static void expectRefused(const std::string &message, const std::string &path, const char *reason,
                              const char *what) {
        EXPECT_NE(message.find("Could not save " + path + ": " + reason), std::string::npos)
            << what << ": " << message;
    }

    // What a window shows of a file it has read: the project windows the text they save next,
    // the riprap window the edits the import fills, the recent-file list its names.
    std::string resaved(std::size_t kind) {
        const std::string path = tempFolder() + kinds[kind].fileName;
        const std::string message = kinds[kind].save(path);
        return message.empty() ? readFile(path) : message;
    }
    struct Reader {
        const char *what;
        std::size_t kind; // of the file read, saved first by its own window
        std::function<void(const std::string &path)> open;
        std::function<std::string()> shown;
        const char *part = nullptr; // of what the file shows read without the mark; none: its whole text
        bool picksFile = false;     // Open picks the file in an open dialog, then reads it
    };
    // Every reader of a file the program writes; Rip: the riprap window that imports a project.
    std::vector<Reader> readersOf(TAbutRipForm &rip) {
        return {
            {"abutment project", 0, [this](const std::string &p) { abutment->Document().openFile(p); },
             [this] { return resaved(0); }},
            {"culvert project", 1, [this](const std::string &p) { culvert->Document().openFile(p); },
             [this] { return resaved(1); }},
            {"pier file", 2, [this](const std::string &p) { pier->ReadPierFile(p); }, [this] { return resaved(2); }},
            {"rock file", 3, [this](const std::string &p) { rock->ReadRockFile(p); }, [this] { return resaved(3); }},
            {"coarse-bed data", 4,
             [this](const std::string &p) {
                 platform::setProgramFolder(scour::folderOf(p));
                 coarse->Button6Click();
             },
             [this] { return resaved(4); }},
            {"riprap import", 0,
             [this, &rip](const std::string &p) {
                 dialogs.answerFile(p);
                 rip.Button3Click();
             },
             [&rip] {
                 std::string texts;
                 for (const QLineEdit *e : rip.findChildren<QLineEdit *>())
                     texts += e->text().toStdString() + "|";
                 return texts;
             },
             "|5000|", true},
            {"recent-file list", 8, [](const std::string &p) { platform::setProgramFolder(scour::folderOf(p)); },
             [] {
                 ListHost host;
                 scour::ProjectDocument doc(host);
                 doc.loadRecentFiles();
                 std::string names;
                 for (const std::string &name : doc.recentFiles())
                     names += name + "|";
                 return names;
             },
             "mill.asc|"},
        };
    }

    std::string home;
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<TScourMainForm> abutment;
    std::unique_ptr<TCulvertMainForm> culvert;
    std::unique_ptr<TPierForm> pier;
    std::unique_ptr<TRockMainForm> rock;
    std::unique_ptr<TCoarsePierForm> coarse;
    std::unique_ptr<platform::ReportEditor> memo;
    std::unique_ptr<TGPanel> panel;
    std::vector<Kind> kinds;
};

} // namespace

TEST_F(FileSafety, ReadOnlyFileIsRefusedAndKept) {
    for (const Kind &k : kinds) {
        const std::string folder = tempFolder(), path = folder + k.fileName;
        writeFile(path, OldText);
        ::chmod(path.c_str(), 0444);
        expectRefused(k.save(path), path, "Permission denied", k.what);
        EXPECT_EQ(readFile(path), OldText) << k.what;
        EXPECT_EQ(modeOf(path), 0444u) << k.what;
        EXPECT_EQ(filesIn(folder), std::vector<std::string>{k.fileName}) << k.what;
    }
}

TEST_F(FileSafety, LinkIsWrittenThroughAndKept) {
    for (const Kind &k : kinds) {
        const std::string folder = tempFolder(), path = folder + k.fileName;
        fs::create_directory(folder + "real");
        const std::string target = folder + "real/" + k.fileName;
        writeFile(target, OldText);
        ::chmod(target.c_str(), 0640);
        fs::create_symlink(std::string("real/") + k.fileName, path);
        EXPECT_EQ(k.save(path), "") << k.what;
        EXPECT_TRUE(fs::is_symlink(path)) << k.what;
        EXPECT_NE(readFile(target), OldText) << k.what;
        EXPECT_FALSE(readFile(target).empty()) << k.what;
        EXPECT_EQ(modeOf(target), 0640u) << k.what;
        std::vector<std::string> both{k.fileName, "real"};
        std::sort(both.begin(), both.end());
        EXPECT_EQ(filesIn(folder), both) << k.what;
        EXPECT_EQ(filesIn(folder + "real"), std::vector<std::string>{k.fileName}) << k.what;
    }
}

TEST_F(FileSafety, PrivateFileStaysPrivate) {
    for (const Kind &k : kinds) {
        const std::string folder = tempFolder(), path = folder + k.fileName;
        writeFile(path, OldText);
        ::chmod(path.c_str(), 0600);
        EXPECT_EQ(k.save(path), "") << k.what;
        EXPECT_NE(readFile(path), OldText) << k.what;
        EXPECT_EQ(modeOf(path), 0600u) << k.what;
        EXPECT_EQ(filesIn(folder), std::vector<std::string>{k.fileName}) << k.what;
    }
}

TEST_F(FileSafety, AccessListAndAttributesAreKept) {
    std::string reason;
    if (testsupport::folderWithAccessLists(reason).empty())
        GTEST_SKIP() << reason;
    const std::string list = testsupport::colleagueAccessList();
    for (const Kind &k : kinds) {
        const std::string folder = testsupport::folderWithAccessLists(reason), path = folder + k.fileName;
        writeFile(path, OldText);
        ASSERT_EQ(::setxattr(path.c_str(), "system.posix_acl_access", list.data(), list.size(), 0), 0)
            << k.what;
        ASSERT_EQ(::setxattr(path.c_str(), "user.project", "Mill Creek", 10, 0), 0) << k.what;
        const auto before = testsupport::accessAttributesOf(path);
        EXPECT_EQ(k.save(path), "") << k.what;
        EXPECT_NE(readFile(path), OldText) << k.what;
        EXPECT_EQ(testsupport::accessAttributesOf(path), before) << k.what;
        EXPECT_EQ(modeOf(path), 0660u) << k.what;
        EXPECT_EQ(filesIn(folder), std::vector<std::string>{k.fileName}) << k.what;
    }
}

TEST_F(FileSafety, FullDiskKeepsTheOldFile) {
    platform::setSaveFaultForTesting(
        [](platform::SaveStep s) { return s == platform::SaveStep::WriteData ? ENOSPC : 0; });
    for (const Kind &k : kinds) {
        const std::string folder = tempFolder(), path = folder + k.fileName;
        writeFile(path, OldText);
        expectRefused(k.save(path), path, "No space left on device", k.what);
        EXPECT_EQ(readFile(path), OldText) << k.what;
        EXPECT_EQ(filesIn(folder), std::vector<std::string>{k.fileName}) << k.what;
    }
}

TEST_F(FileSafety, ReadOnlyFolderKeepsTheOldFile) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "run as root: a read-only folder does not stop the superuser (the full-disk "
                        "case covers a temporary that cannot be made)";
    for (const Kind &k : kinds) {
        if (k.besideProgram)
            continue; // these move to the per-user data folder when the program folder is read-only
        const std::string folder = tempFolder(), path = folder + k.fileName;
        writeFile(path, OldText);
        ::chmod(folder.c_str(), 0555);
        expectRefused(k.save(path), path, "Permission denied", k.what);
        ::chmod(folder.c_str(), 0755);
        EXPECT_EQ(readFile(path), OldText) << k.what;
        EXPECT_EQ(filesIn(folder), std::vector<std::string>{k.fileName}) << k.what;
    }
}

TEST_F(FileSafety, HugeOrForeignFileIsRefusedBeforeItIsRead) {
    const std::string folder = tempFolder();
    // 200 MB of blank lines after a project header (sparse: the test costs no disk).
    const std::string huge = folder + "huge.asc";
    writeFile(huge, "ABUTSCOUR:V033004\n");
    fs::resize_file(huge, 200u * 1024 * 1024);
    const std::string tooLarge =
        "File " + huge + " is too large to be opened: 200.0 MB (209715200 bytes) (at most 16 MB)";
    const std::string name = abutment->Document().fileName();
    // (How quickly: scour_bench BM_RefuseOversizeFile.)
    EXPECT_EQ(errorOf([&] { abutment->Document().openFile(huge); }), tooLarge);
    EXPECT_EQ(errorOf([&] { pier->ReadPierFile(huge); }), tooLarge);
    EXPECT_EQ(errorOf([&] { rock->ReadRockFile(huge); }), tooLarge);
    EXPECT_EQ(abutment->Document().fileName(), name);
    EXPECT_EQ(abutment->FormTexts().text("PRNameEd"), "Bridge over Mill Creek");

    // A file of another window is told apart by its first line.
    writeFile(folder + "pier.psf", "PIERSCOUR:V031902\n");
    writeFile(folder + "bridge.asc", "ABUTSCOUR:V033004\n");
    EXPECT_EQ(errorOf([&] { abutment->Document().openFile(folder + "pier.psf"); }),
              "Error reading " + folder + "pier.psf, line 1: Not a ABUTMENT SCOUR file");
    EXPECT_EQ(errorOf([&] { pier->ReadPierFile(folder + "bridge.asc"); }),
              "Error reading " + folder + "bridge.asc, line 1: Not a PIER SCOUR file");

    // A name that is a folder is not a missing file.
    EXPECT_EQ(errorOf([&] { rock->ReadRockFile(folder); }), "Could not open " + folder + ": Is a directory");
    EXPECT_EQ(errorOf([&] { rock->ReadRockFile(folder + "none.rsf"); }),
              "File " + folder + "none.rsf does not exists!");
}

TEST_F(FileSafety, ByteOrderMarkIsReadAsIfAbsent) {
    TAbutRipForm rip;
    for (const Reader &r : readersOf(rip)) {
        const std::string path = tempFolder() + kinds[r.kind].fileName;
        ASSERT_EQ(kinds[r.kind].save(path), "") << r.what;
        const std::string text = readFile(path);
        std::string shown[2];
        for (std::string &s : shown) {
            const std::string message = errorOf([&] { r.open(path); });
            s = message.empty() ? r.shown() : message;
            writeFile(path, "\xEF\xBB\xBF" + text); // the second time with the mark
        }
        EXPECT_EQ(shown[1], shown[0]) << r.what;
        if (r.part)
            EXPECT_NE(shown[0].find(r.part), std::string::npos) << r.what << ": " << shown[0];
        else
            EXPECT_EQ(shown[0], text) << r.what << ": read and saved again unchanged";
    }
}

// A file whose last save in place did not finish: the first bytes of a new text over the old one,
// and the whole old text in a copy beside it. Every reader says so, naming the copy: Cancel opens
// nothing and leaves both; Yes puts the whole text back and opens it, and the copy goes.
TEST_F(FileSafety, UnfinishedSaveIsNamedByEveryReader) {
    TAbutRipForm rip;
    for (const Reader &r : readersOf(rip)) {
        const std::string path = tempFolder() + kinds[r.kind].fileName;
        ASSERT_EQ(kinds[r.kind].save(path), "") << r.what;
        const std::string text = readFile(path), copy = path + ".0a1b2c3d-4242-89abcdef.kept~";
        const std::string torn = text.substr(0, text.size() / 2) + std::string(text.size() - text.size() / 2, '#');
        writeFile(copy, text);
        writeFile(path, torn);
        const std::string question =
            "The last save of " + path + " did not finish: the whole text from before it is kept in " + copy;
        for (const platform::MsgResult answer : {platform::MsgResult::Cancel, platform::MsgResult::Yes}) {
            dialogs.clear();
            if (r.picksFile)
                dialogs.answerFile(path);
            dialogs.answer(answer);
            const std::string message = errorOf([&] {
                if (r.picksFile)
                    rip.Button3Click();
                else
                    r.open(path);
            });
            const std::string shown = message.empty() ? r.shown() : message;
            ASSERT_FALSE(dialogs.messages().empty()) << r.what;
            EXPECT_EQ(dialogs.messages()[0].rfind(question, 0), 0u) << r.what << ": " << dialogs.messages()[0];
            if (answer == platform::MsgResult::Cancel) {
                EXPECT_EQ(readFile(path), torn) << r.what;
                EXPECT_TRUE(fs::exists(copy)) << r.what;
                continue;
            }
            EXPECT_EQ(readFile(path), text) << r.what;
            EXPECT_FALSE(fs::exists(copy)) << r.what;
            if (r.part)
                EXPECT_NE(shown.find(r.part), std::string::npos) << r.what << ": " << shown;
            else
                EXPECT_EQ(shown, text) << r.what;
        }
    }
}

// A save written in place (the file's access list cannot be given to a new file) while another
// program replaces the file without taking turns: every kind of file says that another save
// replaced it, the other program's file stays whole with nothing left beside it, and the project
// window keeps its changes unsaved.
TEST_F(FileSafety, FileReplacedWhileWrittenInPlaceIsSaid) {
    std::string reason;
    if (testsupport::folderWithAccessLists(reason).empty())
        GTEST_SKIP() << reason;
    const std::string list = testsupport::colleagueAccessList(), others = "the other program's text";
    auto replacedWhileWritten = [&](const std::string &path) {
        writeFile(path, OldText);
        ASSERT_EQ(::setxattr(path.c_str(), "system.posix_acl_access", list.data(), list.size(), 0), 0);
        const std::string folder = scour::folderOf(path);
        platform::setSaveFaultForTesting([=](platform::SaveStep s) {
            if (s == platform::SaveStep::CopyAccessList)
                return EIO;
            if (s == platform::SaveStep::WrittenInPlace) {
                writeFile(folder + "other", others);
                fs::rename(folder + "other", path);
            }
            return 0;
        });
    };
    for (const Kind &k : kinds) {
        const std::string folder = testsupport::folderWithAccessLists(reason), path = folder + k.fileName;
        replacedWhileWritten(path);
        expectRefused(k.save(path), path, "another save replaced it while this one was written", k.what);
        platform::setSaveFaultForTesting(nullptr);
        EXPECT_EQ(readFile(path), others) << k.what;
        EXPECT_EQ(filesIn(folder), std::vector<std::string>{k.fileName}) << k.what;
    }
    const std::string path = testsupport::folderWithAccessLists(reason) + "bridge.asc";
    ASSERT_EQ(kinds[0].save(path), "");
    abutment->Document().openFile(path);
    abutment->Document().markModified();
    replacedWhileWritten(path);
    expectRefused(errorOf([&] { abutment->Document().save(); }), path,
                  "another save replaced it while this one was written", "the abutment window");
    EXPECT_TRUE(abutment->Document().isModified());
}

// Each project window reads its recent-file list only when it is one: over a binary file it says
// so once, naming the file, offers no recent files, and replaces the file when it goes.
TEST_F(FileSafety, ListFileOfBinaryBytesOpensTheWindowWithoutRecentFiles) {
    const std::string folder = tempFolder();
    platform::setProgramFolder(folder);
    std::string binary;
    for (int i = 0; i < 4096; ++i)
        binary += static_cast<char>((i * 131 + 7) % 256);
    const char *lists[] = {"HISTORY.HST", "HISTORY3.HST", "HISTORY2.HST"};
    for (const char *list : lists)
        writeFile(folder + list, binary);
    dialogs.clear();
    auto abutmentWindow = std::make_unique<TScourMainForm>();
    abutmentWindow->init();
    auto culvertWindow = std::make_unique<TCulvertMainForm>();
    culvertWindow->init();
    auto pierWindow = std::make_unique<TPierForm>();
    const QWidget *windows[] = {abutmentWindow.get(), culvertWindow.get(), pierWindow.get()};
    std::vector<std::string> expected;
    for (const char *list : lists)
        expected.push_back(folder + list +
                           " is not a list of recent files: line 1 holds a control character.\nThe list of recent "
                           "files starts empty; the file is replaced by the new list when the program ends.");
    EXPECT_EQ(dialogs.messages(), expected);
    EXPECT_TRUE(abutmentWindow->RecentFiles().empty());
    EXPECT_TRUE(culvertWindow->RecentFiles().empty());
    EXPECT_TRUE(pierWindow->RecentFiles().empty());
    for (const QWidget *w : windows)
        EXPECT_EQ(w->findChild<QAction *>("RecentFile1"), nullptr) << w->objectName().toStdString();

    abutmentWindow.reset();
    culvertWindow.reset();
    pierWindow.reset();
    for (const char *list : lists)
        EXPECT_EQ(readFile(folder + list), "") << list << ": replaced by the (empty) list";
}
