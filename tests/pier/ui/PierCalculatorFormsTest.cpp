// The small pier windows as the engineer uses them: what Compute writes into the result box in
// each units choice, a result that goes as soon as an input or the units change (so a refused
// computation never leaves another input's result beside it), closing only hiding, and the
// debris note's text.
#include "engineering/StringU.h"
#include "pier/ui/DebrisFormU.h"
#include "pier/ui/HyperTanFormU.h"
#include "pier/ui/PierDebrisFormU.h"
#include "pier/ui/PierRipFormU.h"
#include "pier/ui/RockScourMain.h"
#include "pier/ui/VcFormU.h"

#include "platform/Exception.h"
#include "platform/ui/DialogParts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {
// Clicks the button and returns the message of any platform::Exception the click throws, or "(no
// error)" when the click runs through, so a failed expectation shows that nothing was refused.
// Other exception types are not caught and end the test.
std::string failureOf(QPushButton *b) {
    try {
        b->click();
    } catch (const platform::Exception &e) {
        return e.message();
    }
    return "(no error)";
}
} // namespace

// The window opens in English units with the Round-nose shape and a specific gravity of 2.65, so a
// velocity of 10 needs no other input.
TEST(PierRipWindow, ComputesInBothUnitsAndShowsNoResultForChangedInputs) {
    TPierRipForm f;
    EXPECT_EQ(f.windowTitle(), "Design Riprap at Pier");
    EXPECT_EQ(f.SsEd->text(), "2.65");
    EXPECT_EQ(f.ComboBox1->currentText(), "Round-nose");
    EXPECT_TRUE(f.RadioButton1->isChecked());
    f.VEd->setText("10");
    f.Button1->click();
    EXPECT_EQ(f.RipDEd->text(), "1.465");
    // Picking another nose shape clears the result before any click, so a D50 computed for the old
    // shape never sits beside the new one.
    f.ComboBox1->setCurrentIndex(1);
    EXPECT_EQ(f.RipDEd->text(), "");
    f.Button1->click();
    EXPECT_EQ(f.RipDEd->text(), "1.882");
    // 3 m/s is 9.843 ft/s; the D50 is shown in metres
    f.RadioButton2->setChecked(true);
    EXPECT_EQ(f.RipDEd->text(), "");
    f.ComboBox1->setCurrentIndex(0);
    f.VEd->setText("3");
    f.Button1->click();
    EXPECT_EQ(f.RipDEd->text(), "0.433");
    // The shape combo takes free text: an edited name that matches no implemented shape is refused
    // at Compute, and the box stays empty rather than keeping the Round-nose D50 from the step
    // before.
    f.ComboBox1->setEditText("Square");
    EXPECT_EQ(failureOf(f.Button1), "Error in input: Pier nose shape: This pier shape is not implemented");
    EXPECT_EQ(f.RipDEd->text(), "");
}

TEST(VcWindow, ComputesInBothUnits) {
    TVcForm f;
    EXPECT_EQ(f.windowTitle(), "Critical velocity");
    f.yEd->setText("10");
    f.D50Ed->setText("0.2");
    f.Button1->click();
    EXPECT_EQ(f.VCEd->text(), "9.879");
    f.RadioButton2->setChecked(true);
    f.yEd->setText("3");
    f.D50Ed->setText("0.05");
    f.Button1->click();
    EXPECT_EQ(f.VCEd->text(), "2.811");
    // An empty depth is refused with the depth field's caption, and the 2.811 from the run before
    // is gone.
    f.yEd->clear();
    EXPECT_EQ(failureOf(f.Button1), "Error in input: Flow depth (ft/m)");
    EXPECT_EQ(f.VCEd->text(), "");
    // A D50 of 0 or below gave 3.162 fps; the messages name the labels the window shows (their
    // double blank as one).
    f.yEd->setText("3");
    // Zero and a negative D50 both take the same path. The expected text is built from Label2
    // through QuotedCaption, so it follows the caption as the window shows it.
    for (const char *d50 : {"0", "-0.2"}) {
        f.D50Ed->setText(d50);
        EXPECT_EQ(failureOf(f.Button1),
                  "Error in input: " + QuotedCaption(f.Label2->text().toStdString()) + " must be greater than 0");
        EXPECT_EQ(f.VCEd->text(), "");
    }
    // The result box can be read but not typed into.
    EXPECT_TRUE(f.VCEd->isReadOnly());
}

