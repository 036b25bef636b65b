// The abutment project file: a full project written and read back field by field, hand-written
// files of the "071502" and older layouts with the values derived for them, files ending early
// or with Windows line ends, bad files, and texts that would not read back as written.
#include "abutment/ScourFile.h"
#include "abutment/ScourData.h"
#include "abutment/ScourInput.h"
#include "tests/abutment/ScourFormFixture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>

namespace {

// Reads the form as the save does, then writes it.
std::string save(const ScourFormTexts &f, bool culvert = false) {
    // Clears the shared Scour() data first, because readInput fills it and writeProjectText reads
    // from it. Without the reset, values left there by an earlier test could reach the written
    // text.
    ResetScourData();
    scour::ReadInputContext context;
    context.IsCulvert = culvert;
    if (culvert)
        context.ParseAbutmentType = [](const std::string &) { return 1; };
    scour::readInput(f, context);
    // The order matters: readInput must run before writing, because the write takes the options
    // and point counts from Scour() and the typed texts from the form.
    return scour::writeProjectText(f, Scour(), culvert);
}

using testsupport::errorOf;

// A project with every option ticked, several rows in each grid and blank overrides.
ScourFormTexts fullForm() {
    ScourFormTexts f = validScourForm();
    // Checked is indexed from 1 to 7. Ticking box 2 keeps the scour-type combo texts in the file,
    // which expectSameInputs then compares.
    for (int i = 1; i <= 7; ++i)
        f.Checked[i] = true;
    // These three choices show up in the written option line: the sixth word is the clear-water
    // item 2 and the seventh is 2 for metric units.
    f.ClearWaterItem = 2;
    f.MetricUnits = true;
    f.OrientationItem = 1;
    // The description keeps its leading, inner and trailing blanks, and the approach Q2hCEd is
    // 5000.00, so a read-back that trimmed or reformatted texts would fail the comparison.
    const std::pair<const char *, const char *> extra[] = {{"Desc2Ed", "  second line, with  blanks "},
                                                           {"TcLEd", "0.1"},
                                                           {"TcCEd", "0.2"},
                                                           {"TcREd", "0.3"},
                                                           {"T1LEd", "0.4"},
                                                           {"T1CEd", "0.5"},
                                                           {"T1REd", "0.6"},
                                                           {"ThetaLEd", "0.5"},
                                                           {"ThetaCEd", "0.6"},
                                                           {"ThetaREd", "0.857"},
                                                           {"KfLEd", "1.1"},
                                                           {"KfREd", "1.2"},
                                                           {"Q2LEd", "9"},
                                                           {"Q2CEd", "50"},
                                                           {"Q2REd", "10"},
                                                           {"VCLEd", "2.5"},
                                                           {"VCCEd", "3.5"},
                                                           {"VCREd", "2.25"},
                                                           {"VfaceLEd", "4"},
                                                           {"VFaceREd", "4.5"},
                                                           {"VaveLEd", "3"},
                                                           {"VaveREd", "3.25"},
                                                           {"Q2hCEd", "5000.00"},
                                                           {"LAbutOffEd", "12.5"},
                                                           {"WSELAEd", "101.2"},
                                                           {"LeftAPtEd", "20"},
                                                           {"RightAPtEd", "40"},
                                                           {"nLAEd", "0.06"},
                                                           {"nCAEd", "0.035"},
                                                           {"nRAEd", "0.07"},
                                                           {"LeftBPtEd", "5"},
                                                           {"RightBPtEd", "15"},
                                                           {"nLBEd", "0.05"},
                                                           {"nCBEd", "0.03"},
                                                           {"nRBEd", "0.055"},
                                                           {"MigrateEd", "Yes"},
                                                           {"ComboBox1", "Live bed"},
                                                           {"ComboBox2", "clear water"},
                                                           {"ComboBox3", "Live"}};
    for (auto [n, t] : extra)
        f.setText(n, t);
    // Only the channel override is filled, so the override line is written as "1: 2:5000.01 3:",
    // with the left and right entries blank after their colons.
    f.setText("Q2oCEd", "5000.01");
    // Rows are name, elevation, station. The written line puts the numbers first and the name
    // last, keeping its double blank ("85.2 40 Pier 1 north  side"). The third row has no name and
    // is written as just "83 110".
    const char *piers[3][3] = {{"Pier 1 north  side", "85.2", "40"}, {"P2", "84", "75.5"}, {"", "83", "110"}};
    // setCell takes the column first. Data rows start at 1, because row 0 holds the headings.
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            f.StringGrid1.setCell(c, r, piers[r - 1][c - 1]);
    // Gives grids 2 and 3 four rows each and grid 4 two rows. The option line ends with these
    // counts as "4 4 2".
    for (int r = 1; r <= 4; ++r) {
        f.StringGrid2.setCell(1, r, std::to_string(r * 10));
        // Rows 2 and 3 get 92.5 while rows 1 and 4 get 101, so the grid is not filled with one
        // repeated value.
        f.StringGrid2.setCell(2, r, r == 2 || r == 3 ? "92.5" : "101");
        f.StringGrid3.setCell(1, r, std::to_string(r * 5));
        f.StringGrid3.setCell(2, r, "90.25");
    }
    for (int r = 1; r <= 2; ++r) {
        f.StringGrid4.setCell(1, r, std::to_string(r * 20));
        f.StringGrid4.setCell(2, r, "106");
        f.StringGrid4.setCell(3, r, "103");
    }
    return f;
}

// Every input the file holds; the scour-type combo texts are held only while the user decides
// the scour types.
void expectSameInputs(const ScourFormTexts &expected, const ScourFormTexts &got) {
    // When box 2 is unticked, ComboBox1 to ComboBox3 must be missing from the read-back form
    // altogether, not just blank. The last-character test picks out those three while ComboBox4
    // and ComboBox5 are still compared.
    for (const std::string &name : scour::inputControlNames()) {
        if (!expected.Checked[2] && name.rfind("ComboBox", 0) == 0 && name.back() <= '3') {
            EXPECT_FALSE(got.Texts.count(name)) << name;
            continue;
        }
        EXPECT_EQ(got.text(name), expected.text(name)) << name;
    }
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(got.Checked[i], expected.Checked[i]) << "CheckBox" << i;
    EXPECT_EQ(got.ClearWaterItem, expected.ClearWaterItem);
    EXPECT_EQ(got.MetricUnits, expected.MetricUnits);
    EXPECT_EQ(got.OrientationItem, expected.OrientationItem);
    const GridTexts *e[] = {&expected.StringGrid1, &expected.StringGrid2, &expected.StringGrid3,
                            &expected.StringGrid4};
    const GridTexts *g[] = {&got.StringGrid1, &got.StringGrid2, &got.StringGrid3, &got.StringGrid4};
    // For each grid, every row up to the expected row count is compared in columns 0 to 3,
    // including the heading row 0.
    for (int k = 0; k < 4; ++k)
        for (int r = 0; r < e[k]->rowCount(); ++r)
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(g[k]->cell(c, r), e[k]->cell(c, r))
                    << "grid " << k + 1 << " cell " << c << "," << r;
}

} // namespace

