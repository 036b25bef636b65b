// What the source files of the abutment module's computation share: the constants of the
// formulas, the two sides and the texts that name a part or an abutment in a message. Only the
// engine's own files include it.
#pragma once

#include "abutment/ScourData.h"
#include "engineering/StringU.h"

#include <string>

namespace scour::engine {

inline constexpr int Sides[2] = {LeftPart, RightPart};

inline constexpr double G = 32.2;           // ft/s^2
inline constexpr double WaterWeight = 62.4; // lb/ft^3
inline constexpr double ManningK = 1.486;

// "what of the left overbank" / "what at the left abutment" (the sides' names).
inline std::string partText(const std::string &what, int part) {
    return what + " of the " + PartName(part);
}
inline std::string sideText(const std::string &what, int side) {
    static const char *const SideNames[4] = {"", "left abutment", "channel", "right abutment"};
    return what + " at the " + SideNames[side];
}

inline double clampTo(double v, double low, double high) {
    if (v > high)
        v = high;
    if (v < low)
        v = low;
    return v;
}

// What the water passes under in the window that ran: "culvert" or "bridge".
inline const char *structureWord() {
    return Scour().OwnerIsAbutment == 0 ? "culvert" : "bridge";
}

// Setback classes 1 (short) and 4 (short with a narrow overbank).
inline bool isShort(int setbackClass) {
    return setbackClass == 1 || setbackClass == 4;
}

// Ys + (Yc - Ys)(1 - B/(5 yc))^m for a side whose setback lies within five channel depths: a
// side's depth (ys) taken toward the channel's (yc) as its abutment nears the channel bank.
double blendDepth(int side, double ys, double yc);

// A side's depth as the flow that reaches its abutment gives it: the channel's (Channel) at the
// channel bank, the side's own (Own(), worked out only where it is taken) beyond five channel
// depths of the bank, and between the two blended (blendDepth).
template <class OwnDepth> double depthReachingAbutment(int side, double Channel, OwnDepth Own) {
    const ScourData &d = Scour();
    const double b = d.Setback[side];
    if (b <= 0.0001)
        return Channel;
    if (b > 5.0 * d.BridgeDepth[ChannelPart])
        return Own();
    return blendDepth(side, Own(), Channel);
}

} // namespace scour::engine
