// The open-channel model: water edges, subsection areas, widths and perimeters of an irregular
// section, Manning velocities and discharges, the energy slope that carries a discharge, normal
// and critical depth, and the discharge split among overbanks and channel.
#include "hydraulics/ChannelU.h"

#include "engineering/GeomU.h"
#include "engineering/StringU.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Manning's constant and the gravitational acceleration in foot-second units, so every formula
// below works in feet and seconds.
constexpr double kManning = 1.486;
constexpr double kGravity = 32.2;
// The base class has no shape and returns this large negative value; the area checks treat any
// value at or below zero as no flow.
constexpr double kNoGeometry = -1e20;

// Indexed by the part number given to unitVelocity; this text only names the subsection in error
// messages.
const char *const kPartNames[3] = {"left overbank", "channel", "right overbank"};

// 1.486/n R^(2/3): the velocity of unit slope.
double unitVelocity(double R, double n, int part) {
    // A dry subsection returns 0 before n is checked, so an n of 0 is refused only where water
    // actually flows.
    if (R <= 0)
        return 0.0;
    if (n <= 0)
        RaiseError(std::string("Manning n of the ") + kPartNames[part] + " must be above 0");
    // For example, R = 4 and n = 0.035 give 1.486 / 0.035 × 4^(2/3) ≈ 42.46 × 2.520 ≈ 107 ft/s at
    // unit slope.
    return kManning / n * Power(R, 2.0 / 3.0, std::string("the flow velocity of the ") + kPartNames[part]);
}

} // namespace

// Each bank may lie up to 1e-4 outside the first and last stations to absorb rounding; equal left
// and right banks are accepted.
void checkSectionBanks(double first, double last, double leftBank, double rightBank) {
    const char *const names[2] = {"left", "right"};
    const double banks[2] = {leftBank, rightBank};
    for (int i = 0; i < 2; ++i)
        if (banks[i] < first - 1e-4 || banks[i] > last + 1e-4)
            RaiseError(std::string("The ") + names[i] + " bank station " + FloatToTextTrim(12, 4, banks[i]) +
                       " lies outside the section (stations " + FloatToTextTrim(12, 4, first) + " to " +
                       FloatToTextTrim(12, 4, last) + ")");
    if (leftBank > rightBank)
        RaiseError("The left bank station lies right of the right bank station");
}

// Solves Manning's equation for slope: S = (Q n / (1.486 A R^0.6667))². For example, Q = 100, n =
// 0.03, A = 20 and R = 2 give (3 / 47.18)² ≈ 0.00404; with no area, 9999 is returned instead.
double FrictionSlope(double Q, double n, double A, double R) {
    if (A < 1e-10 || R <= 0)
        return 9999;
    const double s = Q * n / (kManning * A * Power(R, 0.6667, "the friction slope"));
    return s * s;
}

// ---- TChannel ----

TChannel::TChannel(double Slope, double n) : Slope(Slope), n(n) {}

// These three return kNoGeometry here; TgeneralChannel defines its own versions.
double TChannel::Area(double) {
    return kNoGeometry;
}
double TChannel::WettedPerimeter(double) {
    return kNoGeometry;
}
double TChannel::TopWidth(double) {
    return kNoGeometry;
}

// Returns 0 for a nonpositive depth, area or perimeter (the kNoGeometry value included), so the
// division never sees a zero or negative perimeter.
double TChannel::HydraulicRadius(double y) {
    if (y <= 1e-20)
        return 0.0;
    const double A = Area(y);
    const double P = WettedPerimeter(y);
    if (A <= 0 || P <= 0)
        return 0.0;
    return A / P;
}

// A flat channel returns 0 before unitVelocity is called, so n is not checked; part 1 names the
// channel in any error message.
double TChannel::Velocity(double y) {
    if (Slope <= 1e-20)
        return 0.0;
    return unitVelocity(HydraulicRadius(y), n, 1) * Sqrt(Slope, "the channel velocity");
}

