// Rock riprap at bridge abutments and at the side walls of a bottomless culvert: the median rock
// size D50 from the flow at the downstream face of the structure, and the import of the inputs
// from an abutment or culvert project file. Works on the texts of the riprap window's edits, so
// it is tested without a window; computes in English units (ft, s, cfs), converting metric input
// and output through the unit factors.
#pragma once

#include <map>
#include <string>

namespace scour {

// Texts of the riprap window's edits and combo boxes by control name (a name not present is
// empty), and its unit choice.
struct RiprapTexts {
    std::map<std::string, std::string> Texts;
    bool Metric = false;

    const std::string &text(const std::string &name) const;
    void setText(const std::string &name, const std::string &value) { Texts[name] = value; }
};

// Flow depth at an abutment with its overbank depth y, channel depth yC and setback S from the
// channel edge (ft): the channel depth for a setback of 0.0001 or less, the overbank depth beyond
// 5 yC, and a parabolic blend between.
double riprapAdjustedDepth(double y, double yC, double S);

struct RiprapSize {
    double Froude = 0;
    double K = 0;
    double D50 = 0; // ft
};
// Rock size for the characteristic velocity V (ft/s) at the adjusted depth ya (ft), specific
// gravity Ss and the abutment type. Raises for a depth not above 0 or a gravity not above 1.
RiprapSize riprapSize(double V, double ya, double Ss, bool Vertical);

// The computation of the window: the texts to write into its result edits (and the computed
// velocities into VLEd/VREd), by control name; an empty text empties the edit. A side whose depth
// edit is blank is switched off and its results are emptied. Raises "Error in input: " and the
// field's caption for a text that is not a number or a value outside the field's range (negative
// discharges and widths, depths not above 0, a specific gravity not above 1, values far beyond any
// river), and a message naming the value for a flow area that would divide by zero; nothing is
// returned then.
std::map<std::string, std::string> computeRiprap(const RiprapTexts &In);

// The inputs an abutment project file (ImportAbutment) or a culvert project file holds for the
// riprap window: HEC-RAS and override discharges, abutment types ("Vertical" for a culvert),
// setbacks, flow depths at the downstream face, flow widths and the unit choice. Only the edits
// named in the result are to be changed. Raises "Not a ABUTMENT/CULVERT SCOUR file" for a text
// that does not begin with "ABUTSCOUR", and the reader's messages for a damaged file.
RiprapTexts importRiprapProject(const std::string &FileText, bool ImportAbutment,
                                const std::string &FileName);

} // namespace scour
