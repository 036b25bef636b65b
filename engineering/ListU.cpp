// The vertex list and the list of reals: list building and copying, stationing along polylines
// with straight, arc and spiral segments, arcs to chords, intersections and clipping, and the
// cross-section routines (interpolated elevation, station insertion).
#include "engineering/ListU.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engineering/GeomU.h"
#include "engineering/SpiralU.h"
#include "engineering/StringU.h"

namespace {

// Builds the message from the rejected index, so a caller sees which index failed; being noreturn,
// the checks that call it need no return after the call.
[[noreturn]] void raiseIndex(int Index) {
    RaiseError("Index " + std::to_string(Index) + " out of bound");
}

} // namespace

// ---- building and copying -------------------------------------------------------------------

TVertix &TVertList::GetVertix(int Index) {
    // Raises instead of returning when Index is not in 0..Count()-1, so a returned reference
    // always names a stored vertex.
    if (Index < 0 || Index >= Count())
        raiseIndex(Index);
    return m_items[static_cast<std::size_t>(Index)];
}

const TVertix &TVertList::GetVertix(int Index) const {
    if (Index < 0 || Index >= Count())
        raiseIndex(Index);
    return m_items[static_cast<std::size_t>(Index)];
}

// Adds a plain point: Bulge 0 makes the segment that starts here straight, and its Value is 0.
void TVertList::AddPoint(double X, double Y) {
    m_items.emplace_back(X, Y, 0.0, 0.0);
}

void TVertList::AddVertix(double X, double Y, double Bulge) {
    m_items.emplace_back(X, Y, Bulge, 0.0);
}

void TVertList::AddVertixValue(double X, double Y, double Bulge, double Value) {
    m_items.emplace_back(X, Y, Bulge, Value);
}

// Index may equal Count(), which appends; anything beyond raises.
void TVertList::Insert(int Index, const TVertix &Vertix) {
    if (Index < 0 || Index > Count())
        raiseIndex(Index);
    m_items.insert(m_items.begin() + Index, Vertix);
}

void TVertList::Delete(int Index) {
    if (Index < 0 || Index >= Count())
        raiseIndex(Index);
    m_items.erase(m_items.begin() + Index);
}

void TVertList::ClearVertices() {
    m_items.clear();
}

// Copying the whole object copies every vertex with its Bulge and Value.
TVertList TVertList::Copy() const {
    return *this;
}

// Bulge is kept because translation changes no arc, but AddVertix sets each Value to 0, so Values
// are not carried over.
TVertList TVertList::Translated(double DX, double DY) const {
    TVertList result;
    result.m_items.reserve(m_items.size());
    for (const TVertix &v : m_items)
        result.AddVertix(v.X + DX, v.Y + DY, v.Bulge);
    return result;
}

// Axis 1 negates Y and any other Axis negates X. Either reflection reverses the turning sense of
// each arc, so Bulge changes sign; Values are reset to 0.
TVertList TVertList::Mirrored(int Axis) const {
    TVertList result;
    result.m_items.reserve(m_items.size());
    for (const TVertix &v : m_items) {
        if (Axis == 1)
            result.AddVertix(v.X, -v.Y, -v.Bulge);
        else
            result.AddVertix(-v.X, v.Y, -v.Bulge);
    }
    return result;
}

// Closed means the first and last vertices lie within 1e-4 of each other in both X and Y. An empty
// list is never closed.
bool TVertList::IsClosed() const {
    if (m_items.empty())
        return false;
    const TVertix &a = m_items.front();
    const TVertix &b = m_items.back();
    return std::fabs(a.X - b.X) < 1e-4 && std::fabs(a.Y - b.Y) < 1e-4;
}

// Appends a copy of the first vertex, with its Bulge and Value, only when the list is neither
// empty nor closed, so a second call adds nothing.
void TVertList::CloseLoop() {
    if (!m_items.empty() && !IsClosed())
        m_items.push_back(m_items.front());
}

// ---- segments -------------------------------------------------------------------------------

