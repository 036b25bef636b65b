// The run of the abutment window: the Run menu's method driver, the scour-parameter table and
// the computation steps that the culvert window replaces; each calls the core engine.
#include "abutment/ScourData.h"
#include "abutment/ScourEngine.h"
#include "abutment/ui/ScourRun.h"
#include "abutment/ui/ScourMain.h"

void TScourMainForm::ComputeApproachHydraulics()
{
    ScourEngine().ComputeApproachHydraulics();
}

bool TScourMainForm::DataOwnedHere()
{
    return Scour().OwnerIsAbutment != 0;
}

void TScourMainForm::ClaimData()
{
    Scour().OwnerIsAbutment = 1;
}

void TScourMainForm::ComputeShapeFactors()
{
    ScourEngine().ComputeShapeFactors();
}

void TScourMainForm::ClearWaterContractionScour()
{
    ScourEngine().ClearWaterContractionScour();
}

void TScourMainForm::ClearWaterScourForAbutment()
{
    ScourEngine().ClearWaterScourForAbutment();
}

void TScourMainForm::AbutmentScourDepth()
{
    ScourEngine().AbutmentScourDepth();
}

void TScourMainForm::SetNchrpDefaults()
{
    ScourEngine().SetNchrpDefaults();
}

void TScourMainForm::RunMethod(int Mode)
{
    RunMode = Mode;
    RunScourMethod(*this, Mode);
}

void TScourMainForm::Button1Click()
{
    ShowScourParameters(*this, RunMode);
}
