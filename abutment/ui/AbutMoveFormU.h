// The window "Abutment scour with future channel movement": the scour at one abutment as if the
// main channel had moved to it, from values typed or imported from the last abutment or culvert
// run, with a small report shown in the output window.
#pragma once

#include <QWidget>

#include <map>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TAbutMovementForm : public QWidget {
    Q_OBJECT
  public:
    explicit TAbutMovementForm(QWidget *parent = nullptr);

    void Button1Click();  // compute
    void Button2Click();  // close
    void Button3Click();  // import from the last run
    void PrintBtnClick(); // report into the output window
    void BitBtn1Click();  // help

    // An edit or a label by its control name; nullptr for another name.
    QLineEdit *Edit(const std::string &Name) const;
    QLabel *Label(const std::string &Name) const;

    QGroupBox *GroupBox6 = nullptr;
    QRadioButton *RadioButton1 = nullptr;
    QRadioButton *RadioButton2 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *PrintBtn = nullptr;
    QPushButton *BitBtn1 = nullptr;

  private:
    void clearResults();

    std::map<std::string, QLineEdit *> m_edits;
    std::map<std::string, QLabel *> m_labels;
    int m_resultUnits = 1; // units option the shown results were computed in
};

extern TAbutMovementForm *AbutMovementForm;

// Creates the window on first use and shows it.
void ShowAbutMovementForm();
