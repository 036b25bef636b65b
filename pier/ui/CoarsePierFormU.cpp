// The coarse-bed pier scour window.
#include "pier/ui/CoarsePierFormU.h"

#include "document/ReportWriter.h"
#include "drawing/ui/PrintMemo.h"
#include "engineering/StringU.h"
#include "pier/CoarseBed.h"
#include "pier/CoarseDataFile.h"
#include "pier/ui/CalcFormParts.h"
#include "platform/Clock.h"
#include "platform/Help.h"
#include "platform/Paths.h"
#include "platform/SafeFile.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace pierui;

TCoarsePierForm *CoarsePierForm = nullptr;

namespace {

// Used as the hint of K2Ed and as the status-bar tip of every result box.
const char *const kK2Hint =
    "Override the angle of attack correction factor. Normally input the angle of attack and leave K2 blank";

// Hands the label name, the edit name, the help page and the status-bar hint to makeLabel and
// makeEdit.
struct InputRow {
    const char *label, *edit, *help, *hint;
};

// The input rows in the window's order; the grain-size rows sit in their group box.
const InputRow kRows[] = {
    {"Label4", "Y1Ed", "HTML/H3010.html", "This is the distance from stream bed to water surface in ft (m)"},
    {"Label5", "V1Ed", "HTML/H3020.html", "Average flow velocoty at the nose of the pier in fps (mps)"},
    {"Label16", "VcEd", "HTML/H2281.html", "Average flow velocoty at the nose of the pier in fps (mps)"},
    {"Label6", "aEd", "HTML/H3030.html", "The size of the pier perpendicular to center line of the pier"},
    {"Label7", "LEd", "HTML/H3050.html", "size of the pier along center line of the pier"},
    {"Label8", "ThetaEd", "HTML/H3060.html",
     "The angle between flow direction and the centerline of the pier in degrees"},
    {"Label27", "CSEd", "HTML/H3213.html", "Final contraction scour depth (ys)f from KORVANE analysis"},
    {"Label30", "WSELpEd", "HTML/H2250.html",
     "Water surface elevation at the upstream face of the pier. From HEC-RAS analysis"},
    {"Label36", "pDegradeEd", "HTML/H2210.html",
     "Long term elevation changes of the stream bed, input positive for aggradation and negative for "
     "degradation in ft (m)"},
    {"Label19", "D50Ed", "HTML/H3091.html", "Soil median grain size at the pier in ft or meter"},
    {"Label13", "KsEd", "HTML/H3110.html",
     "This is the stream bed material roughness normally use D84 in ft (m)"},
    {"Label15", "SaEd", "HTML/H3112.html", "Sediment soil grain specific gravity, default 2.65 for sand"},
    {"Label9", "K1Ed", "HTML/H3070.html",
     "Use the button to pick the correction factor or press [F1] for detail"},
    {"Label28", "K2Ed", "HTML/H3061.html", kK2Hint},
};

void setTextColor(QLabel *l, const QColor &c, bool bold, int pixels = 0) {
    // The palette and font are copied, changed and set back, so other roles stay as they were.
    // pixels 0 keeps the label's font size.
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, c);
    l->setPalette(pal);
    QFont f = l->font();
    f.setBold(bold);
    if (pixels > 0)
        f.setPixelSize(pixels);
    l->setFont(f);
}

} // namespace

TCoarsePierForm::TCoarsePierForm(QWidget *parent) : QDialog(parent) {
    setObjectName("CoarsePierForm");
    setWindowTitle("Pier Scour In Coarse Bed Materials");

    Label3 = makeLabel(this, "Label3", "HEC-18 Section 7.11 Pier Scour In Coarse Bed Materials");
    setTextColor(Label3, Qt::black, true, 18);
    Label1 = makeLabel(
        this, "Label1",
        "Note: This method is only applicable to clear-water scour (V<Vc) and to coarse bed materials");
    Label2 = makeLabel(this, "Label2", "with D50>20mm (0.0656 feet) and with D84/D50>=1.5");
    setTextColor(Label1, Qt::red, true);
    setTextColor(Label2, Qt::red, true);

    RadioGroup2 = new QGroupBox("Units Option", this);
    RadioGroup2->setObjectName("RadioGroup2");
    EnglishItem = new scourui::UnitRadioButton("English Units", false, RadioGroup2);
    MetricItem = new scourui::UnitRadioButton("Metric SI Units", true, RadioGroup2);
    // English starts checked, so formTexts first reports UnitsItem 0.
    EnglishItem->setChecked(true);
    auto *unitsLayout = new QHBoxLayout(RadioGroup2);
    unitsLayout->addWidget(EnglishItem);
    unitsLayout->addWidget(MetricItem);

    auto *inputGrid = new QGridLayout;
    // The order matters: buildResults creates WarnLab and VcWarnLab, which FormCreate hides, so
    // FormCreate must come after it.
    QGridLayout *grainGrid = buildInputs(inputGrid);
    QGridLayout *resultGrid = buildResults();
    QHBoxLayout *buttons = buildButtons();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label3);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(RadioGroup2);
    layout->addLayout(inputGrid);
    layout->addLayout(resultGrid);
    layout->addLayout(buttons);
    // Rows close together, so that the whole form fits a screen 768 pixels high with its task
    // bar and the title bar.
    layout->setSpacing(4);
    // A layout's spacing applies only to its own items, so each nested grid is tightened
    // separately.
    for (QGridLayout *grid : {grainGrid, inputGrid, resultGrid})
        grid->setVerticalSpacing(2);

    FormCreate();
}

