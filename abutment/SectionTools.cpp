// The section tools' computations: grid readers, approach flow depths, bridge waterway areas,
// ground and chord elevations, the upstream-section dialog's elevations and import texts.
#include "abutment/SectionTools.h"

#include "engineering/ScourLibU.h"
#include "engineering/StringU.h"
#include "hydraulics/ChannelU.h"
#include "platform/Exception.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace scour {

namespace {

double lengthFactor(int unitsOption) {
    return UnitFactors[uqLength][unitsOption == 2 ? 2 : 1];
}

// Reads a grid and a few edits into the module data while remembering the field being read, so
// that any failure becomes "Error in input: " + that field's name.
class GridReader : public InputFieldCursor {
  public:
    explicit GridReader(const ScourFormTexts &form) : m_form(form), m_lf(lengthFactor(Scour().UnitsOption)) {}

    // A value of field row, refused outside the field's range.
    double number(const std::string &text, int row, double factor, int quantity) {
        Row = row;
        return checked(row, inputReal(text, factor), quantity);
    }
    double length(const std::string &text, int row) { return number(text, row, m_lf, uqLength); }
    double edit(const char *control, int row, double factor, int quantity = 0) {
        return number(m_form.text(control), row, factor, quantity);
    }

    // Rows 1, 2, ... down to the first blank station (column 1), at most MaxSectionPoints; a
    // filled row beyond them fails with the station's field.
    template <typename Store> int rows(const GridTexts &grid, int stationRow, Store store) {
        int count = 0;
        for (int r = 1; r < grid.rowCount(); ++r) {
            if (IsBlank(grid.cell(1, r)))
                break;
            if (r > MaxSectionPoints) {
                Row = stationRow;
                RaiseError("Too many rows");
            }
            store(r);
            count = r;
        }
        return count;
    }

    double lf() const { return m_lf; }

  private:
    const ScourFormTexts &m_form;
    double m_lf;
};

template <typename Steps> bool readWithFieldNames(const ScourFormTexts &Form, bool culvert, Steps steps) {
    ReadOptions(Form);
    GridReader in(Form);
    try {
        steps(in);
    } catch (...) {
        RaiseInputError(in.Row, culvert, in.Reason);
    }
    return true;
}

TVertList pointList(const std::array<double, MaxSectionPoints + 1> &x,
                    const std::array<double, MaxSectionPoints + 1> &y, int count) {
    TVertList list;
    for (int i = 1; i <= count; ++i)
        list.AddPoint(x[static_cast<size_t>(i)], y[static_cast<size_t>(i)]);
    return list;
}

double textNumber(const std::string &text, const std::string &message) {
    double v = 0;
    if (!TryStrToFloat(text, v))
        RaiseError(message);
    return v;
}

// Integral over [u, v] of the positive part of the straight line from fu to fv.
double positivePart(double u, double v, double fu, double fv) {
    if (fu >= 0 && fv >= 0)
        return (fu + fv) / 2 * (v - u);
    if (fu <= 0 && fv <= 0)
        return 0.0;
    const double wet = fu > 0 ? fu : fv;
    return wet * wet / (std::fabs(fu) + std::fabs(fv)) * (v - u) / 2;
}

// Length of [u, v] where that line is above 0.
double positiveLength(double u, double v, double fu, double fv) {
    if (fu <= 0 && fv <= 0)
        return 0.0;
    if (fu >= 0 && fv >= 0)
        return v - u;
    const double wet = fu > 0 ? fu : fv;
    return wet / (std::fabs(fu) + std::fabs(fv)) * (v - u);
}

// Stations of a polyline must not decrease (equal ones are a vertical step, a wall or an
// abutment face).
void checkStationsAscending(const TVertList &list, const std::string &what) {
    for (int i = 1; i < list.Count(); ++i)
        if (list.GetVertix(i).X < list.GetVertix(i - 1).X)
            RaiseError("The stations of the " + what + " decrease at point " + std::to_string(i + 1));
}

// Walks the straight segments of a polyline whose stations do not decrease, for stretches
// [u, v] taken from left to right: the segment under each one (vertical segments passed over).
class SegmentWalk {
  public:
    explicit SegmentWalk(const TVertList &list) : m_list(list) {}
    // The line's heights at u and v, for a stretch that lies within one of its segments
    // (every vertex of the line is a stretch end).
    void heights(double u, double v, double &hu, double &hv) {
        while (m_k + 2 < m_list.Count() && m_list.GetVertix(m_k + 1).X <= u)
            ++m_k;
        const TVertix &a = m_list.GetVertix(m_k), &b = m_list.GetVertix(m_k + 1);
        const double slope = (b.Y - a.Y) / (b.X - a.X);
        hu = a.Y + slope * (u - a.X);
        hv = a.Y + slope * (v - a.X);
    }

