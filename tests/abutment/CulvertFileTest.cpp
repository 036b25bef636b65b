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
        EXPECT_EQ(std::string(e.what()), "Error in input: Culvert type");
    }
}

// The culvert window names its own inputs: the culvert, its type, crown and side walls.
TEST(CulvertFile, FieldNamesUseTheCulvertsWords) {
    const std::pair<int, const char *> rows[] = {
        {25, "Culvert type"},
        {27, "Culvert left side wall setback from edge of channel"},
        {42, "Channel elevation of culvert crown"},
        {48, "Culvert channel median soil particle size"},
        {56, "Water surface elevation at downstream side of the culvert"},
        {60, "Side wall scour depth safety factor"},
        {125, "Right overbank flow velocity at upstream face of culvert"},
    };
    for (const auto &[row, name] : rows) {
        EXPECT_EQ(InputFieldName(row, true), name);
        EXPECT_EQ(InputFieldName(row, false), InputFieldNames[row]);
    }
    EXPECT_EQ(InputFieldName(0, true), "");
    EXPECT_EQ(InputFieldName(999, true), "");
    // A text the culvert file cannot store is named in the culvert's words too.
    ScourFormTexts form = validCulvertForm();
    form.setText("Q2oCEd", "1 000");
    try {
        (void)scour::writeProjectText(form, Scour(), true);
        FAIL() << "no error";
    } catch (const std::exception &e) {
        EXPECT_EQ(std::string(e.what()), "Error in input: Override discharge under culvert at channel");
    }
}