// The input boxes into InputGrid, the grain sizes among them in their own group box; then the
// button that picks K1, beside its box. Gives the grain sizes' grid.
QGridLayout *TCoarsePierForm::buildInputs(QGridLayout *inputGrid) {
    GroupBox5 = new QGroupBox("Grain size data for streambed at pier", this);
    GroupBox5->setObjectName("GroupBox5");
    auto *grainGrid = new QGridLayout(GroupBox5);
    int inputRow = 0, grainRow = 0, k1Row = 0;
    for (const InputRow &r : kRows) {
        // Grain rows are chosen by edit name, so they stay in the group box wherever they sit in
        // kRows.
        const bool grain =
            std::string(r.edit) == "D50Ed" || std::string(r.edit) == "KsEd" || std::string(r.edit) == "SaEd";
        // Grain widgets are parented to the group box so they appear inside its frame.
        QWidget *owner = grain ? static_cast<QWidget *>(GroupBox5) : this;
        QLabel *l = makeLabel(owner, r.label, CoarseLabelCaption(r.label).c_str());
        QLineEdit *e = makeEdit(owner, r.edit, r.help, r.hint);
        // Keyed by object name, so edit(), label() and formTexts find the widgets later.
        m_labels[r.label] = l;
        m_edits[r.edit] = e;
        if (grain) {
            grainGrid->addWidget(l, grainRow, 0);
            grainGrid->addWidget(e, grainRow++, 1);
        } else {
            // Rows traced: Y1Ed to pDegradeEd take rows 0 to 8, and the group box takes row 9
            // across three columns. The grain rows go to rows 0 to 2 of their own grid. K1Ed and
            // K2Ed take rows 10 and 11, so k1Row is 10.
            inputGrid->addWidget(l, inputRow, 0);
            inputGrid->addWidget(e, inputRow, 1);
            if (std::string(r.edit) == "K1Ed")
                k1Row = inputRow;
            if (std::string(r.edit) == "pDegradeEd")
                inputGrid->addWidget(GroupBox5, ++inputRow, 0, 1, 3);
            ++inputRow;
        }
    }
    // edit() uses at(), so a name missing from kRows would throw std::out_of_range here.
    Y1Ed = edit("Y1Ed");
    V1Ed = edit("V1Ed");
    VcEd = edit("VcEd");
    aEd = edit("aEd");
    LEd = edit("LEd");
    ThetaEd = edit("ThetaEd");
    CSEd = edit("CSEd");
    WSELpEd = edit("WSELpEd");
    pDegradeEd = edit("pDegradeEd");
    D50Ed = edit("D50Ed");
    KsEd = edit("KsEd");
    SaEd = edit("SaEd");
    K1Ed = edit("K1Ed");
    K2Ed = edit("K2Ed");
    // The default specific gravity, set before formTexts is first read.
    SaEd->setText("2.65");
    scourui::markUnitless(SaEd);
    buildK1Pick(inputGrid, k1Row);
    return grainGrid;
}

// The button that picks K1 from the pier shapes, in Row of InputGrid, and its menu.
void TCoarsePierForm::buildK1Pick(QGridLayout *inputGrid, int row) {
    // In this form Button2 is the K1 pick button, placed in column 2 of K1Ed's row.
    Button2 = makeButton(this, "Button2", "Pick K1");
    inputGrid->addWidget(Button2, row, 2);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    // Each action calls the member function passed in by pointer, so one lambda makes all five
    // menu items.
    auto item = [this](const char *name, const char *caption, void (TCoarsePierForm::*handler)()) {
        QAction *a = PopupMenu1->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };
    Squarenose1 = item("Squarenose1", "Square nose", &TCoarsePierForm::Squarenose1Click);
    Roundnode1 = item("Roundnode1", "Round nose", &TCoarsePierForm::Roundnode1Click);
    Circularcylinder1 =
        item("Circularcylinder1", "Circular cylinder", &TCoarsePierForm::Circularcylinder1Click);
    Sharpnose1 = item("Sharpnose1", "Sharp nose", &TCoarsePierForm::Sharpnose1Click);
    Groupofcylinders1 =
        item("Groupofcylinders1", "Group of cylinders", &TCoarsePierForm::Groupofcylinders1Click);
    // The menu opens from eventFilter on a mouse press, not from a clicked signal.
    Button2->installEventFilter(this);
    // The pick button comes right after the edit it fills.
    setTabOrder(K1Ed, Button2);
}

