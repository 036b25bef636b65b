// The river-station picker.
#include "hydraulics/ui/HECRasStationFormU.h"

#include "engineering/StringU.h"
#include "platform/ui/GlobalWindow.h"
#include "platform/ui/KeywordHelp.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Starts null; PickRiverStation hands this pointer to platform::globalWindow, so every pick goes
// through one shared dialog, which keeps the Station and StationIndex of its last Apply.
THecRasStaForm *HecRasStaForm = nullptr;

THecRasStaForm::THecRasStaForm(QWidget *parent) : QDialog(parent) {
    setObjectName("HecRasStaForm");
    setWindowTitle("Pick River Station");
    setModal(true);

    Label1 = new QLabel("Select River Station:", this);
    Label1->setObjectName("Label1");
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    // The list cannot be edited, so the text read on Apply is always the text of an item that
    // SetStations put in.
    ComboBox1->setEditable(false);
    ComboBox1->setMinimumWidth(220);
    ComboBox1->setMaxVisibleItems(20);
    Button1 = new QPushButton("Apply", this);
    Button1->setObjectName("Button1");
    // As the default button, Apply is pressed by Enter anywhere in the dialog.
    Button1->setDefault(true);
    Button2 = new QPushButton("Cancel", this);
    Button2->setObjectName("Button2");

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ComboBox1);
    layout->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, &THecRasStaForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &THecRasStaForm::Button2Click);
    platform::setHelpKeyword(this, "HTML/H4622.html#picking");
}

void THecRasStaForm::SetStations(const std::string &Prompt, const std::vector<std::string> &Items) {
    Label1->setText(QString::fromStdString(Prompt));
    QStringList texts;
    for (const std::string &item : Items)
        texts << QString::fromStdString(item);
    // Clearing first makes a second call replace the earlier list instead of adding to it.
    ComboBox1->clear();
    ComboBox1->addItems(texts);
    // An empty list gets index -1, so nothing is selected and Button1Click refuses Apply.
    ComboBox1->setCurrentIndex(Items.empty() ? -1 : 0);
}

void THecRasStaForm::Button1Click() {
    const std::string text = ComboBox1->currentText().toStdString();
    const int index = ComboBox1->currentIndex();
    // The index check covers an empty list; the blank check covers an item whose text is only
    // spaces.
    if (IsBlank(text) || index < 0)
        RaiseError("Input error");
    double value = 0;
    // Only the first word is read. For example, "1250.5 Upper Reach" gives 1250.5, and an item
    // whose first word is not a number raises the same error.
    if (!TryStrToFloat(GetWord(text, 1), value))
        RaiseError("Input error");
    // Both results are set only after both checks have passed.
    Station = value;
    StationIndex = index;
    accept();
}

void THecRasStaForm::Button2Click() {
    reject();
}

bool PickRiverStation(const std::string &Prompt, const std::vector<std::string> &Items, double &Station,
                      int &Index) {
    THecRasStaForm &form = platform::globalWindow(HecRasStaForm);
    form.SetStations(Prompt, Items);
    // Every result other than Accepted returns false and leaves Station and Index as the caller
    // passed them.
    if (form.exec() != QDialog::Accepted)
        return false;
    Station = form.Station;
    Index = form.StationIndex;
    return true;
}
