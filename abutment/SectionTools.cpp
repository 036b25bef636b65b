// The section tools' computations: grid readers, approach flow depths, bridge waterway areas,
// ground and chord elevations, the upstream-section dialog's elevations and import texts.
#include "abutment/SectionTools.h"

#include "engineering/ScourLibU.h"
#include "engineering/StringU.h"
#include "hydraulics/ChannelU.h"

#include <algorithm>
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

// The open water area under the deck segment a-b: the depth below both the water surface and the
// deck, above the ground, over the ground's stations between a and b. Where the deck lies above
// the ground this is the water area above the ground less that above the deck; where the ground
// rises above the straight deck line (a wall or a hump between two deck points) it adds nothing
// rather than a negative area.
double areaUnderDeck(const TVertList &ground, const TVertix &a, const TVertix &b, double WSE) {
    if (b.X <= a.X)
        return 0.0;
    auto deckAt = [&](double x) { return a.Y + (b.Y - a.Y) * (x - a.X) / (b.X - a.X); };
    double area = 0.0;
    for (int k = 0; k + 1 < ground.Count(); ++k) {
        const TVertix &g1 = ground.GetVertix(k), &g2 = ground.GetVertix(k + 1);
        const double u = std::max(a.X, g1.X), v = std::min(b.X, g2.X);
        if (v <= u || g2.X <= g1.X)
            continue;
        auto groundAt = [&](double x) { return g1.Y + (g2.Y - g1.Y) * (x - g1.X) / (g2.X - g1.X); };
        const double gu = groundAt(u), gv = groundAt(v), du = deckAt(u), dv = deckAt(v);
        // The top of the water is the lower of the deck and the water surface.
        if ((du - WSE) * (dv - WSE) < 0) {
            const double m = u + (v - u) * (du - WSE) / (du - dv), gm = groundAt(m);
            area += positivePart(u, m, std::min(du, WSE) - gu, WSE - gm);
            area += positivePart(m, v, WSE - gm, std::min(dv, WSE) - gv);
        } else {
            area += positivePart(u, v, std::min(du, WSE) - gu, std::min(dv, WSE) - gv);
        }
    }
    return area;
}

