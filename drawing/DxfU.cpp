// The DXF writer: group writers, the release 12 template (header variables, line types, layers,
// text styles, blocks), DXF line-type and layer names, and the export of a drawing in list order.
#include "drawing/DxfU.h"

#include "drawing/DrawGlobalsU.h"
#include "drawing/GDrawingU.h"
#include "drawing/Primitive.h"
#include "engineering/StringU.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Every code line and value line ends in CR LF, written as characters, so the file has these line
// ends on any platform when the stream does no newline translation.
const char *const kEol = "\r\n";

// Justification of the title line written above a drawing, as a new plot panel has it: left, top.
constexpr std::uint8_t kTitleHorzJustify = 0;
// The vertical value 3 is top. With fixed values, the title does not depend on the
// CurrentVertJustify that a plot leaves behind.
constexpr std::uint8_t kTitleVertJustify = 3;

// One DXF group: its code and its value text, which is written exactly as given.
struct Group {
    int code;
    const char *value;
};

// A header variable is written as its name under code 9, followed by its groups in order.
struct HeaderVar {
    const char *name;
    std::vector<Group> groups;
};

// Placeholders of the header that take the extents.
const char *const kXMin = "\x01X";
const char *const kYMin = "\x01Y";
const char *const kXMax = "\x02X";
const char *const kYMax = "\x02Y";
const char *const kZMin = "\x01Z";
const char *const kZMax = "\x02Z";

// The file's version, insertion base and extents (the placeholders take the drawing's).
std::vector<HeaderVar> versionAndExtentVars() {
    // $LIMMIN and $LIMMAX take the same placeholders as $EXTMIN and $EXTMAX, so the limits equal
    // the extents. Only the extents carry Z.
    return {
        {"$ACADVER", {{1, "AC1009"}}},
        {"$INSBASE", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}}},
        {"$EXTMIN", {{10, kXMin}, {20, kYMin}, {30, kZMin}}},
        {"$EXTMAX", {{10, kXMax}, {20, kYMax}, {30, kZMax}}},
        {"$LIMMIN", {{10, kXMin}, {20, kYMin}}},
        {"$LIMMAX", {{10, kXMax}, {20, kYMax}}},
    };
}

// Drawing modes and the current text, layer, line type and colour.
std::vector<HeaderVar> drawingModeVars() {
    // Header values are literal text, not passed through WriteDxfReal, so they appear in the file
    // exactly as spelled here (for example "1.00").
    return {
        {"$ORTHOMODE", {{70, "0"}}},
        {"$REGENMODE", {{70, "1"}}},
        {"$FILLMODE", {{70, "1"}}},
        {"$QTEXTMODE", {{70, "0"}}},
        {"$MIRRTEXT", {{70, "1"}}},
        {"$DRAGMODE", {{70, "2"}}},
        {"$LTSCALE", {{40, "1.00"}}},
        {"$OSMODE", {{70, "0"}}},
        {"$ATTMODE", {{70, "1"}}},
        {"$TEXTSIZE", {{40, "0.125"}}},
        {"$TRACEWID", {{40, "0.05"}}},
        {"$TEXTSTYLE", {{7, "STANDARD"}}},
        {"$CLAYER", {{8, "1"}}},
        {"$CELTYPE", {{6, "BYLAYER"}}},
        {"$CECOLOR", {{62, "256"}}},
    };
}

