// Printed plots measured on the PDF files the program prints: the approach, bridge and results
// plots go through the plot dialog and the preview to a PDF file, the paper is changed in the
// preview's Print Setup (or the print dialog) after plotting, and the drawn lines are read back
// with pdftocairo -svg. A known feature (the longest level line: the approach water surface, the
// bridge section's total width) must measure what the header's scale says, within 0.5 %.
#include "abutment/ui/ScourMain.h"

#include "../ScourFormFixture.h"
#include "PdfWords.h"
#include "abutment/ScourData.h"
#include "abutment/ScourEngine.h"
#include "abutment/ScourPlots.h"
#include "drawing/DrawGlobalsU.h"
#include "drawing/GDrawingU.h"
#include "drawing/ui/GPanel.h"
#include "drawing/ui/GPlotFormU.h"
#include "drawing/ui/PreviewU.h"
#include "drawing/ui/PrintMemo.h"
#include "drawing/ui/ScaleFormU.h"
#include "platform/Paths.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ui/QtCanvas.h"
#include "platform/ui/QtPrinter.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Runs a program and returns its standard output; fails the test when it does not succeed.
std::string run(const QString &program, const QStringList &args) {
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput().toStdString();
}

struct Svg {
    double width = 0, height = 0; // page, in points
    // Lengths in points of every level (horizontal) straight segment drawn.
    std::vector<double> levelSegments;
    // The box of every point the stroked paths (the lines drawn, not the glyphs) go through, in
    // points on the page.
    double inkLeft = 1e9, inkTop = 1e9, inkRight = -1e9, inkBottom = -1e9;
};

