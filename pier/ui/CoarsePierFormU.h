// The window of pier scour in coarse bed material: the inputs, the pick list of the nose-shape
// factor, the four result boxes with their two status labels, the data file "Coarse.data" and
// the printout straight to the printer.
#pragma once

#include "pier/CoarseBed.h"

#include <QDialog>

#include <map>
#include <optional>
#include <string>

class QAction;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

class TCoarsePierForm : public QDialog {
    Q_OBJECT
  public:
    explicit TCoarsePierForm(QWidget *parent = nullptr);

    QLabel *Label3;
    QLabel *Label1;
    QLabel *Label2;
    // RadioGroup2 with its two items.
    QGroupBox *RadioGroup2;
    QRadioButton *EnglishItem;
    QRadioButton *MetricItem;

    QLineEdit *Y1Ed, *V1Ed, *VcEd, *aEd, *LEd, *ThetaEd, *CSEd, *WSELpEd, *pDegradeEd;
    QGroupBox *GroupBox5;
    QLineEdit *D50Ed, *KsEd, *SaEd;
    QLineEdit *K1Ed, *K2Ed;
    QPushButton *Button2;
    QMenu *PopupMenu1;
    QAction *Squarenose1, *Roundnode1, *Circularcylinder1, *Sharpnose1, *Groupofcylinders1;

    QLineEdit *Ys1Ed, *Ys2Ed, *YsELEd, *AgELEd;
    // The K2 the last Compute used (computed from the angle when K2Ed is blank); K2Ed itself only
    // ever holds what the engineer typed.
    QLineEdit *K2ResEd;
    QLabel *WarnLab;
    QLabel *VcWarnLab;

    QPushButton *Button5;
    QPushButton *Button6;
    QPushButton *Button1;
    QPushButton *Button4;
    QPushButton *Button3;
    QPushButton *BitBtn1;

    // The label of a caption by its name ("Label4" ...).
    QLabel *label(const std::string &name) const;

    void FormCreate();
    void Button1Click();
    void Button2MouseDown();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void BitBtn1Click();
    void Squarenose1Click();
    void Roundnode1Click();
    void Circularcylinder1Click();
    void Sharpnose1Click();
    void Groupofcylinders1Click();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // The parts of the window below its title and units, built in this order.
    QGridLayout *buildInputs(QGridLayout *inputGrid);
    void buildK1Pick(QGridLayout *inputGrid, int row);
    QGridLayout *buildResults();
    QHBoxLayout *buildButtons();
    CoarseFormTexts formTexts() const;
    QLineEdit *edit(const std::string &name) const;
    // Empties the result boxes and hides the two status texts.
    void clearResults();

    std::map<std::string, QLineEdit *> m_edits;
    std::map<std::string, QLabel *> m_labels;
    // The inputs of the results shown (none while no result is shown): the report prints them
    // beside the results, so it is printed only while the boxes still hold them.
    std::optional<CoarseFormTexts> m_computedTexts;
};

extern TCoarsePierForm *CoarsePierForm;
