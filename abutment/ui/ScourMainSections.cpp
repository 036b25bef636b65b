// The abutment window's Actual Sections page: the approach and bridge section panels side by side,
// each with its bank stations, Manning n values, HEC-RAS import button, point grid and the row of
// Insert Row, Delete Row and Tools... buttons under it.
#include "abutment/ui/ScourMain.h"

#include "abutment/ScourData.h"
#include "abutment/ui/BridgeSectionTabs.h"
#include "platform/ui/KeywordHelp.h"
#include "platform/ui/StringGrid.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

// Build order matters: the splitter must exist before the two panels that become its children, and
// the approach panel is added first so it sits on the left. The help keyword set here on TabSheet8
// is the one giveSectionsHelp later reads back for the section tool dialogs.
void TScourMainForm::buildSectionsPage() {
    QSplitter *split = buildSectionsSplitter();
    buildApproachSectionPanel(split);
    buildBridgeSectionPanel(split);
    platform::setHelpKeyword(TabSheet8, "HTML/H2200.html#sections");
}

// Creates the Actual Sections tab and nests a scroll area, a panels widget and a horizontal
// splitter inside it, returning the splitter for the two panel builders.
QSplitter *TScourMainForm::buildSectionsSplitter() {
    TabSheet8 = new QWidget;
    TabSheet8->setObjectName("TabSheet8");
    PageControl1->addTab(TabSheet8, "Actual Sections");
    auto *outer = new QHBoxLayout(TabSheet8);
    // Zero margins let the scroll area fill the whole tab.
    outer->setContentsMargins(0, 0, 0, 0);
    // The two section panels side by side scroll sideways when the window is narrower than both.
    auto *sectionsScroll = new QScrollArea(TabSheet8);
    sectionsScroll->setObjectName("TabSheet8Scroll");
    // A resizable content widget follows the viewport's size, so scroll bars appear only when the
    // viewport is smaller than the panels' minimum size.
    sectionsScroll->setWidgetResizable(true);
    sectionsScroll->setFrameShape(QFrame::NoFrame);
    // Without focus the scroll area is skipped by Tab, which moves straight between the edits and
    // grids inside it.
    sectionsScroll->setFocusPolicy(Qt::NoFocus);
    outer->addWidget(sectionsScroll);
    auto *sections = new QWidget;
    sections->setObjectName("TabSheet8Panels");
    sectionsScroll->setWidget(sections);
    auto *split = new QSplitter(Qt::Horizontal, sections);
    (new QHBoxLayout(sections))->addWidget(split);
    return split;
}

namespace {

// A bare frame carrying the given object name, so name-based lookups can find it.
QFrame *namedPanel(QWidget *parent, const char *name) {
    auto *p = new QFrame(parent);
    p->setObjectName(name);
    return p;
}

// The buttons under a section's grid, side by side from the left.
void addButtonRow(QHBoxLayout *row, std::initializer_list<QPushButton *> buttons) {
    // Buttons go in list order, and the trailing stretch pushes them against the left edge.
    for (QPushButton *b : buttons)
        row->addWidget(b);
    row->addStretch();
}

} // namespace

// The clicked signal's bool argument is dropped by connect because the member handler takes no
// arguments.
QPushButton *TScourMainForm::sectionButton(QWidget *parent, const char *name, const char *caption,
                                           const char *hint, void (TScourMainForm::*handler)()) {
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setStatusTip(hint);
    connect(b, &QPushButton::clicked, this, handler);
    return b;
}

// Entries appear in the menu in the order of the calls.
QAction *TScourMainForm::toolsItem(QMenu *menu, const char *name, const char *caption,
                                   void (TScourMainForm::*handler)()) {
    auto *a = menu->addAction(caption);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, handler);
    return a;
}

// Fills the three out-parameters with the row's buttons. The Tools button gets no clicked
// connection; popUpOnMouseDown wires it to n.toolsMouseDown instead. The returned menu starts
// empty, and the caller fills it with toolsItem.
QMenu *TScourMainForm::buildSectionButtonRow(QFrame *panel, const SectionButtonNames &n, QPushButton *&insert,
                                             QPushButton *&remove, QPushButton *&tools) {
    auto *row = new QHBoxLayout(panel);
    insert = sectionButton(panel, n.insert, "Insert Row", "Insert a row above the current row", n.insertClick);
    remove = sectionButton(panel, n.remove, "Delete Row", "Delete the current row", n.removeClick);
    tools = new QPushButton("Tools...", panel);
    tools->setObjectName(n.tools);
    tools->setStatusTip(n.toolsHint);
    // Parented to the window rather than the panel, so the menu is deleted along with the window.
    auto *menu = new QMenu(this);
    menu->setObjectName(n.menu);
    popUpOnMouseDown(tools, n.toolsMouseDown);
    addButtonRow(row, {insert, remove, tools});
    return menu;
}

