// Effective pier width with debris: the pier width, the debris raft's thickness, width and
// shape and the flow depth give the width of a pier that acts like the pier with its raft.
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TPierDebrisForm : public QDialog {
    Q_OBJECT
  public:
    explicit TPierDebrisForm(QWidget *parent = nullptr);

    QLabel *Label1;
    QLineEdit *aEd;
    QLabel *Label2;
    QLineEdit *HEd;
    QLabel *Label3;
    QLineEdit *WEd;
    QLabel *Label4;
    QLineEdit *yEd;
    // RadioGroup1 with its two items.
    QGroupBox *RadioGroup1;
    QRadioButton *RectangularItem;
    QRadioButton *TriangularItem;
    QLabel *Label5;
    QLineEdit *adEd;
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *BitBtn1;

    void Button1Click();
    void Button2Click();
    void BitBtn1Click();
};

extern TPierDebrisForm *PierDebrisForm;
