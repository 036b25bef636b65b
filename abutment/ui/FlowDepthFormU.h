// The flow-geometry dialog of the Actual Sections page: at a water surface elevation, the top
// widths and average flow depths of the approach section (Mode 1), or the top widths, waterway
// areas and low chords of the bridge section under its deck (Mode 2), with "Use as Input" into
// the window whose Tools menu opened it. Modeless, one instance, hidden when closed.
#pragma once

#include "platform/ui/ComputedResults.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
class TScourMainForm;

class TFlowDepthForm : public QDialog {
    Q_OBJECT
  public:
    explicit TFlowDepthForm(QWidget *parent = nullptr);

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
    QLineEdit *WSEd;
    QLineEdit *FWLEd, *FWCEd, *FWREd;
    QLineEdit *FDLEd, *FDCEd, *FDREd;
    QLineEdit *ChordLEd, *ChordCed, *ChordREd;
    QPushButton *Button1, *Button2, *Button3;

    // 1 approach flow depths, 2 bridge waterway areas; set by the opener before Setup.
    int Mode = 1;
    // The units option of the opener's project when it last read its grid (at opening and at
    // each Compute): the water level is typed and the results are shown in these units.
    int UnitsOption = 1;
    // The window (abutment or culvert) whose Tools menu opened the dialog last.
    QPointer<TScourMainForm> Opener;

    // Captions and rows for the mode.
    void Setup();
    // Empties the results: they belong to the section, mode and water level they were computed
    // for, and "Use as Input" hands over nothing until Compute has filled them again.
    void ClearResults();
    void Button1Click(); // Compute
    void Button2Click(); // Cancel: close
    void Button3Click(); // Use as Input: only results computed for the opener as it is now

    // The results shown, tied to the opener: they go as soon as its section or units change, and
    // "Use as Input" says what it did.
    scourui::ComputedResults *Results;
};

extern TFlowDepthForm *FlowDepthForm;

// Why the results of a section tool went (its dialog's line), or "Use as Input" refused them: the
// window's unit choice, or its section, changed since they were computed.
extern const char *const UnitsChangedText;
extern const char *const SectionChangedText;

// Opens the dialog (created on first use) in Mode for Opener, in the units of the module data,
// with no results: those shown before were computed for the section as it was read then.
void ShowFlowDepthForm(TScourMainForm *Opener, int Mode);
