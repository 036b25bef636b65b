// The end of the program: every window nobody owns is deleted, and a window that belongs to
// another (a drop-down list, a dialog made for a window) is left to its owner, which deletes it
// and may use it while doing so.
#include "platform/ui/GlobalWindow.h"

#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

struct Owner : QWidget {
    explicit Owner(bool &going) : m_going(going) {}
    ~Owner() override { m_going = true; } // runs before the base deletes the owned windows
    bool &m_going;
};

} // namespace

TEST(GlobalWindow, OwnedWindowsGoWithTheirOwner) {
    bool ownerGoing = false;
    auto *owner = new Owner(ownerGoing);
    QPointer<QWidget> alone = new QWidget;
    std::vector<bool> ownerWasGoing;
    for (int i = 0; i < 8; ++i) {
        auto *owned = new QWidget(owner, Qt::Window);
        QObject::connect(owned, &QObject::destroyed,
                         [&ownerGoing, &ownerWasGoing] { ownerWasGoing.push_back(ownerGoing); });
    }
    ASSERT_GE(QApplication::topLevelWidgets().size(), 10);

    platform::deleteAllWindows();
    EXPECT_TRUE(alone.isNull());
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    EXPECT_EQ(ownerWasGoing, std::vector<bool>(8, true));
}