  private:
    const TVertList &m_list;
    int m_k = 0;
};

} // namespace

SectionParts openingUnderDeck(const TVertList &Ground, const TVertList &LowChord, double Left, double Right,
                              double WSE) {
    checkStationsAscending(Ground, "section");
    checkStationsAscending(LowChord, "deck");
    SectionParts parts;
    if (Ground.Count() < 2)
        return parts;
    const double first = Ground.GetVertix(0).X, last = Ground.GetVertix(Ground.Count() - 1).X;
    const bool hasDeck = LowChord.Count() > 0;
    const double deckStart = hasDeck ? LowChord.GetVertix(0).X : 0.0;
    const double deckEnd = hasDeck ? LowChord.GetVertix(LowChord.Count() - 1).X : 0.0;

    // The stations are split at every vertex of either line and at the banks: between two
    // neighbouring stations the ground and the deck are straight lines, and the stretch lies in
    // one part.
    std::vector<double> cuts;
    cuts.reserve(static_cast<size_t>(Ground.Count() + LowChord.Count() + 2));
    for (const TVertix &v : Ground.Vertices())
        cuts.push_back(v.X);
    for (const TVertix &v : LowChord.Vertices())
        if (v.X > first && v.X < last)
            cuts.push_back(v.X);
    for (const double bank : {Left, Right})
        if (bank > first && bank < last)
            cuts.push_back(bank);
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    SegmentWalk ground(Ground), deck(LowChord);
    // Every stretch of open water, kept for the water between two stations of a part.
    struct Stretch {
        int part;
        double u, v, hu, hv;
    };
    std::vector<Stretch> water;
    water.reserve(cuts.size() + 8);
    // One stretch on which the open height (top less ground) is a straight line.
    auto add = [&](int part, double u, double v, double hu, double hv) {
        parts.Area[part] += positivePart(u, v, hu, hv);
        parts.TopWidth[part] += positiveLength(u, v, hu, hv);
        water.push_back({part, u, v, hu, hv});
    };
    // Water under the deck, and of it the water under a submerged deck (its low chord below the
    // water surface): the width and area of that water and the integral of the low chord over it,
    // by part, and its wet stretches [a, b] with the chord at their ends. On a stretch the open
    // height is hu..hv and the chord cu..cv.
    struct Wet {
        int part;
        double a, b, ca, cb;
    };
    struct UnderDeck {
        Triple width{}, area{}, chord{};
        std::vector<Wet> wet;
        void add(int part, double u, double v, double hu, double hv, double cu, double cv) {
            const double length = positiveLength(u, v, hu, hv);
            if (!(length > 0))
                return;
            // The wet stretch [a, b] where the open height is positive, and the chord's mean over it.
            const double a = hu > 0 ? u : v - length, b = hu > 0 ? u + length : v;
            const double slope = (cv - cu) / (v - u);
            const double ca = cu + slope * (a - u), cb = cu + slope * (b - u);
            width[part] += length;
            area[part] += positivePart(u, v, hu, hv);
            chord[part] += (ca + cb) / 2 * length;
            wet.push_back({part, a, b, ca, cb});
        }
    } under, covered;
    for (size_t k = 0; k + 1 < cuts.size(); ++k) {
        const double u = cuts[k], v = cuts[k + 1];
        if (!(v > u))
            continue;
        const double mid = (u + v) / 2;
        const int part = mid < Left ? 1 : (mid > Right ? 3 : 2);
        double gu = 0, gv = 0;
        ground.heights(u, v, gu, gv);
        // The top of the water is the lower of the deck's low chord and the water surface;
        // where there is no deck, the water surface.
        if (!(hasDeck && LowChord.Count() > 1 && u >= deckStart && v <= deckEnd)) {
            add(part, u, v, WSE - gu, WSE - gv);
            continue;
        }
        double du = 0, dv = 0;
        deck.heights(u, v, du, dv);
        if ((du - WSE) * (dv - WSE) < 0) {
            // The low chord crosses the water surface inside the stretch.
            const double m = u + (v - u) * (du - WSE) / (du - dv);
            const double gm = gu + (gv - gu) * (m - u) / (v - u);
            add(part, u, m, std::min(du, WSE) - gu, WSE - gm);
            add(part, m, v, WSE - gm, std::min(dv, WSE) - gv);
            under.add(part, u, m, std::min(du, WSE) - gu, WSE - gm, du, WSE);
            under.add(part, m, v, WSE - gm, std::min(dv, WSE) - gv, WSE, dv);
            if (du < WSE)
                covered.add(part, u, m, du - gu, WSE - gm, du, WSE);
            else
                covered.add(part, m, v, WSE - gm, dv - gv, WSE, dv);
        } else {
            add(part, u, v, std::min(du, WSE) - gu, std::min(dv, WSE) - gv);
            under.add(part, u, v, std::min(du, WSE) - gu, std::min(dv, WSE) - gv, du, dv);
            if ((du + dv) / 2 < WSE)
                covered.add(part, u, v, du - gu, dv - gv, du, dv);
        }
    }

    // The low chord of a part is read over the middle of its water (just inside the overbanks'
    // outer ends); where no deck covers that station the part has no deck over it and no low chord.
    // A part without water under the bridge (the embankment closes it) has no opening and no chord:
    // the middle of nothing would lie outside the part. A part with some of its water under a
    // submerged deck where the middle reading leaves it free takes the chord at the covered water's
    // station nearest the reading, with its pressure flow weighted by the share of its flow the deck
    // covers over the share it would cover reaching the reading's station (PressureWeight).
    // A sliver of overbank water narrower than 0.048 (four times that step) is read a quarter of
    // its width in from the bank, inside the overbank, never past the bank in the channel.
    const double at[4] = {0, std::min(Left - parts.TopWidth[1] / 2 + 0.012, Left - parts.TopWidth[1] / 4),
                          Left + parts.TopWidth[2] / 2,
                          std::max(Right + parts.TopWidth[3] / 2 - 0.012, Right + parts.TopWidth[3] / 4)};
    // The part's waterway area between stations a and b.
    auto areaBetween = [&](int part, double a, double b) {
        double area = 0;
        for (const Stretch &w : water) {
            if (w.part != part)
                continue;
            const double u = std::max(w.u, a), v = std::min(w.v, b);
            if (!(v > u))
                continue;
            const double slope = (w.hv - w.hu) / (w.v - w.u);
            area += positivePart(u, v, w.hu + slope * (u - w.u), w.hu + slope * (v - w.u));
        }
        return area;
    };
    const double tol = 0.0001;
    for (int i = 1; i <= 3; ++i) {
        const auto k = static_cast<size_t>(i);
        if (!(parts.TopWidth[i] > 0))
            continue;
        parts.DeckOver[k] = hasDeck && at[i] >= deckStart - tol && at[i] <= deckEnd + tol;
        if (parts.DeckOver[k]) {
            const double x = std::clamp(at[i], deckStart, deckEnd);
            parts.LowChord[i] = lowChordOverGround(Ground, LowChord, x);
            // Where the deck rests on the ground there (an embankment), that station holds none of
            // the part's water: the ground read is no chord over it. The part takes the mean chord
            // over its water under the deck, or, with none, no chord.
            const bool onGround = x >= first && x <= last && !(parts.LowChord[i] > Ground.InterpolateY(0, x));
            if (onGround) {
                parts.DeckOver[k] = under.width[i] > 0;
                parts.LowChord[i] = parts.DeckOver[k] ? under.chord[i] / under.width[i] : 0.0;
            }
        }
        parts.CoveredShare[i] = std::min(covered.width[i] / parts.TopWidth[i], 1.0);
        parts.CoveredFlowShare[i] = parts.Area[i] > 0 ? std::min(covered.area[i] / parts.Area[i], 1.0) : 0.0;
        if (!(covered.width[i] > 0) || (parts.DeckOver[k] && parts.LowChord[i] < WSE))
            continue;
        // The covered water's station nearest the reading, and the chord there.
        double nearest = 0, chord = WSE, distance = HUGE_VAL;
        for (const Wet &w : covered.wet) {
            if (w.part != i)
                continue;
            const double x = std::clamp(at[i], w.a, w.b);
            if (std::fabs(x - at[i]) < distance) {
                distance = std::fabs(x - at[i]);
                nearest = x;
                chord = w.b > w.a ? w.ca + (w.cb - w.ca) * (x - w.a) / (w.b - w.a) : std::min(w.ca, w.cb);
            }
        }
        const double share = parts.CoveredFlowShare[i];
        const double gap =
            parts.Area[i] > 0
                ? areaBetween(i, std::min(nearest, at[i]), std::max(nearest, at[i])) / parts.Area[i]
                : 0.0;
        parts.DeckOver[k] = true;
        parts.LowChord[i] = std::min(chord, WSE);
        parts.TurnShare[i] = std::min(share + gap, 1.0);
        parts.PressureWeight[i] = share + gap > 0 ? std::clamp(share / (share + gap), 0.0, 1.0) : 1.0;
    }
    return parts;
}

