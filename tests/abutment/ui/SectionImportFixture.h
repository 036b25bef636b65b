// What the window tests of the HEC-RAS import share: an abutment or culvert window of its own,
// the rows of a grid, and an answer to the station picker.
#pragma once

#include "abutment/ScourData.h"
#include "abutment/ui/CulvertFormU.h"
#include "abutment/ui/ScourMain.h"
#include "hydraulics/ui/HECRasStationFormU.h"
#include "platform/Paths.h"
#include "platform/ui/StringGrid.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Window {
    explicit Window(bool culvert = false) {
        platform::setProgramFolder(testsupport::tempFolder());
        ResetScourData();
        if (culvert)
            form = std::make_unique<TCulvertMainForm>();
        else
            form = std::make_unique<TScourMainForm>();
        form->init();
    }
    std::string edit(const char *name) const { return form->Edit(name)->text().toStdString(); }
    void setEdit(const char *name, const char *text) { form->Edit(name)->setText(text); }
    std::unique_ptr<TScourMainForm> form;
};

using testsupport::errorOf;

using Rows = std::vector<std::vector<std::string>>;

// Rows 1.. of a grid down to the first blank station, columns 1.. only.
inline Rows gridRows(const platform::StringGrid *grid) {
    Rows rows;
    for (int r = 1; r < grid->RowCount() && !grid->Cells(1, r).isEmpty(); ++r) {
        std::vector<std::string> row;
        for (int c = 1; c < grid->ColCount(); ++c)
            row.push_back(grid->CellsUtf8(c, r));
        rows.push_back(row);
    }
    return rows;
}

inline void typeRows(platform::StringGrid *grid, const Rows &rows) {
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            grid->SetCells(static_cast<int>(c + 1), static_cast<int>(r + 1), rows[r][c]);
}

// The lowest ground of each part [1..3] of the bridge section in the grid (1e20 for a part with
// no point); a bank point belongs to both parts beside it.
inline std::array<double, 4> lowestBridgeGround(const Window &w) {
    const double left = std::stod(w.edit("LeftBPtEd")), right = std::stod(w.edit("RightBPtEd"));
    std::array<double, 4> lowest = {0, 1e20, 1e20, 1e20};
    for (const std::vector<std::string> &p : gridRows(w.form->StringGrid3)) {
        const double x = std::stod(p[0]), y = std::stod(p[1]);
        for (int part = 1; part <= 3; ++part)
            if ((part == 1 && x <= left) || (part == 2 && x >= left && x <= right) ||
                (part == 3 && x >= right))
                lowest[static_cast<size_t>(part)] = std::min(lowest[static_cast<size_t>(part)], y);
    }
    return lowest;
}

// The two water levels a bridge of a real model is tried at: 5 ft over the lowest ground of its
// section and 1 ft over the highest point of its deck (Foot: a foot in the project's units).
inline std::array<double, 2> bridgeLevels(const Window &w, double foot = 1.0) {
    double lowest = 1e20, top = -1e20;
    for (const std::vector<std::string> &p : gridRows(w.form->StringGrid3))
        lowest = std::min(lowest, std::stod(p[1]));
    for (const std::vector<std::string> &p : gridRows(w.form->StringGrid4))
        top = std::max(top, std::stod(p[1]));
    return {lowest + 5 * foot, top + foot};
}

// Answers the station picker if it shows while the object lives: choose item Index (or cancel
// with -1) and keep what the picker showed. A picker that is not expected is cancelled and
// counted, so a test never hangs on it.
struct PickerAnswer {
    explicit PickerAnswer(int index) {
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this, index] {
            if (!HecRasStaForm || !HecRasStaForm->isVisible())
                return;
            ++shown;
            prompt = HecRasStaForm->Label1->text().toStdString();
            items.clear();
            for (int i = 0; i < HecRasStaForm->ComboBox1->count(); ++i)
                items.push_back(HecRasStaForm->ComboBox1->itemText(i).toStdString());
            if (index < 0) {
                HecRasStaForm->Button2->click();
            } else {
                HecRasStaForm->ComboBox1->setCurrentIndex(index);
                HecRasStaForm->Button1->click();
            }
        });
        timer.start();
    }
    QTimer timer;
    int shown = 0;
    std::string prompt;
    std::vector<std::string> items;
};

} // namespace