// The A > 0 test turns the kNoGeometry area, and any dry depth, into a discharge of 0.
double TChannel::Discharge(double y) {
    const double A = Area(y);
    return A > 0 ? Velocity(y) * A : 0.0;
}

// Bisection on depth within [0, 100] that relies on discharge rising with depth; a flat channel
// returns 9999 instead of a depth.
double TChannel::getwaterdepth(double Q) {
    if (Slope <= 1e-20)
        return 9999;
    if (Q < 0)
        RaiseError("Error in getwaterdepth, the discharge is negative");
    // Checking the top of the range first guarantees a root inside it; a shortfall under 0.001 is
    // tolerated.
    if (Discharge(100) < Q - 0.001)
        RaiseError("Error in getwaterdepth, the discharge needs a depth above 100");
    double low = 0, high = 100;
    for (int i = 0; i < 100; ++i) {
        const double y = (low + high) / 2;
        const double q = Discharge(y);
        if (q >= Q)
            high = y;
        else
            low = y;
        // The bracket halves on every pass, so 100 / 2^24 ≈ 6e-6 < 1e-5 ends the search by the
        // 24th pass even if the discharge tolerance is never met.
        if (std::fabs(q - Q) < 0.001 || high - low < 1e-5)
            return y;
    }
    RaiseError("Error in getwaterdepth, after 100 cycle not converge");
}

// Bisects for the depth where A √(A/T) = Q / √g, that is, a Froude number of 1. For example, a 10
// ft wide rectangle with Q = 100 needs 10 y^1.5 = 17.62, so y ≈ 1.46.
double TChannel::CriticalDepth(double Q) {
    if (Slope <= 1e-20)
        RaiseError("Error in CriticalDepth, the channel has no slope");
    const double target = Q / std::sqrt(kGravity);
    // The search assumes critical depth lies below three times the normal depth; it ends only on
    // the 0.001 tolerance, or with an error after 100 passes.
    double low = 0, high = 3 * getwaterdepth(Q);
    for (int i = 0; i < 100; ++i) {
        const double y = (low + high) / 2;
        const double A = Area(y), T = TopWidth(y);
        const double f = (A > 0 && T > 0) ? A * std::sqrt(A / T) : 0.0;
        if (std::fabs(target - f) < 0.001)
            return y;
        if (f > target)
            high = y;
        else
            low = y;
    }
    RaiseError("Not converge at trapeziodal channel critical depth");
}

// The friction slope that carries Q at critical depth, found with the same Manning formula as
// FrictionSlope.
double TChannel::CriticalSlope(double Q) {
    const double yc = CriticalDepth(Q);
    return FrictionSlope(Q, n, Area(yc), HydraulicRadius(yc));
}

// E is the specific energy y + V²/2g; Sf uses 2.22, about 1.486², with R^(4/3), so it matches
// Manning's slope. A depth with no area is refused rather than divided by.
void TChannel::stepValues(double Q, double y, double &E, double &Sf) {
    const double A = Area(y), P = WettedPerimeter(y);
    if (A <= 0 || P <= 0)
        RaiseError("Error in the water-surface profile, no flow area at depth " + FloatToTextTrim(12, 4, y));
    const double V = Q / A;
    E = y + V * V / (2 * kGravity);
    Sf = n * n * V * V / (2.22 * Power(A / P, 4.0 / 3.0, "the friction slope of the water-surface profile"));
}

