// Pier scour in erodible rock by the erodibility-index method: the rock's erodibility index K
// gives the critical stream power Pc, the approaching flow's stream power Pa is amplified at the
// pier, and the scour depth is where the stream power decaying down the scour hole falls to Pc.
// Computes in the units entered (stream powers in kW/m^2). Also the tables of the two pick lists
// that turn descriptions into the joint alteration number Ja and the ground structure number Js.
#pragma once

#include "pier/InputRanges.h"

#include <map>
#include <string>
#include <vector>

struct RockData {
    int Method = 2;
    int PierShape = 3; // 1 circular, 2 square, 3 rectangular
    int UnitsOption = 1;
    double S = 0, y = 0, V = 0, b = 0;
    double Ms = 0, RQD = 0, Jn = 0, Jr = 0, Ja = 0, Js = 0;
    double Kb = 0, Kd = 0, K = 0;
    double Pa = 0, Pc = 0, P = 0, Ys = 0;
    bool Scour = false; // the stream power at the pier exceeds Pc
    int Cycles = 0;     // bisection cycles of the last run
};

// The rock window's data, kept until the program ends.
extern RockData Rock;

// The texts of the rock window's edits and combo boxes by control name, and its choices.
struct RockFormTexts {
    int PierShape = 3;
    int UnitsOption = 1;
    int Method = 2;
    std::map<std::string, std::string> Texts;

    const std::string &text(const std::string &name) const;
    void setText(const std::string &name, const std::string &value) { Texts[name] = value; }
};

// The entries of the Ms, Jn and Jr combo boxes.
const std::vector<std::string> &RockMsEntries();
const std::vector<std::string> &RockJnEntries();
const std::vector<std::string> &RockJrEntries();

// Reads the inputs into Rock without unit conversion; a text that cannot be read raises "Input
// Error: " + the field's name, a value outside its range (every input is a size, a velocity, a
// slope, a percentage or a rock number: none negative, the depth, width and rock numbers above 0,
// each below an upper end no river or rock reaches) "Error in input: " + the caption of its label
// and why, before anything is computed.
void ReadRockInput(const RockFormTexts &Form);
// The first input that reads as a number but lies outside its range (see ReadRockInput); empty
// when there is none. The window uses it to show the page of the control before the message.
pier::InputFault FindRockInputFault(const RockFormTexts &Form);
// The caption of the label beside an input control ("Pier Width (ft/m):" for "WEd", "Project:" for
// "ProjectEd"); empty for another control.
std::string RockLabelCaption(const std::string &Control);
// Kb, Kd, K, Pa and Pc (K^0.75 for K above 0.1, else 0.48 K^0.44), then Ys by bisection on Ys/b in
// [0, 10] (at most 100 cycles).
void ComputeRockScour();
// The bisection alone: the ratio Ys/b at which 8.42 Pa exp(-0.712 Ys/b) comes within 0.0001 of
// Pc, P at that ratio, and the cycles used; raises after 100 cycles.
double RockScourRatio(double Pa, double Pc, double &P, int &Cycles);

// The title block and the input echo (appended to Lines).
void WriteRockReport(std::vector<std::string> &Lines, const RockFormTexts &Form);
// The result lines of the last computation (appended to Lines).
void WriteRockResults(std::vector<std::string> &Lines);
// Run: reads the input, writes the report head, computes and writes the results. Lines holds
// whatever was written when it raises (empty for an input error, the head without results when
// the search does not converge).
void RunRock(const RockFormTexts &Form, std::vector<std::string> &Lines);

// ---- pick lists

const std::vector<std::string> &GougeTypeEntries();
const std::vector<std::string> &GougeSeparationEntries();
const std::vector<std::string> &JsAngleEntries(); // 27 entries and a last one of one blank
const std::vector<std::string> &JsRatioEntries();
// Ja for a gouge type and joint separation, as chosen texts; "Error in input gouge data" for an
// entry that cannot be read or lies outside the table.
double GougeJa(const std::string &GougeText, const std::string &SeparationText);
// Js for a dip angle entry and joint spacing ratio, as chosen texts; the same message on failure.
double JointJs(const std::string &AngleText, const std::string &RatioText);