// Reads the page size and the straight segments of the paths that pdftocairo writes. Each path
// has its own transform matrix(a,b,c,d,e,f); segments are "M x y L x y" pairs and polylines.
Svg readSvg(const std::string &text) {
    Svg svg;
    const QString s = QString::fromStdString(text);
    QRegularExpression size(R"re(<svg[^>]*width="([0-9.]+)(?:pt)?"[^>]*height="([0-9.]+)(?:pt)?")re");
    if (auto m = size.match(s); m.hasMatch()) {
        svg.width = m.captured(1).toDouble();
        svg.height = m.captured(2).toDouble();
    }
    QRegularExpression path(R"re(<path([^>]*)/?>)re");
    QRegularExpression dAttr(R"re(\sd="([^"]*)")re");
    QRegularExpression tAttr(R"re(transform="matrix\(([^)]*)\)")re");
    for (auto it = path.globalMatch(s); it.hasNext();) {
        const QString attrs = it.next().captured(1);
        const auto d = dAttr.match(attrs);
        if (!d.hasMatch())
            continue;
        double a = 1, b = 0, c = 0, dd = 1, e = 0, f = 0;
        if (auto t = tAttr.match(attrs); t.hasMatch()) {
            const QStringList m = t.captured(1).split(QRegularExpression("[ ,]+"), Qt::SkipEmptyParts);
            if (m.size() == 6) {
                a = m[0].toDouble(), b = m[1].toDouble(), c = m[2].toDouble();
                dd = m[3].toDouble(), e = m[4].toDouble(), f = m[5].toDouble();
            }
        }
        const QStringList tokens = d.captured(1).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        double px = 0, py = 0;
        bool have = false;
        for (int i = 0; i + 2 < tokens.size() + 0; ++i) {
            const QString cmd = tokens[i];
            if (cmd != "M" && cmd != "L")
                continue;
            const double x = tokens[i + 1].toDouble(), y = tokens[i + 2].toDouble();
            const double X = a * x + c * y + e, Y = b * x + dd * y + f;
            if (!attrs.contains("stroke:none")) {
                svg.inkLeft = std::min(svg.inkLeft, X), svg.inkRight = std::max(svg.inkRight, X);
                svg.inkTop = std::min(svg.inkTop, Y), svg.inkBottom = std::max(svg.inkBottom, Y);
            }
            if (cmd == "L" && have && std::fabs(Y - py) < 0.01)
                svg.levelSegments.push_back(std::fabs(X - px));
            px = X;
            py = Y;
            have = true;
            i += 2;
        }
    }
    return svg;
}

// Length of the longest level straight line of a drawing, in world units.
double longestLevelLine(const TDrawing &D) {
    double longest = 0;
    auto level = [&](double x1, double y1, double x2, double y2) {
        if (std::fabs(y1 - y2) < 1e-9)
            longest = std::max(longest, std::fabs(x2 - x1));
    };
    for (const auto &o : D.Items()) {
        if (auto *l = dynamic_cast<const TLine *>(o.get()))
            level(l->X, l->Y, l->X2, l->Y2);
        else if (auto *p = dynamic_cast<const TPolyLine *>(o.get()))
            for (int i = 1; i < p->Vertices.Count(); ++i)
                level(p->Vertices.GetVertix(i - 1).X, p->Vertices.GetVertix(i - 1).Y,
                      p->Vertices.GetVertix(i).X, p->Vertices.GetVertix(i).Y);
    }
    return longest;
}

class PlotPdf : public ::testing::Test {
  protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("pdftocairo").isEmpty() ||
            QStandardPaths::findExecutable("pdftotext").isEmpty())
            GTEST_SKIP() << "poppler-utils are not installed";
        platform::setProgramFolder(testsupport::tempFolder());
        drawing::resetDrawGlobals();
        ResetScourData();
        ResetScourRun();
        ResetScourPlot();
        m_previousMeasurer = platform::setTextMeasurer(&m_measurer);
        m_measuring = true;
        form = std::make_unique<TScourMainForm>();
        form->init();
        form->SetFormTexts(validScourForm());
        form->PlotPanel->resize(520, 260);
    }
    void TearDown() override {
        platform::setPrinter(nullptr);
        if (m_measuring)
            platform::setTextMeasurer(m_previousMeasurer);
        previewForm().hide();
        drawing::resetDrawGlobals();
    }

    void answerScale(const std::string &h, const std::string &v) {
        QTimer::singleShot(0, [this, h, v] {
            auto *dialog = qobject_cast<TScaleForm *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            scaleCaptions = dialog->Label1->text().toStdString() + " | " + dialog->Label2->text().toStdString();
            dialog->HScaleEd->setText(QString::fromStdString(h));
            dialog->VScaleEd->setText(QString::fromStdString(v));
            dialog->BitBtn1->click();
        });
    }
    void answerPlot(const std::string &scale) {
        QTimer::singleShot(0, [this, scale] {
            auto *dialog = qobject_cast<TGPlot2Form *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            plotCaption = dialog->Label1->text().toStdString();
            dialog->ScaleEd->setText(QString::fromStdString(scale));
            dialog->BitBtn1->click();
        });
    }

    // Draws the approach section at the plotting scales H and V and plots it at Scale on the
    // printer set up; returns the longest level line of the drawing, in world units.
    double plotApproach(const std::string &H, const std::string &V, const std::string &Scale) {
        answerScale(H, V);
        form->Approachsection1Click();
        const double world = longestLevelLine(form->PlotPanel->Drawing());
        answerPlot(Scale);
        form->SpeedButton6Click();
        EXPECT_TRUE(dialogs.messages().empty()) << dialogs.messages().front();
        return world;
    }

    // Takes the scale the plot dialog suggests; Suggested gets it.
    void acceptSuggestion(std::string *Suggested) {
        QTimer::singleShot(0, [Suggested] {
            auto *dialog = qobject_cast<TGPlot2Form *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            *Suggested = dialog->ScaleEd->text().toStdString();
            dialog->BitBtn1->click();
        });
    }

    // The captions of the scale edits as the dialogs last showed them.
    std::string scaleCaptions, plotCaption;

    // A small metric project, so that 1:200 fits a landscape sheet.
    static ScourFormTexts metricForm() {
        ScourFormTexts texts = validScourForm();
        texts.MetricUnits = true;
        for (auto [name, text] : {std::pair<const char *, const char *>{"WLEd", "15"},
                                  {"WCEd", "10"},
                                  {"WREd", "15"},
                                  {"WBLEd", "12"},
                                  {"WBCEd", "10"},
                                  {"WBREd", "12"},
                                  {"SetbackLEd", "6"},
                                  {"SetbackREd", "6"}})
            texts.setText(name, text);
        return texts;
    }

    // The PDF writer as the program's printer, on Size paper, writing File (removed first): the
    // printer of the previous call goes.
    platform::QtPrinter &pdfPrinter(const QString &File, QPageSize::PageSizeId Size = QPageSize::Letter) {
        std::filesystem::remove(File.toStdString());
        auto printer = std::make_unique<platform::QtPrinter>(File);
        printer->qprinter().setPageSize(QPageSize(Size));
        platform::setPrinter(printer.get());
        m_printer = std::move(printer);
        return *m_printer;
    }

    platform::ScriptedDialogs dialogs;
    std::unique_ptr<TScourMainForm> form;
    std::unique_ptr<platform::QtPrinter> m_printer;
    platform::QtTextMeasurer m_measurer;
    platform::TextMeasurer *m_previousMeasurer = nullptr;
    bool m_measuring = false;
};

