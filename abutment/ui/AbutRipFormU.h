// The riprap window: rock riprap size at the left and right abutment of a bridge, or at the two
// side walls of a bottomless culvert, with the import of its inputs from a project file. The
// launcher chooses which of the two it serves each time it opens it.
#pragma once

#include <QWidget>

#include <map>
#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TAbutRipForm : public QWidget {
    Q_OBJECT
  public:
    explicit TAbutRipForm(QWidget *parent = nullptr);

    // 1: abutments, importing abutment project files; 0: a bottomless culvert, importing culvert
    // project files.
    unsigned char ImportAbutment = 1;
    // Filter of the import's file dialog ("description | patterns").
    std::string ImportFilter;

    void Button1Click(); // compute
    void Button2Click(); // close
    void Button3Click(); // import
    void Button4Click(); // new
    void BitBtn1Click(); // help
    // Empties the adjusted depths, Froude numbers and rock sizes: they belong to the inputs they
    // were computed from, so any change of an input (or opening for the other kind) clears them.
    void ClearResults();

    // An edit by its control name; nullptr for another name.
    QLineEdit *Edit(const std::string &Name) const;

    QComboBox *ComboBox4 = nullptr;
    QComboBox *ComboBox5 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QGroupBox *GroupBox6 = nullptr;
    QRadioButton *RadioButton1 = nullptr;
    QRadioButton *RadioButton2 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button4 = nullptr;
    QPushButton *BitBtn1 = nullptr;

  private:
    std::map<std::string, QLineEdit *> m_edits;
    // Set while Compute writes its results (the velocity it writes back is an input too).
    bool m_showingResults = false;
};

extern TAbutRipForm *AbutRipForm;

// Opens the riprap window for abutments (caption "Abutment Riprap Design") or for a bottomless
// culvert ("Culvert Riprap Design") with the import filter given; the inputs keep their texts, the
// results are cleared when it opens for the other kind.
void ShowAbutRipForm(bool Abutment, const std::string &Filter);
