// The bottomless culvert's computation: the culvert type codes, the three equations that find the
// clear-water scour flow depth under an arched culvert by Newton's method, the flow depth at a
// side-wall corner of the clear-water method, and the engine whose replaceable steps make the
// abutment computation a culvert computation (the side walls take the place of the abutments).
// The culvert window reads its input controls through the two routines at the end. English units.
#pragma once

#include "abutment/ScourEngine.h"
#include "abutment/ScourInput.h"

#include <string>

// Culvert type codes: 1 rectangular with wingwall, 2 arched with wingwall, -1 rectangular without
// wingwall, -2 arched without wingwall. The sign tells the wingwall, the absolute value the shape.
// A text holding "NO" has no wingwall; "RECTAN" is rectangular, else "ARCH" arched, any case;
// anything else raises "Error in culvert type: " followed by the text.
int ParseCulvertType(const std::string &Text);
inline bool IsArchedCulvert(int Type) {
    return Type == 2 || Type == -2;
}

// The flow depth y under an arched culvert at which the unit discharge through the arched opening
// equals Q2: Vc(y) (y - K) = Q2, with the crown correction K = yB (yB / Hc)^2 / 3 (yB first
// limited to Hc). Newton's method starts at 5 Y0 and takes at most 100 passes; a step that would
// leave the depths where the equation has its root (above K and, in equation 4, where Vc is
// positive) halves the bracket instead; the result is never below Y0, and Y0 itself when Q2 is not
// above 0. Each equation has its own critical velocity Vc: equation 7 for coarse beds
// (D >= 0.1 ft), equation 6 for medium and fine beds, equation 4 for fine beds of the coastal
// zone. Part names the part of the culvert in the messages: "After 100 cycle can not solve
// Equation N" when the passes run out, "No flow depth solves Equation N" when no depth up to
// 1e12 ft passes Q2; the powers name the equation too.
double CulvertScourEq7(double Q2, double YB, double Hc, double D, double Y0, const std::string &Part = {});
double CulvertScourEq6(double Q2, double YB, double Hc, double D, double Y0, const std::string &Part = {});
double CulvertScourEq4(double Q2, double YB, double Hc, double D, double Y0, const std::string &Part = {});

// The culvert's replaceable steps of the computation.
class CulvertEngine : public ScourEngine {
  public:
    // The result plot draws only results of a culvert run (owner flag clear).
    bool DataOwnedHere() override;
    void ClaimData() override;
    // The clear-water methods keep k2 0.857; the clear-water method and the safety factor stay
    // as entered.
    void SetNchrpDefaults() override;
    // The rules of the abutment computation, then, under an arched culvert, the arched-culvert
    // equations on their results.
    void ClearWaterContractionScour() override;
    void ClearWaterScourForAbutment() override;
    // Side walls have the shape factor of a vertical wall.
    void ComputeShapeFactors() override;
    // Method 2 takes the flow depth at the side-wall corner; method 1 and the separation zone under
    // pressure flow are as at an abutment.
    double method2FlowDepth(int Side) override;

    // The clear-water method's flow depth at the corner of side wall Side (1 left, 3 right).
    double GetCornerScourFlowDepth(int Side);

  private:
    // Replaces Depths[i] of an arched culvert by the arched-culvert equations, the depths the
    // abutment rules gave serving as base depths; the user's critical velocities keep q2 / Vc.
    // Hc is the crown height: the channel's upstream crown elevation less its upstream bed
    // elevation.
    void archedDepths(Triple &Depths);
};

namespace scour {

// Reads and checks the culvert window's input, as the abutment window's input is read but
// without the abutment shape factors, with the culvert type, and with the channel's submergence
// copied to both side walls. The right type box of the culvert window is hidden, so both type
// entries take the culvert type.
void readCulvertInput(const ScourFormTexts &Form);
// The culvert type into both type entries, and the scour types as the abutment window reads them.
void readCulvertScourTypes(const ScourFormTexts &Form);

} // namespace scour