TEST(ProjectFile, FullProjectReadsBackExactly) {
    const ScourFormTexts f = fullForm();
    const std::string text = save(f);
    // The header is 17 characters plus its newline, so the first 18 characters hold the whole
    // first line.
    EXPECT_EQ(text.substr(0, 18), "ABUTSCOUR:V033004\n");
    // Words 11 to 13 of the option line are the row counts of grids 2, 3 and 4 (4, 4 and 2).
    EXPECT_NE(text.find("\n1 1 1 1 1 2 2 1 1 2 4 4 2\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n1: 2:5000.01 3:\n"), std::string::npos);
    EXPECT_NE(text.find("\n83 110\n"), std::string::npos);
    // A named pier is written with its two numbers first and then the name, with the name's inner
    // double blank kept.
    EXPECT_NE(text.find("\n85.2 40 Pier 1 north  side\n"), std::string::npos);
    expectSameInputs(f, scour::readProjectText(text, false, "p.asc"));
    // The same with Windows line ends, and with the old Macintosh's.
    std::string crlf, cr = text;
    // Each "\n" becomes "\r\n" for the Windows text. The old Macintosh text swaps "\n" for "\r" in
    // place, so both must read back to the same form as the plain text.
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::replace(cr.begin(), cr.end(), '\n', '\r');
    expectSameInputs(f, scour::readProjectText(crlf, false, "p.asc"));
    expectSameInputs(f, scour::readProjectText(cr, false, "p.asc"));
}