// Standard-step method upstream from the tailwater Tw over Steps equal reaches. Each step solves
// for the upstream depth whose energy balance with the downstream end is within 0.001, keeping to
// the subcritical branch above critical depth.
double TChannel::GetHwStepSubCritical(double Q, double Tw, double Length, int Steps) {
    if (Length < 0 || Steps < 1)
        RaiseError("Error in GetHwStepSubCritical, the reach needs a length of 0 or more and a step");
    if (Q <= 0)
        RaiseError("Error in GetHwStepSubCritical, Undefined flow region");
    const double yc = CriticalDepth(Q);
    // A tailwater below critical depth would need a supercritical profile, which this method does
    // not compute.
    if (Tw < yc)
        RaiseError("Error in GetHwStepSubCritical, Undefined flow region");
    const double dx = Length / Steps;
    double y = Tw;
    for (int step = 1; step <= Steps; ++step) {
        double Ed, Sfd;
        stepValues(Q, y, Ed, Sfd);
        // Energy balance of the step, rising with the upstream depth on the subcritical side.
        auto balance = [&](double yu) {
            double Eu, Sfu;
            stepValues(Q, yu, Eu, Sfu);
            return Slope * dx + Eu - dx * (Sfu + Sfd) / 2 - Ed;
        };
        const std::string failed =
            "ERROR in TChannel.GetHwStepSubcritical, not converge at step " + std::to_string(step);
        // The bracket starts at critical depth and at the current downstream depth (or critical
        // depth, if that is higher).
        double low = yc, high = std::max(y, yc);
        double f = balance(low);
        bool done = std::fabs(f) < 0.001;
        // A positive balance already at critical depth means no subcritical upstream depth exists
        // for this step.
        if (!done && f > 0) // the flow would pass through the critical depth in this step
            RaiseError(failed);
        double yu = low;
        // Doubles the upper end until the balance turns positive, so the root is bracketed; the
        // search gives up after 100 doublings.
        for (int widen = 0; !done; ++widen) {
            f = balance(high);
            if (std::fabs(f) < 0.001) {
                yu = high;
                done = true;
            } else if (f > 0) {
                break;
            } else {
                if (widen == 100)
                    RaiseError(failed);
                low = high;
                high *= 2;
            }
        }
        // Bisection within the bracket: a positive balance means the upstream depth is too high.
        // The search fails after 100 halvings.
        for (int i = 0; !done; ++i) {
            if (i == 100)
                RaiseError(failed);
            yu = (low + high) / 2;
            f = balance(yu);
            if (std::fabs(f) < 0.001)
                done = true;
            else if (f > 0)
                high = yu;
            else
                low = yu;
        }
        // Each step's upstream depth becomes the downstream depth of the next step.
        y = yu;
    }
    return y;
}

// Mirror of the subcritical case: marches downstream from a headwater at or below critical depth.
// Each step's downstream depth is searched between 0 and critical depth.
double TChannel::GetTwStepSuperCritical(double Q, double Hw, double Length, int Steps) {
    if (Length < 0 || Steps < 1)
        RaiseError("Error in GetTwStepSuperCritical, the reach needs a length of 0 or more and a step");
    if (Q <= 0 || Hw <= 0)
        RaiseError("Error in GetTwStepSuperCritical, flow region not defined");
    const double yc = CriticalDepth(Q);
    if (Hw > yc)
        RaiseError("Error in GetTwStepSuperCritical, flow region not defined");
    const double dx = Length / Steps;
    double y = Hw;
    for (int step = 1; step <= Steps; ++step) {
        double Eu, Sfu;
        stepValues(Q, y, Eu, Sfu);
        // Energy balance of the step, falling as the downstream depth rises to the critical one.
        auto balance = [&](double yd) {
            double Ed, Sfd;
            stepValues(Q, yd, Ed, Sfd);
            return Ed + dx * (Sfu + Sfd) / 2 - Slope * dx - Eu;
        };
        // A balance that is already met at critical depth keeps the profile at critical depth, and
        // the next step starts from it.
        double g = balance(yc);
        if (std::fabs(g) < 0.001) {
            y = yc;
            continue;
        }
        if (g > 0) // the flow would pass through the critical depth in this step
            RaiseError("ERROR in TChannel.GetTwStepSupercritical, not converge!");
        // At small depths the velocity head makes the balance positive, so a positive value raises
        // the lower end of the bracket.
        double low = 0, high = yc, yd = yc;
        for (int i = 0;; ++i) {
            if (i == 100)
                RaiseError("ERROR in TChannel.GetTwStepSupercritical, not converge!");
            yd = (low + high) / 2;
            g = balance(yd);
            if (std::fabs(g) < 0.001)
                break;
            if (g > 0)
                low = yd;
            else
                high = yd;
        }
        y = yd;
    }
    return y;
}