double longest(const std::vector<double> &v) {
    return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end());
}

enum class Plot { Approach, Bridge, Results };
enum class Change { None, PrinterSetup, PrintDialog };

struct Case {
    const char *name;
    Plot plot;
    bool metric;
    const char *scale; // typed in the plot dialog
    QPageSize::PageSizeId before;
    QPageSize::PageSizeId after;
    QPageLayout::Orientation orientationAfter;
    Change change;
    const char *header; // the scale as the header states it
    double scale_;      // world units per inch it stands for
};

TEST_F(PlotPdf, EveryPrintedPlotMeasuresTheScaleItsHeaderStates) {
    const Case cases[] = {
        {"approach, Letter to A4 in Print Setup", Plot::Approach, false, "50", QPageSize::Letter,
         QPageSize::A4, QPageLayout::Landscape, Change::PrinterSetup, "1\"=50',", 50},
        {"approach, A4 to Letter in the print dialog", Plot::Approach, false, "50", QPageSize::A4,
         QPageSize::Letter, QPageLayout::Landscape, Change::PrintDialog, "1\"=50',", 50},
        {"approach as a ratio, Letter", Plot::Approach, false, "1:720", QPageSize::Letter, QPageSize::Letter,
         QPageLayout::Landscape, Change::None, "1:720,", 60},
        {"bridge, Letter to A4", Plot::Bridge, false, "60", QPageSize::Letter, QPageSize::A4,
         QPageLayout::Landscape, Change::PrinterSetup, "1\"=60',", 60},
        {"results, A4 to Letter", Plot::Results, false, "60", QPageSize::A4, QPageSize::Letter,
         QPageLayout::Landscape, Change::PrinterSetup, "1\"=60',", 60},
        {"metric approach at 1:200, A4", Plot::Approach, true, "1:200", QPageSize::A4, QPageSize::Letter,
         QPageLayout::Landscape, Change::PrinterSetup, "1:200,", 5.08},
        {"metric bridge at 25 m to the inch", Plot::Bridge, true, "25", QPageSize::A4, QPageSize::A4,
         QPageLayout::Landscape, Change::None, "1\"=25 m,", 25},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ResetScourData();
        ResetScourRun();
        form->SetFormTexts(c.metric ? metricForm() : validScourForm());
        if (c.plot == Plot::Results) {
            form->RunMenu1Click();
            dialogs.clear(); // the run's own warnings
        }

        const std::string folder = testsupport::tempFolder();
        const QString pdf = QString::fromStdString(folder + "plot.pdf");
        platform::QtPrinter &printer = pdfPrinter(pdf, c.before);

        // The plotting scales of the drawing: VE 1 in metres, 10 in feet.
        answerScale(c.metric ? "1:200" : "20", c.metric ? "1:200" : "2");
        if (c.plot == Plot::Approach)
            form->Approachsection1Click();
        else if (c.plot == Plot::Bridge)
            form->Bridgesection1Click();
        else
            form->ScourResults1Click();
        const double world = longestLevelLine(form->PlotPanel->Drawing());
        ASSERT_GT(world, 0);
        answerPlot(c.scale);
        form->SpeedButton6Click();
        ASSERT_TRUE(dialogs.messages().empty()) << dialogs.messages().front();
        // Both dialogs say in which unit their numbers are, the plot's own.
        const std::string unit = c.metric ? "m" : "ft";
        EXPECT_EQ(scaleCaptions, "Horizontal Scale (1\"=? " + unit + ", or 1:?): | Vertical Scale (1\"=? " + unit +
                                     ", or 1:?):");
        EXPECT_EQ(plotCaption, "Plotting scale (1\"=? " + unit + ", or 1:?):");

        auto changePaper = [&] {
            printer.qprinter().setPageSize(QPageSize(c.after));
            printer.qprinter().setPageOrientation(c.orientationAfter);
        };
        TPreviewForm &preview = previewForm();
        if (c.change == Change::PrinterSetup) {
            dialogs.answerPrinterSetup(true, changePaper);
            preview.tbtPrinterSetupDialogClick();
            preview.PrintAll();
        } else if (c.change == Change::PrintDialog) {
            dialogs.answerPrint(platform::PrintRequest{}, changePaper);
            preview.tbtPrintDialogClick();
        } else {
            preview.PrintAll();
        }
        EXPECT_TRUE(dialogs.scriptDone());
        EXPECT_TRUE(dialogs.messages().empty());

        const std::string svgFile = folder + "plot.svg";
        run("pdftocairo", {"-svg", pdf, QString::fromStdString(svgFile)});
        const Svg svg = readSvg(testsupport::readFile(svgFile));
        const QSizeF paper = QPageSize(c.after).size(QPageSize::Point);
        EXPECT_NEAR(svg.width, std::max(paper.width(), paper.height()), 1.0);
        EXPECT_NEAR(svg.height, std::min(paper.width(), paper.height()), 1.0);
        const double expected = world / c.scale_ * 72.0;
        EXPECT_NEAR(longest(svg.levelSegments), expected, 0.005 * expected) << "points of " << world;

        const std::string text = run("pdftotext", {"-layout", pdf, "-"});
        EXPECT_NE(text.find(std::string("Horiz. Scale: ") + c.header), std::string::npos)
            << text.substr(0, 120);
        if (c.metric) { // no foot mark anywhere in the header
            EXPECT_EQ(text.substr(0, text.find('\n')).find('\''), std::string::npos) << text.substr(0, 120);
        }
        platform::setPrinter(nullptr);
        dialogs.clear();
    }
}