TEST(ProjectFile, NoOptionProjectReadsBackExactly) {
    ScourFormTexts f = validScourForm();
    // The left and right bridge n are filled but the channel one stays blank. The blank is written
    // as 0 and reads back as "0".
    f.setText("nLBEd", "0.045");
    f.setText("nRBEd", "0.05");
    const std::string text = save(f);
    ScourFormTexts back = scour::readProjectText(text, false, "p.asc");
    // A blank bridge n between two filled ones is stored as the 0 it reads as.
    f.setText("nCBEd", "0");
    expectSameInputs(f, back);
}

TEST(ProjectFile, CulvertLineFollowsTheWindowsClass) {
    ScourFormTexts f = validScourForm();
    f.setText("X1LEd", "");
    Scour().OwnerIsAbutment = 1; // the abutment window ran last
    const std::string text = save(f, true);
    // A culvert writes a four-word line: the setbacks 50 and 60 followed by two 90s. The culvert
    // read takes those as the skews and leaves X1 blank.
    EXPECT_NE(text.find("\n50 60 90 90\n"), std::string::npos);
    ScourFormTexts back = scour::readProjectText(text, true, "p.asc");
    EXPECT_EQ(back.text("SkewLEd"), "90");
    EXPECT_EQ(back.text("X1LEd"), "");
    // The abutment window reads a four-word line as setbacks and X1, with X2 1 and skews 90.
    ScourFormTexts asAbutment = scour::readProjectText(text, false, "p.asc");
    EXPECT_EQ(asAbutment.text("X1LEd"), "90");
    EXPECT_EQ(asAbutment.text("X2REd"), "1");
    EXPECT_EQ(asAbutment.text("SkewREd"), "90");
}

TEST(ProjectFile, TextsThatWouldShiftTheFollowingFieldsAreRefused) {
    const struct {
        const char *control, *text, *error;
    } cases[] = {{"MigrateEd", "No change", "Error in input: Future lateral migration"},
                 {"WSELAEd", "101 ft", "Error in input: Approach section water surface elevation"},
                 {"LAbutOffEd", "", nullptr},
                 // The word of a blank chord (no deck) typed as a chord would come back blank.
                 {"HdREd", "-", "Error in input: Right overbank low chord elevation at downstream side"},
                 {"HhLEd", "-", "Error in input: Left overbank high chord elevation at upstream side"}};
    for (auto c : cases) {
        // The options and point counts come from the project as run; the text is typed after.
        ScourFormTexts f = validScourForm();
        // The form is read into Scour() before the text is changed, so the options and point
        // counts the write uses stay those of the valid form.
        ResetScourData();
        scour::readInput(f, {});
        f.setText(c.control, c.text);
        // errorOf returns the message of the error the write raises, or an empty string when
        // nothing is raised. A blank LAbutOffEd must therefore pass.
        const std::string error = errorOf([&] { scour::writeProjectText(f, Scour(), false); });
        EXPECT_EQ(error, c.error ? c.error : "") << c.control;
    }
    // Blanks inside a soil-layer text carry no meaning and are dropped.
    ScourFormTexts f = validScourForm();
    // The soil-layer text " 2 * 0.5 + 0.002" is expected back as "2*0.5+0.002".
    f.setText("D50BCEd", " 2 * 0.5 + 0.002");
    const ScourFormTexts back = scour::readProjectText(save(f), false, "p.asc");
    EXPECT_EQ(back.text("D50BCEd"), "2*0.5+0.002");
    EXPECT_EQ(back.text("MigrateEd"), "No");
    // Surrounding blanks of a number are dropped; the number is kept as typed.
    f.setText("QCEd", " 5000.0 ");
    EXPECT_EQ(scour::readProjectText(save(f), false, "p.asc").text("QCEd"), "5000.0");
}

