// The standard keys of every window with a File menu: each menu item that has a standard key
// carries it, a key press reaches its item, and F1 still opens an input's own help page, in the
// abutment window at the section of that input.
#include "abutment/ScourData.h"
#include "abutment/ui/CulvertFormU.h"
#include "abutment/ui/ScourMain.h"
#include "drawing/ui/OutputU.h"
#include "drawing/ui/PreviewU.h"
#include "pier/PierData.h"
#include "pier/ui/PierFormU.h"
#include "pier/ui/RockScourMain.h"
#include "platform/Help.h"
#include "platform/Paths.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ui/KeywordHelp.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

QAction *item(QWidget *window, const char *name) {
    return window->findChild<QAction *>(name);
}

// (menu item, standard key) that every window with the item must carry.
const std::pair<const char *, QKeySequence::StandardKey> kKeys[] = {
    {"New1", QKeySequence::New},         {"Open1", QKeySequence::Open},   {"Save1", QKeySequence::Save},
    {"Saveas1", QKeySequence::SaveAs},   {"Print1", QKeySequence::Print}, {"print1", QKeySequence::Print},
    {"Exit1", QKeySequence::Quit},       {"Close1", QKeySequence::Close}, {"Contents1", QKeySequence::HelpContents},
    {"Content1", QKeySequence::HelpContents}, {"tbtPrint", QKeySequence::Print},
};

void expectStandardKeys(QWidget *window, int expectedItems) {
    int found = 0;
    for (const auto &[name, key] : kKeys) {
        if (QAction *a = item(window, name)) {
            ++found;
            EXPECT_EQ(a->shortcut(), QKeySequence(key))
                << window->objectName().toStdString() << " " << name;
        }
    }
    EXPECT_EQ(found, expectedItems) << window->objectName().toStdString();
}

} // namespace

TEST(WindowKeys, EveryFileMenuItemCarriesItsStandardKey) {
    platform::setProgramFolder(testsupport::tempFolder());
    ResetScourData();
    ResetPierData();
    expectStandardKeys(ScourMainForm(), 7); // New, Open, Save, Save as, Print, Exit, Contents
    expectStandardKeys(CulvertMainForm(), 7);
    TPierForm pier;
    expectStandardKeys(&pier, 7);
    TRockMainForm rock;
    expectStandardKeys(&rock, 6); // its Help item is on the menu bar itself
    TOutputForm output;
    expectStandardKeys(&output, 2);
    TPreviewForm preview;
    expectStandardKeys(&preview, 1);
}

TEST(WindowKeys, KeyPressesReachTheirItemsAndF1KeepsAnInputsOwnPage) {
    const std::string folder = testsupport::tempFolder();
    platform::setProgramFolder(folder);
    std::filesystem::create_directory(folder + "help");
    for (const char *page : {"H2200.html", "H2210.html", "Doruz10.html"})
        testsupport::writeFile(folder + "help/" + page, "<html></html>");
    ResetScourData();
    platform::ScriptedDialogs dialogs;
    platform::installKeywordHelp();
    std::vector<std::string> opened;
    auto previous = platform::setDocumentOpener([&](const std::string &p) {
        opened.push_back(std::filesystem::path(p).filename().string());
        return true;
    });

    TScourMainForm *f = ScourMainForm();
    f->show();
    QApplication::setActiveWindow(f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    int news = 0;
    QObject::connect(f->New1, &QAction::triggered, [&] { ++news; });
    QTest::keyClick(f, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(news, 1);

    // F1 on an input with its own page opens that page, not the contents.
    QLineEdit *edit = nullptr;
    for (QLineEdit *e : f->findChildren<QLineEdit *>())
        if (platform::helpKeyword(e) == "HTML/H2210.html") {
            edit = e;
            break;
        }
    ASSERT_NE(edit, nullptr);
    QTest::keyClick(edit, Qt::Key_F1);
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back(), "H2210.html");

    // F1 on the other inputs opens the input page at the section of that input.
    const std::pair<const char *, const char *> sections[] = {
        {"QLEd", "H2200.html#approach"},       {"WSELEd", "H2200.html#downstream"},
        {"SetbackLEd", "H2200.html#abutment"}, {"ComboBox5", "H2200.html#abutment"},
        {"X1REd", "H2200.html#abutment"},      {"D50BCEd", "H2200.html#layers"},
        {"HcLEd", "H2200.html#upstream"},      {"LeftAPtEd", "H2200.html#sections"},
        {"RadioButton12", "H2200.html#units"},
    };
    for (const auto &[name, page] : sections) {
        SCOPED_TRACE(name);
        auto *input = f->findChild<QWidget *>(name);
        ASSERT_NE(input, nullptr);
        opened.clear();
        QTest::keyClick(input, Qt::Key_F1);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened.back(), page);
    }

    platform::setDocumentOpener(previous);
    f->hide();
}