// The dimension style.
std::vector<HeaderVar> dimensionStyleVars() {
    return {
        {"$DIMSCALE", {{40, "1.0"}}},
        {"$DIMASZ", {{40, "0.18"}}},
        {"$DIMEXO", {{40, "0.0625"}}},
        {"$DIMDLI", {{40, "0.38"}}},
        {"$DIMRND", {{40, "0.0"}}},
        {"$DIMDLE", {{40, "0.0"}}},
        {"$DIMEXE", {{40, "0.18"}}},
        {"$DIMTP", {{40, "0.0"}}},
        {"$DIMTM", {{40, "0.0"}}},
        {"$DIMTXT", {{40, "0.125"}}},
        {"$DIMCEN", {{40, "0.09"}}},
        {"$DIMTSZ", {{40, "0.0"}}},
        {"$DIMTOL", {{70, "0"}}},
        {"$DIMLIM", {{70, "0"}}},
        {"$DIMTIH", {{70, "1"}}},
        {"$DIMTOH", {{70, "1"}}},
        {"$DIMSE1", {{70, "0"}}},
        {"$DIMSE2", {{70, "0"}}},
        {"$DIMTAD", {{70, "0"}}},
        {"$DIMZIN", {{70, "0"}}},
        {"$DIMBLK", {{1, "    "}}},
        {"$DIMASO", {{70, "1"}}},
        {"$DIMSHO", {{70, "0"}}},
        {"$DIMPOST", {{1, "   "}}},
        {"$DIMAPOST", {{1, "   "}}},
        {"$DIMALT", {{70, "0"}}},
        {"$DIMALTD", {{70, "2"}}},
        {"$DIMALTF", {{40, "25.4"}}},
        {"$DIMLFAC", {{40, "1.0"}}},
        {"$DIMTOFL", {{70, "0"}}},
        {"$DIMTVP", {{40, "0.0"}}},
        {"$DIMTIX", {{70, "0"}}},
        {"$DIMSOXD", {{70, "0"}}},
        {"$DIMSAH", {{70, "0"}}},
        {"$DIMBLK1", {{1, "   "}}},
        {"$DIMBLK2", {{1, "   "}}},
        {"$DIMSTYLE", {{2, "STANDARD"}}},
        {"$DIMCLRD", {{70, "0"}}},
        {"$DIMCLRT", {{70, "0"}}},
        {"$DIMTFAC", {{40, "1.0"}}},
        {"$DIMGAP", {{40, "0.09"}}},
    };
}

// Units, their precision and the drawing aids.
std::vector<HeaderVar> unitsAndAidsVars() {
    return {
        {"$LUNITS", {{70, "2"}}},
        {"$LUPREC", {{70, "4"}}},
        {"$AXISMODE", {{70, "0"}}},
        {"$AXISUNIT", {{10, "0.0"}, {20, "0.0"}}},
        {"$SKETCHINC", {{40, "0.1"}}},
        {"$FILLETRAD", {{40, "0.0"}}},
        {"$AUNITS", {{70, "0"}}},
        {"$AUPREC", {{70, "0"}}},
        {"$MENU", {{1, "acad"}}},
        {"$ELEVATION", {{40, "0.0"}}},
        {"$PELEVATION", {{40, "0.0"}}},
        {"$THICKNESS", {{40, "0.0"}}},
        {"$LIMCHECK", {{70, "0"}}},
        {"$BLIPMODE", {{70, "1"}}},
        {"$CHAMFERA", {{40, "0.0"}}},
        {"$CHAMFERB", {{40, "0.0"}}},
        {"$SKPOLY", {{70, "0"}}},
    };
}

// Creation and editing times.
std::vector<HeaderVar> timeVars() {
    // These are fixed texts, so every export carries the same creation and update values and the
    // same drawing gives the same header.
    return {
        {"$TDCREATE", {{40, "2448315.373408102"}}},
        {"$TDUPDATE", {{40, "2448315.373408102"}}},
        {"$TDINDWG", {{40, "0.0000000000"}}},
        {"$TDUSRTIMER", {{40, "0.0000000000"}}},
        {"$USRTIMER", {{70, "1"}}},
    };
}

// Angles, points, polylines, splines, attributes, handles and surfaces.
std::vector<HeaderVar> entityDefaultVars() {
    return {
        {"$ANGBASE", {{50, "0.0"}}},
        {"$ANGDIR", {{70, "0"}}},
        {"$PDMODE", {{70, "0"}}},
        {"$PDSIZE", {{40, "0.0"}}},
        {"$PLINEWID", {{40, "0.0"}}},
        {"$COORDS", {{70, "0"}}},
        {"$SPLFRAME", {{70, "0"}}},
        {"$SPLINETYPE", {{70, "6"}}},
        {"$SPLINESEGS", {{70, "8"}}},
        {"$ATTDIA", {{70, "0"}}},
        {"$ATTREQ", {{70, "1"}}},
        {"$HANDLING", {{70, "0"}}},
        {"$HANDSEED", {{5, "0"}}},
        {"$SURFTAB1", {{70, "6"}}},
        {"$SURFTAB2", {{70, "6"}}},
        {"$SURFTYPE", {{70, "6"}}},
        {"$SURFU", {{70, "6"}}},
        {"$SURFV", {{70, "6"}}},
        {"$FLATLAND", {{70, "0"}}},
    };
}

