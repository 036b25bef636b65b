// The bottomless culvert window: the abutment window reused for a culvert without a floor, whose
// two side walls take the place of the abutments. It shares the module data with the abutment
// window, changes its behaviour only through the virtual operations below and its own captions
// and hidden controls, and keeps its projects in ".csf" files with their own recent-file list.
#pragma once

#include "abutment/ui/ScourMain.h"

class TCulvertMainForm : public TScourMainForm {
    Q_OBJECT
  public:
    explicit TCulvertMainForm(QWidget *parent = nullptr);

    // The virtual operations the culvert replaces (all but the approach hydraulics), in slot order.
    void FormCreate() override;
    void SetHistoryFileName() override;
    void UpdateCaption() override;
    bool ReadInput() override;
    void ReadScourTypes() override;
    bool DataOwnedHere() override;
    void ClaimData() override;
    bool OptionsChanged() override;
    int ParseAbutmentType(const std::string &Text) override;
    void ComputeShapeFactors() override;
    void ClearWaterContractionScour() override;
    void ClearWaterScourForAbutment() override;
    void AbutmentScourDepth() override;
    void BuildScourSectionGeometry(int Units, double VE, double H, double XO, double YW, double &A, double &B,
                                   double &R2) override;
    void SetNchrpDefaults() override;
    bool IsCulvert() const override { return true; }

    // The clear-water method's flow depth at the corner of side wall Side (1 left, 3 right).
    double GetCornerScourFlowDepth(int Side);

    // Help menu: the culvert's contents page.
    void Contents1Click();

    // The Run menu of the culvert's two methods, as the launcher sets it.
    void SetCulvertRunMenu();
};

// The one culvert window, created (and initialised) on first use; closing only hides it.
TCulvertMainForm *CulvertMainForm();
// The culvert window as the launcher's Culvert button opens it: with its two methods in the Run
// menu.
TCulvertMainForm &LaunchCulvertMainForm();
