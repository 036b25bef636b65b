// The abutment window as the user meets it: typing into the input pages, the option pages'
// shown and hidden rows, ReadInput's field-named errors and metric conversion, and the File menu
// paths with the save prompt, answered through the scripted dialogs.
#include "abutment/ui/ScourMain.h"

#include "abutment/ScourData.h"
#include "abutment/ui/CulvertFormU.h"
#include "engineering/StringU.h"
#include "platform/Paths.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ui/DialogParts.h"
#include "platform/ui/ReportEditor.h"
#include "platform/ui/StringGrid.h"
#include "tests/abutment/ScourFormFixture.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>

#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

using platform::MsgResult;
using platform::ScriptedDialogs;

namespace {

// A window on its own program folder, so its recent-file list starts empty.
struct Window {
    Window() {
        // Each window gets the test's temporary folder as the program folder, and the scour data
        // is reset before the form is built, so it starts from empty inputs.
        folder = testsupport::tempFolder();
        platform::setProgramFolder(folder);
        ResetScourData();
        form = std::make_unique<TScourMainForm>();
        form->init();
    }
    ~Window() {
        // The list file is written when the window goes; nothing to ask.
    }

    // Typing goes through key events rather than setText, so the edit's own editing signals fire
    // as they would for the user. Select-all plus Delete clears the box first; each character is
    // then sent with key code 0 and the character as text. An empty text leaves the box blank. If
    // no edit has the name, a failure is recorded and nothing is typed.
    void type(const char *edit, const char *text) {
        QLineEdit *e = form->Edit(edit);
        EXPECT_NE(e, nullptr) << edit;
        if (!e)
            return;
        e->setFocus();
        e->selectAll();
        key(e, Qt::Key_Delete, {});
        for (const char *c = text; *c; ++c)
            key(e, 0, QString(QChar(*c)));
    }
    static void key(QWidget *w, int code, const QString &text) {
        // sendEvent delivers each event at once, so the edit has handled the press and release
        // before the next character is sent.
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
        QApplication::sendEvent(w, &release);
    }
    // A choice from the list, or a text of a file's own that the box then keeps as an item.
    void choose(QComboBox *combo, const char *text) { scourui::setChoiceText(combo, text); }
    void cell(platform::StringGrid *grid, int col, int row, const char *text) {
        // cellEdited is emitted by hand after SetCells, so the window's handlers run as they do
        // for a cell the user edited, including marking the document changed.
        grid->SetCells(col, row, text);
        emit grid->cellEdited(col, row);
    }

    // A complete English project that passes the input check.
    void fillValidProject() {
        // The pairs come from the shared fixture. An ASSERT here returns only from this helper, so
        // the calling test goes on with whatever was filled.
        for (auto [edit, text] : ValidScourEdits)
            type(edit, text);
        for (auto [name, text] : ValidScourChoices) {
            auto *combo = form->findChild<QComboBox *>(name);
            ASSERT_NE(combo, nullptr) << name;
            choose(combo, text);
        }
    }

    // ReadInput reports invalid input by throwing. The helper turns that into the message, and a
    // successful read into an empty string, so tests compare against "".
    std::string readInputError() {
        try {
            form->ReadInput();
        } catch (const std::exception &e) {
            return e.what();
        }
        return {};
    }

    std::string folder;
    std::unique_ptr<TScourMainForm> form;
};

} // namespace