double lowChordOverGround(const TVertList &Ground, const TVertList &LowChord, double X) {
    const double chord = LowChord.Count() == 1 ? LowChord.GetVertix(0).Y : LowChord.InterpolateY(0, X);
    if (Ground.Count() == 0 || X < Ground.GetVertix(0).X || X > Ground.GetVertix(Ground.Count() - 1).X)
        return chord;
    return std::max(chord, Ground.InterpolateY(0, X));
}

namespace {

// An elevation as the dialogs show it; one that left the range of reals (points typed far out of
// range) is refused rather than shown.
std::string elevationText(double value, int decimals, const std::string &message) {
    if (!std::isfinite(value))
        RaiseError(message);
    return FloatToText(10, decimals, value);
}

// A result that left the range of reals (a water level typed far out of range) is refused
// rather than shown.
void checkFinite(const SectionParts &parts, const std::string &message) {
    for (int i = 1; i <= 3; ++i)
        if (!std::isfinite(parts.TopWidth[i]) || !std::isfinite(parts.Area[i]) ||
            !std::isfinite(parts.LowChord[i]))
            RaiseError(message);
}

} // namespace

int lengthDecimals(int UnitsOption) {
    return UnitsOption == 2 ? 3 : 2;
}

bool readApproachGrid(const ScourFormTexts &Form, bool IsCulvert) {
    return readWithFieldNames(Form, IsCulvert, [&Form](GridReader &in) {
        ScourData &s = Scour();
        const GridTexts &grid = Form.StringGrid2;
        s.ApproachPointCount = in.rows(grid, 102, [&](int r) {
            s.ApproachStation[static_cast<size_t>(r)] = in.length(grid.cell(1, r), 102);
            s.ApproachElevation[static_cast<size_t>(r)] = in.length(grid.cell(2, r), 103);
        });
        if (s.ApproachPointCount > 0) {
            s.ApproachLeftBank = in.edit("LeftAPtEd", 100, in.lf(), uqLength);
            s.ApproachRightBank = in.edit("RightAPtEd", 101, in.lf(), uqLength);
            s.ApproachN[1] = in.edit("nLAEd", 112, 1.0);
            s.ApproachN[2] = in.edit("nCAEd", 113, 1.0);
            s.ApproachN[3] = in.edit("nRAEd", 114, 1.0);
        }
    });
}