// ---- TgeneralChannel ----

TgeneralChannel::TgeneralChannel(const TVertList &Points, double LeftBankX, double RightBankX, double Slope,
                                 double nLeft, double nChannel, double nRight)
    : TChannel(Slope, nChannel), Count(Points.Count()), LeftBank(0), RightBank(0), nLeft(nLeft),
      nRight(nRight), Stations(Points.Count()), Elevations(Points.Count()) {
    // Equal neighbouring stations pass this check (vertical walls); only a decrease is refused.
    if (Count < 2)
        RaiseError("The section needs at least two points");
    // Stations and Elevations are numbered 1..Count, while Points is read from 0, hence the i - 1.
    for (int i = 1; i <= Count; ++i) {
        const TVertix &v = Points.GetVertix(i - 1);
        if (i > 1 && v.X < Points.GetVertix(i - 2).X)
            RaiseError("The stations of the section decrease at point " + std::to_string(i));
        Stations.Put(i, v.X);
        Elevations.Put(i, v.Y);
    }
    // The banks are checked against the section ends before their indices are looked up.
    checkSectionBanks(Stations.Get(1), Stations.Get(Count), LeftBankX, RightBankX);
    // Adding 1 moves the index found in Points into the 1-based numbering that the walk and the
    // edge searches use.
    LeftBank = Points.IndexAtX(LeftBankX) + 1;
    RightBank = Points.IndexAtX(RightBankX) + 1;
}

// Returns the first point of least elevation, or -1 when no elevation is below 99999. For example,
// elevations 5, 2, 4, 2, 6 with banks at points 3 and 5 return point 4, not point 2.
int TgeneralChannel::LowestPointIndex() const {
    int index = -1;
    double lowest = 99999;
    for (int i = 1; i <= Count; ++i) {
        if (Elevations.Get(i) < lowest) {
            lowest = Elevations.Get(i);
            index = i;
        }
    }
    // Of equal lowest points the first between the banks, for ties the model itself has: the
    // water then stays in the channel's pool. (Imported grids are rounded finer than any pool
    // depth that matters, 0.01 ft or 0.001 m, so rounding makes no new ties between pools.)
    if (index > 0 && !(index >= LeftBank && index <= RightBank))
        for (int i = std::max(LeftBank, 1); i <= std::min(RightBank, Count); ++i)
            if (Elevations.Get(i) == lowest)
                return i;
    return index;
}

double TgeneralChannel::ThalwegElevation() const {
    const int a = LowestPointIndex();
    if (a < 0)
        RaiseError("The section has no point below elevation 99999");
    return Elevations.Get(a);
}

// Walks left from the lowest point to the first point above the water and interpolates on the
// segment back toward it. A higher point therefore cuts off any pool beyond it, and with no such
// point the first station is the edge.
double TgeneralChannel::LeftWaterEdge(double WSE) const {
    const int a = LowestPointIndex();
    if (a < 0)
        RaiseError("The section has no point below elevation 99999");
    // With the water below the lowest point, both edges fall on its station, so the top width is
    // 0.
    if (Elevations.Get(a) > WSE)
        return Stations.Get(a);
    // For example, with point d at station 10 and elevation 105, the next point at station 20 and
    // elevation 95, and WSE 100, the edge is 10 + 5 × 10 / 10 = 15.
    for (int d = a - 1; d >= 1; --d) {
        const double yd = Elevations.Get(d);
        if (yd > WSE) {
            const double xd = Stations.Get(d), xk = Stations.Get(d + 1), yk = Elevations.Get(d + 1);
            return xd + (yd - WSE) * (xk - xd) / (yd - yk);
        }
    }
    return Stations.Get(1);
}

