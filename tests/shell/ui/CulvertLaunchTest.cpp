// The launcher's Culvert button: it opens the one culvert window with the culvert's two methods
// in its Run menu, each time it is clicked.
#include "shell/ui/ScourMU.h"

#include "abutment/ScourData.h"
#include "abutment/ui/CulvertFormU.h"
#include "platform/Paths.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QToolButton>

#include <gtest/gtest.h>

TEST(ScourForm, CulvertButtonOpensTheCulvertWindowWithItsMethods) {
    platform::setProgramFolder(testsupport::tempFolder());
    ResetScourData();
    TScourForm f;
    EXPECT_TRUE(f.CulvertBtn->isEnabled());
    f.CulvertBtn->click();
    TCulvertMainForm *culvert = CulvertMainForm();
    EXPECT_TRUE(culvert->isVisible());
    EXPECT_EQ(culvert->windowTitle(), "Bottomless Culvert: NONAME");
    EXPECT_EQ(culvert->RunMenu1->text(), "VLQRH Bottomless Culvert Scour Method");
    EXPECT_EQ(culvert->RunMenu2->text(), "HEC-18 Clear-Water Scour for Bottomless Culvert");
    EXPECT_FALSE(culvert->RunMenu3->isVisible());
    EXPECT_FALSE(culvert->RunMenu4->isVisible());

    culvert->hide();
    culvert->RunMenu2->setText("changed");
    f.CulvertBtn->click();
    EXPECT_EQ(CulvertMainForm(), culvert); // the same window again, its Run menu set again
    EXPECT_TRUE(culvert->isVisible());
    EXPECT_EQ(culvert->RunMenu2->text(), "HEC-18 Clear-Water Scour for Bottomless Culvert");
    culvert->hide();
}
