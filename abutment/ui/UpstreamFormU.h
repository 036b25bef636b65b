// The upstream-section dialog "Bridge Upstream Section": the section upstream of a bridge and the
// bridge's upstream deck, imported from HEC-RAS or typed into its own grids, and the ground,
// high-chord and low-chord elevations at a station. Its data live only in its controls; values
// are used as they stand. Modeless, one instance, hidden when closed.
#pragma once

#include "platform/ui/ComputedResults.h"

#include <QDialog>
#include <QPointer>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TScourMainForm;

namespace platform {
class StringGrid;
}

class TUpstreamForm : public QDialog {
    Q_OBJECT
  public:
    explicit TUpstreamForm(QWidget *parent = nullptr);

    QFrame *Panel8, *Panel10;
    QLabel *Label58;
    QLineEdit *LeftBPtEd, *RightBPtEd, *nLBEd, *nCBEd, *nRBEd;
    QPushButton *Button4;
    QTabWidget *PageControl2;
    QWidget *TabSheet9, *TabSheet10;
    platform::StringGrid *StringGrid3, *StringGrid4;
    QPushButton *Button7, *Button8;
    QLineEdit *StaEd, *GELEd, *HELEd, *LELEd;
    QPushButton *Button2, *Button1, *BitBtn1;

    // Units an import delivers its lengths in: 1 English, 2 metric (the project of the window
    // that opened the dialog), 0 the HEC-RAS model's own units (opened from the launcher).
    int TargetUnits = 0;
    // Units the last import filled the grids in (their decimals in Compute's results).
    int GridUnits = 0;
    // The window whose button opened the dialog (none from the launcher): its unit choice at
    // Compute is TargetUnits, and results go as soon as that choice changes.
    QPointer<TScourMainForm> Opener;
    scourui::ComputedResults *Results;

    void FormCreate();
    // TargetUnits become the opener's unit choice as it is now (imports and Compute).
    void FollowOpenerUnits();
    void Button4Click(); // import
    void Button7Click(); // insert a row in the grid of the page shown
    void Button8Click(); // delete a row in the grid of the page shown
    void Button2Click(); // Compute
    void Button1Click(); // close
    void BitBtn1Click(); // help
    // Empties the three elevations: they belong to the station, section and deck they were
    // computed for, so any change of these (or a new opening) clears them.
    void ClearResults();
};

extern TUpstreamForm *UpstreamForm;

// Opens the dialog (created on first use) for Opener (none from the launcher); imports then
// deliver lengths in TargetUnits.
void ShowUpstreamForm(int TargetUnits, TScourMainForm *Opener = nullptr);
