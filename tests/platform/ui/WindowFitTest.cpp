// What every window gets from the platform layer: it opens within the screen's available area,
// its grids fill their width, and its English / Metric SI choice asks before the typed numbers
// are read in the other units.
#include "platform/ScriptedDialogs.h"
#include "platform/ui/DialogParts.h"
#include "platform/ui/ScreenFit.h"
#include "platform/ui/StringGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using platform::MsgButtons;
using platform::MsgResult;
using platform::ScriptedDialogs;

namespace {

QRect available() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

TEST(ScreenFit, EveryWindowOpensWithinTheScreen) {
    const QRect area = available();
    struct Case {
        const char *what;
        QPoint at;
        QSize size;
    };
    const Case cases[] = {
        {"too large", {0, 0}, area.size() + QSize(600, 400)},
        {"off the right and bottom", {area.right() - 50, area.bottom() - 50}, {300, 200}},
        {"off the left and top", {area.left() - 400, area.top() - 300}, {300, 200}},
    };
    for (const Case &c : cases) {
        for (bool dialog : {false, true}) {
            std::unique_ptr<QWidget> w =
                dialog ? std::unique_ptr<QWidget>(new QDialog) : std::unique_ptr<QWidget>(new QMainWindow);
            w->move(c.at);
            w->resize(c.size);
            w->show();
            QApplication::processEvents();
            EXPECT_TRUE(area.contains(w->frameGeometry())) << c.what << " dialog " << dialog;
            EXPECT_TRUE(area.contains(w->geometry())) << c.what << " dialog " << dialog;
        }
    }
    // Placed by the window system after it was shown (a dialog centred, a taller frame): fitted
    // again once the window has been framed, its title bar on the screen.
    QDialog placed;
    placed.resize(300, 200);
    placed.show();
    placed.move(area.left() + 20, area.top() - 120);
    QApplication::processEvents();
    EXPECT_GE(placed.frameGeometry().top(), area.top());
    EXPECT_TRUE(area.contains(placed.frameGeometry()));

    // A window that fits stays where it was put, at its size.
    QMainWindow w;
    w.move(area.topLeft() + QPoint(40, 60));
    w.resize(320, 240);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.size(), QSize(320, 240));
    EXPECT_EQ(w.frameGeometry().topLeft(), area.topLeft() + QPoint(40, 60));
}

TEST(StringGrid, ColumnsShareTheGridsWidth) {
    platform::StringGrid grid(3, 20);
    grid.SetColWidths(0, 50);
    grid.resize(600, 300);
    grid.show();
    QApplication::processEvents();
    const int room = grid.viewport()->width();
    EXPECT_EQ(grid.columnWidth(0), 50) << "the point numbers keep their width";
    EXPECT_EQ(grid.columnWidth(0) + grid.columnWidth(1) + grid.columnWidth(2), room);
    EXPECT_LE(std::abs(grid.columnWidth(1) - grid.columnWidth(2)), 1);
    // Narrower than the columns' own widths: they keep those and the grid scrolls.
    grid.SetColWidths(1, 400);
    grid.resize(300, 300);
    QApplication::processEvents();
    EXPECT_EQ(grid.columnWidth(1), 400);
    EXPECT_EQ(grid.columnWidth(2), grid.horizontalHeader()->defaultSectionSize());
    // Wider again: filled across.
    grid.resize(900, 300);
    QApplication::processEvents();
    EXPECT_EQ(grid.columnWidth(0) + grid.columnWidth(1) + grid.columnWidth(2), grid.viewport()->width());
    EXPECT_GT(grid.columnWidth(1), 400);
}

namespace {

// A window with an input, a pick list, a result box, a grid and the unit choice.
struct UnitWindow {
    UnitWindow() {
        auto *layout = new QVBoxLayout(&window);
        input = new QLineEdit(&window);
        result = new QLineEdit(&window);
        result->setReadOnly(true);
        pick = new QComboBox(&window);
        pick->setEditable(true);
        grid = new platform::StringGrid(3, 5, &window);
        layout->addWidget(input);
        layout->addWidget(result);
        layout->addWidget(pick);
        layout->addWidget(grid);
        layout->addWidget(scourui::makeUnitOption(&window, english, metric));
        window.show();
    }
    QWidget window;
    QLineEdit *input, *result;
    QComboBox *pick;
    platform::StringGrid *grid;
    QRadioButton *english = nullptr, *metric = nullptr;
};

const char *const ToMetric =
    "The values typed in this window are not converted: they will be read as Metric SI "
    "Units.\n\nSwitch to Metric SI Units?";

} // namespace

TEST(UnitChoice, AsksOnceBeforeTypedNumbersAreReadInTheOtherUnits) {
    ScriptedDialogs dialogs;
    UnitWindow w;
    // Nothing that depends on the units: no question.
    w.result->setText("12.5");
    w.pick->setEditText("3");
    w.input->setText("Bridge 3+4 over the creek");
    w.grid->SetCells(0, 1, "1"); // a point number
    w.metric->click();
    EXPECT_TRUE(w.metric->isChecked());
    EXPECT_TRUE(dialogs.prompts().empty());
    w.english->click();

    // A number typed in an edit or in a grid cell, or the numbers of a layered soil text: asked
    // once, Cancel keeps the units.
    for (const auto &fill : {std::function<void()>([&] { w.input->setText(" 100 "); }),
                             std::function<void()>([&] { w.input->setText("3*0.0006+0.002"); }),
                             std::function<void()>([&] { w.input->setText("2 * 0.5 + 1e-3"); }),
                             std::function<void()>([&] { w.grid->SetCells(2, 3, "95.5"); })}) {
        w.input->setText("");
        w.grid->SetCells(2, 3, "");
        fill();
        dialogs.clear();
        dialogs.answer(MsgResult::Cancel);
        QTest::mouseClick(w.metric, Qt::LeftButton);
        EXPECT_TRUE(w.english->isChecked());
        ASSERT_EQ(dialogs.prompts().size(), 1u);
        EXPECT_EQ(dialogs.prompts()[0].text, ToMetric);
        EXPECT_EQ(dialogs.prompts()[0].buttons, MsgButtons::OkCancel);
        dialogs.answer(MsgResult::Ok);
        QTest::mouseClick(w.metric, Qt::LeftButton);
        EXPECT_TRUE(w.metric->isChecked());
        // Clicking the chosen button again is no change and asks nothing.
        w.metric->click();
        EXPECT_EQ(dialogs.prompts().size(), 2u);
        // Back by the keyboard: asked the same way.
        dialogs.answer(MsgResult::Ok);
        QApplication::setActiveWindow(&w.window);
        w.metric->setFocus();
        QTest::keyClick(w.metric, Qt::Key_Left);
        EXPECT_TRUE(w.english->isChecked());
        EXPECT_EQ(dialogs.prompts().size(), 3u);
        EXPECT_TRUE(dialogs.scriptDone());
    }
    // Set from code, as a file being opened sets it: no question.
    dialogs.clear();
    w.metric->setChecked(true);
    w.english->setChecked(true);
    EXPECT_TRUE(dialogs.prompts().empty());
}
