// The modal river-station picker "Pick River Station": the caller fills the list (stations of a
// HEC-RAS model, or its bridges) and sets the prompt; Apply keeps the chosen station and the
// position of its item, Cancel leaves both. F1 opens the help on picking a station.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

class THecRasStaForm : public QDialog {
    Q_OBJECT
  public:
    explicit THecRasStaForm(QWidget *parent = nullptr);

    QLabel *Label1;
    QComboBox *ComboBox1;
    QPushButton *Button1;
    QPushButton *Button2;

    // After Apply: the station (the first word of the chosen item's text) and the 0-based
    // position of the item, which tells apart equal stations of two reaches.
    double Station = 0.0;
    int StationIndex = -1;

    // Sets the prompt and the list; the first item is selected.
    void SetStations(const std::string &Prompt, const std::vector<std::string> &Items);

    // Apply: "Input error" when nothing is chosen or the item is not a station; otherwise keeps
    // the choice and closes with the OK result.
    void Button1Click();
    // Cancel: closes with the cancel result.
    void Button2Click();
};

extern THecRasStaForm *HecRasStaForm;

// Shows the picker (created on first use) modal with Prompt and Items; true, with the chosen
// station and item position, when the engineer applied a choice.
bool PickRiverStation(const std::string &Prompt, const std::vector<std::string> &Items, double &Station,
                      int &Index);