TEST(ScourMainForm, OpensAsANamelessDocumentWithItsPagesAndMenus) {
    Window w;
    EXPECT_EQ(w.form->windowTitle(), "Abutment: NONAME");
    QStringList tabs;
    for (int i = 0; i < w.form->PageControl1->count(); ++i)
        tabs << w.form->PageControl1->tabText(i);
    EXPECT_EQ(tabs,
              QStringList({"Project Information", "Approach Section", "Downstream Bridge Data",
                           "Upstream Bridge Data", "Pier Data", "Actual Sections", "Output", "Graphic"}));
    QStringList run;
    for (QAction *a : w.form->Run1->actions())
        if (!a->isSeparator())
            run << a->objectName();
    // The menu lists RunMenu4 before RunMenu3; the test checks the order of the actions, not the
    // order of their names.
    EXPECT_EQ(run, QStringList({"RunMenu1", "RunMenu2", "RunMenu4", "RunMenu3"}));
    EXPECT_EQ(w.form->RunMenu4->text(), "HEC-18 Contraction Scour Modified Laursen's Method");
    // Draw stays disabled until the project has a file; it becomes enabled after Save as, as shown
    // further down.
    EXPECT_FALSE(w.form->Draw1->isEnabled());
    EXPECT_EQ(w.form->StringGrid1->CellsUtf8(3, 0),
              "Distance from Left Abut. Face to Centerline of Pier (ft/m)");
    EXPECT_EQ(w.form->StringGrid4->CellsUtf8(3, 0), "Low EL");
    // The grids have a heading row at row 0 above rows 1 to 500, and column 0 holds each row's
    // number as text.
    EXPECT_EQ(w.form->StringGrid2->RowCount(), 501);
    EXPECT_EQ(w.form->StringGrid3->CellsUtf8(0, 500), "500");
    EXPECT_EQ(w.form->StringGrid1->CellsUtf8(0, 50), "50");
    // Every input carries a status-bar hint.
    for (const std::string &name : scour::inputControlNames()) {
        // Each listed name must resolve to either a line edit or a combo box; the edit is tried
        // first.
        QWidget *c = w.form->Edit(name) ? static_cast<QWidget *>(w.form->Edit(name)) : w.form->Combo(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_FALSE(c->statusTip().isEmpty()) << name;
    }
}

TEST(ScourMainForm, ControlsCarryTheirNames) {
    // Other windows, the tools and the culvert window find these controls by name.
    Window w;
    const char *names[] = {"TabSheet1",   "TabSheet2",     "TabSheet3",     "TabSheet4",
                           "TabSheet5",   "TabSheet6",     "TabSheet7",     "TabSheet8",
                           "TabSheet9",   "TabSheet10",    "PageControl1",  "PageControl2",
                           "CheckBox1",   "CheckBox2",     "CheckBox3",     "CheckBox4",
                           "CheckBox5",   "CheckBox6",     "CheckBox7",     "RadioGroup1",
                           "RadioGroup2", "RadioButton11", "RadioButton12", "StringGrid1",
                           "StringGrid2", "StringGrid3",   "StringGrid4",   "Panel2",
                           "Panel4",      "MyStatusBar1",  "Button1",       "Button2",
                           "Memo1",       "Label12",       "Label13",       "Label14",
                           "Label24",     "Label26",       "Label27",       "Label29",
                           "Label33",     "Label34",       "Label35",       "Label56",
                           "KfLabel",     "File1",         "New1",          "Open1",
                           "Save1",       "Saveas1",       "Print1",        "Saveoutputtofile1",
                           "N2",          "Exit1",         "Draw1",         "ScourResults1",
                           "Contents1",   "AboutKORVANE1", "Howtousehelp1"};
    // Only that an object with each name exists is checked, not what type it is.
    for (const char *name : names)
        EXPECT_NE(w.form->findChild<QObject *>(name), nullptr) << name;
}

TEST(ScourMainForm, BlankInputsSayWhatTheyMean) {
    // A blank chord means no deck over the part, as a blank override discharge means the HEC-RAS one.
    Window w;
    const std::pair<const char *, const char *> labels[] = {
        {"Label54", "Override discharge under bridge (blank: HECRAS value):"},
        {"Label45", "Low chord elevation at downstream side (blank: no deck):"},
        {"Label21", "Low chord elevation at upstream side (blank: no deck):"},
        {"Label71", "High chord elevation at upstream side (blank: no deck):"},
    };
    for (auto [name, text] : labels)
        EXPECT_EQ(w.form->Label(name)->text().toStdString(), text);
}

TEST(ScourMainForm, ReadInputTakesWhatTheUserTyped) {
    Window w;
    w.fillValidProject();
    // Reading must succeed before the stored values below mean anything.
    ASSERT_EQ(w.readInputError(), "");
    const ScourData &s = Scour();
    EXPECT_DOUBLE_EQ(s.ApproachQ[2], 5000);
    // The fixture leaves the override discharge blank, so the HEC-RAS discharge of 900 is stored
    // instead.
    EXPECT_DOUBLE_EQ(s.BridgeQ[1], 900); // blank override takes the HEC-RAS value
    EXPECT_EQ(s.AbutmentType[1], 3);
    EXPECT_EQ(s.AbutmentType[3], 1);
    EXPECT_EQ(s.LayerCount[2], 2);
    EXPECT_DOUBLE_EQ(s.BridgeDepth[3], 3.0);
    EXPECT_EQ(s.PierCount, 0);
    EXPECT_FALSE(s.HasPiers);
    EXPECT_EQ(s.LateralMigration, "No");
}

TEST(ScourMainForm, ErrorsNameTheFieldOfTheControl) {
    Window w;
    w.fillValidProject();
    // Emptying one required edit of an otherwise valid project makes that field the only error.
    w.type("D50LEd", "");
    // Each names the field, and the box as the window labels it.
    EXPECT_EQ(w.readInputError(),
              "Error in input: Approach left overbank median soil particle size (the box \"Median soil particle size "
              "(D50)\")");
    w.type("D50LEd", "0.001");
    w.type("SkewREd", "0");
    // Zero fails a separate range check, and its message adds "(must be above 0)" after the field
    // and box names.
    EXPECT_EQ(w.readInputError(), "Error in input: Right embankment angle (the box \"Embankment angle\") (must be above 0)");
    w.type("SkewREd", "45");
    // Ticking CheckBox2 brings the approach scour-type box into the check. "mixed" is not one of
    // its choices, so reading fails until a listed choice is made.
    w.form->CheckBox2->click();
    w.choose(w.form->ComboBox2, "mixed");
    EXPECT_EQ(w.readInputError(), "Error in input: Approach channel scour type (the box \"Scour type\")");
    w.choose(w.form->ComboBox2, "Clear water");
    EXPECT_EQ(w.readInputError(), "");
    // "Clear water" is read as not live bed.
    EXPECT_FALSE(Scour().ScourTypeLive[2]);
}

TEST(ScourMainForm, TypeBoxesOfferTheirListsOnly) {
    Window w;
    for (QComboBox *box : {w.form->ComboBox1, w.form->ComboBox4, w.form->ComboBox5}) {
        EXPECT_FALSE(box->isEditable()) << box->objectName().toStdString();
    }
    w.form->ComboBox4->setFocus();
    // In a non-editable box, pressing S selects the first item starting with S.
    QTest::keyClick(w.form->ComboBox4, Qt::Key_S);
    EXPECT_EQ(w.form->ComboBox4->currentText(), "Spill-through");
    // A file's own wording that parses is kept as it stands.
    w.choose(w.form->ComboBox5, "WING WALL");
    EXPECT_EQ(w.form->ComboBox5->currentText(), "WING WALL");
}

TEST(ScourMainForm, AnInputErrorShowsThePageOfTheField) {
    Window w;
    w.fillValidProject();
    const struct {
        const char *edit, *text;
        QWidget *page;
    } cases[] = {{"d1LEd", "0", w.form->TabSheet2},
                 {"WBLEd", "-110", w.form->TabSheet5},
                 {"HhCEd", "1e300", w.form->TabSheet3},
                 {"SFEd", "", w.form->TabSheet5}};
    for (const auto &c : cases) {
        // Going back to the first page before each case shows that the error itself switched the
        // page.
        w.form->PageControl1->setCurrentIndex(0);
        const std::string before = w.form->Edit(c.edit)->text().toStdString();
        w.type(c.edit, c.text);
        // These values are invalid in different ways: zero, negative, the huge 1e300 and blank.
        // Each must raise an error.
        EXPECT_NE(w.readInputError(), "") << c.edit;
        // The page is accepted either as the field's own tab or as a page that holds it.
        EXPECT_TRUE(w.form->PageControl1->currentWidget()->isAncestorOf(c.page) ||
                    w.form->PageControl1->currentWidget() == c.page)
            << c.edit;
        // The old value goes back, so in the next case only its own field is wrong.
        w.type(c.edit, before.c_str());
    }
    // A grid field shows its grid's page.
    w.cell(w.form->StringGrid1, 2, 1, "1e300");
    EXPECT_NE(w.readInputError(), "");
    EXPECT_EQ(w.form->PageControl1->currentWidget(), w.form->TabSheet7);
}

TEST(ScourMainForm, PierGridStopsAtTheFirstBlankElevation) {
    Window w;
    w.fillValidProject();
    // Row 1 is complete, row 2 has no elevation in column 2, and row 3 is complete again. Reading
    // stops at row 2's blank elevation, so row 3 is never read and only one pier counts.
    w.cell(w.form->StringGrid1, 1, 1, "Pier 1 north");
    w.cell(w.form->StringGrid1, 2, 1, "85.5");
    w.cell(w.form->StringGrid1, 3, 1, "40");
    w.cell(w.form->StringGrid1, 1, 2, "Pier 2");
    w.cell(w.form->StringGrid1, 3, 2, "80");
    w.cell(w.form->StringGrid1, 2, 3, "84");
    w.cell(w.form->StringGrid1, 3, 3, "120");
    ASSERT_EQ(w.readInputError(), "");
    EXPECT_EQ(Scour().PierCount, 1);
    EXPECT_TRUE(Scour().HasPiers);
    EXPECT_EQ(Scour().PierId[1], "Pier 1 north");
    EXPECT_DOUBLE_EQ(Scour().PierDistance[1], 40);
}

TEST(ScourMainForm, MetricProjectsAreConvertedAsTheyAreRead) {
    Window w;
    w.fillValidProject();
    {
        // Switching units asks a question, and the scripted Ok has the values already typed read
        // as metric. The dialogs object lives only for that click.
        ScriptedDialogs dialogs;
        dialogs.answer(MsgResult::Ok); // the values typed are read as metric
        w.form->RadioButton12->click();
    }
    // Metric values are stored in feet-based units. Lengths are divided by 0.3048, so 30.48 m
    // becomes 100 ft and 3.048 m becomes 10 ft; discharge is divided by 0.02832 and area by
    // 0.0929.
    w.cell(w.form->StringGrid2, 1, 1, "0");
    w.cell(w.form->StringGrid2, 2, 1, "30.48");
    w.cell(w.form->StringGrid2, 1, 2, "60.96");
    w.cell(w.form->StringGrid2, 2, 2, "27.432");
    w.type("WSELAEd", "30");
    w.type("LeftAPtEd", "3.048");
    w.type("RightAPtEd", "30.48");
    w.type("nLAEd", "0.05");
    w.type("nCAEd", "0.035");
    w.type("nRAEd", "0.05");
    ASSERT_EQ(w.readInputError(), "");
    const ScourData &s = Scour();
    EXPECT_NEAR(s.ApproachWidth[1], 200 / 0.3048, 1e-9);
    EXPECT_NEAR(s.ApproachQ[1], 1000 / 0.02832, 1e-9);
    EXPECT_NEAR(s.BridgeArea[2], 1000 / 0.0929, 1e-9);
    EXPECT_NEAR(s.UpstreamFaceVelocity[2], 5 / 0.3048, 1e-9);
    EXPECT_NEAR(s.LayerThickness[1][2], 2 / 0.3048, 1e-9);
    EXPECT_NEAR(s.ApproachElevation[1], 100, 1e-9);
    EXPECT_NEAR(s.ApproachLeftBank, 10, 1e-9);
    EXPECT_NEAR(s.ApproachRightBank, 100, 1e-9);
    // Dimensionless inputs are stored as typed in either unit system: roughness, slopes, angles,
    // shape factors and the safety factor.
    EXPECT_DOUBLE_EQ(s.ApproachN[2], 0.035);
    EXPECT_DOUBLE_EQ(s.BankSlope[1], 2);
    EXPECT_DOUBLE_EQ(s.EnergySlope, 0.001);
    EXPECT_DOUBLE_EQ(s.EmbankmentAngle[1], 90);
    EXPECT_DOUBLE_EQ(s.ShapeX1[1], 0.5);
    EXPECT_DOUBLE_EQ(s.SafetyFactor, 1);
    // The unit labels follow the choice, showing cms for discharge and m for lengths.
    EXPECT_EQ(w.form->Label("UnitLabel5")->text(), "cms");
    EXPECT_EQ(w.form->Label("UnitLabel6")->text(), "m");
}

TEST(ScourMainForm, PagesShowTheRowsOfTheTickedOptions) {
    Window w;
    // isVisible is true only for a widget in a shown window on the current tab, so the window is
    // shown and each page made current before it is checked.
    w.form->show();
    w.form->PageControl1->setCurrentIndex(1);
    EXPECT_FALSE(w.form->Edit("TcLEd")->isVisible());
    EXPECT_FALSE(w.form->ComboBox1->isVisible());
    w.form->PageControl1->setCurrentIndex(0);
    // CheckBox1, CheckBox2 and RadioGroup1's choice 1 decide which rows the other pages show and
    // whether their captions say "Looking Upstream".
    w.form->CheckBox1->click();
    w.form->CheckBox2->click();
    w.form->RadioGroup1Items->button(1)->click();
    w.form->PageControl1->setCurrentIndex(1);
    EXPECT_TRUE(w.form->Edit("TcLEd")->isVisible());
    EXPECT_TRUE(w.form->ComboBox3->isVisible());
    EXPECT_FALSE(w.form->Edit("ThetaLEd")->isVisible());
    EXPECT_EQ(w.form->Label("Label33")->text(), "Section Looking Upstream");
    w.form->PageControl1->setCurrentIndex(4);
    EXPECT_EQ(w.form->Panel4->text(), "Location & Scour Data Looking Upstream  (Computed From Pier Module)");
    w.form->PageControl1->setCurrentIndex(5);
    EXPECT_EQ(w.form->Label("Label57")->text(), "Approach Section Looking Upstream");
    EXPECT_EQ(w.form->Label("Label58")->text(), "Bridge Section Looking Upstream");
    w.form->PageControl1->setCurrentIndex(3);
    // KfLEd stays hidden on the upstream page with these options.
    EXPECT_FALSE(w.form->Edit("KfLEd")->isVisible());
    w.form->hide();
}

// What the user sees of the layout: the abutment inputs stand under the overbank inputs with no
// empty row above the waterway area, the section labels stand against their edits, the pier
// grid's headings are not cut, and the window fits a 1280 x 720 screen.
TEST(ScourMainForm, InputsLineUpAndTheWindowFitsASmallScreen) {
    Window w;
    TScourMainForm &f = *w.form;
    EXPECT_LE(f.minimumSizeHint().width(), 1240);
    f.resize(1240, 680);
    f.show();
    // Rectangles are mapped into the form's coordinates, so widgets in different panels can be
    // compared directly.
    auto at = [&](QWidget *widget) { return QRect(widget->mapTo(&f, QPoint(0, 0)), widget->size()); };
    auto input = [&](const char *name) -> QWidget * {
        if (QWidget *e = f.Edit(name))
            return e;
        return f.Combo(name);
    };

    // Page 2 is the Downstream Bridge Data tab. processEvents lets the layout settle before any
    // position is read.
    f.PageControl1->setCurrentWidget(f.PageControl1->widget(2));
    QApplication::processEvents();
    const std::pair<const char *, const char *> columns[] = {
        {"ComboBox4", "WBLEd"}, {"SetbackLEd", "WBLEd"}, {"X2LEd", "WBLEd"}, {"ZLEd", "WBLEd"},
        {"ComboBox5", "WBREd"}, {"SkewREd", "WBREd"},    {"ZREd", "WBREd"}};
    for (const auto &[abutment, overbank] : columns) {
        // Each abutment input must share the left edge and width of the overbank edit in its
        // column.
        EXPECT_EQ(at(input(abutment)).left(), at(input(overbank)).left()) << abutment;
        EXPECT_EQ(at(input(abutment)).width(), at(input(overbank)).width()) << abutment;
    }
    EXPECT_FALSE(f.Label("Label38")->isVisible());
    // Equal spacing from WBLEd to ALEd and from ALEd to HdLEd shows that no empty row sits above
    // the waterway area edit.
    EXPECT_EQ(at(input("ALEd")).top() - at(input("WBLEd")).top(),
              at(input("HdLEd")).top() - at(input("ALEd")).top());

    f.PageControl1->setCurrentWidget(f.TabSheet8);
    QApplication::processEvents();
    for (const auto &[caption, edit] : {std::pair{"Channel:", "nCAEd"}, std::pair{"Right:", "nRAEd"},
                                        std::pair{"Channel:", "nCBEd"}, std::pair{"Right:", "nRBEd"}}) {
        // Each caption is looked for only in its edit's own panel, because "Channel:" and "Right:"
        // appear on both sides. If more than one label matches, the last one found is used.
        QWidget *panel = f.Edit(edit)->parentWidget();
        QLabel *label = nullptr;
        for (QLabel *l : panel->findChildren<QLabel *>())
            if (l->text() == caption)
                label = l;
        ASSERT_NE(label, nullptr) << caption;
        const QRect box = at(label);
        // Where the text ends depends on alignment: at the box's right edge when right-aligned,
        // otherwise at the left edge plus the text's size hint. The edit must start within 12
        // pixels of it.
        const int textRight =
            label->alignment() & Qt::AlignRight ? box.right() : box.left() + label->sizeHint().width();
        EXPECT_LE(at(f.Edit(edit)).left() - textRight, 12) << edit;
    }

    f.PageControl1->setCurrentWidget(f.TabSheet7);
    QApplication::processEvents();
    // Each column is at least as wide as its heading needs, so no heading is cut.
    for (int c = 0; c < f.StringGrid1->ColCount(); ++c)
        EXPECT_GE(f.StringGrid1->columnWidth(c), f.StringGrid1->horizontalHeader()->sectionSizeHint(c)) << c;
    f.hide();

    // The culvert window's note under the flow width keeps its row.
    auto culvert = std::make_unique<TCulvertMainForm>();
    culvert->init();
    culvert->show();
    culvert->PageControl1->setCurrentWidget(culvert->PageControl1->widget(2));
    QApplication::processEvents();
    EXPECT_TRUE(culvert->Label("Label38")->isVisible());
    culvert->hide();
}

TEST(ScourMainForm, SavedProjectReopensWithEveryInput) {
    Window w;
    ScriptedDialogs dialogs;
    w.fillValidProject();
    w.form->CheckBox2->click();
    w.choose(w.form->ComboBox1, "Live bed");
    w.choose(w.form->ComboBox2, "Clear water");
    w.choose(w.form->ComboBox3, "Live bed");
    // Button 2 of RadioGroup2 is chosen here, and the reopened project must report it as
    // ClearWaterItem 2.
    w.form->RadioGroup2Items->button(2)->click();
    w.cell(w.form->StringGrid1, 1, 1, "North pier  A");
    w.cell(w.form->StringGrid1, 2, 1, "85.5");
    w.cell(w.form->StringGrid1, 3, 1, "40");
    const ScourFormTexts before = w.form->FormTexts();

    // The scripted answer has no extension, and the window saves it as "mill.asc".
    dialogs.answerFile(w.folder + "mill");
    w.form->Saveas1->trigger();
    const std::string name = w.folder + "mill.asc";
    EXPECT_EQ(w.form->windowTitle(), QString::fromStdString("Abutment: " + name));
    // Once the project is saved, Draw becomes enabled and the document counts as unchanged.
    EXPECT_TRUE(w.form->Draw1->isEnabled());
    EXPECT_FALSE(w.form->Document().isChanged());

    // New gives what a fresh window shows: edits, check boxes, grids and the Output page
    // emptied, combo boxes and radio buttons as they start.
    w.form->Memo1->setLines({"report line"});
    w.form->New1->trigger();
    EXPECT_EQ(w.form->windowTitle(), "Abutment: NONAME");
    EXPECT_EQ(w.form->Edit("QLEd")->text(), "");
    EXPECT_FALSE(w.form->CheckBox2->isChecked());
    {
        // A fresh window is built in its own scope to show what New should restore for the combo
        // box and radio group.
        TScourMainForm fresh;
        fresh.init();
        EXPECT_EQ(w.form->ComboBox2->currentText(), fresh.ComboBox2->currentText());
        EXPECT_EQ(w.form->RadioGroup2Items->checkedId(), fresh.RadioGroup2Items->checkedId());
        EXPECT_FALSE(w.form->RadioGroup2Items->button(2)->isChecked());
    }
    EXPECT_EQ(w.form->StringGrid1->CellsUtf8(2, 1), "");
    EXPECT_EQ(w.form->StringGrid1->CellsUtf8(0, 1), "1");
    EXPECT_EQ(w.form->Memo1->lineCount(), 0);
    EXPECT_FALSE(w.form->Draw1->isEnabled());
    // New keeps the saved file in the recent list; its menu action shows the number with an "&"
    // mnemonic before the path.
    ASSERT_EQ(w.form->RecentFiles(), std::vector<std::string>{name});
    QAction *recent = w.form->findChild<QAction *>("RecentFile1");
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(recent->text(), QString::fromStdString("&1 " + name));

    // Triggering the recent entry reopens the file. Flushing DeferredDelete events carries out the
    // deleteLater of its action, so the null check below sees it gone, and the list is then empty.
    recent->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.form->ProjectFileName(), name);
    EXPECT_TRUE(w.form->RecentFiles().empty());
    EXPECT_EQ(w.form->findChild<QAction *>("RecentFile1"), nullptr);
    const ScourFormTexts after = w.form->FormTexts();
    // Every text, check box, the clear-water choice and the pier grid's rows come back as they
    // were before the save.
    EXPECT_EQ(after.Texts, before.Texts);
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(after.Checked[i], before.Checked[i]) << i;
    EXPECT_EQ(after.ClearWaterItem, 2);
    EXPECT_EQ(after.StringGrid1.Rows, before.StringGrid1.Rows);
    EXPECT_FALSE(w.form->Document().isChanged());
    // The whole save, new and reopen runs without a single message to the user.
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST(ScourMainForm, EveryKindOfUserChangeAsksToSave) {
    Window w;
    ScriptedDialogs dialogs;
    w.fillValidProject();
    dialogs.answerFile(w.folder + "p.asc");
    w.form->Saveas1->trigger();
    // Each kind of control must mark the document changed; the modified flag is cleared before
    // each change so one change cannot carry over to the next.
    const std::function<void()> changes[] = {
        [&] { w.type("Desc1Ed", "x"); },                       // edit on a page
        [&] { w.type("nCAEd", "0.03"); },                      // edit in a panel
        [&] { w.cell(w.form->StringGrid3, 1, 1, "5"); },       // grid cell
        [&] { w.form->ComboBox4->setCurrentIndex(1); },        // combo box
        [&] { w.form->CheckBox7->click(); },                   // check box
        [&] { w.form->RadioGroup1Items->button(1)->click(); }, // radio button
        [&] {
            dialogs.answer(MsgResult::Ok);
            w.form->RadioButton12->click();
        }, // units
    };
    for (const auto &change : changes) {
        w.form->Document().clearModified();
        ASSERT_FALSE(w.form->Document().isChanged());
        change();
        EXPECT_TRUE(w.form->Document().isChanged());
    }
    // Answering No lets the window go (hidden, not freed).
    w.form->show();
    // Answering No to the save prompt closes the window without saving. The prompt names the file
    // and asks whether to save it.
    dialogs.answer(MsgResult::No);
    w.form->Exit1->trigger();
    EXPECT_FALSE(w.form->isVisible());
    EXPECT_EQ(dialogs.messages().back(), w.folder + "p.asc has changed, save?");
}

TEST(ScourMainForm, CancelledCloseKeepsTheWindowAndItsData) {
    Window w;
    ScriptedDialogs dialogs;
    w.form->show();
    w.type("QLEd", "1234");
    // Cancel at the save prompt stops the close.
    dialogs.answer(MsgResult::Cancel);
    w.form->close();
    EXPECT_TRUE(w.form->isVisible());
    // Yes with a save that the input check refuses: the error is shown and the window stays.
    dialogs.answer(MsgResult::Yes);
    w.form->close();
    EXPECT_TRUE(w.form->isVisible());
    EXPECT_EQ(dialogs.messages().back(), "Error in input: Approach channel discharge (the box \"Discharge (Q)\")");
    EXPECT_EQ(w.form->Edit("QLEd")->text(), "1234");
    // The modified flag is cleared so hiding the window does not ask to save again.
    w.form->Document().clearModified();
    w.form->hide();
}

TEST(ScourMainForm, FailedOpenLeavesTheWindowAsItWas) {
    Window w;
    ScriptedDialogs dialogs;
    w.fillValidProject();
    // The flag is cleared so opening does not stop at a save prompt first.
    w.form->Document().clearModified();
    // The sixth line holds an "x" where a number is expected, so reading fails part way through
    // the file.
    testsupport::writeFile(w.folder + "bad.asc",
                           "ABUTSCOUR:V033004\nNew name\n\n\n\n2 2 x 2 2 1 1 1 2 1 0 0 0\n");
    dialogs.answerFile(w.folder + "bad.asc");
    EXPECT_THROW(w.form->Open1Click(), std::exception);
    // After the failed open, the name and the typed values are still the window's own, with
    // nothing taken from the bad file.
    EXPECT_EQ(w.form->ProjectFileName(), "NONAME");
    EXPECT_EQ(w.form->Edit("PRNameEd")->text(), "Bridge over Mill Creek");
    EXPECT_EQ(w.form->Edit("QLEd")->text(), "1000");
}

TEST(ScourMainForm, OpeningAnOlderFileDoesNotCountAsAChange) {
    Window w;
    ScriptedDialogs dialogs;
    const std::string name = w.folder + "old.asc";
    // The file uses CRLF line ends and an older layout, and opening it must still fill the
    // controls.
    testsupport::writeFile(
        name, "ABUTSCOUR:V033004\r\nOld\r\n\r\n\r\n\r\n1 2 2 2 2 0 2 1 2 2 0 0 0\r\n"
              "100 900 5000 800 1 101\r\n1: 2:4990 3:\r\n1000 5000 800 1\r\n200 100 150\r\n3 10 2\r\n"
              "0.001 0.002 0.001\r\n0.1 0.1 0.1\r\n0.2 0.2 0.2\r\nWingwall\r\nVertical\r\n");
    dialogs.answerFile(name);
    w.form->Open1Click();
    EXPECT_EQ(w.form->windowTitle(), QString::fromStdString("Abutment: " + name));
    // Filling the controls from the file does not count as a user change.
    EXPECT_FALSE(w.form->Document().isChanged());
    EXPECT_EQ(w.form->ComboBox4->currentText(), "Wingwall");
    EXPECT_EQ(w.form->Edit("T1CEd")->text(), "0.2");
    EXPECT_TRUE(w.form->CheckBox1->isChecked());
    EXPECT_TRUE(w.form->CheckBox7->isChecked());
    EXPECT_TRUE(w.form->RadioButton12->isChecked());
    EXPECT_TRUE(w.form->RadioGroup2Items->button(1)->isChecked());
    EXPECT_TRUE(w.form->RadioGroup1Items->button(1)->isChecked());
    // The "2:4990" entry on its line fills Q2oCEd with 4990.
    EXPECT_EQ(w.form->Edit("Q2oCEd")->text(), "4990");
    EXPECT_EQ(w.form->Label("UnitLabel5")->text(), "cms");
}