// The user coordinate systems of model and paper space.
std::vector<HeaderVar> coordinateSystemVars() {
    return {
        {"$UCSNAME", {{2, "   "}}},
        {"$UCSORG", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}}},
        {"$UCSXDIR", {{10, "1.0"}, {20, "0.0"}, {30, "0.0"}}},
        {"$UCSYDIR", {{10, "0.0"}, {20, "1.0"}, {30, "0.0"}}},
        {"$PUCSNAME", {{2, "   "}}},
        {"$PUCSORG", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}}},
        {"$PUCSXDIR", {{10, "1.0"}, {20, "0.0"}, {30, "0.0"}}},
        {"$PUCSYDIR", {{10, "0.0"}, {20, "1.0"}, {30, "0.0"}}},
    };
}

// The user variables.
std::vector<HeaderVar> userVars() {
    return {
        {"$USERI1", {{70, "0"}}},
        {"$USERI2", {{70, "0"}}},
        {"$USERI3", {{70, "0"}}},
        {"$USERI4", {{70, "0"}}},
        {"$USERI5", {{70, "0"}}},
        {"$USERR1", {{40, "0.0"}}},
        {"$USERR2", {{40, "0.0"}}},
        {"$USERR3", {{40, "0.0"}}},
        {"$USERR4", {{40, "0.0"}}},
        {"$USERR5", {{40, "0.0"}}},
    };
}

// Views, shading and paper space.
std::vector<HeaderVar> viewAndPaperSpaceVars() {
    return {
        {"$WORLDVIEW", {{70, "1"}}},
        {"$SHADEDGE", {{70, "3"}}},
        {"$SHADEDIF", {{70, "70"}}},
        {"$TILEMODE", {{70, "1"}}},
        {"$MAXACTVP", {{70, "16"}}},
        {"$PINSBASE", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}}},
        {"$PLIMCHECK", {{70, "0"}}},
        {"$PEXTMIN", {{10, "1000"}, {20, "1000"}, {30, "1000"}}},
        {"$PEXTMAX", {{10, "-1000"}, {20, "-1000"}, {30, "-1000"}}},
        {"$PLIMMIN", {{10, "0.0"}, {20, "0.0"}}},
        {"$PLIMMAX", {{10, "12.0"}, {20, "9.0"}}},
        {"$UNITMODE", {{70, "0"}}},
        {"$VISRETAIN", {{70, "0"}}},
    };
}

// The header variables in the order the file lists them.
const std::vector<HeaderVar> &headerVars() {
    // The list is built once, on the first call, and is shared afterwards. The parts are joined in
    // the order listed, which is the order the HEADER section writes them.
    static const std::vector<HeaderVar> vars = [] {
        std::vector<HeaderVar> all;
        for (std::vector<HeaderVar> (*part)() :
             {versionAndExtentVars, drawingModeVars, dimensionStyleVars, unitsAndAidsVars, timeVars,
              entityDefaultVars, coordinateSystemVars, userVars, viewAndPaperSpaceVars}) {
            // Each part function returns a fresh vector, and its entries are copied onto the end
            // of the whole list.
            const std::vector<HeaderVar> some = part();
            all.insert(all.end(), some.begin(), some.end());
        }
        return all;
    }();
    return vars;
}

// count is the number of elements (code 73), and length is the sum of their sizes (code 40). For
// DASHED, 0.4 + 0.0625 = 0.4625. A positive element is a dash, a negative one a gap, and 0.0 a
// dot.
struct LineTypeEntry {
    const char *name;
    const char *description;
    const char *count;
    const char *length;
    std::vector<const char *> elements;
};

