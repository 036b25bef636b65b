// Every kind of file the program writes, saved by its own window's (or the printer's) path over the file system as
// users leave it: a file marked read-only, a symbolic link, a private (0600) file, a read-only
// folder and a full disk. The old file stays byte for byte or is replaced whole, modes and links
// survive, the message names the file and the system's reason, and no temporary stays behind.
#include "abutment/ScourData.h"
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
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include <sys/stat.h>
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
struct ListHost : scour::DocumentHost {
    std::string documentText() override { return ""; }
    void loadDocument(const std::string &, const std::string &) override {}
    void clearDocument() override {}
    void documentStateChanged() override {}
    std::string documentFileFilter() const override { return ""; }
    std::string documentDefaultExtension() const override { return "asc"; }
    std::string documentHistoryFileName() const override { return "HISTORY.HST"; }
};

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
                     printer.beginDoc();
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
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(errorOf([&] { abutment->Document().openFile(huge); }), tooLarge);
    EXPECT_EQ(errorOf([&] { pier->ReadPierFile(huge); }), tooLarge);
    EXPECT_EQ(errorOf([&] { rock->ReadRockFile(huge); }), tooLarge);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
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
