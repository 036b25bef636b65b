// The ground-elevation dialog of the bridge section's Tools menu: the elevations of the bridge
// ground, the deck's high chord and its low chord (raised to the ground) at a station. Modeless,
// one instance, hidden when closed.
#pragma once

#include "platform/ui/ComputedResults.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
class TScourMainForm;

class TGroundELForm : public QDialog {
    Q_OBJECT
  public:
    explicit TGroundELForm(QWidget *parent = nullptr);

    QLabel *Label1, *Label2, *Label3, *Label4;
    QLineEdit *StaEd, *GELEd, *HELEd, *LELEd;
    QPushButton *Button1, *Button2;

    // The units option of the project whose grid was read last: the station is typed and the
    // elevations are shown in these units.
    int UnitsOption = 1;
    // The window whose Tools menu opened the dialog last: Compute reads its bridge section as it
    // shows it then.
    QPointer<TScourMainForm> Opener;

    // The elevations shown, tied to the opener: they go as soon as its bridge section, deck or
    // units change.
    scourui::ComputedResults *Results;

    void Button1Click(); // Compute
    void Button2Click(); // close
    // Empties the results: they belong to the station and the bridge section they were computed
    // for.
    void ClearResults();
};

extern TGroundELForm *GroundELForm;

// Opens the dialog (created on first use) in the units of the module data, with no results: those
// shown before were computed for the section as it was read then.
void ShowGroundELForm(TScourMainForm *Opener);