bool readBridgeGrid(const ScourFormTexts &Form, bool IsCulvert) {
    return readWithFieldNames(Form, IsCulvert, [&Form](GridReader &in) {
        ScourData &s = Scour();
        const GridTexts &grid = Form.StringGrid3;
        s.BridgePointCount = in.rows(grid, 106, [&](int r) {
            s.BridgeStation[static_cast<size_t>(r)] = in.length(grid.cell(1, r), 106);
            s.BridgeElevation[static_cast<size_t>(r)] = in.length(grid.cell(2, r), 107);
        });
        if (s.BridgePointCount > 0) {
            s.BridgeLeftBank = in.edit("LeftBPtEd", 104, in.lf(), uqLength);
            s.BridgeRightBank = in.edit("RightBPtEd", 105, in.lf(), uqLength);
            s.BridgeN[1] = in.edit("nLBEd", 115, 1.0);
            s.BridgeN[2] = in.edit("nCBEd", 116, 1.0);
            s.BridgeN[3] = in.edit("nRBEd", 117, 1.0);
        }
        const GridTexts &deck = Form.StringGrid4;
        s.DeckPointCount = in.rows(deck, 108, [&](int r) {
            s.DeckStation[static_cast<size_t>(r)] = in.length(deck.cell(1, r), 108);
            s.DeckHighChord[static_cast<size_t>(r)] = in.length(deck.cell(2, r), 109);
            s.DeckLowChord[static_cast<size_t>(r)] = in.length(deck.cell(3, r), 110);
        });
    });
}