const std::vector<LineTypeEntry> &lineTypes() {
    // In every entry, count equals the number of elements. Every name LineTypeName returns, and
    // every line type of the layer style table, has an entry here.
    static const std::vector<LineTypeEntry> entries{
        {"ByBlock", "", "0", "0.0", {}},
        {"ByLayer", "", "0", "0.0", {}},
        {"CONTINUOUS", "Solid line", "0", "0.0", {}},
        {"DASHED", "----- ------ ------", "2", "0.4625", {"0.4", "-0.0625"}},
        {"HIDE2", "SHORTER", "2", "0.1", {"0.05", "-0.05"}},
        {"HIDDEN", "_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _", "2", "0.375", {"0.25", "-0.125"}},
        {"CENTER2",
         "___________________________ _ _________________",
         "4",
         "2.3",
         {"2.0", "-0.1", "0.1", "-0.1"}},
        {"STREAM",
         "_..._..._..._..._..._..._",
         "8",
         "1.3",
         {"0.9", "-0.1", "0.0", "-0.1", "0.0", "-0.1", "0.0", "-0.1"}},
        {"DASH", "__ __ __(SHORTER DASH & SPACE)", "2", "0.34", {"0.3", "-0.04"}},
        {"RWLINE",
         "_________ _ _ ___________ _ _ ____________",
         "6",
         "4.25",
         {"3.5", "-0.15", "0.15", "-0.15", "0.15", "-0.15"}},
        {"HIDDEN1", "SHORT_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _", "2", "0.19", {"0.12", "-0.07"}},
        {"DOTS", "CLOSE DOTS...........................", "2", "0.04", {"0.0", "-0.04"}},
        {"DOT01", "...............................", "2", "0.1", {"0.0", "-0.1"}},
        {"3DASH1DOT",
         "._ _ _ . _ _ _ . _ _ _ .",
         "8",
         "0.65",
         {"0.15", "-0.05", "0.15", "-0.05", "0.15", "-0.05", "0.0", "-0.05"}},
        {"DND", "-.-.-.-.-.-", "4", "0.41", {"0.35", "-0.03", "0.0", "-0.03"}},
        {"DNDLONG", "-------.-------.--------.", "4", "0.7", {"0.6", "-0.05", "0.0", "-0.05"}},
        {"HIDE3", "-- -- -- -- -- -- -- --", "2", "0.15", {"0.05", "-0.1"}},
        {"HIDE", "_ _ _ _ _  (SHORTER SPACING)", "2", "0.08", {"0.05", "-0.03"}},
        {"DASH2", "--  --  --", "2", "0.28", {"0.25", "-0.03"}},
        {"SHTCEN", "___ _ ___", "4", "0.7", {"0.5", "-0.05", "0.1", "-0.05"}},
    };
    return entries;
}

// One LAYER table entry: its name, its DXF colour number as text, and its line-type name.
struct LayerEntry {
    const char *name;
    const char *color;
    const char *lineType;
};

constexpr LayerEntry kLayers[] = {
    {"TEXT", "4", "CONTINUOUS"},    {"HIDE2", "1", "HIDE2"},           {"DASH", "1", "DASHED"},
    {"HID", "1", "HIDDEN"},         {"RE", "5", "Continuous"},         {"CEN2", "3", "CENTER2"},
    {"GUIDE", "2", "Continuous"},   {"STREAM", "4", "STREAM"},         {"HATCH", "2", "Continuous"},
    {"SHADE", "14", "Continuous"},  {"BORD", "7", "Continuous"},       {"ACADASE", "7", "Continuous"},
    {"ACOUSTIC", "2", "DNDLONG"},   {"DIMENSIONS", "7", "Continuous"}, {"EXCONT", "14", "Continuous"},
    {"PROCONT", "6", "Continuous"}, {"TREE", "3", "Continuous"},       {"EXROAD", "1", "HIDDEN"},
};

// A text style's name, followed by the font file written under code 3.
constexpr std::pair<const char *, const char *> kStyles[] = {
    {"SIMPLEX", "SIMPLEX"},   {"DUTCH_ROMAN_ITALICS", "ITALICT"},
    {"SCHOOLBOOK", "ROMANT"}, {"ROMANS", "ROMANS"},
    {"LEROY", "SIMPLEX"},
};

