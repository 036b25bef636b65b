// The pier scour project file: the current layout written and read back for every option, its
// exact lines, short files, the older layout from hand-written files, and the refused files.
#include "pier/PierFile.h"
#include "tests/pier/PierFormFixture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace pier;

namespace {

// Returns the message of the exception that reading the text throws, or an empty string when the
// read succeeds. The file is always named t.psf, so the expected messages start with "Error
// reading t.psf, line N: ".
std::string readError(const std::string &text) {
    try {
        (void)readPierFileText(text, "t.psf");
    } catch (const std::exception &e) {
        return e.what();
    }
    return {};
}

// Edits each option writes.
std::vector<std::string> writtenEdits(int option) {
    // The fourteen edits listed first are checked for every option. Each later group is added only
    // for its options: stem width and length for all but option 3, footing edits for 2, 4 and 6,
    // grain roughness for 2 and 6, along-length pile edits for 3, 4 and 6, and across-width pile
    // edits for 4 and 6. Option 5 gets the same list as option 1.
    std::vector<std::string> e = {"PRNameEd", "PRNOEd", "Desc1Ed", "Desc2Ed",   "Y1Ed",
                                  "V1Ed",     "K1Ed",   "K3Ed",    "ThetaEd",   "K2Ed",
                                  "D50Ed",    "CSEd",   "WSELpEd", "pDegradeEd"};
    if (option != 3)
        e.insert(e.end(), {"aEd", "LEd"});
    if (option == 2 || option == 4 || option == 6)
        e.insert(e.end(), {"yfEd", "CapWEd", "CapLEd", "CapTEd", "FEd", "K1fEd"});
    if (option == 2 || option == 6)
        e.push_back("KsEd");
    if (option == 3 || option == 4 || option == 6)
        e.insert(e.end(), {"NLEd", "SLEd", "PaEd", "PLEd"});
    if (option == 4 || option == 6)
        e.insert(e.end(), {"NaEd", "SaEd", "KaEd"});
    return e;
}

} // namespace

// Each of the six options is written and read back twice, once without and once with a K2
// override. The project name has a double and a trailing space, and D50 and Ks hold layered texts,
// so the test shows that these texts survive the file exactly as typed.
TEST(PierFile, EveryOptionReadsBackTheTextsItWrote) {
    for (int option = 1; option <= 6; ++option) {
        for (bool k2 : {false, true}) {
            PierFormTexts f = validPierForm(option);
            f.Units = 2;
            f.setText("PRNameEd", "Mill Creek  Bridge, pier 2 ");
            f.setText("D50Ed", "2*0.001+3*0.002+0.004");
            f.setText("KsEd", "2*0.003+3*0.004+0.01");
            // "0" still counts as an override because it is not blank. Its K2Flag is 1 here, even
            // though reading the form's input would refuse the value.
            f.setText("K2Ed", k2 ? "0" : "");
            // Only option 6 needs the degradation as a required value. Every other option writes
            // it blank and must read it back blank.
            f.setText("pDegradeEd", option == 6 ? "-1" : "");
            const PierFileContents r = readPierFileText(writePierFileText(f), "t.psf");
            EXPECT_TRUE(r.CurrentLayout);
            EXPECT_EQ(r.Option, option);
            EXPECT_EQ(r.Form.Option, option);
            EXPECT_EQ(r.Units, 2);
            EXPECT_EQ(r.Form.Units, 2);
            EXPECT_EQ(r.K2Flag, k2 ? 1 : 0);
            EXPECT_EQ(r.K4Flag, 0);
            for (const std::string &edit : writtenEdits(option)) {
                if (edit == "K2Ed" && !k2) {
                    EXPECT_EQ(r.Form.text(edit), "") << "no K2 line: the edit stays as in a new project";
                    continue;
                }
                if (edit == "KsEd" && option == 3)
                    continue;
                EXPECT_EQ(r.Form.text(edit), f.text(edit)) << option << " " << edit;
            }
            EXPECT_EQ(r.Form.text("K4Ed"), "");
            // The form still holds cap width 10, K1f 1.1 and Ka 1. An empty CapWEd after reading
            // option 1 or 5 therefore shows that these options write no footing or pile lines, and
            // that reading starts from new-project texts.
            if (option == 1 || option == 5) {
                EXPECT_EQ(r.Form.text("CapWEd"), "") << "edits of other options are as in a new project";
                EXPECT_EQ(r.Form.text("K1fEd"), "1.1");
                EXPECT_EQ(r.Form.text("KaEd"), "1");
            }
        }
    }
}