// Turned to portrait after plotting, the approach no longer fits at 1"=50': the preview says so and
// prints nothing until the engineer chooses another scale, which the sheet then measures.
TEST_F(PlotPdf, APlotThatNoLongerFitsAsksForAnotherScaleOrGoesBack) {
    const std::string folder = testsupport::tempFolder();
    const QString pdf = QString::fromStdString(folder + "portrait.pdf");
    platform::QtPrinter &printer = pdfPrinter(pdf);
    const double world = plotApproach("20", "2", "50");
    TPreviewForm &preview = previewForm();
    const TlmfImage *plotted = preview.GetPage(0);

    dialogs.answerPrinterSetup(true, [&] { printer.qprinter().setPageOrientation(QPageLayout::Portrait); })
        .answer(platform::MsgResult::No);
    preview.tbtPrinterSetupDialogClick();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].rfind(
                  "The drawing does not fit the printable page at 1\"=50' (it needs 1\"=", 0),
              0u)
        << dialogs.messages()[0];
    EXPECT_NE(dialogs.messages()[0].find(" or more) on the paper now set up. Choose another scale?"),
              std::string::npos);
    EXPECT_EQ(preview.GetPage(0), plotted); // went back: the page is as it was, and is not printed
    dialogs.clear();
    dialogs.answer(platform::MsgResult::No);
    preview.PrintAll();
    EXPECT_FALSE(std::filesystem::exists(pdf.toStdString()));
    ASSERT_EQ(dialogs.messages().size(), 2u); // the question, then what became of the print
    EXPECT_EQ(dialogs.messages()[1], NothingPrintedText);

    // The scale the dialog suggests fits this paper: taken as it is, no second warning.
    dialogs.clear();
    dialogs.answer(platform::MsgResult::Yes);
    std::string suggested;
    acceptSuggestion(&suggested);
    preview.PrintAll();
    EXPECT_TRUE(dialogs.scriptDone());
    EXPECT_EQ(dialogs.messages().size(), 1u) << dialogs.messages().back();
    const double scale = std::stod(suggested);
    const std::string svgFile = folder + "portrait.svg";
    run("pdftocairo", {"-svg", pdf, QString::fromStdString(svgFile)});
    const Svg svg = readSvg(testsupport::readFile(svgFile));
    EXPECT_NEAR(svg.width, 612, 1);
    EXPECT_NEAR(svg.height, 792, 1);
    const double expected = world / scale * 72;
    EXPECT_NEAR(longest(svg.levelSegments), expected, 0.005 * expected);
    const std::string text = run("pdftotext", {"-layout", pdf, "-"});
    EXPECT_NE(text.find("Horiz. Scale: 1\"=" + suggested + "',"), std::string::npos) << text.substr(0, 120);
    // The PDF's title is the plot's.
    QProcess info;
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_NE(QString::fromUtf8(info.readAllStandardOutput()).indexOf("Horiz. Scale: 1\"=" + QString::fromStdString(suggested)),
              -1);
}