// The result boxes and the two status texts beside them.
QGridLayout *TCoarsePierForm::buildResults() {
    auto *resultGrid = new QGridLayout;
    // results and resultNames run in parallel: entry i pairs a label with the member that receives
    // the box named resultNames[i]. The loop writes each new box through that pointer.
    const std::pair<const char *, QLineEdit **> results[] = {
        {"Label10", &Ys1Ed}, {"Label11", &Ys2Ed}, {"Label12", &YsELEd}, {"Label14", &AgELEd}};
    const char *const resultNames[] = {"Ys1Ed", "Ys2Ed", "YsELEd", "AgELEd"};
    for (int i = 0; i < 4; ++i) {
        QLabel *l = makeLabel(this, results[i].first, CoarseLabelCaption(results[i].first).c_str());
        m_labels[results[i].first] = l;
        QLineEdit *e = makeResultBox(this, resultNames[i]);
        e->setStatusTip(kK2Hint);
        *results[i].second = e;
        resultGrid->addWidget(l, i, 0);
        resultGrid->addWidget(e, i, 1);
    }
    {
        QLabel *l = makeLabel(this, "Label37", CoarseLabelCaption("Label37").c_str());
        m_labels["Label37"] = l;
        K2ResEd = makeResultBox(this, "K2ResEd");
        K2ResEd->setStatusTip(kK2Hint);
        resultGrid->addWidget(l, 4, 0);
        resultGrid->addWidget(K2ResEd, 4, 1);
    }
    // Both labels start blank. Button1Click fills and shows them, and clearResults hides them.
    WarnLab = makeLabel(this, "WarnLab", "");
    VcWarnLab = makeLabel(this, "VcWarnLab", "");
    setTextColor(WarnLab, Qt::red, true);
    setTextColor(VcWarnLab, Qt::red, true);
    resultGrid->addWidget(WarnLab, 0, 2);
    resultGrid->addWidget(VcWarnLab, 1, 2);
    return resultGrid;
}

QHBoxLayout *TCoarsePierForm::buildButtons() {
    Button5 = makeButton(this, "Button5", "Save Data");
    Button6 = makeButton(this, "Button6", "Retrieve Data");
    Button1 = makeButton(this, "Button1", "Compute");
    // As the default button, Compute runs when Enter is pressed in an edit.
    Button1->setDefault(true);
    Button4 = makeButton(this, "Button4", "Print Results");
    Button3 = makeButton(this, "Button3", "Cancel");
    BitBtn1 = makeButton(this, "BitBtn1", "Help");
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {Button5, Button6, Button1, Button4, Button3, BitBtn1})
        buttons->addWidget(b);
    return buttons;
}

QLineEdit *TCoarsePierForm::edit(const std::string &name) const {
    // at() rather than operator[], so an unknown name throws instead of storing a null entry.
    return m_edits.at(name);
}

QLabel *TCoarsePierForm::label(const std::string &name) const {
    // Returns null for an unknown name instead of throwing.
    auto it = m_labels.find(name);
    return it == m_labels.end() ? nullptr : it->second;
}

CoarseFormTexts TCoarsePierForm::formTexts() const {
    CoarseFormTexts f;
    // 0 means English, 1 means Metric, and -1 means neither is checked.
    f.UnitsItem = EnglishItem->isChecked() ? 0 : MetricItem->isChecked() ? 1 : -1;
    // Only CoarseInputNames are gathered, so the snapshot that Button4Click compares covers
    // exactly those edits and the units.
    for (const std::string &name : CoarseInputNames())
        f.setText(name, s(edit(name)->text()));
    return f;
}

