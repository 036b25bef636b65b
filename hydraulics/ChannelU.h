// The open-channel model: TChannel, a channel with a bed slope and a Manning's n whose geometry
// a derived class supplies, and TgeneralChannel, an irregular station/elevation section split at
// its two bank vertices into left overbank, channel and right overbank, each with its own n.
// Depths are measured from the thalweg (the first lowest point; of equal lowest points, the
// first between the banks). English units throughout:
// feet, seconds, Manning's constant 1.486, g = 32.2 ft/s^2.
#pragma once

#include "engineering/ListU.h"
#include "engineering/MatrixU.h"

#include <array>

// (Q n / (1.486 A R^0.6667))^2, the friction slope that carries Q through area A of hydraulic
// radius R; 9999 for an empty section (A below 1e-10, or no radius).
double FrictionSlope(double Q, double n, double A, double R);

class TChannel {
  public:
    TChannel(double Slope, double n);
    virtual ~TChannel() = default;

    double Slope;
    double n;
    double EnergySlope = 0.0; // found by GetVelocityAtQD

    // Geometry at depth y; -1e20 here, where there is no geometry.
    virtual double Area(double y);
    virtual double WettedPerimeter(double y);
    virtual double TopWidth(double y);
    // Velocity(y) x Area(y); 0 for a channel without area.
    virtual double Discharge(double y);
    // The depth where A sqrt(A/T) = Q / sqrt(32.2), by bisection below three normal depths.
    virtual double CriticalDepth(double Q);
    // FrictionSlope at the critical depth.
    virtual double CriticalSlope(double Q);
    // Standard-step water-surface profile over a reach of Length (feet) on the bed slope, in
    // Steps equal steps, with the friction slope n^2 V^2 / (2.22 R^(4/3)) averaged over each step.
    // Subcritical flow is computed upstream from the tailwater depth Tw at the downstream end and
    // gives the headwater depth at the upstream end; supercritical flow downstream from the
    // headwater depth Hw and gives the tailwater depth. A start depth on the wrong side of the
    // critical depth, or a step whose flow would pass through it, raises.
    virtual double GetHwStepSubCritical(double Q, double Tw, double Length, int Steps);
    virtual double GetTwStepSuperCritical(double Q, double Hw, double Length, int Steps);

    // Area / WettedPerimeter; 0 for y <= 1e-20 or no perimeter.
    double HydraulicRadius(double y);
    // Manning's velocity 1.486/n R^(2/3) sqrt(Slope); 0 without slope or radius.
    double Velocity(double y);
    // Normal depth for discharge Q (bisection between 0 and 100); 9999 without slope. A
    // discharge that no depth in that range carries raises rather than giving a depth at its end.
    double getwaterdepth(double Q);

  private:
    // Specific energy y + V^2/2g and friction slope at depth y for discharge Q.
    void stepValues(double Q, double y, double &E, double &Sf);
};

class TgeneralChannel : public TChannel {
  public:
    // Index of the three subsections in the Sub* arrays.
    enum Subsection { LeftOverbank = 0, MainChannel = 1, RightOverbank = 2 };

    // Copies the points (stations must not decrease); the banks are the vertices at or nearest
    // to LeftBankX and RightBankX, which must lie within the section's stations, left before
    // right. The channel's n is TChannel::n.
    TgeneralChannel(const TVertList &Points, double LeftBankX, double RightBankX, double Slope, double nLeft,
                    double nChannel, double nRight);

    int Count;
    int LeftBank, RightBank; // 1-based numbers of the bank vertices
    double nLeft, nRight;
    TDoubleArray Stations, Elevations; // 1-based

    // Per subsection, indexed by Subsection; filled by the operations below.
    std::array<double, 3> SubArea{}, SubTopWidth{}, SubWettedPerimeter{}, SubHydraulicRadius{}, SubVelocity{},
        SubDischarge{};

    // The 1-based number of the first point of lowest elevation, the first between the bank
    // vertices when one of them is as low; -1 when no point lies below 99999.
    int LowestPointIndex() const;
    double ThalwegElevation() const;
    // Where the water surface meets the ground left / right of the thalweg; a side that never
    // rises above WSE is walled at its end station.
    double LeftWaterEdge(double WSE) const;
    double RightWaterEdge(double WSE) const;

    // Total flow area at depth y; fills the subsection areas, top widths and perimeters. Each
    // subsection counts only the water between the two water edges and its own stations.
    double Area(double y) override;
    double WettedPerimeter(double y) override;
    // RightWaterEdge - LeftWaterEdge at the thalweg + y.
    double TopWidth(double y) override;
    // QL + QC + QR with Manning velocities at the bed slope; 0 below a depth of 1e-10.
    double Discharge(double y) override;
    // Depth of least specific energy: 20 depths up to three normal depths, then 21 around the
    // best in tenths of a step; never a depth of 0 or less.
    double CriticalDepth(double Q) override;

    void SubsectionRadii(double y);
    void SubsectionVelocities(double y);
    // Finds EnergySlope such that the subsections carry Q at Depth (bisection between 0 and
    // 10000); fills the velocities and discharges. Below a depth of 1e-10 all are 0.
    void GetVelocityAtQD(double Q, double Depth);

  private:
    void walk(double y);
    double subsectionN(int Part) const;
};

// A bank station must lie within the section's stations First to Last (within 1e-4), the left
// one not right of the right one; raises "The left bank station X lies outside the section
// (stations A to B)" or "The left bank station lies right of the right bank station".
void checkSectionBanks(double First, double Last, double LeftBank, double RightBank);

// A channel of an irregular section whose banks may lie between its points: the points are
// copied, vertices inserted at both bank stations, and the channel built on them. A bank
// station outside the section raises.
TgeneralChannel makeSectionChannel(const TVertList &Section, double LeftBank, double RightBank, double Slope,
                                   double nLeft, double nChannel, double nRight);

// Decimals of a discharge a dialog shows and hands over: 0.01 cfs in English units, 0.001 m3/s in
// metric (0.01 m3/s would be about 0.35 cfs, too coarse for a small part), as lengths are.
int dischargeDecimals(bool Metric);

// The split of a total discharge Q among left overbank, channel and right overbank at a water
// surface WSE, with the energy slope that carries it.
struct DischargeSplit {
    double QL = 0, QC = 0, QR = 0;
    double EnergySlope = 0;
};
DischargeSplit distributeDischarge(const TVertList &Section, double LeftBank, double RightBank, double nLeft,
                                   double nChannel, double nRight, double WSE, double Q);