TEST(ProjectFile, BadFilesAreRefusedNamingFileAndLine) {
    const std::string options = "ABUTSCOUR:V033004\na\nb\nc\nd\n";
    const std::pair<std::string, std::string> cases[] = {
        {"PIERSCOUR:V031902\nx\n", "line 1: Not a ABUTMENT SCOUR file"},
        {"", "line 1: Not a ABUTMENT SCOUR file"},
        {options + "2 2 x 2 2 1 1 1\n", "line 6: Can not assign an interger from x "},
        {"ABUTSCOUR:V071502\n\n\n\n\n2 2 2 2 2 1 1 1\n100 1.5x 0 0 1\n",
         "line 7: Can not assign a double from 1.5x "},
        {options + "2 2 2 2 2 1 1 1 2 1 501 0 0\n",
         "line 6: The file lists 501 rows where the grid holds 500"},
        // Values the layout does not allow: the project would open with another method or units.
        {options + "3 2 2 2 2 1 1 1\n", "line 6: the shear stress option must be 1 or 2, not 3"},
        {options + "2 2 2 0 2 1 1 1\n", "line 6: the critical velocity option must be 1 or 2, not 0"},
        {options + "2 2 2 2 2 3 1 1\n", "line 6: the clear water method must be 0 to 2, not 3"},
        {options + "2 2 2 2 2 1 7 1\n", "line 6: the units option must be 1 or 2, not 7"},
        {options + "2 2 2 2 2 1 1 1 2 1 -1 0 0\n", "line 6: The file lists -1 rows"},
        {options + "2 2 2 2 2 1 1 1 2 1 0 0 0\n\n\n1 2 3 5\n", "line 9: the Kf option must be 1 or 2, not 5"},
        // A file that ends before its option line has no options.
        {"ABUTSCOUR:V033004\nMill Creek\n", "line 6: the shear stress option must be 1 or 2, not 0"},
    };
    // Every message is prefixed with "Error reading", the path exactly as passed, and a comma,
    // ahead of the line-numbered text.
    for (const auto &[text, message] : cases)
        EXPECT_EQ(errorOf([&] { scour::readProjectText(text, false, "/p/mill.asc"); }),
                  "Error reading /p/mill.asc, " + message)
            << text;
}

TEST(ProjectFile, FileEndingEarlyLeavesTheRestEmpty) {
    // The last line stops after three words. Before it come the downstream water surface 100, then
    // 900 for Q2hLEd and 5000 for Q2hCEd; the right discharge never arrives.
    const std::string text = "ABUTSCOUR:V033004\nMill Creek\n\n\n\n2 2 2 2 2 1 1 1 2 1 0 0 0\n100 900 5000";
    ScourFormTexts f;
    // A file that ends mid-line must not raise an error; the fields it never reached are left
    // empty or at their defaults.
    ASSERT_EQ(errorOf([&] { f = scour::readProjectText(text, false, "p.asc"); }), "");
    EXPECT_EQ(f.text("PRNameEd"), "Mill Creek");
    EXPECT_EQ(f.text("Q2hCEd"), "5000");
    EXPECT_EQ(f.text("Q2hREd"), "");
    EXPECT_EQ(f.text("QLEd"), "");
    // None of these three lines is in the file, yet the migration reads "No", X2 reads 1 and the
    // skew reads 90, as in a full read.
    EXPECT_EQ(f.text("MigrateEd"), "No");
    EXPECT_EQ(f.text("X2LEd"), "1");
    EXPECT_EQ(f.text("SkewLEd"), "90");
}

