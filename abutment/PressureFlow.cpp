// The pressure-flow steps of the abutment module's computation: which parts run under a
// submerged deck (a culvert's roofed parts together) or overtop it, the flow separation
// thickness under the deck, and the pressure-flow factors and depths of the contraction scour.
#include "abutment/EngineShared.h"
#include "abutment/ScourEngine.h"

#include "engineering/GeomU.h"

#include <algorithm>
#include <string>

using namespace scour::engine;

bool WithoutOpening(int Part) {
    const ScourData &d = Scour();
    return d.DeckUp(Part) && d.BridgeWidth[Part] <= 0.0001 && !(d.BridgeQ[Part] > 0.0) &&
           *d.LowChordUp[Part] <= d.UpstreamBed[Part];
}

void ScourEngine::SetPressureFlags() {
    const ScourData &d = Scour();
    ScourResults &r = ScourRun();
    BoolTriple pressure{}, overtop{};
    for (int i = 1; i <= 3; ++i) {
        // A part without a deck at the upstream face has neither: its water surface is free. A part
        // that carries no flow under the bridge (no width, no discharge) under a low chord at or
        // below its bed (an embankment) has no opening for pressure flow to pass; water above its
        // high chord still overtops it.
        if (!d.DeckUp(i))
            continue;
        const double low = *d.LowChordUp[i], high = *d.HighChordUp[i];
        pressure[i] = d.UpstreamWSEL > low && !WithoutOpening(i);
        overtop[i] = d.UpstreamWSEL > high;
    }
    if (d.OwnerIsAbutment != 0) {
        r.PressureFlow = pressure;
        r.OvertopFlow = overtop;
    } else {
        // A culvert runs full or not at all: under its roof, so the parts without a roof (free
        // surface) neither hold it back nor run full. A part without an opening (its crown at or
        // below its bed) passes no water under a roof: it neither holds the culvert back nor runs
        // full, though water over its high chord still overtops it.
        bool roofed = false, allPressure = true, allOvertop = true;
        for (int i = 1; i <= 3; ++i)
            if (d.DeckUp(i) && !WithoutOpening(i)) {
                roofed = true;
                allPressure = allPressure && pressure[i];
                allOvertop = allOvertop && overtop[i];
            }
        for (int i = 1; i <= 3; ++i) {
            r.PressureFlow[i] = roofed && allPressure && pressure[i];
            r.OvertopFlow[i] = d.DeckUp(i) && (WithoutOpening(i) ? overtop[i] : roofed && allOvertop);
        }
    }
}

void ScourEngine::ComputeFlowSeparation() {
    const ScourData &d = Scour();
    ScourResults &r = ScourRun();
    for (int i = 1; i <= 3; ++i) {
        // A part without a deck has no opening height (the report says so) and no pressure flow.
        r.OpeningHeight[i] = d.DeckUp(i) ? *d.LowChordUp[i] - d.UpstreamBed[i] : 0.0;
        // Pressure flow runs only under a deck (SetPressureFlags).
        if (!r.PressureFlow[i] || !d.DeckUp(i)) {
            r.FlowSeparation[i] = 0.0;
            continue;
        }
        const double low = *d.LowChordUp[i], high = *d.HighChordUp[i];
        r.WettedDeck[i] = std::max(std::min(d.UpstreamWSEL, high) - low, 0.0);
        const double hb = low - d.UpstreamBed[i];
        // Pressure flow passes between the bed and the low chord: a chord below the bed leaves no
        // such opening (a deck there is a blank chord, not one typed below the ground).
        if (hb < 0.0)
            RaiseError("The " + std::string(PartName(i)) +
                       " has pressure flow under a low chord below its bed at " +
                       "the upstream side: the pressure flow separation thickness needs the low chord above "
                       "the bed");
        const double hu = d.UpstreamWSEL - d.UpstreamBed[i];
        const std::string what = partText("pressure flow separation thickness", i);
        // HEC-18's separation thickness under a low chord Low (above the bed, below the water).
        auto separation = [&](double Low) {
            const double hbAt = Low - d.UpstreamBed[i], ht = d.UpstreamWSEL - Low;
            const double w = std::max(d.UpstreamWSEL - high, 0.0);
            return 0.5 * hbAt * Power(Divide(hbAt * ht, hu * hu, what), 0.2, what) *
                   Power(1.0 - Divide(w, ht, what), -0.1, what);
        };
        // A part only partly under a submerged deck takes its share of the increment
        // (weighPartlyCoveredParts), never less than the method's own at the chord the middle of
        // its water has at the upstream face where that chord is under the water there.
        r.FlowSeparation[i] = r.SeparationWeight[i] * separation(low);
        const double mid = r.MidChordUp[i];
        if (mid > d.UpstreamBed[i] && mid < d.UpstreamWSEL && mid < high) {
            const double atMid = separation(mid);
            if (atMid > r.FlowSeparation[i]) {
                r.FlowSeparation[i] = atMid;
                r.SeparationAtMidChord[i] = true;
            }
        }
    }
    // The pressure term at an abutment follows the flow that reaches it, as its contraction depth
    // does: the channel's at the channel bank, blended toward the side's own within five channel
    // depths of it, never below the side's own (so an abutment at the bank of a dry overbank keeps
    // the deck over the channel).
    r.SeparationFromChannel = {};
    for (int s : Sides) {
        const double own = r.FlowSeparation[s];
        const double reaching =
            depthReachingAbutment(s, r.FlowSeparation[ChannelPart], [own] { return own; });
        if (reaching > own) {
            r.FlowSeparation[s] = reaching;
            r.SeparationFromChannel[s] = true;
        }
    }
}

void ScourEngine::ComputePressureFactors() {
    ScourResults &r = ScourRun();
    for (int i = 1; i <= 3; ++i) {
        // A contraction depth of nothing leaves no room for a separation zone to enlarge.
        if (r.FlowSeparation[i] > 0.0 && r.ContractionDepth[i] >= 0.0001)
            r.PressureFactor[i] = (r.FlowSeparation[i] + r.ContractionDepth[i]) / r.ContractionDepth[i];
        else
            r.PressureFactor[i] = 1.0;
    }
    if (Scour().OwnerIsAbutment == 0) {
        const double largest = std::max({r.PressureFactor[1], r.PressureFactor[2], r.PressureFactor[3]});
        r.PressureFactor = {0, largest, largest, largest};
    }
}

void ScourEngine::ComputePressureDepths() {
    ScourResults &r = ScourRun();
    for (int i = 1; i <= 3; ++i) {
        // FlowSeparation is 0 where no pressure flow reaches the part.
        const double depth = r.ContractionDepth[i] + r.FlowSeparation[i];
        r.PressureDepth[i] = std::max(depth, r.AdjustedDepth[i]);
    }
}