// Takes the many literal values as string_view and copies each into a std::string for
// WriteDxfString.
void str(std::ostream &f, int code, std::string_view value) {
    WriteDxfString(f, code, std::string(value));
}

void writeHeaderSection(std::ostream &f, const std::string &xmin, const std::string &ymin,
                        const std::string &xmax, const std::string &ymax, const std::string &zmin,
                        const std::string &zmax) {
    // Placeholders are matched by pointer identity, not by content. A group must hold the
    // kXMin-style constant itself to be replaced; another string with the same characters would be
    // written literally.
    auto valueOf = [&](const char *v) -> const std::string * {
        if (v == kXMin)
            return &xmin;
        if (v == kYMin)
            return &ymin;
        if (v == kXMax)
            return &xmax;
        if (v == kYMax)
            return &ymax;
        if (v == kZMin)
            return &zmin;
        if (v == kZMax)
            return &zmax;
        return nullptr;
    };
    str(f, 0, "SECTION");
    str(f, 2, "HEADER");
    for (const HeaderVar &var : headerVars()) {
        str(f, 9, var.name);
        for (const Group &g : var.groups) {
            const std::string *extent = valueOf(g.value);
            // An extent placeholder is replaced by the caller's text; any other value is written
            // as stored.
            str(f, g.code, extent ? std::string_view(*extent) : std::string_view(g.value));
        }
    }
    str(f, 0, "ENDSEC");
}

void writeTablesSection(std::ostream &f) {
    str(f, 0, "SECTION");
    str(f, 2, "TABLES");

    // Each table is written as TABLE, its name under code 2, a count under code 70, its entries,
    // and then ENDTAB.
    str(f, 0, "TABLE");
    str(f, 2, "LTYPE");
    str(f, 70, "18");
    for (const LineTypeEntry &e : lineTypes()) {
        str(f, 0, "LTYPE");
        str(f, 2, e.name);
        str(f, 70, "0");
        str(f, 3, e.description);
        // Group 72 is the DXF alignment code, which the format fixes at 65 for every line type.
        str(f, 72, "65");
        str(f, 73, e.count);
        str(f, 40, e.length);
        for (const char *element : e.elements)
            str(f, 49, element);
    }
    str(f, 0, "ENDTAB");

    str(f, 0, "TABLE");
    str(f, 2, "LAYER");
    str(f, 70, "3");
    for (const LayerEntry &e : kLayers) {
        str(f, 0, "LAYER");
        str(f, 2, e.name);
        str(f, 70, "0");
        str(f, 62, e.color);
        str(f, 6, e.lineType);
    }
    str(f, 0, "ENDTAB");

    str(f, 0, "TABLE");
    str(f, 2, "STYLE");
    str(f, 70, "  4");
    for (const auto &[name, font] : kStyles) {
        str(f, 0, "STYLE");
        str(f, 2, name);
        str(f, 70, "0");
        // A fixed height of 0.0 leaves the height to each text. Group 41 is the width factor, 50
        // the oblique angle, 42 the last height used, 3 the font file, and 4 an empty big-font
        // name.
        str(f, 40, "0.0");
        str(f, 41, "0.75");
        str(f, 50, "0.0");
        str(f, 71, "0");
        str(f, 42, "0.125");
        str(f, 3, font);
        str(f, 4, "");
    }
    str(f, 0, "ENDTAB");

    str(f, 0, "ENDSEC");
}

// Every block starts on layer 0 with flags 0; its base point is given as text.
void beginBlock(std::ostream &f, const char *name, const char *x, const char *y) {
    str(f, 0, "BLOCK");
    str(f, 8, "0");
    str(f, 2, name);
    str(f, 70, "  0");
    str(f, 10, x);
    str(f, 20, y);
}

// Every entity of a block is placed on layer 0.
void blockEntity(std::ostream &f, const char *name) {
    str(f, 0, name);
    str(f, 8, "0");
}

