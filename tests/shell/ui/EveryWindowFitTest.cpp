// Every window of the program opens whole on a small screen: at 1024 x 768 (and 1366 x 768), less
// a task bar, each window's frame lies on the screen with its title bar reachable, and nothing of
// its content is cut (it is no smaller than its layout needs); the abutment window's Actual
// Sections page reaches the bridge section's "Right" n box and its grid's Elevation column without
// scrolling sideways. ctest runs this under Qt's offscreen platform with a screen of that size
// (tests/data/screens); on a screen of another size the test says so and is skipped.
#include "abutment/ScourData.h"
#include "abutment/ui/AbutMoveFormU.h"
#include "abutment/ui/AbutRipFormU.h"
#include "abutment/ui/AmpFormU.h"
#include "abutment/ui/CulvertFormU.h"
#include "abutment/ui/FlowDepthFormU.h"
#include "abutment/ui/GroundELFormU.h"
#include "abutment/ui/ScourMain.h"
#include "abutment/ui/ScourParamForm.h"
#include "abutment/ui/UpstreamFormU.h"
#include "drawing/ui/GPlotFormU.h"
#include "drawing/ui/OutputU.h"
#include "drawing/ui/PreviewU.h"
#include "drawing/ui/ScaleFormU.h"
#include "hydraulics/ui/DischargeFormU.h"
#include "hydraulics/ui/HECRasStationFormU.h"
#include "pier/PierData.h"
#include "pier/ui/CoarsePierFormU.h"
#include "pier/ui/DebrisFormU.h"
#include "pier/ui/GougeFormU.h"
#include "pier/ui/HyperTanFormU.h"
#include "pier/ui/JsFormU.h"
#include "pier/ui/PierDebrisFormU.h"
#include "pier/ui/PierFormU.h"
#include "pier/ui/PierRipFormU.h"
#include "pier/ui/RockScourMain.h"
#include "pier/ui/VcFormU.h"
#include "platform/Paths.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ui/StringGrid.h"
#include "shell/ui/AboutForm.h"
#include "shell/ui/Disclainmer.h"
#include "shell/ui/ScourMU.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Room a desktop keeps: a task bar along the bottom, and a usual window frame with its title bar.
constexpr int kTaskBar = 40;
const QSize kFrame(16, 39);

struct Window {
    const char *name;
    std::function<QWidget *()> open; // the window: the program's own instance, or a new one
    bool owned = true;               // a new one, deleted after the check
};

template <class T> std::function<QWidget *()> owned() {
    return [] { return static_cast<QWidget *>(new T); };
}

// Opens every window of the program in turn, shows it, has it checked, and closes it again.
void forEveryWindow(const std::function<void(QWidget &, const std::string &)> &check) {
    platform::setProgramFolder(testsupport::tempFolder());
    platform::ScriptedDialogs dialogs;
    ResetScourData();
    ResetPierData();
    const std::vector<Window> windows = {
        {"launcher", owned<TScourForm>()},
        {"abutment", [] { return static_cast<QWidget *>(ScourMainForm()); }, false},
        {"culvert", [] { return static_cast<QWidget *>(CulvertMainForm()); }, false},
        {"pier", owned<TPierForm>()},
        {"rock", owned<TRockMainForm>()},
        {"coarse bed", owned<TCoarsePierForm>()},
        {"abutment riprap", owned<TAbutRipForm>()},
        {"amplification", owned<TAmpForm>()},
        {"channel movement", owned<TAbutMovementForm>()},
        {"debris", owned<TDebrisForm>()},
        {"critical velocity", owned<TVcForm>()},
        {"pier riprap", owned<TPierRipForm>()},
        {"hyperbolic tangent", owned<THyperTanForm>()},
        {"Js", owned<TJsForm>()},
        {"gouge", owned<TGougeForm>()},
        {"pier debris", owned<TPierDebrisForm>()},
        {"ground elevation", owned<TGroundELForm>()},
        {"upstream section", owned<TUpstreamForm>()},
        {"scour parameters", owned<TScourParamForm>()},
        {"flow depth", owned<TFlowDepthForm>()},
        {"disclaimer", owned<TDisclaimerForm>()},
        {"about", owned<TAboutBox>()},
        {"preview", owned<TPreviewForm>()},
        {"plot info", owned<TGPlot2Form>()},
        {"plotting scale", owned<TScaleForm>()},
        {"output", owned<TOutputForm>()},
        {"discharge", owned<TDischargeForm>()},
        {"HEC-RAS station", owned<THecRasStaForm>()},
    };
    for (const Window &entry : windows) {
        SCOPED_TRACE(entry.name);
        QWidget *w = entry.open();
        w->show();
        check(*w, entry.name);
        w->hide();
        if (entry.owned)
            delete w;
    }
}

void expectWhole(QWidget &w, const std::string &name) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize room(screen.width() - kFrame.width(), screen.height() - kTaskBar - kFrame.height());
    QApplication::processEvents();
    // What the window's layout needs once shown (pick lists size themselves to their entries then).
    const QSize need = w.minimumSizeHint().expandedTo(w.minimumSize());
    EXPECT_LE(need.width(), room.width()) << name << " needs " << need.width() << " pixels across";
    EXPECT_LE(need.height(), room.height()) << name << " needs " << need.height() << " pixels down";
    EXPECT_GE(w.frameGeometry().top(), screen.top()) << name << ": its title bar is above the screen";
    EXPECT_TRUE(screen.contains(w.frameGeometry())) << name;
    EXPECT_GE(w.width(), need.width()) << name << " is cut";
    EXPECT_GE(w.height(), need.height()) << name << " is cut";
}