// Mirror of LeftWaterEdge, walking right; with no point above the water, the last station is the
// edge.
double TgeneralChannel::RightWaterEdge(double WSE) const {
    const int a = LowestPointIndex();
    if (a < 0)
        RaiseError("The section has no point below elevation 99999");
    if (Elevations.Get(a) > WSE)
        return Stations.Get(a);
    for (int d = a + 1; d <= Count; ++d) {
        const double yd = Elevations.Get(d);
        if (yd > WSE) {
            const double xd = Stations.Get(d), xk = Stations.Get(d - 1), yk = Elevations.Get(d - 1);
            return xd - (yd - WSE) * (xd - xk) / (yd - yk);
        }
    }
    return Stations.Get(Count);
}

// Walks the segments of each subsection (left: 1 .. LeftBank - 1, channel: LeftBank ..
// RightBank - 1, right: RightBank .. Count - 1), each clipped to the water edges, and adds the
// wet area, width and perimeter below the water surface. Every point between the edges lies at
// or below the surface, so a dry overbank adds nothing.
void TgeneralChannel::walk(double y) {
    // The sums are reset on every call, so a depth of 0 or less leaves all three subsections at 0.
    SubArea.fill(0.0);
    SubTopWidth.fill(0.0);
    SubWettedPerimeter.fill(0.0);
    // ThalwegElevation is read before the depth test, so a section with no point below 99999 is
    // refused even at zero depth.
    const double bottom = ThalwegElevation();
    if (y <= 0)
        return;
    const double WSE = bottom + y;
    const double b = LeftWaterEdge(WSE), c = RightWaterEdge(WSE);
    for (int k = 1; k < Count; ++k) {
        // A segment belongs to the subsection of its left point, so the segment that starts at a
        // bank point counts in the part to its right.
        const int part = k < LeftBank ? LeftOverbank : (k < RightBank ? MainChannel : RightOverbank);
        double x1 = Stations.Get(k), y1 = Elevations.Get(k);
        double x2 = Stations.Get(k + 1), y2 = Elevations.Get(k + 1);
        // A segment that only touches an edge at one end is kept, adding zero width.
        if (x2 < b || x1 > c)
            continue;
        if (x1 < b) { // x2 > x1 here
            y1 += (y2 - y1) * (b - x1) / (x2 - x1);
            x1 = b;
        }
        // This uses the already clipped x1 and y1, so the new end stays on the same ground line.
        if (x2 > c) {
            y2 = y1 + (y2 - y1) * (c - x1) / (x2 - x1);
            x2 = c;
        }
        const double d1 = WSE - y1, d2 = WSE - y2;
        const double length = std::hypot(x2 - x1, y2 - y1);
        double area = 0, width = 0, perimeter = 0;
        // Both ends are wet, so the area is a trapezoid; for example, width 10 with depths 2 and 4
        // gives area 30.
        if (d1 >= 0 && d2 >= 0) {
            width = x2 - x1;
            area = width * (d1 + d2) / 2;
            perimeter = length;
        } else if (d1 >= 0 && d2 < 0) { // wet from the first end to where the ground meets the water
            const double t = d1 / (d1 - d2);
            width = t * (x2 - x1);
            area = width * d1 / 2;
            perimeter = t * length;
        } else if (d2 >= 0 && d1 < 0) {
            const double t = d2 / (d2 - d1);
            width = t * (x2 - x1);
            area = width * d2 / 2;
            perimeter = t * length;
        }
        SubArea[static_cast<size_t>(part)] += area;
        SubTopWidth[static_cast<size_t>(part)] += width;
        SubWettedPerimeter[static_cast<size_t>(part)] += perimeter;
    }
}

// Area and WettedPerimeter each redo the walk and leave its per-subsection sums behind, and later
// readers of SubArea rely on them.
double TgeneralChannel::Area(double y) {
    walk(y);
    return SubArea[LeftOverbank] + SubArea[MainChannel] + SubArea[RightOverbank];
}

double TgeneralChannel::WettedPerimeter(double y) {
    walk(y);
    return SubWettedPerimeter[LeftOverbank] + SubWettedPerimeter[MainChannel] +
           SubWettedPerimeter[RightOverbank];
}

// TopWidth uses the water edges directly, so it does not change the per-subsection arrays.
double TgeneralChannel::TopWidth(double y) {
    const double WSE = ThalwegElevation() + y;
    return RightWaterEdge(WSE) - LeftWaterEdge(WSE);
}