void writeBlocksSection(std::ostream &f) {
    str(f, 0, "SECTION");
    str(f, 2, "BLOCKS");

    beginBlock(f, "ARROW", "3.028529", "4.777113");
    blockEntity(f, "SOLID");
    str(f, 10, "4.028529");
    str(f, 20, "4.610447");
    str(f, 11, "4.028529");
    str(f, 21, "4.94378");
    str(f, 12, "3.028529");
    str(f, 22, "4.777113");
    str(f, 13, "3.028529");
    str(f, 23, "4.777113");
    str(f, 0, "ENDBLK");

    beginBlock(f, "ELONG", "0.5", "0.0");
    blockEntity(f, "CIRCLE");
    str(f, 10, "0.5");
    str(f, 20, "0.5");
    str(f, 40, "0.5");
    str(f, 0, "ENDBLK");

    beginBlock(f, "DELONG", "0.0", "0.0");
    // Eight arcs of one circle centred at (0, 0.5) with radius 0.5, from start angle 50 to end
    // angle 51 in degrees. An arc runs counter-clockwise, so 347.346094 to 13.30641 passes through
    // 0° and spans about 25.96°.
    constexpr std::pair<const char *, const char *> arcs[] = {
        {"237.31077", "302.157892"},  {"318.905872", "337.796235"}, {"347.346094", "13.30641"},
        {"202.203765", "221.094128"}, {"166.079875", "192.056401"}, {"24.311474", "42.761303"},
        {"55.559873", "124.440127"},  {"137.238697", "155.688526"},
    };
    for (const auto &[start, end] : arcs) {
        blockEntity(f, "ARC");
        str(f, 10, "0.0");
        str(f, 20, "0.5");
        str(f, 40, "0.5");
        str(f, 50, start);
        str(f, 51, end);
    }
    str(f, 0, "ENDBLK");

    beginBlock(f, "ROCK", "0.0", "0.0");
    blockEntity(f, "POLYLINE");
    // Group 66 set to 1 says vertices follow, and flag 70 set to 1 closes the polyline. SEQEND
    // ends the vertex list.
    str(f, 66, "1");
    str(f, 70, "1");
    constexpr std::pair<const char *, const char *> rock[] = {
        {"0.022104", "0.044702"},   {"0.043504", "0.023935"},  {"0.04707", "-0.015839"},
        {"0.036371", "-0.03379"},   {"0.022869", "-0.04435"},  {"-0.033178", "-0.037662"},
        {"-0.049482", "-0.009152"}, {"-0.043368", "0.023935"}, {"0.001469", "0.049982"},
    };
    for (const auto &[x, y] : rock) {
        blockEntity(f, "VERTEX");
        str(f, 10, x);
        str(f, 20, y);
    }
    str(f, 0, "SEQEND");
    str(f, 0, "ENDBLK");

    beginBlock(f, "SOIL", "0.0", "0.0");
    // Each row is one LINE: its start point (codes 10 and 20) and its end point (codes 11 and 21).
    constexpr const char *soil[][4] = {
        {"0.080417", "-0.03", "0.125415", "-0.05598"},
        {"0.091964", "-0.01", "0.136962", "-0.03598"},
        {"0.06887", "-0.05", "0.113868", "-0.07598"},
        {"0.04", "-0.1", "0.09774", "0.0"},
        {"0.02", "-0.1", "0.07774", "0.0"},
        {"0.0", "-0.1", "0.05774", "0.0"},
    };
    for (const auto &l : soil) {
        blockEntity(f, "LINE");
        str(f, 10, l[0]);
        str(f, 20, l[1]);
        str(f, 11, l[2]);
        str(f, 21, l[3]);
    }
    str(f, 0, "ENDBLK");

    str(f, 0, "ENDSEC");
}