TEST(ProjectFile, Layout071502) {
    // No override line; three numbers after the downstream water surface are subtracted from the
    // approach discharges to give the HEC-RAS discharges under the bridge.
    const std::string text = "ABUTSCOUR:V071502\n"
                             "Old creek\nP-1\nd1\nd2\n"
                             "2 2 2 2 2 0 1 1 2 2 0 0 0\n"
                             "100 100 0 50.5 1.2 101 99\n"
                             "1000 5000 800 1\n"
                             "200 100 150 0.04 0.03 0.04\n"
                             "3 10 2.5\n"
                             "0.001 0.002 0.001 2 3 0.002\n"
                             "Wingwall\n"
                             "Spill-through\n"
                             "50 60 0.5 0.6 0.8 0.9 80 85\n"
                             "300 1000 240\n"
                             "1.1 1.3\n"
                             "0 -1 0\n"
                             "100 100 80\n"
                             "102 102 102 105 105 105 96 90 97\n"
                             "102 99 102 2 5 2\n"
                             "0.002 0.003 0.001 Yes\n"
                             "0\n";
    // The approach discharges are 1000, 5000 and 800, and the three numbers after the water
    // surface 100 are 100, 0 and 50.5.
    const ScourFormTexts f = scour::readProjectText(text, false, "p.asc");
    EXPECT_EQ(f.text("WSELEd"), "100");
    EXPECT_EQ(f.text("Q2hLEd"), "900");
    EXPECT_EQ(f.text("Q2hCEd"), "5000");
    // Worked: 1000 - 100 = 900, 5000 - 0 = 5000 and 800 - 50.5 = 749.5, each printed without
    // trailing zeros.
    EXPECT_EQ(f.text("Q2hREd"), "749.5");
    // A metric project's discharges under the bridge keep their 0.001 m3/s (to 0.01 the small
    // overbank parts would reach the run 3 % short).
    std::string metric = text;
    // The seventh option word is changed to 2 for metric units. The subtracted numbers become 0.1,
    // 0 and 0.002, and the approach discharges become 0.124, 8.248 and 0.124.
    metric.replace(metric.find("2 2 2 2 2 0 1 1"), 15, "2 2 2 2 2 0 2 1");
    metric.replace(metric.find("100 100 0 50.5"), 14, "100 0.1 0 0.002");
    metric.replace(metric.find("1000 5000 800 1"), 15, "0.124 8.248 0.124 1");
    const ScourFormTexts m = scour::readProjectText(metric, false, "p.asc");
    EXPECT_TRUE(m.MetricUnits);
    EXPECT_EQ(m.text("QLEd"), "0.124");
    EXPECT_EQ(m.text("Q2hLEd"), "0.024");
    EXPECT_EQ(m.text("Q2hCEd"), "8.248");
    // Worked: 0.124 - 0.1 = 0.024, 8.248 - 0 = 8.248 and 0.124 - 0.002 = 0.122, all kept to three
    // decimals.
    EXPECT_EQ(m.text("Q2hREd"), "0.122");
    // From here the checks return to the feet project f. The override text stays empty because
    // this layout has no override line.
    EXPECT_EQ(f.text("Q2oLEd"), "");
    EXPECT_EQ(f.text("SFEd"), "1.2");
    EXPECT_EQ(f.text("WSELUEd"), "101");
    EXPECT_EQ(f.text("WSELAEd"), "99");
    EXPECT_EQ(f.ClearWaterItem, 1);
    EXPECT_EQ(f.OrientationItem, 1);
    EXPECT_TRUE(f.Checked[7]);
    EXPECT_EQ(f.text("nCBEd"), "0.03");
    EXPECT_EQ(f.text("SEd"), "0.002");
    EXPECT_EQ(f.text("X2LEd"), "0.8");
    EXPECT_EQ(f.text("SkewREd"), "85");
    EXPECT_EQ(f.text("ALEd"), "300");
    EXPECT_EQ(f.text("KfREd"), "1.3");
    EXPECT_EQ(f.text("DegradeCEd"), "-1");
    EXPECT_EQ(f.text("HhCEd"), "105");
    EXPECT_EQ(f.text("VuCEd"), "5");
    EXPECT_EQ(f.text("MigrateEd"), "Yes");
}

