// The vertex list and the list of reals: list building and copying, stationing along polylines
// with straight, arc and spiral segments, arcs to chords, intersections and clipping, and the
// cross-section routines (interpolated elevation, station insertion, flow area and top width).
#include "engineering/ListU.h"

#include <cmath>
#include <string>

#include "engineering/StringU.h"

namespace {

[[noreturn]] void raiseIndex(int Index)
{
    RaiseError("Index " + std::to_string(Index) + " out of bound");
}

} // namespace

// ---- building and copying -------------------------------------------------------------------

TVertix &TVertList::GetVertix(int Index)
{
    if (Index < 0 || Index >= Count())
        raiseIndex(Index);
    return m_items[static_cast<std::size_t>(Index)];
}

const TVertix &TVertList::GetVertix(int Index) const
{
    if (Index < 0 || Index >= Count())
        raiseIndex(Index);
    return m_items[static_cast<std::size_t>(Index)];
}

void TVertList::AddPoint(double X, double Y) { m_items.emplace_back(X, Y, 0.0, 0.0); }

void TVertList::AddVertix(double X, double Y, double Bulge) { m_items.emplace_back(X, Y, Bulge, 0.0); }

void TVertList::AddVertixValue(double X, double Y, double Bulge, double Value)
{
    m_items.emplace_back(X, Y, Bulge, Value);
}

void TVertList::Insert(int Index, const TVertix &Vertix)
{
    if (Index < 0 || Index > Count())
        raiseIndex(Index);
    m_items.insert(m_items.begin() + Index, Vertix);
}

void TVertList::Delete(int Index)
{
    if (Index < 0 || Index >= Count())
        raiseIndex(Index);
    m_items.erase(m_items.begin() + Index);
}

void TVertList::ClearVertices() { m_items.clear(); }

TVertList TVertList::Copy() const { return *this; }

TVertList TVertList::Translated(double DX, double DY) const
{
    TVertList result;
    result.m_items.reserve(m_items.size());
    for (const TVertix &v : m_items)
        result.AddVertix(v.X + DX, v.Y + DY, v.Bulge);
    return result;
}