// An extent written to four decimals, rounded outward (a lower extent down, an upper one up), so
// that everything drawn lies inside the stated extents. A value that already has four decimals
// stays as it is.
std::string extentText(double v, bool upper) {
    // A non-finite value is rejected first, since rounding NaN or infinity would still give no
    // number.
    if (!std::isfinite(v))
        RaiseError("Invalid number in DXF output");
    const double units = v * 1e4;
    const double nearest = std::nearbyint(units);
    // With v = 1.23456, units is 12345.6: the upper extent takes ceil 12346 and gives 1.2346, and
    // the lower takes floor 12345 and gives 1.2345.
    double whole = upper ? std::ceil(units) : std::floor(units);
    // When units lies within a relative 1e-12 of a whole number, it takes that whole number. A
    // value such as 0.1, whose product with 1e4 may land a hair above 1000, then stays 0.1000
    // rather than becoming 0.1001 as an upper extent.
    if (std::fabs(units - nearest) <= 1e-12 * std::max(1.0, std::fabs(units)))
        whole = nearest;
    return FloatToText(15, 4, whole / 1e4);
}

// The view's DXF file for the length of an export.
class DxfFileScope {
  public:
    // The view holds the stream only while this scope lives. The destructor clears the pointer
    // even when an export raises, so the view does not keep the stream after the export. Copying
    // is deleted so only one object clears it.
    DxfFileScope(drawing::DrawView &view, std::ostream &file) : m_view(view) { m_view.DxfFile = &file; }
    ~DxfFileScope() { m_view.DxfFile = nullptr; }
    DxfFileScope(const DxfFileScope &) = delete;
    DxfFileScope &operator=(const DxfFileScope &) = delete;

  private:
    drawing::DrawView &m_view;
};

} // namespace

// The code is padded to three characters: 8 gives "  8", 10 gives " 10", and 100 stays "100".
// Longer codes are written in full.
void WriteDxfString(std::ostream &File, int Code, const std::string &Value) {
    std::string code = std::to_string(Code);
    if (code.size() < 3)
        code.insert(0, 3 - code.size(), ' ');
    File << code << kEol << Value << kEol;
}

void WriteDxfReal(std::ostream &File, int Code, double Value) {
    if (!std::isfinite(Value))
        RaiseError("Invalid number in DXF output");
    // The value is written with six decimals after the finiteness check, which raises on NaN or
    // infinity.
    WriteDxfString(File, Code, FloatToText(18, 6, Value));
}

void WriteDxfInt(std::ostream &File, int Code, int Value) {
    // The value is right-aligned in three characters: 1 gives "  1".
    WriteDxfString(File, Code, PadLeft(std::to_string(Value), 3));
}

// HEADER, TABLES and BLOCKS are each written with their own ENDSEC. The caller then opens the
// ENTITIES section, and WriteDxfEnd closes it.
void WriteDxfHeader(std::ostream &File, const std::string &XMin, const std::string &YMin,
                    const std::string &XMax, const std::string &YMax, const std::string &ZMin,
                    const std::string &ZMax) {
    writeHeaderSection(File, XMin, YMin, XMax, YMax, ZMin, ZMax);
    writeTablesSection(File);
    writeBlocksSection(File);
}

// The ENDSEC here closes the section the caller left open, so this is called only after one has
// been opened.
void WriteDxfEnd(std::ostream &File) {
    str(File, 0, "ENDSEC");
    str(File, 0, "EOF");
}

// Number 1 gives CONTINUOUS and 4 gives HIDDEN. Zero, a negative number or any number above 18
// also gives CONTINUOUS.
std::string LineTypeName(int Number) {
    static const char *const names[] = {"CONTINUOUS", "DASHED",  "HIDE2",   "HIDDEN", "CENTER2", "STREAM",
                                        "DASH",       "RWLINE",  "HIDDEN1", "DOTS",   "DOT01",   "3DASH1DOT",
                                        "DND",        "DNDLONG", "HIDE3",   "HIDE",   "DASH2",   "SHTCEN"};
    if (Number >= 1 && Number <= 18)
        return names[Number - 1];
    return "CONTINUOUS";
}

// Layer 61 has table entry 1 and gives "TEXT"; layer 45 has entry 17 and gives "ACADASE". This
// holds only once FillLayerStyleTable has run. Otherwise, layer 10 with DxfLineType 3 gives
// "CEN2", and with DxfLineType 1 gives "10".
std::string DxfLayerName(int Layer, int DxfLineType) {
    const auto &g = drawing::drawGlobals();
    if (const int k = LayerStyleIndex(Layer); k > 0)
        return g.LayerNames[static_cast<std::size_t>(k - 1)];
    switch (DxfLineType) {
    case 2:
        return "HIDE2";
    case 3:
        return "CEN2";
    case 4:
        return "HID";
    case 5:
        return "STREAM";
    default:
        return std::to_string(Layer);
    }
}