TEST(ProjectFile, OlderLayoutDerivesWhatItLacked) {
    // An 8-word option line, stored depths and chord offsets instead of areas, chords and the
    // upstream water surface; setbacks with X1 and two skews.
    const std::string text = "ABUTSCOUR:V052001\n"
                             "Older\n\n\n\n"
                             "2 2 2 2 2 1 1 1\n"
                             "100 100 0 0 1.5\n"
                             "1000 5000 800\n"
                             "200 100 150 0.04 0.03 0.04\n"
                             "3 10 2.5\n"
                             "0.001 0.002 0.001\n"
                             "Vertical wall\n"
                             "Vertical wall\n"
                             "50 60 0.5 0.6 70 75\n"
                             "4 12 3\n"
                             "3 11 2.5\n"
                             "100 100 80\n"
                             "5 5.5 6\n"
                             "0.002 0.003 0.001\n"
                             "0\n";
    // The 8-word option line carries no grid row counts, so grid 2 reads with no rows.
    const ScourFormTexts f = scour::readProjectText(text, false, "p.asc");
    EXPECT_EQ(f.text("Q2hLEd"), "900");
    EXPECT_EQ(f.text("Q2hCEd"), "5000");
    EXPECT_EQ(f.text("Q2hREd"), "800");
    EXPECT_FALSE(f.Checked[7]);
    EXPECT_FALSE(f.Checked[6]);
    EXPECT_EQ(f.OrientationItem, 0);
    EXPECT_EQ(f.text("X2LEd"), "1");
    EXPECT_EQ(f.text("X2REd"), "1");
    EXPECT_EQ(f.text("SkewLEd"), "70");
    EXPECT_EQ(f.text("SkewREd"), "75");
    // Upstream water surface = downstream 100 - D2 11 + U2 12.
    EXPECT_EQ(f.text("WSELUEd"), "101.00");
    EXPECT_EQ(f.text("DegradeLEd"), "0");
    EXPECT_EQ(f.text("DegradeREd"), "0");
    // Areas = D x top width.
    EXPECT_EQ(f.text("ALEd"), "300.00");
    EXPECT_EQ(f.text("AcEd"), "1100.00");
    EXPECT_EQ(f.text("ArEd"), "200.00");
    // Both chord rows = downstream 100 - D + C.
    EXPECT_EQ(f.text("HcLEd"), "102.00");
    EXPECT_EQ(f.text("HdCEd"), "94.50");
    EXPECT_EQ(f.text("HdREd"), "103.50");
    // A metric project keeps its lengths and areas to 0.001 m (m^2), as the dialogs give them.
    std::string metric = text;
    // Units become metric, the channel depth becomes 11.004 and the channel offset 5.507, so
    // three-decimal results can be told apart from rounded ones.
    metric.replace(metric.find("2 2 2 2 2 1 1 1"), 15, "2 2 2 2 2 1 2 1");
    metric.replace(metric.find("4 12 3\n3 11 2.5"), 15, "4 12 3\n3 11.004 2.5");
    metric.replace(metric.find("5 5.5 6"), 7, "5 5.507 6");
    const ScourFormTexts m = scour::readProjectText(metric, false, "p.asc");
    EXPECT_TRUE(m.MetricUnits);
    // Worked: 100 - 11.004 + 12 = 100.996, 11.004 x 100 = 1100.400 and 100 - 11.004 + 5.507 =
    // 94.503.
    EXPECT_EQ(m.text("WSELUEd"), "100.996");
    EXPECT_EQ(m.text("AcEd"), "1100.400");
    EXPECT_EQ(m.text("HdCEd"), "94.503");
    // Back to the feet project: the fields the old layout lacks read empty, and the migration
    // reads its default "No".
    EXPECT_EQ(f.text("HhLEd"), "");
    EXPECT_EQ(f.text("UbLEd"), "");
    EXPECT_EQ(f.text("VuLEd"), "");
    EXPECT_EQ(f.text("MigrateEd"), "No");
    EXPECT_EQ(f.text("SEd"), "");
    EXPECT_EQ(f.StringGrid2.cell(1, 1), "");
}

TEST(ProjectFile, BridgeNComeFromTheBridgeHeaderWhenTheGridHasPoints) {
    // Option word 12 is 1, so grid 3 gets one row ("5 90.25"). The earlier n line holds 0.9 in
    // each part, so it is told apart from the bridge header's n values.
    const std::string text = "ABUTSCOUR:V033004\n\n\n\n\n"
                             "2 2 2 2 2 1 1 1 2 1 0 1 0\n"
                             "100 900 5000 800 1 101\n"
                             "1: 2: 3:\n"
                             "1000 5000 800 2\n"
                             "200 100 150 0.9 0.9 0.9\n"
                             "3 10 2.5\n"
                             "0.001 0.002 0.001 2 2 0.001\n"
                             "Vertical\nVertical\n"
                             "50 60 0.5 0.5 1 1 90 90\n"
                             "300 1000 240\n"
                             "0 0 0\n"
                             "100 100 80\n"
                             "102 102 102 105 105 105 96 90 97\n"
                             "102 99 102 2 5 2\n"
                             "0.002 0.003 0.001 No\n"
                             "2 0\n"
                             "85 40 A  B\n"
                             "84 80\n"
                             "5 15 0.05 0.03 0.055\n"
                             "5 90.25\n";
    const ScourFormTexts f = scour::readProjectText(text, false, "p.asc");
    // These come from the bridge header line "5 15 0.05 0.03 0.055", not from the 0.9 values read
    // earlier.
    EXPECT_EQ(f.text("nLBEd"), "0.05");
    EXPECT_EQ(f.text("nRBEd"), "0.055");
    // Words after the two numbers form the pier name, and its double blank is kept. The second
    // pier line has no name, so its name cell is empty.
    EXPECT_EQ(f.StringGrid1.cell(1, 1), "A  B");
    EXPECT_EQ(f.StringGrid1.cell(1, 2), "");
    EXPECT_EQ(f.StringGrid1.cell(3, 2), "80");
    EXPECT_EQ(f.StringGrid3.cell(2, 1), "90.25");
    // Column 0 of a data row holds the row number, and row 0 of grid 1 holds its heading text.
    EXPECT_EQ(f.StringGrid3.cell(0, 1), "1");
    EXPECT_EQ(f.StringGrid1.cell(0, 0), "Pier # from Left");
}
