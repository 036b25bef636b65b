// The culvert's structure in the section plot: the bridge's structure for a rectangular culvert,
// the arched roof on its side walls and footings for an arched one.
#include "abutment/CulvertPlots.h"

#include "abutment/ScourData.h"
#include "abutment/ScourPlots.h"
#include "drawing/GDrawingU.h"
#include "engineering/MatrixU.h"
#include "engineering/StringU.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace scour {

void BuildCulvertSectionGeometry(TDrawing &D, int Units, double VE, double H, double XO, double YW, double &A,
                                 double &B, double &C) {
    const ScourData &s = Scour();
    // The type code's sign tells the wingwall, its size the shape: 2 is arched.
    if (std::abs(s.AbutmentType[1]) != 2) {
        BuildAbutmentSectionGeometry(D, Units, VE, H, XO, YW, A, B, C);
        return;
    }

    const double lf = PlotLengthFactor(Units);
    const double W = s.BridgeWidth[2];
    const double xL = (-s.Setback[1] - 0.5 * W) * lf;
    const double xCL = -0.5 * W * lf;
    const double xCR = 0.5 * W * lf;
    const double xR = (0.5 * W + s.Setback[3]) * lf;
    const double xM = (xL + xR) / 2.0;
    // The arched roof is drawn through the crowns of the three parts.
    for (int i = 1; i <= 3; ++i)
        if (!s.LowChordUp[i])
            RaiseError("The " + std::string(PartName(i)) +
                       " of the arched culvert has no crown (its upstream low " +
                       "chord is blank): the arched roof is drawn through the crowns of all three parts");
    auto crown = [&](int i) { return (*s.LowChordUp[i] - s.DownstreamWSEL) * VE * lf; };
    const double yL = crown(1), yC = crown(2), yR = crown(3);

    // Crown markers over the side walls and the middle.
    PlotLineStyle(D, 0, 2);
    PlotColor(D, PlotYellow);
    const double side = 0.1 * H;
    D.AddTriangle(1, true, xL + XO, yL + YW, side, true);
    D.AddTriangle(1, true, xM + XO, yC + YW, side, true);
    D.AddTriangle(1, true, xR + XO, yR + YW, side, true);

    // The roof: a parabola through the middle crown and the mean wall crown at both walls. A level
    // crown fits as a level roof; side walls at one station leave no span to fit, and the roof is
    // drawn level at the mean of the three heights.
    PlotColor(D, PlotGrey);
    const double ym = (yL + yR) / 2.0;
    const double fx[3] = {xL, xM, xR};
    const double fy[3] = {ym, yC, ym};
    if (std::fabs(xR - xL) <= 0.0001) {
        A = (fy[0] + fy[1] + fy[2]) / 3.0;
        B = 0.0;
        C = 0.0;
    } else {
        TDoubleArray X(3), Y(3);
        for (int i = 0; i < 3; ++i) {
            X.Put(i + 1, fx[i]);
            Y.Put(i + 1, fy[i]);
        }
        double r2 = 0;
        QuadraticFit(A, B, C, r2, 3, X, Y);
    }
    const double a0 = A, a1 = B, a2 = C;
    auto roof = [a0, a1, a2](double x) { return a0 + a1 * x + a2 * x * x; };

    // One outline: the roof top, the right wall on its footing, the arch from right to left, the
    // left wall on its footing. Walls are 3 units thick, footings 7 wide and 3 deep, their tops 3
    // units below the upstream channel bed.
    const double ytop = a0 + VE * (W / 30.0) * lf;
    const double yb = -s.UpstreamDepth[2] * VE * lf;
    const double s3 = 3 * lf * VE, s6 = 6 * lf * VE;
    std::vector<PlotPoint> outline{{xL - 3 * lf, ytop},    {xR + 3 * lf, ytop},    {xR + 3 * lf, yb - s3},
                                   {xR + 6 * lf, yb - s3}, {xR + 6 * lf, yb - s6}, {xR - lf, yb - s6},
                                   {xR - lf, yb - s3},     {xR, yb - s3},          {xR, roof(xR)}};
    const int steps = 20;
    for (int k = 1; k <= steps; ++k) {
        const double x = k == steps ? xL : xR - k * (xR - xL) / steps;
        outline.push_back({x, roof(x)});
    }
    outline.insert(outline.end(), {{xL, yb - s3},
                                   {xL + lf, yb - s3},
                                   {xL + lf, yb - s6},
                                   {xL - 6 * lf, yb - s6},
                                   {xL - 6 * lf, yb - s3},
                                   {xL - 3 * lf, yb - s3},
                                   {xL - 3 * lf, ytop}});
    PlotLineString(D, outline, XO, YW);

    // The low chord's label a third of the way in from the right wall (or, without a right
    // setback, from the channel's right edge).
    const double xlab = xR > xCR + 0.0001 ? xR - (xR - xCR) / 3.0 : xCR - (xCR - xCL) / 3.0;
    const PlotPoint P1{xlab + XO, roof(xlab) + YW};
    const PlotPoint P2{P1.X, P1.Y + 0.25 * H};
    PlotLeader(D, "CULVERT LOW CHORD", P1, P2, {P2.X + 0.1 * H, P2.Y}, H, true);
}

} // namespace scour