std::string sectionInputTexts(const ScourFormTexts &Form, bool IsCulvert, int Section) {
    std::string out = Section == 2 && IsCulvert ? "culvert" : "";
    const auto add = [&out](const std::string &text) {
        out += '\x1f';
        out += text;
    };
    const auto addGrid = [&](const GridTexts &grid) {
        for (const std::vector<std::string> &row : grid.Rows) {
            out += '\x1e';
            for (const std::string &cell : row)
                add(cell);
        }
    };
    const bool approach = Section == 1;
    addGrid(approach ? Form.StringGrid2 : Form.StringGrid3);
    if (!approach)
        addGrid(Form.StringGrid4);
    static const std::array<const char *, 5> ApproachEdits = {"LeftAPtEd", "RightAPtEd", "nLAEd", "nCAEd", "nRAEd"};
    static const std::array<const char *, 5> BridgeEdits = {"LeftBPtEd", "RightBPtEd", "nLBEd", "nCBEd", "nRBEd"};
    for (const char *name : approach ? ApproachEdits : BridgeEdits)
        add(Form.text(name));
    return out;
}

TVertList approachSectionPoints() {
    const ScourData &s = Scour();
    return pointList(s.ApproachStation, s.ApproachElevation, s.ApproachPointCount);
}

TVertList bridgeGroundPoints() {
    const ScourData &s = Scour();
    return pointList(s.BridgeStation, s.BridgeElevation, s.BridgePointCount);
}

TVertList deckHighChordPoints() {
    const ScourData &s = Scour();
    return pointList(s.DeckStation, s.DeckHighChord, s.DeckPointCount);
}

TVertList deckLowChordPoints() {
    const ScourData &s = Scour();
    return pointList(s.DeckStation, s.DeckLowChord, s.DeckPointCount);
}

SectionParts approachFlowGeometry(double WSE) {
    const ScourData &s = Scour();
    // The slope and n do not enter the geometry.
    TgeneralChannel channel = makeSectionChannel(approachSectionPoints(), s.ApproachLeftBank,
                                                 s.ApproachRightBank, 0.005, 0.08, 0.035, 0.08);
    channel.Area(WSE - channel.ThalwegElevation());
    SectionParts parts;
    const int sub[4] = {0, TgeneralChannel::LeftOverbank, TgeneralChannel::MainChannel,
                        TgeneralChannel::RightOverbank};
    for (int i = 1; i <= 3; ++i) {
        parts.TopWidth[i] = channel.SubTopWidth[static_cast<size_t>(sub[i])];
        parts.Area[i] = channel.SubArea[static_cast<size_t>(sub[i])];
    }
    return parts;
}

namespace {
void needTwoBridgePoints(bool IsCulvert) {
    if (Scour().BridgePointCount < 2)
        RaiseError(IsCulvert ? "The culvert section needs at least two points"
                             : "The bridge section needs at least two points");
}
} // namespace