// Turned to portrait after plotting, a plot that no longer fits is offered the scale the question
// named, the smallest that fits, in the form the plot's scale had: a metric ratio stays a ratio,
// an English scale stays whole feet to the inch and a metric one metres to the centimetre (not whole
// metres, where a finer scale fits). Taken as offered, it prints without a second question,
// its ink inside the sheet, at the scale the header states.
TEST_F(PlotPdf, TheScaleOfferedIsTheSmallestThatFitsInThePlotsForm) {
    struct Offer {
        const char *name;
        bool metric;
        const char *scale;
        const char *needs;  // how the question names the scale needed, up to the number
        const char *header; // how the header states the scale offered, up to the number
        int panelHeight;    // a taller view fills a portrait page at a larger scale than it needs
    };
    for (const Offer c : {Offer{"metric ratio", true, "1:200", "(it needs 1:", "Horiz. Scale: 1:", 260},
                          Offer{"metric", true, "5", "(it needs 1\"=", "Horiz. Scale: 1\"=", 260},
                          Offer{"English", false, "50", "(it needs 1\"=", "Horiz. Scale: 1\"=", 700}}) {
        SCOPED_TRACE(c.name);
        form->PlotPanel->resize(520, c.panelHeight);
        ResetScourData();
        ResetScourPlot();
        form->SetFormTexts(c.metric ? metricForm() : validScourForm());
        const std::string folder = testsupport::tempFolder();
        const QString pdf = QString::fromStdString(folder + "offered.pdf");
        platform::QtPrinter &printer = pdfPrinter(pdf);
        const double world = plotApproach(c.metric ? "1:200" : "20", c.metric ? "1:200" : "2", c.scale);

        dialogs
            .answerPrinterSetup(true, [&] { printer.qprinter().setPageOrientation(QPageLayout::Portrait); })
            .answer(platform::MsgResult::Yes);
        std::string offered;
        acceptSuggestion(&offered);
        previewForm().tbtPrinterSetupDialogClick();
        ASSERT_EQ(dialogs.messages().size(), 1u);
        const std::string question = dialogs.messages()[0];
        const std::size_t at = question.find(c.needs);
        ASSERT_NE(at, std::string::npos) << question;
        const std::string needed = question.substr(at + std::string(c.needs).size());
        const std::string number = needed.substr(0, needed.find_first_not_of("0123456789."));
        if (std::string(c.scale).find(':') != std::string::npos) {
            EXPECT_EQ(offered, "1:" + number) << question;
        } else {
            EXPECT_EQ(offered, number) << question;
        }

        dialogs.clear();
        previewForm().PrintAll();
        EXPECT_TRUE(dialogs.messages().empty()) << dialogs.messages().front();
        EXPECT_TRUE(dialogs.scriptDone());
        const std::string svgFile = folder + "offered.svg";
        run("pdftocairo", {"-svg", pdf, QString::fromStdString(svgFile)});
        const Svg svg = readSvg(testsupport::readFile(svgFile));
        EXPECT_NEAR(svg.width, 612, 1);
        EXPECT_NEAR(svg.height, 792, 1);
        EXPECT_GE(svg.inkLeft, 0);
        EXPECT_GE(svg.inkTop, 0);
        EXPECT_LE(svg.inkRight, svg.width);
        EXPECT_LE(svg.inkBottom, svg.height);
        for (const PdfWord &w : pdfWords(pdf)) {
            EXPECT_GE(w.xMin, 0) << w.text.toStdString();
            EXPECT_LE(w.xMax, svg.width) << w.text.toStdString();
            EXPECT_LE(w.yMax, svg.height) << w.text.toStdString();
        }
        double perInch = 0.0;
        ASSERT_TRUE(drawing::TryPlotScale(offered, c.metric, perInch));
        const double expected = world / perInch * 72.0;
        EXPECT_NEAR(longest(svg.levelSegments), expected, 0.005 * expected);
        const std::string text = run("pdftotext", {"-layout", pdf, "-"});
        const bool ratio = std::string(c.scale).find(':') != std::string::npos;
        EXPECT_NE(text.find(c.header + number +
                            (ratio      ? ","
                             : c.metric ? " m,"
                                        : "',")),
                  std::string::npos)
            << text.substr(0, 120);
        platform::setPrinter(nullptr);
        dialogs.clear();
    }
}