// Grid layout: row 0 has the title over columns 0 to 3 and the import button in columns 4 to 5;
// row 1 has the two bank stations; row 2 has the three Manning n edits. The import out-parameter
// receives the new button.
void TScourMainForm::buildBankPanel(QFrame *p, const BankPanelNames &n, QPushButton *&import,
                                    void (TScourMainForm::*importHandler)()) {
    auto *g = new QGridLayout(p);
    // The title label takes n.title as its object name and starts with no caption.
    g->addWidget(makeLabel(p, n.title, ""), 0, 0, 1, 4);
    // Labels stand against the edit to their right; stations and n values need no wide edit.
    auto label = [&](const char *caption, int row, int col) {
        auto *l = new QLabel(caption, p);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(l, row, col);
    };
    auto edit = [&](const char *name, int row, int col) {
        QLineEdit *e = makeEdit(p, name, {});
        // A 60 pixel minimum keeps each edit readable while the grid stays narrow.
        e->setMinimumWidth(60);
        g->addWidget(e, row, col);
    };
    label("Left bank Sta.:", 1, 0);
    edit(n.leftBank, 1, 1);
    label("Right bank Sta.:", 1, 2);
    edit(n.rightBank, 1, 3);
    import = sectionButton(p, n.import, "Import HecRas", "Import the section from a HEC-RAS project",
                           importHandler);
    // Beside the title, so that the two panels side by side fit a small screen's width.
    g->addWidget(import, 0, 4, 1, 2);
    label("Manning n Left:", 2, 0);
    edit(n.nLeft, 2, 1);
    label("Channel:", 2, 2);
    edit(n.nChannel, 2, 3);
    label("Right:", 2, 4);
    edit(n.nRight, 2, 5);
}

// The left panel stacks the bank panel, the approach point grid and the button row from top to
// bottom. Its Tools menu lists Flow Geometry, Discharge Distribution and Draw Section in that
// order.
void TScourMainForm::buildApproachSectionPanel(QSplitter *split) {
    Panel5 = namedPanel(split, "Panel5");
    auto *left = new QVBoxLayout(Panel5);
    Panel7 = namedPanel(Panel5, "Panel7");
    // The braced names fill BankPanelNames in its field order, so reordering that struct changes
    // which widget gets which name.
    buildBankPanel(Panel7, {"Label57", "LeftAPtEd", "RightAPtEd", "Button3", "nLAEd", "nCAEd", "nRAEd"},
                   Button3, &TScourMainForm::Button3Click);
    left->addWidget(Panel7);
    StringGrid2 = new platform::StringGrid(3, scour::SectionGridRows, Panel5);
    StringGrid2->setObjectName("StringGrid2");
    StringGrid2->setStatusTip("Station and elevation of the approach section points, left to right");
    left->addWidget(StringGrid2);
    Panel9 = namedPanel(Panel5, "Panel9");
    // Insert Row and Delete Row on this panel act on StringGrid2 only.
    PopupMenu2 = buildSectionButtonRow(Panel9,
                                       {"Button5", "Button6", "Button12", "PopupMenu2",
                                        "Flow geometry, discharge distribution and plot of the approach section",
                                        &TScourMainForm::Button5Click, &TScourMainForm::Button6Click,
                                        &TScourMainForm::Button12MouseDown},
                                       Button5, Button6, Button12);
    FlowGeometry1 =
        toolsItem(PopupMenu2, "FlowGeometry1", "Flow Geometry", &TScourMainForm::FlowGeometry1Click);
    DischargeDistribution1 = toolsItem(PopupMenu2, "DischargeDistribution1", "Discharge Distribution",
                                       &TScourMainForm::DischargeDistribution1Click);
    Draw2 = toolsItem(PopupMenu2, "Draw2", "Draw Section", &TScourMainForm::Draw2Click);
    left->addWidget(Panel9);
}

// Same layout as the approach panel, except that a tab widget with the ground and deck grids
// replaces the single grid. Insert and Delete Row pick StringGrid3 while TabSheet9 is current and
// StringGrid4 otherwise, so one button row serves both grids.
void TScourMainForm::buildBridgeSectionPanel(QSplitter *split) {
    Panel6 = namedPanel(split, "Panel6");
    auto *right = new QVBoxLayout(Panel6);
    Panel8 = namedPanel(Panel6, "Panel8");
    buildBankPanel(Panel8, {"Label58", "LeftBPtEd", "RightBPtEd", "Button4", "nLBEd", "nCBEd", "nRBEd"},
                   Button4, &TScourMainForm::Button4Click);
    right->addWidget(Panel8);
    // The builder returns the tab widget, its two pages and their grids; they are copied into the
    // window's fields so the handlers can reach them.
    const scourui::BridgeSectionTabs tabs = scourui::makeBridgeSectionTabs(Panel6);
    PageControl2 = tabs.Pages;
    TabSheet9 = tabs.StreamPage;
    TabSheet10 = tabs.DeckPage;
    StringGrid3 = tabs.Ground;
    StringGrid3->setStatusTip("Station and elevation of the bridge section points, left to right");
    StringGrid4 = tabs.Deck;
    StringGrid4->setStatusTip(
        "Station, high chord and low chord elevations of the bridge deck, left to right");
    right->addWidget(PageControl2);
    Panel10 = namedPanel(Panel6, "Panel10");
    PopupMenu3 = buildSectionButtonRow(Panel10,
                                       {"Button7", "Button8", "Button9", "PopupMenu3",
                                        "Flow geometry, ground elevation and plot of the bridge section",
                                        &TScourMainForm::Button7Click, &TScourMainForm::Button8Click,
                                        &TScourMainForm::Button9MouseDown},
                                       Button7, Button8, Button9);
    // Menu order here is Flow Geometry, Ground Elevation and Draw Section.
    Flow1 = toolsItem(PopupMenu3, "Flow1", "Flow Geometry", &TScourMainForm::Flow1Click);
    GroundElevation1 =
        toolsItem(PopupMenu3, "GroundElevation1", "Ground Elevation", &TScourMainForm::GroundElevation1Click);
    DrawSection1 = toolsItem(PopupMenu3, "DrawSection1", "Draw Section", &TScourMainForm::DrawSection1Click);
    right->addWidget(Panel10);
}