// A subsection with no wetted perimeter gets a radius of 0, which unitVelocity then turns into a
// velocity of 0.
void TgeneralChannel::SubsectionRadii(double y) {
    walk(y);
    for (size_t i = 0; i < 3; ++i)
        SubHydraulicRadius[i] = SubWettedPerimeter[i] > 0 ? SubArea[i] / SubWettedPerimeter[i] : 0.0;
}

double TgeneralChannel::subsectionN(int Part) const {
    return Part == LeftOverbank ? nLeft : (Part == MainChannel ? n : nRight);
}

void TgeneralChannel::SubsectionVelocities(double y) {
    SubsectionRadii(y);
    // A flat channel gives 0 velocity everywhere, but unitVelocity still refuses an n at or below
    // 0 on any wet part.
    const double rootSlope = Slope > 1e-20 ? std::sqrt(Slope) : 0.0;
    for (int i = 0; i < 3; ++i)
        SubVelocity[static_cast<size_t>(i)] =
            unitVelocity(SubHydraulicRadius[static_cast<size_t>(i)], subsectionN(i), i) * rootSlope;
}

double TgeneralChannel::Discharge(double y) {
    // Very shallow depths skip the velocity calculation, but SubsectionRadii still refreshes the
    // areas and radii, so the arrays describe this depth.
    if (y < 1e-10) {
        SubsectionRadii(y);
        SubVelocity.fill(0.0);
        SubDischarge.fill(0.0);
        return 0.0;
    }
    SubsectionVelocities(y);
    for (size_t i = 0; i < 3; ++i)
        SubDischarge[i] = SubArea[i] * SubVelocity[i];
    return SubDischarge[RightOverbank] + SubDischarge[LeftOverbank] + SubDischarge[MainChannel];
}

// Finds the energy slope S at which Σ Aᵢ vᵢ √S equals Q, where vᵢ is each subsection's Manning
// velocity at unit slope. This is the split of Q in proportion to conveyance: for a total of 5000
// and Q = 100, S = (100 / 5000)² = 0.0004.
void TgeneralChannel::GetVelocityAtQD(double Q, double Depth) {
    SubsectionRadii(Depth);
    SubVelocity.fill(0.0);
    SubDischarge.fill(0.0);
    if (Depth < 1e-10) {
        EnergySlope = 0.0;
        return;
    }
    std::array<double, 3> unit{};
    for (int i = 0; i < 3; ++i)
        unit[static_cast<size_t>(i)] =
            unitVelocity(SubHydraulicRadius[static_cast<size_t>(i)], subsectionN(i), i);
    // A Q above 100 times the unit-slope total, or any Q above 0 with no wet flow area, cannot be
    // reached within this range and ends in the error.
    double low = 0, high = 10000;
    for (int iteration = 0; iteration < 101; ++iteration) {
        const double S = (low + high) / 2;
        double total = 0;
        for (size_t i = 0; i < 3; ++i) {
            SubVelocity[i] = unit[i] * std::sqrt(S); // S lies between 0 and 10000
            SubDischarge[i] = SubArea[i] * SubVelocity[i];
            total += SubDischarge[i];
        }
        // The tolerance is 0.001 in discharge, so the three subsection discharges sum to within
        // 0.001 of Q.
        if (std::fabs(Q - total) < 0.001) {
            EnergySlope = S;
            return;
        }
        if (total > Q)
            high = S;
        else
            low = S;
    }
    RaiseError("Error in GetVelocityAtQD");
}