TEST(HyperTanWindow, CalculatesAndHides) {
    THyperTanForm f;
    EXPECT_EQ(f.windowTitle(), "Hyperbolic Tangent Calculator");
    f.XEd->setText("0");
    f.Button1->click();
    // The tanh result is written with four decimals, so tanh(0) reads "0.0000".
    EXPECT_EQ(f.YEd->text(), "0.0000");
    f.XEd->setText("x");
    EXPECT_EQ(failureOf(f.Button1), "Error in input: X");
    EXPECT_EQ(f.YEd->text(), "");
    // The result box is left out of the Tab focus order.
    EXPECT_EQ(f.YEd->focusPolicy() & Qt::TabFocus, 0);
    // The window is shown first so that isVisible going false proves Button2 hid it.
    f.show();
    f.Button2->click();
    EXPECT_FALSE(f.isVisible());
}

TEST(PierDebrisWindow, ShapeChoiceAndFieldErrors) {
    TPierDebrisForm f;
    EXPECT_EQ(f.windowTitle(), "Effective Pier Width with Debris");
    EXPECT_TRUE(f.RectangularItem->isChecked());
    f.aEd->setText("3");
    f.HEd->setText("4");
    f.WEd->setText("12");
    f.yEd->setText("10");
    f.Button1->click();
    EXPECT_EQ(f.adEd->text(), "5.844");
    f.TriangularItem->setChecked(true);
    EXPECT_EQ(f.adEd->text(), "");
    f.Button1->click();
    EXPECT_EQ(f.adEd->text(), "3.756");
    f.WEd->setText("");
    // This window words its input error as "Input error in …", not "Error in input: …" as the
    // other windows do.
    EXPECT_EQ(failureOf(f.Button1), "Input error in Width of debris perpendicular to flow");
    EXPECT_EQ(f.adEd->text(), "");
}

// ShowDebrisNote fills the shared DebrisForm pointer. A second call after Ok must reuse the same
// window, and it is hidden at the end so later tests find it as the Ok button leaves it.
TEST(DebrisNote, SixLinesShownAndHiddenByOk) {
    ShowDebrisNote();
    ASSERT_NE(DebrisForm, nullptr);
    TDebrisForm *first = DebrisForm;
    EXPECT_TRUE(DebrisForm->isVisible());
    EXPECT_EQ(DebrisForm->windowTitle(), "Debris Note");
    // The comparison is exact, so the trailing blanks at the line ends and after the closing quote
    // are part of the expected text.
    EXPECT_EQ(DebrisForm->Memo1->toPlainText().toStdString(),
              "Piers subject to significant accumulation of debris.\n"
              "\n"
              "Special design procedures are warranted for piers subject to \n"
              "the accumulation of large amounts of debris. Refer to the Utilities \n"
              "Module in this program under the subject \"Effective Pier Width\n"
              "with Debris\" ");
    DebrisForm->Button1->click();
    EXPECT_FALSE(DebrisForm->isVisible());
    ShowDebrisNote();
    EXPECT_EQ(DebrisForm, first);
    EXPECT_TRUE(DebrisForm->isVisible());
    DebrisForm->hide();
}

TEST(SmallWindows, WholeTitlesAndEntriesShow) {
    THyperTanForm tanh;
    TVcForm vc;
    TPierRipForm rip;
    TPierDebrisForm debris;
    for (QWidget *w : std::initializer_list<QWidget *>{&tanh, &vc, &rip, &debris}) {
        w->show();
        // Each window must be at least as wide as scourui::windowTitleWidth says its title needs;
        // the object name marks which window failed.
        EXPECT_GE(w->width(), scourui::windowTitleWidth(w->windowTitle())) << w->objectName().toStdString();
        w->hide();
    }
    TRockMainForm rock;
    rock.show();
    // For every combo on the rock window, the drop-down view must be as wide as each item's text
    // measured in that combo's font.
    for (QComboBox *list : rock.findChildren<QComboBox *>()) {
        QFontMetrics fm(list->font());
        for (int i = 0; i < list->count(); ++i)
            EXPECT_GE(list->view()->width(), fm.horizontalAdvance(list->itemText(i)))
                << list->objectName().toStdString() << " " << list->itemText(i).toStdString();
    }
}
