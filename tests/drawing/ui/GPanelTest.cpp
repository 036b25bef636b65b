// The plot panel control under the offscreen platform: the back buffer after a fit, zoom window
// and pan through synthetic mouse events with the rubber band drawn over (never into) the buffer,
// the right button, the read-out signal, DXF export, the plot to the preview through the plot
// dialog with a fake printer, and the plotting-scale dialog.
#include "drawing/ui/GPanel.h"

#include "drawing/DrawGlobalsU.h"
#include "drawing/lmf.h"
#include "drawing/ui/GPlotFormU.h"
#include "drawing/ui/PreviewU.h"
#include "drawing/ui/ScaleFormU.h"
#include "platform/FakePrinter.h"
#include "platform/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <tuple>

namespace {

void mouse(QWidget &w, QEvent::Type type, Qt::MouseButton button, int x, int y) {
    const QPointF local(x, y);
    const Qt::MouseButtons held = type == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, local, w.mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

void click(QWidget &w, int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    mouse(w, QEvent::MouseButtonPress, button, x, y);
    mouse(w, QEvent::MouseButtonRelease, button, x, y);
}

void move(QWidget &w, int x, int y) {
    mouse(w, QEvent::MouseMove, Qt::NoButton, x, y);
}

using testsupport::errorOf;

bool white(const QImage &image, int x, int y) {
    return (image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
}

class PanelFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        drawing::resetDrawGlobals();
        owner.resize(402, 202);
        panel = new TGPanel(&owner);
        panel->resize(402, 202);
        owner.show();
        panel->NewDrawing();
        panel->Drawing().AddLine(1, false, 0, 0, 100, 50, false);
    }
    void TearDown() override { drawing::resetDrawGlobals(); }

    QWidget owner;
    TGPanel *panel = nullptr;
};

TEST_F(PanelFixture, CreationStateAndFitIntoTheBuffer) {
    EXPECT_EQ(panel->Bitmap().size(), QGuiApplication::primaryScreen()->size());
    EXPECT_EQ(panel->BufferCanvas().pen.color, platform::clWhite);
    EXPECT_EQ(panel->ControlCanvas().font.color, 0xFFFF00u);
    EXPECT_EQ(panel->ControlCanvas().font.name, "Arial");

    panel->FitAll();
    EXPECT_DOUBLE_EQ(panel->Scale, 0.25);
    const QImage &b = panel->Bitmap();
    EXPECT_TRUE(white(b, 1, 201));   // (0, 0)
    EXPECT_TRUE(white(b, 401, 1));   // (100, 50), the end pixel included
    EXPECT_TRUE(white(b, 201, 101)); // the middle
    EXPECT_FALSE(white(b, 1, 1));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The control shows the buffer.
    const QImage shown = panel->grab().toImage();
    EXPECT_TRUE(white(shown, 201, 101));
    EXPECT_FALSE(white(shown, 300, 180));
}

TEST_F(PanelFixture, ZoomWindowWithRubberBandThroughTheMouse) {
    panel->FitAll();
    panel->StartZoomWindow();
    EXPECT_EQ(panel->cursor().shape(), Qt::PointingHandCursor);
    click(*panel, 300, 150);
    move(*panel, 200, 120);
    move(*panel, 100, 50);
    // The band is on the control, over the buffer's copy; the buffer is untouched.
    const QImage shown = panel->grab().toImage();
    EXPECT_TRUE(white(shown, 200, 50));  // top edge of the rectangle
    EXPECT_TRUE(white(shown, 100, 100)); // left edge
    EXPECT_FALSE(white(panel->Bitmap(), 200, 50));
    click(*panel, 100, 50); // second click: bottom-right given first, any order works

    EXPECT_FALSE(panel->ZoomWindowMode);
    EXPECT_EQ(panel->cursor().shape(), Qt::ArrowCursor);
    // 200 x 100 pixels of 0.25 become the whole 402 x 202 client: the width decides.
    EXPECT_DOUBLE_EQ(panel->Scale, 0.25 * 200 / 402);
    EXPECT_DOUBLE_EQ(panel->X0, (100 - 1) * 0.25);
    const QImage after = panel->grab().toImage();
    EXPECT_FALSE(white(after, 200, 50)); // no band left
}

TEST_F(PanelFixture, RightButtonCancelsThenRepeats) {
    panel->FitAll();
    const double x0 = panel->X0, y0 = panel->Y0;
    panel->StartPan();
    click(*panel, 100, 100);
    move(*panel, 150, 80);
    EXPECT_TRUE(white(panel->grab().toImage(), 125, 90)); // the band line
    click(*panel, 10, 10, Qt::RightButton);
    EXPECT_FALSE(panel->PanMode);
    EXPECT_FALSE(white(panel->grab().toImage(), 125, 90));
    click(*panel, 150, 80);
    EXPECT_EQ(panel->X0, x0);
    EXPECT_EQ(panel->Y0, y0);

    click(*panel, 10, 10, Qt::RightButton); // repeats: pan armed again
    EXPECT_TRUE(panel->PanMode);
    click(*panel, 100, 100);
    click(*panel, 150, 80);
    EXPECT_DOUBLE_EQ(panel->X0, x0 - 50 * 0.25);
    EXPECT_DOUBLE_EQ(panel->Y0, y0 - 20 * 0.25);
}

TEST_F(PanelFixture, MouseMoveReportsTheReadOut) {
    panel->FitAll();
    panel->SetYFactor(10);
    std::vector<std::pair<double, double>> readings;
    QObject::connect(panel, &TGPanel::mouseMoved,
                     [&](int, int) { readings.emplace_back(panel->GetMouseX(), panel->GetMouseY()); });
    move(*panel, 201, 101);
    ASSERT_EQ(readings.size(), 1u);
    EXPECT_DOUBLE_EQ(readings[0].first, 50);
    EXPECT_DOUBLE_EQ(readings[0].second, 25.0 / 10);
}

TEST_F(PanelFixture, ExportWritesTheFileAndAFailureKeepsTheOldOne) {
    const std::string file = testsupport::tempFolder() + "plot.dxf";
    panel->ExportDXF(file);
    const std::string text = testsupport::readFile(file);
    EXPECT_NE(text.find("  0\r\nLINE\r\n  8\r\n1\r\n  6\r\nCONTINUOUS\r\n 62\r\n  7\r\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 10), "  0\r\nEOF\r\n");

    panel->Drawing().AddLine(1, false, 0, 0, std::nan(""), 1, false);
    EXPECT_EQ(errorOf([&] { panel->ExportDXF(file); }).rfind("Error in write DXF for item: 3 ObjectID=1", 0),
              0u);
    EXPECT_EQ(testsupport::readFile(file), text);
    EXPECT_FALSE(std::filesystem::exists(file + ".saving~"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// ---- plot to the preview

class PlotFixture : public PanelFixture {
  protected:
    void SetUp() override {
        PanelFixture::SetUp();
        platform::setPrinter(&printer);
        panel->resize(800, 476);
        TPreviewForm::PageList old;
        old.push_back(std::make_unique<TlmfImage>());
        previewForm().ReplacePages(std::move(old));
        oldPage = previewForm().GetPage(0);
    }
    void TearDown() override {
        platform::setPrinter(nullptr);
        previewForm().hide();
        PanelFixture::TearDown();
    }
    // Answers the plot dialog once it is shown.
    void answerDialog(std::function<void(TGPlot2Form &)> answer) {
        QTimer::singleShot(0, [this, answer] {
            auto *form = qobject_cast<TGPlot2Form *>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            suggested = form->ScaleEd->text().toStdString();
            angle = form->AngleEd->text().toStdString();
            answer(*form);
        });
    }

    platform::FakePrinter printer{2550, 3300, 300}; // Letter, portrait, 300 dots an inch
    platform::ScriptedDialogs dialogs;
    TlmfImage *oldPage = nullptr;
    std::string suggested, angle;
};

std::vector<std::string> pageTexts(const TlmfImage &page) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < page.count(); ++i)
        if (auto *t = dynamic_cast<const TlmfText *>(&page.record(i)))
            out.push_back(t->Text);
    return out;
}

TEST_F(PlotFixture, PlotRecordsOneLandscapePageAndShowsIt) {
    panel->Scale = 0.5;
    dialogs.answer(platform::MsgResult::Yes); // the drawing lies off the page centre: plot it anyway
    answerDialog([](TGPlot2Form &f) {
        f.ScaleEd->setText("20");
        f.BitBtn1->click();
    });
    drawing::drawGlobals().Monochrome = true; // as the abutment window sets it
    const int handle = panel->Drawing().Item(2).Handle;
    const std::string projects = testsupport::tempFolder();
    panel->Plot(projects + "abut.asc", " Vert. Exaggerate: 10", 1);

    // The view fills the page at 36 (800 / 3300 x 0.5 x 300 = 36.4, more than 476 / 2550 x 0.5 x
    // 300), but the line, off the view's centre, runs off the page there: 42 is the scale that fits.
    EXPECT_EQ(suggested, "42");
    EXPECT_EQ(angle, "0");
    EXPECT_EQ(printer.orientation(), platform::Orientation::Landscape);
    TPreviewForm &preview = previewForm();
    ASSERT_EQ(preview.Pages().size(), 1u);
    const TlmfImage &page = *preview.GetPage(0);
    EXPECT_EQ(page.width(), 3300);
    EXPECT_EQ(page.height(), 2550);
    const auto texts = pageTexts(page);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], "File:abut.asc Horiz. Scale: 1\"=20', Rotation:0\xC2\xB0 Vert. Exaggerate: 10");
    EXPECT_EQ(preview.PageCount(), 1);
    EXPECT_EQ(preview.CurrentPage(), 1);
    EXPECT_TRUE(preview.isVisible());
    EXPECT_EQ(preview.PrintFile(), projects + "abut.pdf"); // what printing to a file offers

    EXPECT_FALSE(drawing::drawGlobals().Monochrome);
    EXPECT_EQ(drawing::drawGlobals().PrintPixelFactor, 1);
    EXPECT_EQ(panel->Drawing().Item(2).Handle, handle);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The page prints through the preview.
    preview.PrintAll();
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(printer.documents[0].sheets.size(), 1u);
}

// With the drawing about the view's centre, the suggestion is the scale at which the view fills
// the page: landscape the larger of the two ratios, portrait the height's.
TEST_F(PlotFixture, SuggestionFillsThePageWithTheViewWhenTheDrawingFits) {
    panel->Scale = 0.5;
    panel->PixRight = 800;
    panel->PixBottom = 476;
    panel->X0 = 50 - 200; // the client centre (400, 238) shows (50, 25), the line's middle
    panel->Y0 = 25 - 119;
    for (auto [orientation, expected] : {std::pair{1, "36"}, std::pair{0, "22"}}) {
        answerDialog([](TGPlot2Form &f) { f.BitBtn2->click(); });
        panel->Plot("a.asc", "", orientation);
        EXPECT_EQ(suggested, expected); // 800 / 3300 x 0.5 x 300 = 36.4; 476 / 3300 x 0.5 x 300 = 21.6
    }
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(PlotFixture, CancelAndBadInputLeaveEverythingAsItWas) {
    panel->Scale = 0.5;
    drawing::drawGlobals().Monochrome = true;
    printer.setOrientation(platform::Orientation::Landscape);
    answerDialog([](TGPlot2Form &f) { f.BitBtn2->click(); });
    panel->Plot("a.asc", "", 0);
    EXPECT_EQ(suggested, "48"); // portrait: the view fills it at 21.6, the line needs 48
    EXPECT_EQ(previewForm().GetPage(0), oldPage);
    EXPECT_FALSE(drawing::drawGlobals().Monochrome);
    EXPECT_EQ(drawing::drawGlobals().PrintPixelFactor, 1);
    EXPECT_EQ(printer.orientation(), platform::Orientation::Landscape);

    // Landscape plots cancelled or refused leave a portrait printer portrait, its page unturned.
    printer.setOrientation(platform::Orientation::Portrait);
    answerDialog([](TGPlot2Form &f) { f.BitBtn2->click(); });
    panel->Plot("a.asc", "", 1);
    EXPECT_EQ(printer.orientation(), platform::Orientation::Portrait);
    EXPECT_EQ(printer.pageWidth(), 2550);
    // A scale or rotation that is not a number is refused naming its box, and the dialog stays
    // open with what was typed.
    std::vector<std::string> refusals;
    answerDialog([&refusals](TGPlot2Form &f) {
        for (auto [scale, rotation] : {std::pair<const char *, const char *>{"20 ft", "0"}, {"20", "x"}}) {
            f.ScaleEd->setText(scale);
            f.AngleEd->setText(rotation);
            refusals.push_back(errorOf([&] { f.BitBtn1Click(); }));
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.ScaleEd->text(), scale);
        }
        f.BitBtn2->click();
    });
    EXPECT_EQ(errorOf([&] { panel->Plot("a.asc", "", 1); }), "");
    EXPECT_EQ(refusals, (std::vector<std::string>{"Input error: Plotting scale", "Input error: Rotation angle"}));
    EXPECT_EQ(previewForm().GetPage(0), oldPage);
    EXPECT_FALSE(drawing::drawGlobals().Monochrome);
    EXPECT_EQ(printer.orientation(), platform::Orientation::Portrait);

    platform::setPrinter(nullptr);
    drawing::drawGlobals().Monochrome = true;
    EXPECT_EQ(errorOf([&] { panel->Plot("a.asc", "", 1); }),
              "Printer not assigned, need Printer4Lazarus package as pre-requirement");
    EXPECT_FALSE(drawing::drawGlobals().Monochrome);
}

TEST_F(PlotFixture, RotatedPlotGivesTheDrawingBackAndPrinterSetupSuggestsAgain) {
    panel->Scale = 0.5;
    dialogs.answerPrinterSetup(true);
    answerDialog([](TGPlot2Form &f) {
        f.ScaleEd->setText("x");
        f.Button1->click();
        EXPECT_EQ(f.ScaleEd->text(), "42"); // suggested again, a scale at which the line fits
        f.AngleEd->setText("1.5");
        f.BitBtn1->click();
    });
    const int handle = panel->Drawing().Item(2).Handle;
    panel->Plot("a.asc", "", 1);
    EXPECT_TRUE(dialogs.scriptDone());
    const auto &line = dynamic_cast<const TLine &>(panel->Drawing().Item(2));
    EXPECT_GT(line.Handle, handle);
    EXPECT_NEAR(line.X2, 100, 1e-9);
    EXPECT_NEAR(line.Y2, 50, 1e-9);
    EXPECT_NE(pageTexts(*previewForm().GetPage(0))[0].find("Rotation:1.5\xC2\xB0"), std::string::npos);
}

// Printer Setup in the plot dialog keeps the rotation typed, and suggests a scale at which the
// drawing turned by it fits the page now set up.
TEST_F(PlotFixture, PrinterSetupKeepsTheRotationTyped) {
    panel->Scale = 0.5;
    dialogs.answerPrinterSetup(true).answerPrinterSetup(true);
    std::string keptAngle, typedNothing;
    double scale = 0.0;
    answerDialog([&](TGPlot2Form &f) {
        f.AngleEd->setText("90");
        f.Button1->click();
        keptAngle = f.AngleEd->text().toStdString();
        scale = f.ScaleEd->text().toDouble();
        f.AngleEd->setText("x"); // not a number: suggested for no rotation, as before
        f.Button1->click();
        typedNothing = f.AngleEd->text().toStdString();
        f.BitBtn2->click();
    });
    panel->Plot("a.asc", "", 1);
    EXPECT_TRUE(dialogs.scriptDone());
    EXPECT_EQ(keptAngle, "90");
    EXPECT_TRUE(panel->PlotFitOnPage(scale, 90, printer.pageWidth(), printer.pageHeight(), printer.xDpi()).Fits)
        << scale;
    EXPECT_EQ(typedNothing, "0");
}

// The line lies left of the view's centre: at 1:200 (5.08 m to the inch) it runs off the page.
TEST_F(PlotFixture, DialogWarnsOfADrawingOffThePageAndMetricScalesReadInMetres) {
    panel->Scale = 0.5;
    bool stayedOpen = false;
    answerDialog([&](TGPlot2Form &f) {
        f.ScaleEd->setText("1:200");
        dialogs.answer(platform::MsgResult::No);
        f.BitBtn1->click();
        stayedOpen = f.isVisible();
        dialogs.answer(platform::MsgResult::Yes);
        f.BitBtn1->click();
    });
    panel->Plot("/jobs/m.asc", "", 1, true);
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[0].rfind("The drawing does not fit the printable page at 1:200 (it needs 1:", 0), 0u)
        << dialogs.messages()[0];
    EXPECT_NE(dialogs.messages()[0].find(" or more). Plot it anyway?"), std::string::npos);
    EXPECT_EQ(pageTexts(*previewForm().GetPage(0))[0], "File:m.asc Horiz. Scale: 1:200, Rotation:0\xC2\xB0");

    // Typed as metres to the inch, the header says metres; nothing asks when the drawing fits.
    dialogs.clear();
    answerDialog([](TGPlot2Form &f) {
        f.ScaleEd->setText("2000");
        f.BitBtn1->click();
    });
    panel->Plot("/jobs/m.asc", "", 1, true);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(pageTexts(*previewForm().GetPage(0))[0], "File:m.asc Horiz. Scale: 1\"=2000 m, Rotation:0\xC2\xB0");
}

// ---- plotting-scale dialog

TEST(ScaleForm, OkNeedsTwoNumbers) {
    TScaleForm &form = scaleForm();
    EXPECT_EQ(form.windowTitle(), "Plotting Scale");
    EXPECT_EQ(&scaleForm(), &form);
    // Each refusal names the edit as its caption begins.
    for (const auto &[h, v, message] : {std::tuple<const char *, const char *, const char *>{
                                            "abc", "10", "Input error: Horizontal Scale"},
                                        {"20", "", "Input error: Vertical Scale"},
                                        {"20", "1,5", "Input error: Vertical Scale"},
                                        {"1:0", "1,5", "Input error: Horizontal Scale"}}) {
        form.HScaleEd->setText(h);
        form.VScaleEd->setText(v);
        form.setResult(QDialog::Rejected);
        EXPECT_EQ(errorOf([&] { form.BitBtn1Click(); }), message) << h << " " << v;
        EXPECT_EQ(form.result(), QDialog::Rejected);
    }
    // A scale of zero or below keeps the dialog open too, saying why.
    for (const auto &[h, v] :
         {std::pair<const char *, const char *>{"-20", "10"}, {"20", "0"}, {"0", "-1"}}) {
        form.HScaleEd->setText(h);
        form.VScaleEd->setText(v);
        form.setResult(QDialog::Rejected);
        EXPECT_EQ(errorOf([&] { form.BitBtn1Click(); }),
                  "The horizontal and vertical scales must be greater than 0")
            << h << " " << v;
        EXPECT_EQ(form.result(), QDialog::Rejected);
    }
    form.HScaleEd->setText(" 20");
    form.VScaleEd->setText("2.5");
    form.BitBtn1Click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    form.setResult(QDialog::Rejected);
    form.HScaleEd->setText("1:200"); // a ratio is a scale too
    form.VScaleEd->setText("1:20");
    form.BitBtn1Click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    form.BitBtn2Click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
}

} // namespace
