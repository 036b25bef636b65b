// The clothoid transition spiral between two straight tangents, built from three polyline
// vertices: the two tangent end points and the tangents' intersection point (PI). A vertex list
// that marks a segment pair as a spiral builds one on the fly to locate stations, to find the
// station of a point, to intersect a line with it or to draw it.
#pragma once

// Receives the chords of a curve being drawn. The drawing supplies one that draws each chord on
// its view (or collects it); a spiral never appends objects to a drawing by itself, so a redraw
// cannot grow the drawing.
class ChordSink {
  public:
    virtual ~ChordSink() = default;
    virtual void addChord(int Layer, double X1, double Y1, double X2, double Y2) = 0;
};

class TSpiral {
  public:
    // x1, y1 .. x3, y3: the polyline's three vertices in order, the middle one the PI. The end
    // with the longer tangent is the spiral's zero-curvature start A. Coincident or collinear
    // points raise.
    TSpiral(double x1, double y1, double x2, double y2, double x3, double y3);

    double Length() const;
    // True when the polyline runs from A to B (its first point is A).
    bool IsReversed() const { return m_reversed; }
    // Bearing of the long tangent, A toward the PI.
    double TangentBearing() const;

    // The point at Station, measured along the polyline's direction, and the bearing of travel
    // there. A station beyond the spiral raises "Arc greater than spiral length".
    void PointAtStation(double Station, double &X, double &Y, double &Bearing) const;
    // The foot (X, Y) of P on the spiral, its station, and P's offset (positive on the right of
    // the direction of travel). Found is false when P lies beyond the perpendiculars at the ends
    // or the search does not settle.
    void StationOffset(double Px, double Py, double &X, double &Y, double &Station, double &OffsetValue,
                       bool &Found) const;
    // The intersection of the line through (X1, Y1), (X2, Y2) with the spiral; of two contacts the
    // one nearer the reference point (Rx, Ry). Extend lengthens the line 10000 units both ways.
    void LineIntersection(double &X, double &Y, double &Station, double X1, double Y1, double X2, double Y2,
                          double Rx, double Ry, bool Extend, bool &Found) const;

    // 200 chords of equal station length, in the direction of the polyline.
    void Draw(ChordSink &Sink, int Layer) const;
    void DrawChords(ChordSink &Sink, int N, int Layer) const;

  private:
    // Point at distance s from A along the spiral, and the signed tangent turn theta (radians).
    void pointFromStart(double s, double &X, double &Y, double &Theta) const;
    double tangentDirection() const;

    double m_ax, m_ay;
    double m_pix, m_piy;
    double m_bx, m_by;
    double m_tLong, m_tShort;
    double m_length;
    double m_deflection; // degrees
    int m_turnSign;
    bool m_reversed;
};
