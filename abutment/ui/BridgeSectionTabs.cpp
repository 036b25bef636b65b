/*
 * Builds the bridge section's tab block: a tab widget with a stream page holding a three-column
 * ground grid, and a deck page holding a four-column deck grid. Both grids have
 * scour::SectionGridRows rows, and each fills its page through its own vertical layout.
 */
#include "abutment/ui/BridgeSectionTabs.h"

#include "abutment/ScourInput.h"
#include "platform/ui/StringGrid.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace scourui {

// The pages are added to the tab widget, which owns them; only the tab widget needs the caller to
// place it.
BridgeSectionTabs makeBridgeSectionTabs(QWidget *Parent) {
    BridgeSectionTabs t;
    t.Pages = new QTabWidget(Parent);
    t.Pages->setObjectName("PageControl2");
    t.StreamPage = new QWidget;
    t.StreamPage->setObjectName("TabSheet9");
    t.DeckPage = new QWidget;
    t.DeckPage->setObjectName("TabSheet10");
    t.Pages->addTab(t.StreamPage, "Stream Section");
    t.Pages->addTab(t.DeckPage, "Deck Data");
    t.Ground = new platform::StringGrid(3, scour::SectionGridRows, t.StreamPage);
    t.Ground->setObjectName("StringGrid3");
    (new QVBoxLayout(t.StreamPage))->addWidget(t.Ground);
    t.Deck = new platform::StringGrid(4, scour::SectionGridRows, t.DeckPage);
    t.Deck->setObjectName("StringGrid4");
    (new QVBoxLayout(t.DeckPage))->addWidget(t.Deck);
    return t;
}

} // namespace scourui