namespace {

enum class SegmentKind {
    Skipped, // coincident end points, or a Bulge that marks nothing (-9 or less, exactly 9)
    Straight,
    Arc,
    SpiralFirst, // the first of a spiral's two marked vertices: adds nothing by itself
    Spiral,      // the second marked vertex: the whole spiral P1, P2 (the PI), P3
};

// The segment from vertex j - 1 to vertex j, with what the stationing routines need of it.
struct Segment {
    // Skipped is the default, so a segment that no branch classifies adds no length and is ignored
    // by the stationing routines.
    SegmentKind kind = SegmentKind::Skipped;
    int start = 0; // index of the start vertex
    // Set only for coincident end points; this lets ArcsToChords drop such a vertex while keeping
    // one whose Bulge marks nothing.
    bool coincident = false;
    double length = 0.0;                     // chord, arc or spiral length
    double cx = 0, cy = 0, r = 0, theta = 0; // arcs: centre, radius, included angle (degrees)
    // Present only for SegmentKind::Spiral, so code reads it only after checking that kind.
    std::optional<TSpiral> spiral;
};

// Walks the segments in list order. A spiral's first marked vertex pairs with the next segment
// when that is marked too; anything else in between breaks the pair.
template <typename Visit> void forEachSegment(const std::vector<TVertix> &v, Visit visit) {
    // True after an unpaired spiral mark. The next segment then becomes the whole spiral if it is
    // marked too.
    bool pending = false;
    for (std::size_t j = 1; j < v.size(); ++j) {
        const TVertix &a = v[j - 1];
        const TVertix &b = v[j];
        Segment seg;
        seg.start = static_cast<int>(j - 1);
        const double bulge = a.Bulge;
        // Coincidence is tested before Bulge, so a marked vertex on top of the next one never
        // starts a spiral, and it clears a pending mark.
        if (SamePoint(a.X, a.Y, b.X, b.Y)) {
            seg.coincident = true;
            pending = false;
        } else if (std::fabs(bulge) < 1e-4) {
            seg.kind = SegmentKind::Straight;
            seg.length = Distance(a.X, a.Y, b.X, b.Y);
            pending = false;
        } else if (bulge > 9.0) {
            if (!pending) {
                seg.kind = SegmentKind::SpiralFirst;
                pending = true;
            } else {
                // The spiral runs from the vertex before the first mark, through the first marked
                // vertex (the PI), to b. Its length is stored on the second marked segment, and
                // SpiralFirst keeps length 0, so totals count each spiral once.
                const TVertix &p1 = v[j - 2];
                seg.kind = SegmentKind::Spiral;
                seg.spiral.emplace(p1.X, p1.Y, a.X, a.Y, b.X, b.Y);
                seg.length = seg.spiral->Length();
                pending = false;
            }
        } else if (std::fabs(bulge) < 9.0) {
            seg.kind = SegmentKind::Arc;
            BulgeToArc(a.X, a.Y, b.X, b.Y, bulge, seg.cx, seg.cy, seg.r);
            seg.theta = BulgeToAngle(bulge);
            // Arc length is the full circumference scaled by the included angle. For example, r =
            // 10 and theta = 90 gives 10*2*pi/4, about 15.71.
            seg.length = seg.r * 2.0 * std::numbers::pi * std::fabs(seg.theta) / 360.0;
            pending = false;
        } else {
            pending = false;
        }
        // A visitor returns false to stop the walk early, as the searches below do after their
        // first hit.
        if (!visit(seg))
            return;
    }
}

// Point and direction of travel at a distance Along from an arc segment's start (also beyond
// either end, on its circle).
void arcPoint(const TVertix &start, const Segment &seg, double Along, double &X, double &Y,
              double &Direction) {
    // Turns the start point about the centre by the share of the included angle covered by Along.
    // With theta = 90 and Along at half the length, that is 45 degrees past the start.
    PolarPointRelative(start.X, start.Y, seg.cx, seg.cy, Along * seg.theta / seg.length, seg.r, X, Y);
    // Each branch is the tangent in the direction of travel. For a positive Bulge it is the angle
    // toward the centre minus 90, which is radial plus 90 (counter-clockwise); otherwise it is
    // radial minus 90. The result is not normalised and lies in -90..270.
    if (start.Bulge > 0)
        Direction = LineAngle(X, Y, seg.cx, seg.cy) - 90.0;
    else
        Direction = LineAngle(seg.cx, seg.cy, X, Y) - 90.0;
}

} // namespace