// Whichever way the engineer goes back from a plot that no longer fits the paper, the print says
// that nothing was printed: No to another scale, or Yes and then Cancel in the plot dialog (also
// after declining to plot it anyway).
TEST_F(PlotPdf, GoingBackFromAnotherScaleSaysNothingWasPrinted) {
    const QString pdf = QString::fromStdString(testsupport::tempFolder() + "back.pdf");
    platform::QtPrinter &printer = pdfPrinter(pdf);
    plotApproach("20", "2", "50");
    printer.qprinter().setPageOrientation(QPageLayout::Portrait);
    TPreviewForm &preview = previewForm();

    auto cancel = [](bool tryAnUnfitScale) {
        QTimer::singleShot(0, [tryAnUnfitScale] {
            auto *dialog = qobject_cast<TGPlot2Form *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            if (tryAnUnfitScale) {
                dialog->ScaleEd->setText("50");
                dialog->BitBtn1->click(); // "Plot it anyway?" No: the dialog stays
            }
            dialog->BitBtn2->click();
        });
    };
    struct Way {
        const char *name;
        std::function<void()> script;
    };
    const Way ways[] = {
        {"No", [&] { dialogs.answer(platform::MsgResult::No); }},
        {"Yes, then Cancel",
         [&] {
             dialogs.answer(platform::MsgResult::Yes);
             cancel(false);
         }},
        {"Yes, No to plotting anyway, then Cancel",
         [&] {
             dialogs.answer(platform::MsgResult::Yes).answer(platform::MsgResult::No);
             cancel(true);
         }},
    };
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        dialogs.clear();
        way.script();
        preview.PrintAll();
        EXPECT_TRUE(dialogs.scriptDone());
        ASSERT_FALSE(dialogs.messages().empty());
        EXPECT_EQ(dialogs.messages().back(), NothingPrintedText);
        EXPECT_FALSE(std::filesystem::exists(pdf.toStdString()));
    }
    // Print Setup is no print: going back there says nothing, and the print after it asks again.
    for (const Way &way : ways) {
        SCOPED_TRACE(std::string("Print Setup: ") + way.name);
        dialogs.clear();
        dialogs.answerPrinterSetup(true);
        way.script();
        preview.tbtPrinterSetupDialogClick();
        EXPECT_TRUE(dialogs.scriptDone());
        for (const std::string &m : dialogs.messages())
            EXPECT_NE(m, NothingPrintedText);
    }
}

