// The English / Metric SI choice of every pier window: switching while a number is typed asks
// once whether the typed values may be read in the new units, Cancel keeps the old units; a window
// whose inputs are empty (or hold only unitless defaults, such as a specific gravity) asks nothing.
#include "pier/PierData.h"
#include "pier/ui/CoarsePierFormU.h"
#include "pier/ui/PierFormU.h"
#include "pier/ui/PierRipFormU.h"
#include "pier/ui/RockScourMain.h"
#include "pier/ui/VcFormU.h"
#include "platform/Paths.h"
#include "platform/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using platform::MsgResult;
using platform::ScriptedDialogs;

namespace {

struct Case {
    const char *window;
    std::function<QWidget *()> make;
    const char *english, *metric, *input;
};

} // namespace

TEST(UnitChoice, EveryPierWindowAsksBeforeReadingTypedNumbersInTheOtherUnits) {
    platform::setProgramFolder(testsupport::tempFolder());
    ResetPierData();
    const Case cases[] = {
        {"pier", [] { return new TPierForm; }, "RadioButton8", "RadioButton9", "y1Ed"},
        {"rock", [] { return new TRockMainForm; }, "RadioButton6", "RadioButton7", "D50Ed"},
        {"coarse bed", [] { return new TCoarsePierForm; }, "", "", "D50Ed"},
        {"pier riprap", [] { return new TPierRipForm; }, "RadioButton1", "RadioButton2", "VEd"},
        {"critical velocity", [] { return new TVcForm; }, "RadioButton1", "RadioButton2", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        std::unique_ptr<QWidget> w(c.make());
        QRadioButton *english = nullptr, *metric = nullptr;
        if (auto *coarse = dynamic_cast<TCoarsePierForm *>(w.get())) {
            english = coarse->EnglishItem;
            metric = coarse->MetricItem;
        } else {
            english = w->findChild<QRadioButton *>(c.english);
            metric = w->findChild<QRadioButton *>(c.metric);
        }
        ASSERT_TRUE(english && metric);
        QLineEdit *input = *c.input ? w->findChild<QLineEdit *>(c.input) : nullptr;
        if (!input) // the first input that takes a typed number
            for (QLineEdit *e : w->findChildren<QLineEdit *>())
                if (!e->isReadOnly() && e->text().isEmpty() &&
                    !qobject_cast<QWidget *>(e->parent())->inherits("QComboBox")) {
                    input = e;
                    break;
                }
        ASSERT_NE(input, nullptr);

        ScriptedDialogs dialogs;
        QTest::mouseClick(metric, Qt::LeftButton);
        QTest::mouseClick(english, Qt::LeftButton);
        EXPECT_TRUE(dialogs.prompts().empty()) << "nothing typed, nothing asked";

        input->setText("12.5");
        dialogs.answer(MsgResult::Cancel);
        QTest::mouseClick(metric, Qt::LeftButton);
        EXPECT_TRUE(english->isChecked());
        dialogs.answer(MsgResult::Ok);
        QTest::mouseClick(metric, Qt::LeftButton);
        EXPECT_TRUE(metric->isChecked());
        ASSERT_EQ(dialogs.prompts().size(), 2u);
        EXPECT_NE(dialogs.prompts()[0].text.find("will be read as Metric SI Units"), std::string::npos);
        EXPECT_EQ(input->text(), "12.5") << "the typed value is not converted";
        EXPECT_TRUE(dialogs.scriptDone());
    }
}
