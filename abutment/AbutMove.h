// Abutment scour with future channel movement: the scour at one abutment recomputed as if the
// main channel had moved to it, from the channel's flow depths and the abutment's factors. The
// values are typed or taken from the last abutment or culvert run; the result goes into a small
// report. Works on the texts of the movement window's controls, so it is tested without a window.
// Lengths are in the units the window shows (feet or metres); the factors have no units.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace scour {

// Texts by control name: the edits' texts and, for the report, the labels' captions.
using MovementTexts = std::map<std::string, std::string>;

// Captions of the movement window's labels, by label name.
const std::map<std::string, std::string> &movementCaptions();
// Caption of Label6 after an import of side 1 (left) or 3 (right).
std::string movementSideHeading(int Side);

struct MovementResults {
    double y2a = 0;            // abutment scour flow depth
    double ysa = 0;            // initial abutment scour depth, at least 0
    double ysaAdj = 0;         // final abutment scour depth, at least the minimum
    double ScourElevation = 0; // abutment scour elevation
};

// Reads the twelve input edits and computes. LengthFactor is 1 for feet and 0.3048 for metres:
// it brings the minimum final scour depth of 6 ft into the units typed. Raises "Input error: "
// and the field's name for a text that is not a number, or a message for a result beyond the
// range of reals.
MovementResults computeMovement(const MovementTexts &Texts, double LengthFactor);
// The four result edits' texts of a computation.
MovementTexts movementResultTexts(const MovementResults &R);

// The side an answer to "Select abutment under consideration (L/R): " chooses: 3 (right) when
// the upper-cased answer contains "R", otherwise 1 (left).
int movementSideFromAnswer(const std::string &Answer);

struct MovementImport {
    MovementTexts Texts; // the input edits, ProjectEd included
    bool Metric = false; // the project of the run is in metric SI units
};
// Raises unless the last abutment or culvert run completed, so no stale or partial result is
// taken.
void requireValidLastRun();
// The input edits from the module data and results of the last abutment or culvert run, for
// side 1 (left) or 3 (right). Lengths are shown in the units of that run's project (the module
// holds feet). Raises as requireValidLastRun does.
MovementImport importMovementFromLastRun(int Side);

// The report lines: the utilities title block, "Project: ", the input echo and the results.
// Texts holds the edits' texts and the labels' captions by control name; lengths are labelled
// after the units option (1 English, 2 metric SI).
std::vector<std::string> movementReportLines(const MovementTexts &Texts, int UnitsOption);

} // namespace scour
