// The scour-parameter table of the abutment window ("Show scour parameters"): a modal dialog of
// read-only edits with the approach-section velocities, Froude numbers, critical and boundary
// shear stresses, scour types and sediment transport parameters k2 of the three parts.
#pragma once

#include "abutment/ScourParam.h"

#include <QDialog>

#include <map>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

class TScourParamForm : public QDialog {
    Q_OBJECT
  public:
    explicit TScourParamForm(QWidget *parent = nullptr);

    // Shows the values in the units of UnitsOption (1 English, 2 metric SI).
    void ShowParameters(const ScourParameterTable &Table, int UnitsOption);
    void BitBtn1Click();

    QLineEdit *Edit(const std::string &Name) const;

    QLabel *Label1 = nullptr; // velocity
    QLabel *Label2 = nullptr; // Froude number
    QLabel *Label3 = nullptr; // critical shear
    QLabel *Label4 = nullptr; // boundary shear
    QLabel *Label5 = nullptr; // scour type
    QLabel *Label6 = nullptr; // k2
    QPushButton *BitBtn1 = nullptr;

  private:
    std::map<std::string, QLineEdit *> m_edits;
};

// The one scour-parameter dialog, created on first use.
TScourParamForm *ScourParamForm();