// "Plot it anyway" holds for the paper it was given for: on other paper the drawing that does not
// fit is asked about again.
TEST_F(PlotPdf, PlotItAnywayIsAskedAgainOnOtherPaper) {
    const QString pdf = QString::fromStdString(testsupport::tempFolder() + "anyway.pdf");
    platform::QtPrinter &printer = pdfPrinter(pdf);
    answerScale("20", "2");
    form->Approachsection1Click();
    dialogs.answer(platform::MsgResult::Yes); // plot it anyway
    answerPlot("20");
    form->SpeedButton6Click();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_NE(dialogs.messages()[0].find("Plot it anyway?"), std::string::npos);

    dialogs.clear();
    dialogs.answerPrinterSetup(true, [&] { printer.qprinter().setPageSize(QPageSize(QPageSize::A4)); })
        .answer(platform::MsgResult::No);
    previewForm().tbtPrinterSetupDialogClick();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_NE(dialogs.messages()[0].find("on the paper now set up. Choose another scale?"), std::string::npos);
    EXPECT_TRUE(dialogs.scriptDone());
}

// A project file name of 200 characters never reaches the date: the plot header shortens the name
// itself, on landscape and portrait sheets.
TEST_F(PlotPdf, LongFileNameInThePlotHeaderEndsBeforeTheDate) {
    const std::string folder = testsupport::tempFolder() + "plots";
    std::filesystem::create_directories(folder);
    const std::string name = "Mill-Creek-" + std::string(185, 'n') + ".asc";
    ASSERT_EQ(name.size(), 200u);
    dialogs.answerFile(folder + "/" + name);
    form->Saveas1Click();
    ASSERT_EQ(form->ProjectFileName(), folder + "/" + name);
    answerScale("20", "2");
    form->Approachsection1Click();
    for (auto orientation : {QPageLayout::Landscape, QPageLayout::Portrait}) {
        SCOPED_TRACE(orientation == QPageLayout::Portrait ? "portrait" : "landscape");
        const QString pdf = QString::fromStdString(folder + "/header.pdf");
        platform::QtPrinter &printer = pdfPrinter(pdf);
        printer.qprinter().setPageOrientation(orientation);
        dialogs.clear();
        dialogs.answer(platform::MsgResult::Yes); // a portrait sheet may need plotting anyway
        answerPlot("100");
        form->PlotPanel->Plot(form->ProjectFileName(), " Vert. Exaggerate: 10",
                              orientation == QPageLayout::Landscape ? 1 : 0);
        previewForm().PrintAll();
        platform::setPrinter(nullptr);
        const std::vector<PdfWord> header = pdfHeaderRow(pdf);
        ASSERT_GE(header.size(), 3u);
        EXPECT_TRUE(header.front().text.startsWith("File:Mill-Cr")) << header.front().text.toStdString();
        EXPECT_TRUE(header.front().text.contains("n...n")) << header.front().text.toStdString();
        // The date's first word, then every word of the title left of it.
        const QString dateStart = QString::fromStdString(shortDateText()).split(' ').front();
        const auto date = std::find_if(header.begin(), header.end(), [&](const PdfWord &w) { return w.text == dateStart; });
        ASSERT_NE(date, header.end()) << dateStart.toStdString();
        ASSERT_NE(date, header.begin());
        EXPECT_EQ((date - 1)->text, "10"); // the exaggeration, whole, before the date
        for (auto w = header.begin(); w != date; ++w)
            EXPECT_LT(w->xMax, date->xMin) << w->text.toStdString();
        const QSizeF paper = QPageSize(QPageSize::Letter).size(QPageSize::Point);
        EXPECT_LE(header.back().xMax, (orientation == QPageLayout::Landscape ? paper.height() : paper.width()));
    }
}

} // namespace