SectionParts bridgeWaterwayAreas(double WSE, bool IsCulvert) {
    const ScourData &s = Scour();
    needTwoBridgePoints(IsCulvert);
    const TVertList ground = bridgeGroundPoints();
    checkSectionBanks(ground.GetVertix(0).X, ground.GetVertix(ground.Count() - 1).X, s.BridgeLeftBank,
                      s.BridgeRightBank);
    return openingUnderDeck(ground, deckLowChordPoints(), s.BridgeLeftBank, s.BridgeRightBank, WSE);
}

SectionParts submergedDeckCover(double WSE) {
    const ScourData &s = Scour();
    if (s.BridgePointCount < 2 || s.DeckPointCount < 1)
        return {};
    // The grids are only looked at here: a section the dialogs would refuse gives no share.
    try {
        return bridgeWaterwayAreas(WSE);
    } catch (const platform::Exception &) {
        return {};
    }
}

bool isGridsLowChord(const Chord &Typed, const SectionParts &Parts, int Part, int UnitsOption) {
    if (!Typed || !Parts.DeckOver[static_cast<size_t>(Part)])
        return false;
    // Half a unit of the last decimal the dialog writes, in feet, and a little for the reals a
    // metric chord is converted through.
    const double rounding = 0.5 * std::pow(10.0, -lengthDecimals(UnitsOption)) / lengthFactor(UnitsOption);
    return std::fabs(*Typed - Parts.LowChord[Part]) <= rounding + 1e-6;
}

FlowGeometryTexts flowGeometryTexts(int Mode, const std::string &WSEText, int UnitsOption, bool IsCulvert) {
    const std::string wseError = "Input error in water surface elevation";
    const double lf = lengthFactor(UnitsOption);
    const double af = UnitFactors[uqArea][UnitsOption == 2 ? 2 : 1];
    const int d = lengthDecimals(UnitsOption); // areas too: 0.001 m^2 is about 0.01 ft^2
    const double wse = textNumber(WSEText, wseError) / lf;
    if (!InputRangeFault(111, wse, UnitsOption, uqLength).empty()) // an elevation
        RaiseError(wseError);
    FlowGeometryTexts texts;
    if (Mode == 1) {
        const SectionParts parts = approachFlowGeometry(wse);
        checkFinite(parts, wseError);
        for (int i = 1; i <= 3; ++i) {
            texts.Width[i] = FloatToText(10, d, parts.TopWidth[i] * lf);
            texts.Value[i] = parts.TopWidth[i] > 0.0001
                                 ? FloatToText(10, d, parts.Area[i] / parts.TopWidth[i] * lf)
                                 : "0.0";
        }
    } else {
        const SectionParts parts = bridgeWaterwayAreas(wse, IsCulvert);
        checkFinite(parts, wseError);
        for (int i = 1; i <= 3; ++i) {
            texts.Width[i] = FloatToText(10, d, parts.TopWidth[i] * lf);
            texts.Value[i] = FloatToText(10, d, parts.Area[i] * af);
            texts.Chord[i] =
                parts.DeckOver[static_cast<size_t>(i)] ? FloatToText(10, d, parts.LowChord[i] * lf) : "";
        }
    }
    return texts;
}

namespace {
// The elevation of a list at station X as the dialogs show it: blank outside the list's
// stations (no ground or no deck there), never 0. With Ground, the low chord as the waterway
// takes it (lowChordOverGround).
std::string heightText(const TVertList &list, double x, double factor, int decimals,
                       const std::string &message, const TVertList *ground = nullptr) {
    if (list.Count() == 0)
        return "";
    const double a = list.GetVertix(0).X, b = list.GetVertix(list.Count() - 1).X;
    const double lo = std::min(a, b), hi = std::max(a, b);
    constexpr double tol = 1e-6; // a station typed in metres, converted
    if (!(x >= lo - tol && x <= hi + tol))
        return "";
    const double at = std::clamp(x, lo, hi);
    const double y = ground ? lowChordOverGround(*ground, list, at)
                            : (list.Count() == 1 ? list.GetVertix(0).Y : list.InterpolateY(0, at));
    return elevationText(y * factor, decimals, message);
}
} // namespace