// What xwininfo says of a window, as text; empty when it cannot be run or says nothing in time.
QString xwininfo(const QStringList &arguments) {
    QProcess p;
    p.start("xwininfo", arguments);
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(1000);
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString field(const QString &text, const QString &label) {
    const QRegularExpressionMatch m =
        QRegularExpression(QRegularExpression::escape(label) + R"(:\s*(\S+))").match(text);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The window manager's frame around a shown window, as the X server has it: the window's outermost
// ancestor below the root window. Empty while the window is not framed or when it cannot be read.
QRect xFrame(const QWidget &w) {
    const QString window = "0x" + QString::number(w.winId(), 16);
    QString id = window;
    for (int level = 0; level < 8; ++level) {
        const QString tree = xwininfo({"-children", "-id", id});
        const QString parent = field(tree, "Parent window id"), root = field(tree, "Root window id");
        if (parent.isEmpty() || root.isEmpty())
            return {};
        if (parent == root)
            break;
        id = parent;
    }
    if (id == window)
        return {};
    const QString info = xwininfo({"-id", id});
    const QRect frame(field(info, "Absolute upper-left X").toInt(),
                      field(info, "Absolute upper-left Y").toInt(), field(info, "Width").toInt(),
                      field(info, "Height").toInt());
    return frame.isEmpty() ? QRect() : frame;
}

} // namespace

TEST(WindowFit, EveryWindowOpensWholeOnASmallScreen) {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    if (screen.height() != 768 || screen.width() > 1366)
        GTEST_SKIP() << "the screen is " << screen.width() << " x " << screen.height()
                     << "; ctest runs this test at 1024 x 768 and 1366 x 768";
    forEveryWindow(expectWhole);
}

TEST(WindowFit, ActualSectionsPageNeedsNoSidewaysScrolling) {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    if (screen.height() != 768 || screen.width() > 1366)
        GTEST_SKIP() << "the screen is " << screen.width() << " x " << screen.height();
    platform::setProgramFolder(testsupport::tempFolder());
    ResetScourData();
    for (TScourMainForm *f : {ScourMainForm(), static_cast<TScourMainForm *>(CulvertMainForm())}) {
        f->show();
        f->PageControl1->setCurrentWidget(f->TabSheet8);
        QApplication::processEvents();
        auto *scroll = f->findChild<QScrollArea *>("TabSheet8Scroll");
        ASSERT_NE(scroll, nullptr);
        EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << f->objectName().toStdString();
        QLineEdit *right = f->findChild<QLineEdit *>("nRBEd");
        ASSERT_NE(right, nullptr);
        const QRect shown = scroll->viewport()->rect();
        const QRect box(right->mapTo(scroll->viewport(), QPoint(0, 0)), right->size());
        EXPECT_TRUE(shown.contains(box)) << "the bridge's Right n box lies outside the page";
        f->PageControl2->setCurrentIndex(0);
        QApplication::processEvents();
        EXPECT_EQ(f->StringGrid3->horizontalScrollBar()->maximum(), 0) << "the Elevation column is off the grid";
        EXPECT_EQ(f->StringGrid2->horizontalScrollBar()->maximum(), 0);
        f->hide();
    }
}

// Under a window manager on a virtual X screen (ctest's shell_ui_frames_* tests run this through
// under-window-manager.sh with icewm): every window, once the window manager has framed and placed
// it, has its frame, title bar included, on the screen's work area, as the X server has it, and
// its contents whole. Elsewhere (Qt's offscreen platform) the test is skipped.
TEST(WindowFrame, EveryWindowsFrameStartsOnTheScreenUnderAWindowManager) {
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "runs under a window manager on an X screen (ctest: shell_ui_frames_*), not on the "
                     << QGuiApplication::platformName().toStdString() << " platform";
    forEveryWindow([](QWidget &w, const std::string &name) {
        // Framed by the window manager and placed: a bounded wait for the frame to lie on the
        // screen, then what it is.
        const QRect area = w.screen()->availableGeometry();
        QRect frame;
        const bool placed = QTest::qWaitFor(
            [&] {
                frame = xFrame(w);
                return frame.isValid() && area.contains(frame);
            },
            5000);
        ASSERT_TRUE(frame.isValid()) << name << " was not framed by the window manager";
        EXPECT_GE(frame.top(), area.top())
            << name << ": its title bar starts " << area.top() - frame.top() << " px above the screen";
        EXPECT_TRUE(placed) << name << ": frame " << frame.x() << "," << frame.y() << " " << frame.width()
                            << " x " << frame.height() << " on the work area " << area.x() << "," << area.y()
                            << " " << area.width() << " x " << area.height();
        const QSize need = w.minimumSizeHint().expandedTo(w.minimumSize());
        EXPECT_GE(w.width(), need.width()) << name << " is cut";
        EXPECT_GE(w.height(), need.height()) << name << " is cut";
    });
}

// A window the engineer has put partly off the screen, then minimised, comes back where it was:
// only the program's own showing of a window fits it into the screen.
TEST(WindowFit, AWindowMovedPartlyOffTheScreenComesBackWhereItWasAfterMinimising) {
    platform::setProgramFolder(testsupport::tempFolder());
    TAmpForm w;
    w.show();
    QApplication::processEvents();
    const QRect area = w.screen()->availableGeometry();
    const QPoint moved(area.right() - 100, area.top() + 60);
    w.move(moved);
    QApplication::processEvents();
    ASSERT_EQ(w.pos(), moved);
    w.showMinimized();
    QApplication::processEvents();
    w.showNormal();
    QApplication::processEvents();
    EXPECT_EQ(w.pos(), moved);
}