// The option line " 2  1  1    0" holds option 2, units 1, K2 flag 1 (set by the "1.1" override)
// and K4 flag 0. After it come "10 5 3 30" for depth, velocity, width and length, then K1 and K3,
// then theta. The K2 line is present only because of the override. Then D50, "yf Ks", and "CapW
// CapL CapT F K1f", with CS, WSEL and degradation each on a line of its own.
TEST(PierFile, WritesTheLinesOfEachLayout) {
    PierFormTexts f = validPierForm(2);
    f.setText("K2Ed", "1.1");
    EXPECT_EQ(writePierFileText(f), "PIERSCOUR:V031902\n"
                                    "Mill Creek Bridge\n"
                                    "B-1234\n"
                                    "Pier 2\n"
                                    "Design flood\n"
                                    " 2  1  1    0\n"
                                    "10 5 3 30\n"
                                    "1.1 1.1\n"
                                    "0\n"
                                    "1.1\n"
                                    "0.002\n"
                                    "2 0.005\n"
                                    "10 40 4 2 1.1\n"
                                    "2\n"
                                    "100\n"
                                    "-1\n");
    // Options 4 and 6: width, thickness, length, then two blanks before the cap shape factor.
    f = validPierForm(6);
    // Option 6 packs yf, Ks, CS, WSEL and degradation on one line. It then writes Na NL Sa SL,
    // then Pa PL, then the footing line. The K2 flag is 0 because the fresh form's K2Ed is blank.
    EXPECT_EQ(writePierFileText(f), "PIERSCOUR:V031902\n"
                                    "Mill Creek Bridge\n"
                                    "B-1234\n"
                                    "Pier 2\n"
                                    "Design flood\n"
                                    " 6  1  0    0\n"
                                    "10 5 3 30\n"
                                    "1.1 1.1\n"
                                    "0\n"
                                    "0.002\n"
                                    "2 0.005 2 100 -1\n"
                                    "3 4 3.5 9\n"
                                    "1.5 1.25\n"
                                    "10 4 40 2  1.1 1\n");
    // Option 3 writes no stem width or length, so its flow line is just "10 5". It has no Ks line,
    // and its pile line is NL SL.
    f = validPierForm(3);
    const std::string columns = writePierFileText(f);
    // The option line " 3  1  0    0\n" is 14 characters long, so the comparison starts on the
    // line right after it.
    EXPECT_EQ(columns.substr(columns.find(" 3  1  0    0\n") + 14),
              "10 5\n1.1 1.1\n0\n0.002\n4 9\n1.5 1.25\n2\n100\n-1\n");
}

// Each word item is written as a single word. Spaces inside D50 are dropped, and a newline in a
// description reads back as a space. Desc2Ed still reading "Design flood" shows that the embedded
// newline did not push the later lines out of place.
TEST(PierFile, WordItemsTravelAsOneWord) {
    PierFormTexts f = validPierForm(1);
    f.setText("D50Ed", " 2*0.001 + 0.002 ");
    f.setText("Desc1Ed", "two\nlines");
    const std::string text = writePierFileText(f);
    EXPECT_NE(text.find("\n2*0.001+0.002\n"), std::string::npos);
    const PierFileContents r = readPierFileText(text, "t.psf");
    EXPECT_EQ(r.Form.text("D50Ed"), "2*0.001+0.002");
    EXPECT_EQ(r.Form.text("Desc1Ed"), "two lines");
    EXPECT_EQ(r.Form.text("Desc2Ed"), "Design flood");

    // Writing an empty stem length is refused with the same input error that reading the form
    // gives, naming the field and its box caption.
    f.setText("LEd", "");
    try {
        (void)writePierFileText(f);
        FAIL() << "an empty word would shift the words after it";
    } catch (const std::exception &e) {
        EXPECT_STREQ(e.what(), "Input data error: Pier length (the box \"Length of pier stem (ft/m)\")");
    }
}

// The head ends right after the D50 line. Every edit whose line is missing reads back empty, and
// adding one more line fills only CSEd.
TEST(PierFile, ShortFilesLeaveTheTrailingEditsOrEmptyThem) {
    const std::string head = "PIERSCOUR:V031902\nN\nNo\nD1\nD2\n 1  1  0    0\n10 5 3 30\n1 1.1\n0\n0.002\n";
    PierFileContents r = readPierFileText(head, "t.psf");
    EXPECT_EQ(r.Form.text("D50Ed"), "0.002");
    EXPECT_EQ(r.Form.text("CSEd"), "");
    EXPECT_EQ(r.Form.text("WSELpEd"), "");
    EXPECT_EQ(r.Form.text("pDegradeEd"), "");

    r = readPierFileText(head + "1.5\n", "t.psf");
    EXPECT_EQ(r.Form.text("CSEd"), "1.5");
    EXPECT_EQ(r.Form.text("WSELpEd"), "");
    EXPECT_EQ(r.Form.text("pDegradeEd"), "");

    // A file that ends before its option line has no option code: it is refused.
    EXPECT_EQ(readError("PIERSCOUR:V031902\nN\n"),
              "Error reading t.psf, line 6: the pier option code must be 1 to 6, not ");
}