std::array<std::string, 3> groundElevationTexts(const std::string &StationText, int UnitsOption,
                                                bool IsCulvert) {
    const double lf = lengthFactor(UnitsOption);
    const int d = lengthDecimals(UnitsOption);
    const double x = textNumber(StationText, "Input error in station of ground point") / lf;
    needTwoBridgePoints(IsCulvert);
    const std::string message = "Input error in the ground and deck elevations";
    const TVertList ground = bridgeGroundPoints();
    return {heightText(ground, x, lf, d, message), heightText(deckHighChordPoints(), x, lf, d, message),
            heightText(deckLowChordPoints(), x, lf, d, message, &ground)};
}

std::array<std::string, 3> upstreamSectionTexts(const std::string &StationText, const GridTexts &Section,
                                                const GridTexts &Deck, int UnitsOption) {
    const int d = lengthDecimals(UnitsOption);
    const double x = textNumber(StationText, "Input station error");
    TVertList section, high, low;
    for (int r = 1; r < Section.rowCount() && !IsBlank(Section.cell(1, r)); ++r) {
        const std::string message = "Input upstream section data error";
        section.AddPoint(textNumber(Section.cell(1, r), message), textNumber(Section.cell(2, r), message));
    }
    for (int r = 1; r < Deck.rowCount() && !IsBlank(Deck.cell(1, r)); ++r) {
        const std::string message = "Input Deck Data error";
        const double station = textNumber(Deck.cell(1, r), message);
        high.AddPoint(station, textNumber(Deck.cell(2, r), message));
        low.AddPoint(station, textNumber(Deck.cell(3, r), message));
    }
    return {heightText(section, x, 1.0, d, "Input upstream section data error"),
            heightText(high, x, 1.0, d, "Input Deck Data error"),
            heightText(low, x, 1.0, d, "Input Deck Data error", &section)};
}

namespace {
// A bank station at the precision of the points, Decimals (trailing zeros left out). A bank
// within that rounding (half the last digit) of an end point is that end point: it then reads
// back as the very station of the point, never just outside the section.
std::string importedBankText(const TVertList &Points, double Bank, int Decimals) {
    const double halfLastDigit = 0.5 * std::pow(10.0, -Decimals) + 1e-9;
    if (Points.Count() > 0)
        for (const TVertix &end : {Points.GetVertix(0), Points.GetVertix(Points.Count() - 1)})
            if (std::fabs(Bank - end.X) <= halfLastDigit)
                return FloatToTextTrim(10, Decimals, end.X);
    return FloatToTextTrim(10, Decimals, Bank);
}
} // namespace

SectionImportTexts sectionImportTexts(const TVertList &Points, double LeftBank, double RightBank, double nL,
                                      double nC, double nR, int UnitsOption) {
    const int d = lengthDecimals(UnitsOption);
    SectionImportTexts texts;
    texts.Rows.reserve(static_cast<size_t>(Points.Count()));
    for (const TVertix &v : Points.Vertices())
        texts.Rows.push_back({FloatToText(10, d, v.X), FloatToText(10, d, v.Y)});
    texts.LeftBank = importedBankText(Points, LeftBank, d);
    texts.RightBank = importedBankText(Points, RightBank, d);
    texts.nL = FloatToTextTrim(12, 4, nL);
    texts.nC = FloatToTextTrim(12, 4, nC);
    texts.nR = FloatToTextTrim(12, 4, nR);
    return texts;
}

std::vector<std::array<std::string, 3>> deckImportTexts(const TVertList &HighChord, const TVertList &LowChord,
                                                        int UnitsOption) {
    const int d = lengthDecimals(UnitsOption);
    std::vector<std::array<std::string, 3>> rows;
    rows.reserve(static_cast<size_t>(HighChord.Count()));
    for (int i = 0; i < HighChord.Count(); ++i) {
        const TVertix &h = HighChord.GetVertix(i);
        rows.push_back(
            {FloatToText(10, d, h.X), FloatToText(10, d, h.Y), FloatToText(10, d, LowChord.GetVertix(i).Y)});
    }
    return rows;
}

} // namespace scour
