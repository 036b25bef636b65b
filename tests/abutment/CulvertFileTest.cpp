// The culvert project file: the culvert's own setback line (setbacks and skews, no shape factors)
// written after the culvert's input check, every text back as written, and the culvert input read
// from the texts of a file that an abutment project left in the hidden right type box.
#include "CulvertFormFixture.h"

#include "abutment/CulvertScour.h"
#include "abutment/ScourData.h"
#include "abutment/ScourFile.h"

#include <gtest/gtest.h>

#include <string>

TEST(CulvertFile, SetbackLineHoldsSetbacksAndSkewsAndReadsBack) {
    const ScourFormTexts form = validCulvertForm();
    ResetScourData();
    scour::readCulvertInput(form);
    const std::string text = scour::writeProjectText(form, Scour(), true);
    // Line 21 of the file: setbacks and skews after the two type lines.
    EXPECT_NE(text.find("\nArched no wingwall\nRectangular\n30 30 90 90\n45 80 45\n"), std::string::npos)
        << text;

    const ScourFormTexts back = scour::readProjectText(text, true, "c.csf");
    for (const std::string &name : scour::inputControlNames())
        EXPECT_EQ(back.text(name), form.text(name)) << name;
    EXPECT_EQ(back.text("X1LEd"), "");
    EXPECT_EQ(back.text("X2REd"), "");
}

TEST(CulvertFile, HiddenRightTypeNeverStopsTheCulvertInput) {
    ScourFormTexts form = validCulvertForm();
    form.setText("ComboBox5", "Spill-through"); // left there by an abutment project
    ResetScourData();
    scour::readCulvertInput(form);
    EXPECT_EQ(Scour().AbutmentType[1], -2);
    EXPECT_EQ(Scour().AbutmentType[3], -2);
    scour::readCulvertScourTypes(form);
    EXPECT_EQ(Scour().AbutmentType[3], -2);
    // The culvert input skips the shape factors and gives both side walls the channel's
    // submergence (the channel's low chord is below the water, the overbanks' are not).
    form.setText("HdCEd", "5");
    scour::readCulvertInput(form);
    EXPECT_EQ(Scour().Submergence, (Triple{0, 0.5, 0.5, 0.5}));
    EXPECT_EQ(Scour().X1X2Ratio, (Triple{}));

    form.setText("ComboBox4", "Box");
    try {
        scour::readCulvertInput(form);
        FAIL() << "no error";
    } catch (const std::exception &e) {
        EXPECT_EQ(std::string(e.what()), "Error in input: Bridge left abutment type");
    }
}