// Option 3 writes no grain-roughness line, so reading empties KsEd even though the form held
// 0.005.
TEST(PierFile, ColumnsFileEmptiesTheGrainRoughness) {
    PierFormTexts f = validPierForm(3);
    const PierFileContents r = readPierFileText(writePierFileText(f), "t.psf");
    EXPECT_EQ(r.Form.text("KsEd"), "");
    EXPECT_EQ(r.Form.text("D50Ed"), "0.002");
}

// The older-layout files come from test data. They read with CurrentLayout false, a K4 flag of 1
// and K4Ed filled. The option 2 file has no footing line, so CapWEd is empty, and the option 3
// file reads in units 2.
TEST(PierFile, ReadsTheOlderLayout) {
    using testsupport::readFile;
    using testsupport::testData;
    PierFileContents r = readPierFileText(readFile(testData("pier/old-option1.psf")), "t.psf");
    EXPECT_FALSE(r.CurrentLayout);
    EXPECT_EQ(r.Option, 1);
    EXPECT_EQ(r.K2Flag, 0);
    EXPECT_EQ(r.K4Flag, 1);
    EXPECT_EQ(r.Form.text("PRNameEd"), "Old Creek");
    EXPECT_EQ(r.Form.text("Desc2Ed"), "Old file");
    EXPECT_EQ(r.Form.text("LEd"), "30");
    EXPECT_EQ(r.Form.text("ThetaEd"), "15");
    EXPECT_EQ(r.Form.text("K1Ed"), "1.1");
    EXPECT_EQ(r.Form.text("K3Ed"), "1.2");
    EXPECT_EQ(r.Form.text("K4Ed"), "0.9");
    EXPECT_EQ(r.Form.text("D50Ed"), "");
    EXPECT_EQ(r.Form.text("CSEd"), "2");
    EXPECT_EQ(r.Form.text("WSELpEd"), "100");
    EXPECT_EQ(r.Form.text("pDegradeEd"), "-1");

    r = readPierFileText(readFile(testData("pier/old-option2.psf")), "t.psf");
    EXPECT_EQ(r.Option, 2);
    EXPECT_EQ(r.Form.text("yfEd"), "-0.5");
    EXPECT_EQ(r.Form.text("KsEd"), "0.004");
    EXPECT_EQ(r.Form.text("CapWEd"), "") << "no footing line in the older layout";
    EXPECT_EQ(r.Form.text("CSEd"), "");

    r = readPierFileText(readFile(testData("pier/old-option3.psf")), "t.psf");
    EXPECT_EQ(r.Option, 3);
    EXPECT_EQ(r.Units, 2);
    EXPECT_EQ(r.Form.Units, 2);
    EXPECT_EQ(r.Form.text("Y1Ed"), "6");
    EXPECT_EQ(r.Form.text("aEd"), "");
    EXPECT_EQ(r.Form.text("K3Ed"), "1.1");
    EXPECT_EQ(r.Form.text("ThetaEd"), "20");
    EXPECT_EQ(r.Form.text("D50Ed"), "0.003");
    EXPECT_EQ(r.Form.text("KsEd"), "0.01");
    EXPECT_EQ(r.Form.text("K4Ed"), "0.95");
    EXPECT_EQ(r.Form.text("NLEd"), "4");
    EXPECT_EQ(r.Form.text("PLEd"), "2.5");
    EXPECT_EQ(r.Form.text("CSEd"), "");
}

TEST(PierFile, RefusesFilesWithoutTheMagicOrWithABadOptionLine) {
    const std::string magic = "Error reading t.psf, line 1: Not a PIER SCOUR file";
    EXPECT_EQ(readError(""), magic);
    EXPECT_EQ(readError("PIERSCOU\n"), magic);
    EXPECT_EQ(readError("PIERSCOUx:V031902\n"), magic);
    EXPECT_EQ(readError("ABUTSCOUR:V033004\n"), magic);
    const std::string head = "PIERSCOUR:V031902\na\nb\nc\nd\n";
    const std::pair<const char *, const char *> cases[] = {
        {" one 1 0 0", "Can not assign an interger from one "},
        {" 1 1 x 0", "Can not assign an interger from x "},
        // Values the layout does not allow would open as another case or in other units.
        {" 7  1  0    0", "the pier option code must be 1 to 6, not 7"},
        {" 0  1  0    0", "the pier option code must be 1 to 6, not 0"},
        {" 1  3  0    0", "the units option must be 1 or 2, not 3"},
        {" 1  1  2    0", "the K2 flag must be 0 or 1, not 2"},
    };
    for (const auto &[line, message] : cases)
        EXPECT_EQ(readError(head + line + "\n1 2 3 4\n"),
                  std::string("Error reading t.psf, line 6: ") + message)
            << line;
    // The older layout has no K2 flag on its option line.
    EXPECT_EQ(readError("PIERSCOUR:V0\na\nb\nc\nd\n 8 1\n"),
              "Error reading t.psf, line 6: the pier option code must be 1 to 6, not 8");
}
