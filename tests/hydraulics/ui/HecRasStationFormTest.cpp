// The river-station picker: its controls, the choice it keeps, its refusals, and the modal run
// that the section tools use.
#include "hydraulics/ui/HECRasStationFormU.h"

#include "platform/Exception.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

// SetStations swaps both the label caption and the list, and Button1Click reads the number at the
// head of the chosen item into Station, keeps its position in StationIndex and accepts the dialog.
TEST(HecRasStaForm, ControlsAndTheKeptChoice) {
    THecRasStaForm form;
    EXPECT_EQ(form.windowTitle(), "Pick River Station");
    EXPECT_EQ(form.Label1->text(), "Select River Station:");
    EXPECT_EQ(form.Button1->text(), "Apply");
    EXPECT_EQ(form.Button2->text(), "Cancel");

    form.SetStations("Select Bridge Station:", {"10.9", "10.71", "10.55"});
    EXPECT_EQ(form.Label1->text(), "Select Bridge Station:");
    form.ComboBox1->setCurrentIndex(2);
    form.Button1Click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // The item text "10.55" is read as a double, so an exact comparison holds here.
    EXPECT_EQ(form.Station, 10.55);
    EXPECT_EQ(form.StationIndex, 2);

    // Items of a model of several reaches name the reach after the station.
    form.SetStations("Select River Station:", {"100   Creek, Upper", "100   Creek, Lower"});
    form.ComboBox1->setCurrentIndex(1);
    form.Button1Click();
    EXPECT_EQ(form.Station, 100);
    EXPECT_EQ(form.StationIndex, 1);
}

// An empty list, a blank item and an item with no number each raise "Input error" and leave
// Station and the dialog result as they were.
TEST(HecRasStaForm, NothingChosenIsAnInputError) {
    THecRasStaForm form;
    form.Station = 7;
    for (const std::vector<std::string> &items :
         {std::vector<std::string>{}, std::vector<std::string>{"   "}, std::vector<std::string>{"Upper"}}) {
        form.SetStations("Select River Station:", items);
        // The result is reset before each try, so the check at the end of the loop shows that the
        // refused Apply did not accept the dialog.
        form.setResult(QDialog::Rejected);
        try {
            form.Button1Click();
            ADD_FAILURE() << "no error";
        } catch (const platform::Exception &e) {
            EXPECT_EQ(e.message(), "Input error");
        }
        EXPECT_EQ(form.result(), QDialog::Rejected);
        EXPECT_EQ(form.Station, 7);
    }
    form.Button2Click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
}

TEST(HecRasStaForm, ModalPickReturnsTheChoiceOrNothing) {
    double station = -1;
    int index = -1;
    // PickRiverStation blocks in the modal run, so the click is queued with a zero timer and only
    // fires once that event loop is running.
    QTimer::singleShot(0, [] {
        HecRasStaForm->ComboBox1->setCurrentIndex(1);
        HecRasStaForm->Button1->click();
    });
    EXPECT_TRUE(PickRiverStation("Select River Station:", {"10.9", "10.71"}, station, index));
    EXPECT_EQ(station, 10.71);
    EXPECT_EQ(index, 1);

    QTimer::singleShot(0, [] { HecRasStaForm->Button2->click(); });
    station = -1;
    // Cancel makes the pick return false and leaves the caller's station untouched.
    EXPECT_FALSE(PickRiverStation("Select River Station:", {"10.9"}, station, index));
    EXPECT_EQ(station, -1);
}