// An elevation as the dialogs show it; one that left the range of reals (points typed far out of
// range) is refused rather than shown.
std::string elevationText(double value, const std::string &message) {
    if (!std::isfinite(value))
        RaiseError(message);
    return FloatToText(10, 2, value);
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

TVertList deckLowChordOnGround() {
    const ScourData &s = Scour();
    const TVertList ground = bridgeGroundPoints();
    TVertList low;
    for (int i = 1; i <= s.DeckPointCount; ++i) {
        const double x = s.DeckStation[static_cast<size_t>(i)];
        low.AddPoint(x, std::max(s.DeckLowChord[static_cast<size_t>(i)], ground.InterpolateY(1, x)));
    }
    return low;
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

SectionParts bridgeWaterwayAreas(double WSE, bool IsCulvert) {
    const ScourData &s = Scour();
    if (s.BridgePointCount < 2)
        RaiseError(IsCulvert ? "The culvert section needs at least two points"
                             : "The bridge section needs at least two points");
    const TVertList ground = bridgeGroundPoints();
    const double first = ground.GetVertix(0).X, last = ground.GetVertix(ground.Count() - 1).X;
    const double left = s.BridgeLeftBank, right = s.BridgeRightBank;
    checkSectionBanks(first, last, left, right);
    TVertList deck = deckLowChordOnGround();
    const bool hasDeck = deck.Count() > 0;
    const double deckStart = hasDeck ? deck.GetVertix(0).X : last, deckEnd = hasDeck ? deck.GetVertix(deck.Count() - 1).X : last;
    // The deck is split at the banks that lie under it.
    for (const double bank : {left, right})
        if (hasDeck && bank > deckStart && bank < deckEnd)
            InsertAtX(deck, bank);

    SectionParts parts;
    const double tol = 0.0001;
    // A range between two stations lies in one part: the channel between the banks, an
    // overbank outside them; a range across a bank counts nowhere.
    auto partOf = [&](double a, double b) {
        if (a >= left - tol && b <= right + tol)
            return 2;
        if (b <= left + tol)
            return 1;
        if (a >= right - tol)
            return 3;
        return 0;
    };
    // Where no deck covers the ground, the water is open from the ground up to the water
    // surface; such a range is split at the banks it holds.
    auto openWater = [&](double from, double to) {
        if (to - from <= tol)
            return;
        std::vector<double> cuts{from};
        for (const double bank : {left, right})
            if (bank > from + tol && bank < to - tol && bank > cuts.back())
                cuts.push_back(bank);
        cuts.push_back(to);
        for (size_t k = 0; k + 1 < cuts.size(); ++k) {
            const int part = partOf(cuts[k], cuts[k + 1]);
            if (part == 0)
                continue;
            parts.Area[part] += OpenWaterArea(ground, cuts[k], cuts[k + 1], WSE);
            parts.TopWidth[part] += OpenWaterTopWidth(ground, cuts[k], cuts[k + 1], WSE);
        }
    };
    openWater(first, std::min(deckStart, last));

    auto touches = [&](const TVertix &v) { return ground.InterpolateY(1, v.X) >= v.Y - tol; };
    for (int j = 0; j + 1 < deck.Count(); ++j) {
        const TVertix &a = deck.GetVertix(j), &b = deck.GetVertix(j + 1);
        if (touches(a) && touches(b))
            continue;
        const int part = partOf(a.X, b.X);
        if (part == 0)
            continue;
        parts.Area[part] += areaUnderDeck(ground, a, b, WSE);
        parts.TopWidth[part] += OpenWaterTopWidth(ground, a.X, b.X, WSE);
    }
    if (hasDeck)
        openWater(std::max(deckEnd, first), last);

    // The low chord of a part over the middle of its water; a part with no deck over it has
    // none, and one only partly under the deck takes the deck's nearer end.
    const double at[4] = {0, left - parts.TopWidth[1] / 2 + 0.012, left + parts.TopWidth[2] / 2,
                          right + parts.TopWidth[3] / 2 - 0.012};
    const double from[4] = {0, first, left, right}, to[4] = {0, left, right, last};
    for (int i = 1; i <= 3; ++i) {
        parts.DeckOver[static_cast<size_t>(i)] =
            hasDeck && std::min(deckEnd, to[i]) - std::max(deckStart, from[i]) > tol;
        if (parts.DeckOver[static_cast<size_t>(i)])
            parts.LowChord[i] = deck.InterpolateY(0, std::clamp(at[i], deckStart, deckEnd));
    }
    return parts;
}

FlowGeometryTexts flowGeometryTexts(int Mode, const std::string &WSEText, int UnitsOption, bool IsCulvert) {
    const std::string wseError = "Input error in water surface elevation";
    const double lf = lengthFactor(UnitsOption);
    const double af = UnitFactors[uqArea][UnitsOption == 2 ? 2 : 1];
    const double wse = textNumber(WSEText, wseError) / lf;
    if (!InputRangeFault(111, wse, UnitsOption, uqLength).empty()) // an elevation
        RaiseError(wseError);
    FlowGeometryTexts texts;
    if (Mode == 1) {
        const SectionParts parts = approachFlowGeometry(wse);
        checkFinite(parts, wseError);
        for (int i = 1; i <= 3; ++i) {
            texts.Width[i] = FloatToText(10, 2, parts.TopWidth[i] * lf);
            texts.Value[i] = parts.TopWidth[i] > 0.0001
                                 ? FloatToText(10, 2, parts.Area[i] / parts.TopWidth[i] * lf)
                                 : "0.0";
        }
    } else {
        const SectionParts parts = bridgeWaterwayAreas(wse, IsCulvert);
        checkFinite(parts, wseError);
        for (int i = 1; i <= 3; ++i) {
            texts.Width[i] = FloatToText(10, 2, parts.TopWidth[i] * lf);
            texts.Value[i] = FloatToText(10, 2, parts.Area[i] * af);
            texts.Chord[i] =
                parts.DeckOver[static_cast<size_t>(i)] ? FloatToText(10, 2, parts.LowChord[i] * lf) : "";
        }
    }
    return texts;
}

namespace {
// The elevation of a list at station X as the dialogs show it: blank outside the list's
// stations (no ground or no deck there), never 0.
std::string heightText(const TVertList &list, double x, double factor, const std::string &message) {
    if (list.Count() == 0)
        return "";
    const double a = list.GetVertix(0).X, b = list.GetVertix(list.Count() - 1).X;
    const double lo = std::min(a, b), hi = std::max(a, b);
    constexpr double tol = 1e-6; // a station typed in metres, converted
    if (!(x >= lo - tol && x <= hi + tol))
        return "";
    const double at = std::clamp(x, lo, hi);
    return elevationText((list.Count() == 1 ? list.GetVertix(0).Y : list.InterpolateY(0, at)) * factor, message);
}
} // namespace

std::array<std::string, 3> groundElevationTexts(const std::string &StationText, int UnitsOption) {
    const double lf = lengthFactor(UnitsOption);
    const double x = textNumber(StationText, "Input error in station of ground point") / lf;
    const std::string message = "Input error in the ground and deck elevations";
    return {heightText(bridgeGroundPoints(), x, lf, message), heightText(deckHighChordPoints(), x, lf, message),
            heightText(deckLowChordOnGround(), x, lf, message)};
}

std::array<std::string, 3> upstreamSectionTexts(const std::string &StationText, const GridTexts &Section,
                                                const GridTexts &Deck) {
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
    return {heightText(section, x, 1.0, "Input upstream section data error"),
            heightText(high, x, 1.0, "Input Deck Data error"), heightText(low, x, 1.0, "Input Deck Data error")};
}

namespace {
// A bank station at the precision of the points, 2 decimals (trailing zeros left out). A bank
// within that rounding (0.005) of an end point is that end point: it then reads back as the very
// station of the point, never just outside the section.
std::string importedBankText(const TVertList &Points, double Bank) {
    constexpr double halfLastDigit = 0.005 + 1e-9;
    if (Points.Count() > 0)
        for (const TVertix &end : {Points.GetVertix(0), Points.GetVertix(Points.Count() - 1)})
            if (std::fabs(Bank - end.X) <= halfLastDigit)
                return FloatToTextTrim(10, 2, end.X);
    return FloatToTextTrim(10, 2, Bank);
}
} // namespace

SectionImportTexts sectionImportTexts(const TVertList &Points, double LeftBank, double RightBank, double nL,
                                      double nC, double nR) {
    SectionImportTexts texts;
    texts.Rows.reserve(static_cast<size_t>(Points.Count()));
    for (const TVertix &v : Points.Vertices())
        texts.Rows.push_back({FloatToText(10, 2, v.X), FloatToText(10, 2, v.Y)});
    texts.LeftBank = importedBankText(Points, LeftBank);
    texts.RightBank = importedBankText(Points, RightBank);
    texts.nL = FloatToTextTrim(12, 4, nL);
    texts.nC = FloatToTextTrim(12, 4, nC);
    texts.nR = FloatToTextTrim(12, 4, nR);
    return texts;
}

std::vector<std::array<std::string, 3>> deckImportTexts(const TVertList &HighChord,
                                                        const TVertList &LowChord) {
    std::vector<std::array<std::string, 3>> rows;
    rows.reserve(static_cast<size_t>(HighChord.Count()));
    for (int i = 0; i < HighChord.Count(); ++i) {
        const TVertix &h = HighChord.GetVertix(i);
        rows.push_back(
            {FloatToText(10, 2, h.X), FloatToText(10, 2, h.Y), FloatToText(10, 2, LowChord.GetVertix(i).Y)});
    }
    return rows;
}

} // namespace scour