// ---- whole-list geometry --------------------------------------------------------------------

bool TVertList::PointInside(double X, double Y) const {
    // Open lists are never inside. Bulges are ignored, so arcs count as their chords.
    if (!IsClosed())
        return false;
    double sum = 0.0;
    // Adds the signed angle each edge subtends at the tested point. For a square about the point,
    // the four angles of 90 degrees sum to 360.
    for (std::size_t k = 0; k + 1 < m_items.size(); ++k)
        sum += Angle3P(m_items[k].X, m_items[k].Y, X, Y, m_items[k + 1].X, m_items[k + 1].Y);
    // The sum is in degrees: 0 outside, +-360 inside; pi lies safely between.
    return std::fabs(sum) > std::numbers::pi;
}

// Returns -1 for an empty list; on equal distances the earlier index is kept because the
// comparison is strict.
int TVertList::NearestIndex(double X, double Y) const {
    int best = -1;
    double bestDistance = 0.0;
    for (int i = 0; i < Count(); ++i) {
        const TVertix &v = m_items[static_cast<std::size_t>(i)];
        const double d = Distance(v.X, v.Y, X, Y);
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

double TVertList::Length() const {
    double total = 0.0;
    // Skipped and SpiralFirst segments have length 0, so summing every segment counts each
    // straight, arc and spiral once.
    forEachSegment(m_items, [&](const Segment &seg) {
        total += seg.length;
        return true;
    });
    return total;
}

void TVertList::LocateStation(double Station, double &X, double &Y, double &Direction, bool &Found) const {
    Found = false;
    if (m_items.empty()) {
        X = Y = Direction = 0.0;
        return;
    }
    double running = 0.0;
    bool done = false;
    std::optional<Segment> last;
    forEachSegment(m_items, [&](const Segment &seg) {
        // Segments with no length of their own are passed over, so last names only a segment that
        // can be continued.
        if (seg.kind == SegmentKind::Skipped || seg.kind == SegmentKind::SpiralFirst)
            return true;
        const TVertix &a = m_items[static_cast<std::size_t>(seg.start)];
        const TVertix &b = m_items[static_cast<std::size_t>(seg.start + 1)];
        running += seg.length;
        // The first segment whose end station reaches Station, within 1e-4, holds the point. along
        // is the distance from its start, and it is negative for a Station below 0.
        if (running >= Station - 1e-4) {
            const double along = Station - (running - seg.length);
            if (seg.kind == SegmentKind::Straight) {
                PointAlongLine(a.X, a.Y, b.X, b.Y, along, X, Y);
                Direction = LineAngle(a.X, a.Y, b.X, b.Y);
            } else if (seg.kind == SegmentKind::Arc) {
                arcPoint(a, seg, along, X, Y, Direction);
            } else {
                double bearing;
                seg.spiral->PointAtStation(along, X, Y, bearing);
                // The spiral reports a bearing; AngleToBearing turns it back into a direction.
                Direction = AngleToBearing(bearing);
            }
            // Stations before the start give the backward continuation, marked as not found.
            Found = Station >= -1e-4;
            done = true;
            return false;
        }
        last = seg;
        return true;
    });
    if (done)
        return;

    // Beyond the end: continue the last segment.
    const TVertix &end = m_items.back();
    // With no usable segment, the result is the last vertex with direction 0 and Found stays
    // false.
    X = end.X;
    Y = end.Y;
    Direction = 0.0;
    if (!last)
        return;
    const TVertix &a = m_items[static_cast<std::size_t>(last->start)];
    const TVertix &b = m_items[static_cast<std::size_t>(last->start + 1)];
    // Stations past the end extend the last straight along its line, or the last arc along its
    // circle. Found stays false in each case.
    const double beyond = Station - running;
    if (last->kind == SegmentKind::Straight) {
        PointAlongLine(a.X, a.Y, b.X, b.Y, last->length + beyond, X, Y);
        Direction = LineAngle(a.X, a.Y, b.X, b.Y);
    } else if (last->kind == SegmentKind::Arc) {
        arcPoint(a, *last, last->length + beyond, X, Y, Direction);
    } else {
        // A spiral has no continuation: its end point and its final direction.
        double bearing;
        last->spiral->PointAtStation(last->length, X, Y, bearing);
        Direction = AngleToBearing(bearing);
    }
}

// Returns the station at the first segment, in list order, that contains the point. If no segment
// does, it returns the total length rather than a marker value.
double TVertList::StationAtPoint(double X, double Y) const {
    double running = 0.0;
    double result = -1.0;
    forEachSegment(m_items, [&](const Segment &seg) {
        const TVertix &a = m_items[static_cast<std::size_t>(seg.start)];
        const TVertix &b = m_items[static_cast<std::size_t>(seg.start + 1)];
        if (seg.kind == SegmentKind::Straight) {
            if (PointOnSegment(a.X, a.Y, b.X, b.Y, X, Y, 1e-6)) {
                result = running + Distance(a.X, a.Y, X, Y);
                return false;
            }
        } else if (seg.kind == SegmentKind::Arc) {
            if (PointOnArc(a.X, a.Y, seg.cx, seg.cy, b.X, b.Y, X, Y)) {
                // The unsigned angle at the centre from start to point, in radians, times the
                // radius. For r = 10 and 45 degrees this gives about 7.85.
                result = running + std::fabs(Angle3P(a.X, a.Y, seg.cx, seg.cy, X, Y)) * std::numbers::pi /
                                       180.0 * seg.r;
                return false;
            }
        } else if (seg.kind == SegmentKind::Spiral) {
            double fx, fy, station, offset;
            bool found;
            seg.spiral->StationOffset(X, Y, fx, fy, station, offset, found);
            // The point counts as on the spiral only if its offset from the spiral is under 1e-4.
            if (found && std::fabs(offset) < 1e-4) {
                result = running + station;
                return false;
            }
        }
        running += seg.length;
        return true;
    });
    return result >= 0.0 ? result : running;
}

double TVertList::ValueAtStation(bool UseStations, double Station) const {
    if (m_items.empty())
        return 0.0;
    // UseStations measures each vertex by StationAtPoint along the curves, which calls
    // StationAtPoint once per vertex. Otherwise, stations are the running sum of chord lengths
    // from 0.
    double previous = UseStations ? StationAtPoint(m_items[0].X, m_items[0].Y) : 0.0;
    for (std::size_t j = 1; j < m_items.size(); ++j) {
        const TVertix &a = m_items[j - 1];
        const TVertix &b = m_items[j];
        const double next = UseStations ? StationAtPoint(b.X, b.Y) : previous + Distance(a.X, a.Y, b.X, b.Y);
        if (next >= Station - 1e-4) {
            // Guards the division when two vertices share a station, as coincident points do.
            if (next == previous)
                return a.Value;
            // Linear between neighbours. Values 2 and 6 at stations 10 and 20 give 3 at station
            // 12.5.
            return a.Value + (b.Value - a.Value) * (Station - previous) / (next - previous);
        }
        previous = next;
    }
    // Stations past the last vertex take its Value.
    return m_items.back().Value;
}

TVertList TVertList::ArcsToChords(int N) const {
    TVertList result;
    const std::size_t n = m_items.size();
    if (n == 0)
        return result;
    // N is the number of chords per curve; anything below 1 becomes 1.
    if (N < 1)
        N = 1;
    bool anyValue = false;
    // Values are interpolated only if some vertex carries a nonzero Value; otherwise each new
    // point gets 0.
    for (const TVertix &v : m_items)
        anyValue = anyValue || v.Value != 0.0;

    // Station at the start of each segment and the length of the curve that starts there (an
    // arc, or the whole spiral at its first marked vertex). A curve of no length and the
    // spiral's second marked vertex (the tangents' intersection, not on the curve) are dropped;
    // a vertex whose Bulge marks nothing stays as a plain point.
    constexpr double drop = -1.0;
    std::vector<double> startStation(n, 0.0), curveLength(n, 0.0);
    double running = 0.0;
    forEachSegment(m_items, [&](const Segment &seg) {
        const std::size_t i = static_cast<std::size_t>(seg.start);
        startStation[i] = running;
        if (seg.coincident)
            curveLength[i] = drop;
        else if (seg.kind == SegmentKind::Arc)
            curveLength[i] = seg.length > 1e-4 ? seg.length : drop;
        else if (seg.kind == SegmentKind::Spiral) {
            // seg.start is the PI here, so the spiral's length goes to the vertex before it and
            // the PI itself is dropped.
            curveLength[i - 1] = seg.length;
            curveLength[i] = drop;
        }
        if (seg.kind != SegmentKind::SpiralFirst)
            running += seg.length;
        return true;
    });

    for (std::size_t i = 0; i < n; ++i) {
        const TVertix &v = m_items[i];
        // Straight vertices and the last vertex are copied with Bulge cleared, so the result holds
        // only straight segments.
        if (std::fabs(v.Bulge) < 1e-4 || i == n - 1) {
            result.AddVertixValue(v.X, v.Y, 0.0, v.Value);
            continue;
        }
        if (curveLength[i] == drop)
            continue;
        // A length of 0 here means the Bulge marked no curve (for example an unpaired spiral
        // mark), so the vertex stays as a point.
        if (curveLength[i] == 0.0) {
            result.AddVertixValue(v.X, v.Y, 0.0, v.Value);
            continue;
        }
        const double s1 = startStation[i];
        const double s2 = s1 + curveLength[i];
        // Places N points from the curve's start, excluding its end, which the next vertex
        // supplies. A 30-long arc with N = 3 gives points at s1, s1+10 and s1+20.
        for (int k = 0; k < N; ++k) {
            const double station = s1 + (s2 - s1) * k / N;
            double x, y, direction;
            bool found;
            LocateStation(station, x, y, direction, found);
            if (!found)
                RaiseError("Error in TVertList.LocateStation, out of limit");
            result.AddVertixValue(x, y, 0.0, anyValue ? ValueAtStation(true, station) : 0.0);
        }
    }
    return result;
}

void TVertList::LineIntersection(double X1, double Y1, double X2, double Y2, double &X, double &Y,
                                 bool &Found) const {
    Found = false;
    // The walk stops at the first segment, in list order, that the line segment meets, so X and Y
    // come from that segment.
    forEachSegment(m_items, [&](const Segment &seg) {
        const TVertix &a = m_items[static_cast<std::size_t>(seg.start)];
        const TVertix &b = m_items[static_cast<std::size_t>(seg.start + 1)];
        if (seg.kind == SegmentKind::Straight)
            SegmentIntersection(X1, Y1, X2, Y2, a.X, a.Y, b.X, b.Y, X, Y, Found);
        else if (seg.kind == SegmentKind::Arc)
            SegmentArcIntersection(X1, Y1, X2, Y2, a.X, a.Y, seg.cx, seg.cy, b.X, b.Y, X, Y, Found);
        else if (seg.kind == SegmentKind::Spiral) {
            double station;
            seg.spiral->LineIntersection(X, Y, station, X1, Y1, X2, Y2, a.X, a.Y, false, Found);
        }
        return !Found;
    });
}

std::optional<TVertList> TVertList::ClipToRect(double Xmin, double Ymin, double Xmax, double Ymax) const {
    TVertList result;
    const double tol = 1e-4;
    // Each segment is clipped as a straight chord; Bulge is not used. The test skips segments
    // whose bounding box lies wholly outside the rectangle, within tol.
    for (std::size_t k = 0; k + 1 < m_items.size(); ++k) {
        const TVertix &a = m_items[k];
        const TVertix &b = m_items[k + 1];
        if (std::max(a.X, b.X) < Xmin - tol || std::min(a.X, b.X) > Xmax + tol ||
            std::max(a.Y, b.Y) < Ymin - tol || std::min(a.Y, b.Y) > Ymax + tol)
            continue;
        double x1, y1, x2, y2;
        ClipLineRectangle(a.X, a.Y, b.X, b.Y, Xmin, Ymin, Xmax, Ymax, x1, y1, x2, y2);
        // Each clipped segment adds both of its ends, so a vertex shared by two kept segments
        // appears twice. nullopt means no segment reached the rectangle.
        result.AddPoint(x1, y1);
        result.AddPoint(x2, y2);
    }
    if (result.Count() > 1)
        return result;
    return std::nullopt;
}

int TVertList::IndexAtX(double X) const {
    // Uses Mode 1, so beyond the ends the ground is held level at the end elevation before the
    // nearest vertex is sought.
    return NearestIndex(X, InterpolateY(1, X));
}

// ---- cross sections -------------------------------------------------------------------------

double TVertList::InterpolateY(int Mode, double X) const {
    const int n = Count();
    for (int k = 0; k + 1 < n; ++k) {
        const TVertix &a = m_items[static_cast<std::size_t>(k)];
        const TVertix &b = m_items[static_cast<std::size_t>(k + 1)];
        // The product is at most 0 when X lies between the two ends, ends included, so the first
        // segment spanning X wins.
        if ((a.X - X) * (b.X - X) < 1e-20) {
            // A vertical segment (a wall) has no slope: its first point's elevation stands.
            if (a.X == b.X)
                return a.Y;
            return a.Y + (b.Y - a.Y) / (b.X - a.X) * (X - a.X);
        }
    }
    // Mode 0 gives 0 outside the section, Mode 1 holds the nearer end's elevation, and any other
    // Mode extends the end segment's slope.
    if (n == 0 || Mode == 0)
        return 0.0;
    const bool ascending = m_items.front().X < m_items.back().X;
    // The side is judged against the first vertex using the section's overall direction, so
    // descending sections work too.
    const bool firstSide = ascending ? X < m_items.front().X : X > m_items.front().X;
    const TVertix &end = firstSide ? m_items.front() : m_items.back();
    if (Mode == 1 || n < 2)
        return end.Y;
    const TVertix &inner = firstSide ? m_items[1] : m_items[static_cast<std::size_t>(n - 2)];
    if (inner.X == end.X)
        return end.Y;
    // For example, with points (0,0) and (10,5), X = -4 in Mode 2 gives 0 + 0.5*(-4) = -2.
    return end.Y + (inner.Y - end.Y) / (inner.X - end.X) * (X - end.X);
}

void InsertAtX(TVertList &List, double X) {
    const int n = List.Count();
    // Left of the first station there is no ground to take an elevation from, as right of the
    // last: both raise rather than insert a made-up point.
    if (n == 0 || X < List.GetVertix(0).X - 1e-4)
        RaiseError("X out of range in InsertAtX");
    // The elevation is taken before inserting, using Mode 0. X is already known not to lie left of
    // the section, and the search below rejects X right of it.
    const double y = List.InterpolateY(0, X);
    int d = -1;
    // Assumes the stations ascend in X: d is the first vertex at or past X, so inserting at d
    // keeps the order.
    for (int i = 0; i < n; ++i)
        if (List.GetVertix(i).X >= X - 1e-4) {
            d = i;
            break;
        }
    if (d < 0)
        RaiseError("X out of range in InsertAtX");
    // A vertex already within 1e-4 of X is kept and nothing is added, so repeated calls do not add
    // duplicates. For stations 0 and 10 at elevations 5 and 15, X = 4 inserts (4, 9) at index 1.
    if (std::fabs(List.GetVertix(d).X - X) > 1e-4)
        List.Insert(d, TVertix(X, y));
}

// ---- list of reals --------------------------------------------------------------------------

void TDoubleList::Add(double Value) {
    m_items.push_back(Value);
}

double TDoubleList::Get(int Index) const {
    if (Index < 0 || Index >= Count())
        raiseIndex(Index);
    return m_items[static_cast<std::size_t>(Index)];
}

// Returns the first index whose value lies within Tol, inclusive, or -1 when none does.
int TDoubleList::IndexOf(double Value, double Tol) const {
    for (int i = 0; i < Count(); ++i)
        if (std::fabs(m_items[static_cast<std::size_t>(i)] - Value) <= Tol)
            return i;
    return -1;
}
