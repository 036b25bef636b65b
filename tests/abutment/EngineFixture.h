// A small bridge for the computation tests: three parts with a medium left and a short right
// abutment, free surface flow, one soil layer per part, every option left to the program.
#pragma once

#include "abutment/ScourData.h"
#include "abutment/ScourEngine.h"

// Every option left to the program, English units, the Piedmont zone clear-water method, and the
// abutment window the last to run.
inline void setProgramOptions(ScourData &d) {
    d.ShearOption = 2;
    d.ScourTypeOption = 2;
    d.UnitQOption = 2;
    d.CriticalVelocityOption = 2;
    d.SedimentOption = 2;
    d.Flow2DOption = 2;
    d.KfOption = 2;
    d.ClearWaterMethod = 1;
    d.UnitsOption = 1;
    d.InterpolationOption = 1;
    d.OrientationOption = 1;
    d.OwnerIsAbutment = 1;
}

// One unbounded soil layer under each part, and the bridge and upstream flow depths from the
// bridge areas and widths and the upstream water level and bed.
inline void setSingleLayersAndDepths(ScourData &d) {
    for (int i = 1; i <= 3; ++i) {
        d.LayerCount[i] = 1;
        d.LayerThickness[1][i] = 1e10;
        d.BridgeDepth[i] = d.BridgeArea[i] / d.BridgeWidth[i];
        d.UpstreamDepth[i] = d.UpstreamWSEL - d.UpstreamBed[i];
    }
}

// Fills the module data only; the results of the last run are left alone.
inline void fillEngineFixture() {
    ResetScourData();
    ScourData &d = Scour();
    setProgramOptions(d);

    d.ApproachQ = {0, 2000, 8000, 1500};
    d.ApproachWidth = {0, 200, 100, 150};
    d.ApproachDepth = {0, 4, 12, 3.5};
    d.ApproachD50 = {0, 0.003, 0.005, 0.003};
    d.EnergySlope = 0.0015;
    d.DownstreamWSEL = 100.0;
    d.UpstreamWSEL = 100.5;
    d.HecRasBridgeQ = d.BridgeQ = {0, 1500, 9000, 1000};
    d.SafetyFactor = 1.0;
    d.BankSlope = {0, 2, 0, 2};
    d.BridgeWidth = {0, 120, 100, 90};
    d.BridgeArea = {0, 600, 1300, 405};
    d.AbutmentType = {0, 2, 0, 3}; // wingwall left, spill-through right
    d.X1X2Ratio = {0, 0.5, 0, 1.0};
    d.Setback = {0, 100, 0, 40};
    d.EmbankmentAngle = {0, 90, 0, 60};
    d.LowChordDown = {0, 110, 110, 110};
    d.LowChordUp = {0, 110, 110, 110};
    d.HighChordUp = {0, 115, 115, 115};
    d.UpstreamBed = {0, 96, 88, 96.5};
    d.BridgeN = {0, 0.035, 0.03, 0.035};
    d.LateralMigration = "No";
    setSingleLayersAndDepths(d);
    d.LayerD50[1] = {0, 0.002, 0.004, 0.002};
}