namespace {

// The characters of a UTF-8 text (its bytes less the continuation bytes).
std::size_t characterCount(const std::string &Text) {
    // Counts every byte that is not a continuation byte (10xxxxxx), so a two-byte character such
    // as "é" counts once.
    return static_cast<std::size_t>(std::count_if(
        Text.begin(), Text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

void WriteDrawingDxf(std::ostream &File, const TDrawing &Drawing, drawing::DrawView &View,
                     const std::string &Title) {
    // Working copies of the extents, so the title can widen them without changing the drawing.
    double minX = Drawing.MinX, minY = Drawing.MinY, maxX = Drawing.MaxX, maxY = Drawing.MaxY;
    // The title: a line of text above the top left corner of the drawing, as high as the
    // drawing's own first text (or a fiftieth of its width when it has none), left and top
    // justified whatever justification the plot left in force, and inside the extents.
    TDrawing holder;
    TText *title = nullptr;
    // The title is added only when there is one and the extents are not inverted.
    if (!Title.empty() && minX <= maxX && minY <= maxY) {
        double height = 0.0;
        // The first text in list order with a positive height sets the title height.
        for (const auto &object : Drawing.Items())
            if (const auto *text = dynamic_cast<const TText *>(object.get()); text && text->Height > 0.0) {
                height = text->Height;
                break;
            }
        // The negated test also catches NaN. A width of 100 gives a height of 2. A zero width
        // falls through to 1.0.
        if (!(height > 0.0))
            height = (maxX - minX) / 50.0;
        if (!(height > 0.0))
            height = 1.0;
        // The title belongs to a local holder drawing, not to the const Drawing, so it can be
        // measured and exported while Drawing stays as it is. Its anchor is at minX, two heights
        // above maxY. The raw pointer stays valid while holder lives.
        title = static_cast<TText *>(holder.Add(std::make_unique<TText>(
            &holder, minX, maxY + 2.0 * height, Title, height, 0.0, 1, false, kTitleHorzJustify, kTitleVertJustify)));
        TBox ink;
        // When the holder reports no ink extents, the extents are not widened by them.
        if (holder.InkExtents(ink)) {
            minX = std::min(minX, ink.XMin);
            minY = std::min(minY, ink.YMin);
            maxX = std::max(maxX, ink.XMax);
            maxY = std::max(maxY, ink.YMax);
        }
        // A CAD program draws the title in the file's stroke font, wider than the screen's font
        // measures it: the extents take it at its widest, every character a full width.
        maxX = std::max(maxX, title->X + characterCount(Title) * DxfTextWidthFactor * height);
    }
    // Both Z extents are written as "0.0".
    WriteDxfHeader(File, extentText(minX, false), extentText(minY, false), extentText(maxX, true),
                   extentText(maxY, true), "0.0", "0.0");
    str(File, 0, "SECTION");
    str(File, 2, "ENTITIES");
    // The view gets the stream only after the header, tables and blocks are written, because
    // ExportDXF writes through View.DxfFile.
    DxfFileScope scope(View, File);
    for (int i = 0; i < Drawing.Count(); ++i) {
        TGObject &object = Drawing.Item(i);
        // Any exception from an object's export is replaced by a message naming its index,
        // ObjectID and Handle. The export stops there, leaving the file partly written.
        try {
            object.ExportDXF(&View);
        } catch (...) {
            RaiseError("Error in write DXF for item: " + std::to_string(i) + " ObjectID=" +
                       std::to_string(object.ObjectID) + " Handle=" + std::to_string(object.Handle));
        }
    }
    // The title is exported after every drawing object, so the drawing's own objects keep their
    // list order in the file.
    if (title)
        title->ExportDXF(&View);
    WriteDxfEnd(File);
}
