// HEC-RAS import into section grids and edits.
#include "abutment/ui/SectionImportU.h"

#include "abutment/SectionTools.h"
#include "engineering/StringU.h"
#include "engineering/ui/InputFormU.h"
#include "hydraulics/HecRasU.h"
#include "hydraulics/ui/HECRasStationFormU.h"
#include "platform/Dialogs.h"
#include "platform/ui/StringGrid.h"

#include <QLineEdit>
#include <QTabWidget>

#include <optional>

namespace scourui {

namespace {

const char *const ProjectFilter = "HECRAS project file: *.prj|*.prj";

// The model of the project the engineer picks; nothing when the file dialog is cancelled.
std::optional<THECRasGeometry> openProject(int targetUnits) {
    std::string name;
    if (!platform::dialogs().openFileDialog("Open", ProjectFilter, name))
        return std::nullopt;
    std::optional<THECRasGeometry> model(std::in_place, name);
    if (targetUnits == 1 || targetUnits == 2)
        model->SetTargetUnits(targetUnits);
    return model;
}

// Row texts from row 1 down (column 0 keeps the point numbers), the grid grown when it holds
// fewer rows.
template <size_t N>
void fillGrid(platform::StringGrid *grid, const std::vector<std::array<std::string, N>> &rows) {
    const int needed = static_cast<int>(rows.size()) + 1;
    if (grid->RowCount() < needed) {
        const int old = grid->RowCount();
        grid->SetRowCount(needed);
        for (int r = old; r < needed; ++r)
            grid->SetCells(0, r, std::to_string(r));
    }
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t c = 0; c < N; ++c)
            grid->SetCells(static_cast<int>(c + 1), static_cast<int>(i + 1), rows[i][c]);
}

// Empties the section's grid below its heading, numbered, and fills it and its edits.
void fillSection(const SectionControls &c, const scour::SectionImportTexts &texts) {
    ClearGridRows(c.Grid, true);
    fillGrid(c.Grid, texts.Rows);
    c.LeftBank->setText(QString::fromStdString(texts.LeftBank));
    c.RightBank->setText(QString::fromStdString(texts.RightBank));
    c.nL->setText(QString::fromStdString(texts.nL));
    c.nC->setText(QString::fromStdString(texts.nC));
    c.nR->setText(QString::fromStdString(texts.nR));
}

// What the engineer must know of the record read (several n values in a part, a culvert or a
// multiple opening read as a bridge), told once the grids are filled.
void tellNotes(const std::vector<std::string> &notes) {
    std::string text;
    for (const std::string &note : notes)
        text += (text.empty() ? "" : "\n\n") + note;
    if (!text.empty())
        platform::showMessage(text);
}

// The units the model delivers its lengths in: the target units, or without them its own.
int deliveredUnits(const THECRasGeometry &model, int targetUnits) {
    return targetUnits == 1 || targetUnits == 2 ? targetUnits : model.Units;
}

} // namespace

// Everything is read and turned into texts before the first control changes, so a cancelled or
// failed import leaves the grids and edits as they were.
bool importApproachSection(const SectionControls &Section, int TargetUnits) {
    std::optional<THECRasGeometry> model = openProject(TargetUnits);
    if (!model)
        return false;
    double station = 0;
    int index = -1;
    if (!PickRiverStation("Select River Station:", model->StationLabels(), station, index))
        return false;
    // By position, so that equal stations of two reaches are told apart.
    TVertList points;
    double left = 0, right = 0, nL = 0, nC = 0, nR = 0;
    std::vector<std::string> notes;
    model->ReadSectionAt(index, points, left, right, nL, nC, nR, &notes);
    const scour::SectionImportTexts texts =
        scour::sectionImportTexts(points, left, right, nL, nC, nR, deliveredUnits(*model, TargetUnits));
    fillSection(Section, texts);
    tellNotes(notes);
    return true;
}

bool importBridgeSection(const SectionControls &Section, platform::StringGrid *Deck, bool Upstream,
                         int TargetUnits, QTabWidget *Pages, QWidget *SectionPage, int *DeliveredUnits) {
    std::optional<THECRasGeometry> model = openProject(TargetUnits);
    if (!model)
        return false;
    const int bridges = model->BridgeStations.Count();
    if (bridges == 0)
        RaiseError("No bridge found! (" + model->GeometryFile + ")");
    int bridge = 1;
    if (bridges > 1) {
        double station = 0;
        int index = -1;
        if (!PickRiverStation("Select Bridge Station:", model->BridgeLabels(), station, index))
            return false;
        bridge = index + 1;
    }
    TVertList high, low, points;
    double left = 0, right = 0, nL = 0, nC = 0, nR = 0;
    std::vector<std::string> notes;
    if (Upstream)
        model->ReadBridgeUpstream(bridge, high, low, points, left, right, nL, nC, nR, &notes);
    else
        model->ReadBridge(bridge, high, low, points, left, right, nL, nC, nR, &notes);
    const int units = deliveredUnits(*model, TargetUnits);
    const scour::SectionImportTexts texts = scour::sectionImportTexts(points, left, right, nL, nC, nR, units);
    const std::vector<std::array<std::string, 3>> deck = scour::deckImportTexts(high, low, units);
    fillSection(Section, texts);
    ClearGridRows(Deck, true);
    fillGrid(Deck, deck);
    if (Pages && SectionPage)
        Pages->setCurrentWidget(SectionPage);
    if (DeliveredUnits)
        *DeliveredUnits = units;
    tellNotes(notes);
    return true;
}

} // namespace scourui