bool TCoarsePierForm::eventFilter(QObject *watched, QEvent *event) {
    // Any mouse button pressed on "Pick K1" opens the pick list at the pointer.
    if (watched == Button2 && event->type() == QEvent::MouseButtonPress) {
        Button2MouseDown();
        // Returning true consumes the press, so the button itself never receives it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TCoarsePierForm::FormCreate() {
    WarnLab->hide();
    VcWarnLab->hide();
}

void TCoarsePierForm::Button1Click() {
    // Every run starts from nothing, and the results shown are only ever this run's. The K2 used
    // is a result: it goes to its own box, never into the override box K2Ed, which a later
    // Compute would read as the engineer's override.
    Coarse = CoarseData{};
    // Cleared before reading. If ReadCoarseInput or ComputeCoarseScour raises, the boxes stay
    // empty, m_computedTexts stays reset and printing is refused.
    clearResults();
    ReadCoarseInput(formTexts());
    const CoarseResults r = ComputeCoarseScour();
    K2ResEd->setText(q(r.K2Text));
    Ys1Ed->setText(q(r.Ys1));
    Ys2Ed->setText(q(r.Ys2));
    YsELEd->setText(q(r.YsEL));
    AgELEd->setText(q(r.AgEL));
    WarnLab->setText(q(r.WarnLab));
    VcWarnLab->setText(q(r.VcWarnLab));
    WarnLab->show();
    VcWarnLab->show();
    // The snapshot is taken last, only after every result is shown. Button4Click compares it with
    // the live form.
    m_computedTexts = formTexts();
}

void TCoarsePierForm::Button2MouseDown() {
    PopupMenu1->popup(QCursor::pos());
}

void TCoarsePierForm::Button3Click() {
    hide();
}

void TCoarsePierForm::Button4Click() {
    const CoarseFormTexts now = formTexts();
    // Only texts and units are compared. An edit changed after Compute and then typed back to the
    // same text still passes.
    if (!m_computedTexts || m_computedTexts->UnitsItem != now.UnitsItem ||
        m_computedTexts->Texts != now.Texts)
        RaiseError("Need to compute before printing the results");
    CoarseReportTexts report;
    report.Form = now;
    // Taken from Coarse, which the last successful Compute read from the same texts the check has
    // just matched.
    report.UnitsOption = Coarse.UnitsOption;
    report.WarnLab = s(WarnLab->text());
    report.VcWarnLab = s(VcWarnLab->text());
    report.Ys1 = s(Ys1Ed->text());
    report.Ys2 = s(Ys2Ed->text());
    report.YsEL = s(YsELEd->text());
    report.AgEL = s(AgELEd->text());
    report.K2 = s(K2ResEd->text());
    PrintMemoDirect(CoarseReportLines(report, ReportTimeStamp(platform::now())), windowTitle().toStdString());
}

void TCoarsePierForm::Button5Click() {
    // Saves the units and inputs only, not the results, to the fixed data file.
    platform::writeFileSafely(platform::dataFilePath(CoarseDataFileName), WriteCoarseDataText(formTexts()));
}

void TCoarsePierForm::Button6Click() {
    const std::string name = platform::dataFilePath(CoarseDataFileName);
    const CoarseFormTexts f = ReadCoarseDataText(platform::readFileChecked(name), name);
    // UnitsOption is UnitsItem plus one, so 0 gives 1 and 1 gives 2. Any UnitsItem other than 0
    // checks Metric.
    Coarse.UnitsOption = f.UnitsItem + 1;
    (f.UnitsItem == 0 ? EnglishItem : MetricItem)->setChecked(true);
    // Every input edit is overwritten, including with blank texts.
    for (const std::string &name : CoarseInputNames())
        edit(name)->setText(q(f.text(name)));
    // The loaded inputs are not the ones computed, so the results are cleared and printing is
    // refused until the next Compute.
    clearResults();
}

void TCoarsePierForm::clearResults() {
    for (QLineEdit *e : {Ys1Ed, Ys2Ed, YsELEd, AgELEd, K2ResEd})
        e->clear();
    m_computedTexts.reset();
    WarnLab->hide();
    VcWarnLab->hide();
}

void TCoarsePierForm::BitBtn1Click() {
    platform::showHelpKeyword("HTML/H4612.html");
}

// A pick only writes K1Ed, which is read at the next Compute. A changed text makes Button4Click
// refuse until then; picking the value already there changes nothing.
void TCoarsePierForm::Squarenose1Click() {
    K1Ed->setText("1.1");
}
void TCoarsePierForm::Roundnode1Click() {
    K1Ed->setText("1");
}
void TCoarsePierForm::Circularcylinder1Click() {
    K1Ed->setText("1");
}
void TCoarsePierForm::Sharpnose1Click() {
    K1Ed->setText("0.9");
}
// Gives the same 1 as round nose and circular cylinder.
void TCoarsePierForm::Groupofcylinders1Click() {
    K1Ed->setText("1");
}