// Takes the critical depth as the depth of least energy, with the velocity head weighted by
// discharge: Σ Vᵢ² Qᵢ / (2 g Q). The coarse pass tries 20 depths up to three times the normal
// depth. The fine pass tries 21 depths step/10 apart around the best coarse depth. For example, a
// normal depth of 2 gives steps of 0.3 and, for a best of 0.9, a fine pass from 0.6 to 1.2.
double TgeneralChannel::CriticalDepth(double Q) {
    if (Q <= 0)
        RaiseError("Error in CriticalDepth, the discharge must be above 0");
    if (Slope <= 1e-20)
        RaiseError("Error in CriticalDepth, the channel has no slope");
    const double step = 3 * getwaterdepth(Q) / 20;
    if (step <= 0)
        RaiseError("Error in CriticalDepth, no normal depth");
    const double bottom = ThalwegElevation();
    double best = step, least = 1e20;
    auto tryDepth = [&](double y) {
        GetVelocityAtQD(Q, y);
        const double head =
            (SubVelocity[LeftOverbank] * SubVelocity[LeftOverbank] * SubDischarge[LeftOverbank] +
             SubVelocity[MainChannel] * SubVelocity[MainChannel] * SubDischarge[MainChannel] +
             SubVelocity[RightOverbank] * SubVelocity[RightOverbank] * SubDischarge[RightOverbank]) /
            (2 * kGravity * Q);
        // Adding the constant bottom elevation does not move the minimum, so this matches the
        // specific-energy minimum.
        const double E = bottom + y + head;
        if (E < least) {
            least = E;
            best = y;
        }
    };
    for (int i = 1; i <= 20; ++i)
        tryDepth(i * step);
    const double centre = best;
    for (int j = 0; j <= 20; ++j) {
        const double y = centre - step + j * step / 10;
        if (y >= 1e-10) // at no depth the velocity head vanishes and would pass for the least energy
            tryDepth(y);
    }
    // The subsection arrays are left from the last depth tried, not from the returned depth.
    return best;
}

// ---- sections with banks between points ----

TgeneralChannel makeSectionChannel(const TVertList &Section, double LeftBank, double RightBank, double Slope,
                                   double nLeft, double nChannel, double nRight) {
    if (Section.Count() < 2)
        RaiseError("The section needs at least two points");
    // Checked before the insertion, which would put a bank left of the section at elevation 0.
    checkSectionBanks(Section.GetVertix(0).X, Section.GetVertix(Section.Count() - 1).X, LeftBank, RightBank);
    // Works on a copy, so the caller's section keeps its own points when the bank stations are
    // inserted.
    TVertList points = Section.Copy();
    InsertAtX(points, LeftBank);
    InsertAtX(points, RightBank);
    return TgeneralChannel(points, LeftBank, RightBank, Slope, nLeft, nChannel, nRight);
}

// Decimals shown for a discharge: 3 in metric units, 2 otherwise.
int dischargeDecimals(bool Metric) {
    return Metric ? 3 : 2;
}

// Splits Q among the left overbank, channel and right overbank at depth WSE minus the lowest
// point, in proportion to conveyance, and also returns the energy slope found. With Q = 0 a dry
// section gives zeros and an energy slope of 0.
DischargeSplit distributeDischarge(const TVertList &Section, double LeftBank, double RightBank, double nLeft,
                                   double nChannel, double nRight, double WSE, double Q) {
    // The slope does not enter the split: the energy slope comes from the search.
    TgeneralChannel channel = makeSectionChannel(Section, LeftBank, RightBank, 0.05, nLeft, nChannel, nRight);
    // Written as !(Q >= 0), so a NaN discharge is refused as well.
    if (!(Q >= 0))
        RaiseError("The discharge to distribute may not be negative");
    // A dry section has no flow area to carry a discharge: the split would be 0 everywhere.
    if (Q > 0 && !(WSE - channel.ThalwegElevation() >= 1e-10))
        RaiseError("The water surface elevation lies at or below the lowest point of the section: "
                   "no flow area can carry the discharge");
    channel.GetVelocityAtQD(Q, WSE - channel.ThalwegElevation());
    DischargeSplit split;
    split.QL = channel.SubDischarge[TgeneralChannel::LeftOverbank];
    split.QC = channel.SubDischarge[TgeneralChannel::MainChannel];
    split.QR = channel.SubDischarge[TgeneralChannel::RightOverbank];
    split.EnergySlope = channel.EnergySlope;
    return split;
}
