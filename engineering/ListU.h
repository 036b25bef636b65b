// The two list types of the program: TVertList, an ordered list of TVertix vertices that is both
// a polyline with straight, arc and transition-spiral segments and a cross section of
// station/elevation points (X = station, ascending; Y = elevation), with the geometry that works
// on a whole list (stationing, arcs to chords, intersections, clipping, interpolation, flow area
// and top width below a water level); and TDoubleList, a list of reals.
#pragma once

#include <optional>
#include <vector>

// One vertex. Bulge describes the segment to the next vertex: |Bulge| < 1e-4 straight,
// |Bulge| < 9 a circular arc (tan of a quarter of the included angle, positive counter-clockwise),
// Bulge > 9 a transition-spiral segment. Value is carried along by copies and chord conversion.
class TVertix {
  public:
    TVertix() = default;
    TVertix(double X, double Y, double Bulge = 0.0, double Value = 0.0)
        : X(X), Y(Y), Bulge(Bulge), Value(Value) {}
    double X = 0.0;
    double Y = 0.0;
    double Bulge = 0.0;
    double Value = 0.0;
};

// A 0-based list of vertices with value semantics: copying a list copies its vertices.
class TVertList {
  public:
    int Count() const { return static_cast<int>(m_items.size()); }
    // Index 0 .. Count - 1; anything else raises "Index <i> out of bound". The reference lasts
    // until the list is next changed in size.
    TVertix &GetVertix(int Index);
    const TVertix &GetVertix(int Index) const;
    const std::vector<TVertix> &Vertices() const { return m_items; }

    void AddPoint(double X, double Y);
    void AddVertix(double X, double Y, double Bulge);
    void AddVertixValue(double X, double Y, double Bulge, double Value);
    // Inserts before Index (0 .. Count) and removes the vertex at Index.
    void Insert(int Index, const TVertix &Vertix);
    void Delete(int Index);
    void ClearVertices();

    TVertList Copy() const;
    // Every vertex moved by (DX, DY), Bulge kept, Value 0.
    TVertList Translated(double DX, double DY) const;
    // Axis 1: (X, -Y, -Bulge); any other axis: (-X, Y, -Bulge); Value 0.
    TVertList Mirrored(int Axis) const;
    void CloseLoop();
    bool IsClosed() const;
    bool PointInside(double X, double Y) const;
    int NearestIndex(double X, double Y) const;
    // Length along the list as the stationing measures it: chords, arcs and spirals; segments
    // between coincident points or with a Bulge that marks nothing add nothing.
    double Length() const;

    // Stationing along the polyline (arcs and spirals included).
    void LocateStation(double Station, double &X, double &Y, double &Direction, bool &Found) const;
    double StationAtPoint(double X, double Y) const;
    double ValueAtStation(bool UseStations, double Station) const;
    // A new list in which every arc and spiral segment is replaced by N chords.
    TVertList ArcsToChords(int N) const;
    // First intersection, in list order, of the segment (X1, Y1)-(X2, Y2) with the list.
    void LineIntersection(double X1, double Y1, double X2, double Y2, double &X, double &Y,
                          bool &Found) const;
    // End-point pairs of the segments clipped to the rectangle; no list when fewer than two points.
    std::optional<TVertList> ClipToRect(double Xmin, double Ymin, double Xmax, double Ymax) const;

    // Cross sections. Elevation at station X: inside the stations by linear interpolation;
    // outside, Mode 0 gives 0, Mode 1 the end elevation on X's side, any other Mode extrapolates
    // the end segment.
    double InterpolateY(int Mode, double X) const;
    // The vertex at or nearest to station X.
    int IndexAtX(double X) const;

  private:
    std::vector<TVertix> m_items;
};

// Inserts the vertex (X, elevation at X) unless a vertex lies within 1e-4 of X; a station outside
// the section raises "X out of range in InsertAtX".
void InsertAtX(TVertList &List, double X);

// A 0-based list of reals.
class TDoubleList {
  public:
    int Count() const { return static_cast<int>(m_items.size()); }
    void Add(double Value);
    // Index 0 .. Count - 1; anything else raises "Index <i> out of bound".
    double Get(int Index) const;
    // First index whose value lies within Tol of Value, -1 when none.
    int IndexOf(double Value, double Tol) const;
    void Clear() { m_items.clear(); }

  private:
    std::vector<double> m_items;
};