TVertList TVertList::Mirrored(int Axis) const
{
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

bool TVertList::IsClosed() const
{
    if (m_items.empty())
        return false;
    const TVertix &a = m_items.front();
    const TVertix &b = m_items.back();
    return std::fabs(a.X - b.X) < 1e-4 && std::fabs(a.Y - b.Y) < 1e-4;
}

void TVertList::CloseLoop()
{
    if (!m_items.empty() && !IsClosed())
        m_items.push_back(m_items.front());
}

// ---- stationing (to come) -------------------------------------------------------------------

bool TVertList::PointInside(double, double) const { RaiseError("TVertList.PointInside not built yet"); }
int TVertList::NearestIndex(double, double) const { RaiseError("TVertList.NearestIndex not built yet"); }
double TVertList::Length() const { RaiseError("TVertList.Length not built yet"); }
void TVertList::LocateStation(double, double &, double &, double &, bool &) const
{
    RaiseError("TVertList.LocateStation not built yet");
}
double TVertList::StationAtPoint(double, double) const { RaiseError("TVertList.StationAtPoint not built yet"); }
double TVertList::ValueAtStation(bool, double) const { RaiseError("TVertList.ValueAtStation not built yet"); }
TVertList TVertList::ArcsToChords(int) const { RaiseError("TVertList.ArcsToChords not built yet"); }
void TVertList::LineIntersection(double, double, double, double, double &, double &, bool &) const
{
    RaiseError("TVertList.LineIntersection not built yet");
}
std::optional<TVertList> TVertList::ClipToRect(double, double, double, double) const
{
    RaiseError("TVertList.ClipToRect not built yet");
}
int TVertList::IndexAtX(double) const { RaiseError("TVertList.IndexAtX not built yet"); }

// ---- cross sections -------------------------------------------------------------------------

double TVertList::InterpolateY(int Mode, double X) const
{
    const int n = Count();
    for (int k = 0; k + 1 < n; ++k) {
        const TVertix &a = m_items[static_cast<std::size_t>(k)];
        const TVertix &b = m_items[static_cast<std::size_t>(k + 1)];
        if ((a.X - X) * (b.X - X) < 1e-20) {
            // A vertical segment (a wall) has no slope: its first point's elevation stands.
            if (a.X == b.X)
                return a.Y;
            return a.Y + (b.Y - a.Y) / (b.X - a.X) * (X - a.X);
        }
    }
    if (n == 0 || Mode == 0)
        return 0.0;
    const bool ascending = m_items.front().X < m_items.back().X;
    const bool firstSide = ascending ? X < m_items.front().X : X > m_items.front().X;
    const TVertix &end = firstSide ? m_items.front() : m_items.back();
    if (Mode == 1 || n < 2)
        return end.Y;
    const TVertix &inner = firstSide ? m_items[1] : m_items[static_cast<std::size_t>(n - 2)];
    if (inner.X == end.X)
        return end.Y;
    return end.Y + (inner.Y - end.Y) / (inner.X - end.X) * (X - end.X);
}

void InsertAtX(TVertList &List, double X)
{
    const int n = List.Count();
    // Left of the first station there is no ground to take an elevation from, as right of the
    // last: both raise rather than insert a made-up point.
    if (n == 0 || X < List.GetVertix(0).X - 1e-4)
        RaiseError("X out of range in InsertAtX");
    const double y = List.InterpolateY(0, X);
    int d = -1;
    for (int i = 0; i < n; ++i)
        if (List.GetVertix(i).X >= X - 1e-4) {
            d = i;
            break;
        }
    if (d < 0)
        RaiseError("X out of range in InsertAtX");
    if (std::fabs(List.GetVertix(d).X - X) > 1e-4)
        List.Insert(d, TVertix(X, y));
}

double GetLimitArea(double x1, double y1, double x2, double y2, double WSE)
{
    if (WSE >= y1 && WSE > y2)
        return (WSE - y1 + WSE - y2) * 0.5 * (x2 - x1);
    if (WSE >= y1 && WSE <= y2) {
        // Only the left end wet; a segment lying at the water level adds nothing.
        if (y2 == y1)
            return 0.0;
        const double xw = x1 + (WSE - y1) / (y2 - y1) * (x2 - x1);
        return (WSE - y1) * (xw - x1) * 0.5;
    }
    if (WSE >= y2 && WSE <= y1) {
        const double xw = x1 + (WSE - y1) / (y2 - y1) * (x2 - x1);
        return (WSE - y2) * (x2 - xw) * 0.5;
    }
    if (WSE < y1 && WSE < y2)
        return 0.0;
    RaiseError("Error GetLimitArea, the case never implemented");
}

double GetLimitWidth(double x1, double y1, double x2, double y2, double WSE)
{
    if (WSE >= y1 && WSE > y2)
        return x2 - x1;
    if (WSE >= y1 && WSE <= y2) {
        if (y2 == y1)
            return 0.0;
        const double xw = x1 + (WSE - y1) / (y2 - y1) * (x2 - x1);
        return xw - x1;
    }
    if (WSE >= y2 && WSE <= y1) {
        const double xw = x1 + (WSE - y1) / (y2 - y1) * (x2 - x1);
        return x2 - xw;
    }
    if (WSE < y1 && WSE < y2)
        return 0.0;
    RaiseError("Error GetLimitWidth, the case never implemented");
}

namespace {

// Walks the section's segments between the two stations, cutting those that cross a limit,
// and adds up what PerSegment gives for each.
template <typename PerSegment>
double walkSection(const TVertList &List, double XLeft, double XRight, double WSE, const char *Name,
                   PerSegment perSegment)
{
    if (std::isnan(XLeft) || std::isnan(XRight) || std::isnan(WSE))
        RaiseError(std::string("Error ") + Name + ", the case never implemented");
    double total = 0.0;
    if (XLeft >= XRight)
        return total;
    const std::vector<TVertix> &v = List.Vertices();
    for (std::size_t k = 0; k + 1 < v.size(); ++k) {
        double x1 = v[k].X, y1 = v[k].Y, x2 = v[k + 1].X, y2 = v[k + 1].Y;
        if (std::isnan(x1) || std::isnan(x2))
            RaiseError(std::string("Error ") + Name + ", the case never implemented");
        if (x2 < XLeft || x1 > XRight)
            continue;
        if (x1 < XLeft) {
            y1 = y1 + (y2 - y1) / (x2 - x1) * (XLeft - x1);
            x1 = XLeft;
        }
        if (x2 > XRight) {
            y2 = y1 + (y2 - y1) / (x2 - x1) * (XRight - x1);
            x2 = XRight;
        }
        total += perSegment(x1, y1, x2, y2, WSE);
    }
    return total;
}

} // namespace

double OpenWaterArea(const TVertList &List, double XLeft, double XRight, double WSE)
{
    return walkSection(List, XLeft, XRight, WSE, "OpenWaterArea", GetLimitArea);
}

double OpenWaterTopWidth(const TVertList &List, double XLeft, double XRight, double WSE)
{
    return walkSection(List, XLeft, XRight, WSE, "OpenWaterTopWidth", GetLimitWidth);
}

// ---- list of reals --------------------------------------------------------------------------

void TDoubleList::Add(double Value) { m_items.push_back(Value); }

double TDoubleList::Get(int Index) const
{
    if (Index < 0 || Index >= Count())
        raiseIndex(Index);
    return m_items[static_cast<std::size_t>(Index)];
}

int TDoubleList::IndexOf(double Value, double Tol) const
{
    for (int i = 0; i < Count(); ++i)
        if (std::fabs(m_items[static_cast<std::size_t>(i)] - Value) <= Tol)
            return i;
    return -1;
}
