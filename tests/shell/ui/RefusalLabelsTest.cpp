// Every window refuses a letter typed into a box with a message that carries the box's label as
// the window shows it (its words, the unit in brackets aside), whatever name the message itself
// gives the field: the pier, coarse-bed and rock windows, the pier calculators, the abutment and
// culvert windows, riprap, channel movement and amplification.
#include "abutment/ScourData.h"
#include "abutment/ui/AbutMoveFormU.h"
#include "abutment/ui/AbutRipFormU.h"
#include "abutment/ui/AmpFormU.h"
#include "abutment/ui/CulvertFormU.h"
#include "abutment/ui/ScourMain.h"
#include "pier/PierData.h"
#include "pier/ui/CoarsePierFormU.h"
#include "pier/ui/HyperTanFormU.h"
#include "pier/ui/PierDebrisFormU.h"
#include "pier/ui/PierFormU.h"
#include "pier/ui/PierRipFormU.h"
#include "pier/ui/RockScourMain.h"
#include "pier/ui/VcFormU.h"
#include "platform/Paths.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ui/DialogParts.h"
#include "platform/ui/GlobalWindow.h"
#include "tests/abutment/CulvertFormFixture.h"
#include "tests/abutment/ScourFormFixture.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>

namespace {

// Lower case, runs of blanks as one, without the closing colon and, when the text ends in a
// bracket, without that bracket (a unit, "(ft/m)", or a symbol).
std::string words(std::string Text, bool WithoutLastBracket) {
    while (!Text.empty() && (Text.back() == ':' || Text.back() == ' '))
        Text.pop_back();
    if (WithoutLastBracket && !Text.empty() && Text.back() == ')') {
        const auto open = Text.rfind('(');
        if (open != std::string::npos && open > 0)
            Text = Text.substr(0, open);
    }
    std::string out;
    for (char c : Text) {
        if (c == ' ' && (out.empty() || out.back() == ' '))
            continue;
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

struct Case {
    const char *window;
    QLineEdit *box;
    std::function<void()> compute;
};

} // namespace

TEST(RefusalLabels, ALetterInABoxIsRefusedWithTheBoxsLabel) {
    platform::setProgramFolder(testsupport::tempFolder());
    platform::ScriptedDialogs dialogs;
    dialogs.autoOk = true;
    ResetPierData();
    ResetScourData();

    TPierForm pier;
    TCoarsePierForm coarse;
    TRockMainForm rock;
    TPierDebrisForm debris;
    TVcForm vc;
    THyperTanForm tanh;
    TPierRipForm pierRiprap;
    auto abutment = std::make_unique<TScourMainForm>();
    abutment->init();
    abutment->SetFormTexts(validScourForm());
    auto culvert = std::make_unique<TCulvertMainForm>();
    culvert->init();
    culvert->SetFormTexts(validCulvertForm());
    ShowAbutMovementForm();
    ShowAmpForm();
    ShowAbutRipForm(true, "Abutment input file *.asc | *.asc");
    TAbutMovementForm &movement = *AbutMovementForm;
    movement.Edit("SFEd")->setText("1");

    const Case cases[] = {
        {"pier", pier.Edit("Y1Ed"), [&] { pier.HEC18PierScour1Click(); }},
        {"coarse bed", coarse.Y1Ed, [&] { coarse.Button1Click(); }},
        {"rock", rock.SEd, [&] { rock.Run1Click(); }},
        {"debris", debris.aEd, [&] { debris.Button1Click(); }},
        {"critical velocity", vc.yEd, [&] { vc.Button1Click(); }},
        {"hyperbolic tangent", tanh.XEd, [&] { tanh.Button1Click(); }},
        {"riprap at pier", pierRiprap.VEd, [&] { pierRiprap.Button1Click(); }},
        {"abutment", abutment->Edit("QLEd"), [&] { abutment->ReadInput(); }},
        {"abutment", abutment->Edit("D50BCEd"), [&] { abutment->ReadInput(); }},
        {"culvert", culvert->Edit("WBCEd"), [&] { culvert->ReadInput(); }},
        {"channel movement", movement.Edit("y0Ed"), [&] { movement.Button1Click(); }},
        {"amplification", AmpForm->QratioEd, [&] { AmpForm->Button1Click(); }},
        {"riprap at abutment", AbutRipForm->Edit("d0DSLEd"), [&] { AbutRipForm->Button1Click(); }},
    };
    for (const Case &c : cases) {
        ASSERT_NE(c.box, nullptr) << c.window;
        SCOPED_TRACE(std::string(c.window) + " " + c.box->objectName().toStdString());
        const std::string label = scourui::rowCaption(c.box);
        ASSERT_FALSE(label.empty());
        const QString before = c.box->text();
        c.box->setText("x");
        const std::string message = testsupport::errorOf(c.compute, "(no refusal)");
        c.box->setText(before);
        EXPECT_NE(words(message, false).find(words(label, true)), std::string::npos)
            << "\"" << message << "\" does not name the box \"" << label << "\"";
    }
}
