// The launcher's Utilities entries for the riprap window (serving abutments or a culvert), the
// channel-movement window and the amplification calculator.
#include "shell/ui/ScourMU.h"

#include "abutment/ui/AbutMoveFormU.h"
#include "abutment/ui/AbutRipFormU.h"
#include "abutment/ui/AmpFormU.h"
#include "platform/Paths.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Looks the launcher's menu action up by object name and expects it enabled before triggering it.
// An ASSERT inside a void helper returns only from the helper, so the calling test goes on after a
// missing item and stops at its own non-null checks.
void trigger(TScourForm &f, const char *item) {
    QAction *a = f.findChild<QAction *>(item);
    ASSERT_NE(a, nullptr) << item;
    EXPECT_TRUE(a->isEnabled()) << item;
    a->trigger();
}

} // namespace

// Both riprap entries drive the one global AbutRipForm. The second trigger must reuse the same
// pointer, retitle it and swap the import mode and filter.
TEST(ScourForm, RiprapEntriesSwitchTheOneRiprapWindow) {
    platform::setProgramFolder(testsupport::tempFolder());
    TScourForm f;
    trigger(f, "AbutmentRiprapDesign1");
    ASSERT_NE(AbutRipForm, nullptr);
    TAbutRipForm *rip = AbutRipForm;
    EXPECT_TRUE(rip->isVisible());
    EXPECT_EQ(rip->windowTitle(), "Abutment Riprap Design");
    EXPECT_EQ(rip->ImportAbutment, 1);
    EXPECT_EQ(rip->ImportFilter, "Scour input file *.asc, *.scf | *.asc;*.scf");
    // A marker text, checked after the switch to show that switching entries does not reset the
    // edits.
    rip->Edit("d0DSLEd")->setText("4");

    trigger(f, "RiprapatCulvert1");
    EXPECT_EQ(AbutRipForm, rip);
    EXPECT_EQ(rip->windowTitle(), "Culvert Riprap Design");
    EXPECT_EQ(rip->ImportAbutment, 0);
    EXPECT_EQ(rip->ImportFilter, "Culvert input file *.csf | *.csf");
    EXPECT_EQ(rip->Edit("d0DSLEd")->text(), "4"); // the edits keep their texts across the switch
    // The riprap window is global, so the test hides it before it ends.
    rip->hide();
}

// AbutMovementForm and AmpForm are globals that the triggers set, so each is checked for null
// before its title is read.
TEST(ScourForm, MovementAndAmplificationEntriesOpenTheirWindows) {
    platform::setProgramFolder(testsupport::tempFolder());
    TScourForm f;
    trigger(f, "AbutmentScourFutureChannelMovement1");
    ASSERT_NE(AbutMovementForm, nullptr);
    EXPECT_TRUE(AbutMovementForm->isVisible());
    EXPECT_EQ(AbutMovementForm->windowTitle(), "Abutment scour with future channel movement");
    trigger(f, "AbutmentScourAmplificationFactorCalculator1");
    ASSERT_NE(AmpForm, nullptr);
    EXPECT_TRUE(AmpForm->isVisible());
    EXPECT_EQ(AmpForm->windowTitle(), "Abutment Scour Amplification Factor");
    AbutMovementForm->hide();
    AmpForm->hide();
}
