// The discharge-distribution dialog: splits a total discharge among the left overbank, channel
// and right overbank of the approach section at a water surface elevation, with the energy slope
// that carries it. The window that opens it supplies the section (read when Compute is pressed)
// and takes the three discharges on "Use as Input". Modeless, one instance, hidden when closed.
#pragma once

#include "engineering/ListU.h"
#include "platform/ui/ComputedResults.h"

#include <QDialog>

#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

// The approach section as the opener holds it (stored lengths, feet), and the factors that turn
// them into the units the engineer types in (1.0 for English projects).
struct DischargeSection {
    TVertList Points;
    double LeftBank = 0, RightBank = 0;
    double nLeft = 0, nChannel = 0, nRight = 0;
    double LengthFactor = 1.0;
    double DischargeFactor = 1.0; // 1 in English units; any other factor is metric
                                  // (discharges then shown to 0.001, dischargeDecimals)
};

class TDischargeForm : public QDialog {
    Q_OBJECT
  public:
    explicit TDischargeForm(QWidget *parent = nullptr);

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
    QLineEdit *WSEd, *QEd;
    QLineEdit *QLEd, *QCEd, *QREd, *EsEd;
    QPushButton *Button1, *Button2, *Button3;

    std::function<DischargeSection()> SectionSource;
    // Puts the three discharges into the opener and says where (the dialog's line shows it).
    std::function<std::string(const std::string &QL, const std::string &QC, const std::string &QR)> UseAsInput;
    // The results shown, tied to the window that opened the dialog (it calls Results->follow):
    // they go as soon as its section or units change, and "Use as Input" says what it did.
    scourui::ComputedResults *Results;

    void Button1Click(); // Compute: "Error input" for a text that is not a number
    void Button2Click(); // Cancel: close
    void Button3Click(); // Use as Input: only discharges computed for the window as it is now
    // WSE and Q in the units typed.
    void Distribute(double WSE, double Q);
    // Empties the results: they belong to the section, water level and discharge they were
    // computed for.
    void ClearResults();
};

extern TDischargeForm *DischargeForm;
