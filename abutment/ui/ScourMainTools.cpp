// The section tools of the abutment window's Actual Sections and Upstream Bridge Data pages:
// HEC-RAS imports, row insertion and deletion, and the Tools pop-up entries. Until the tools are
// in place these do nothing.
#include "abutment/ui/ScourMain.h"

void TScourMainForm::Button3Click() {}

void TScourMainForm::Button4Click() {}

void TScourMainForm::Button5Click() {}

void TScourMainForm::Button6Click() {}

void TScourMainForm::Button7Click() {}

void TScourMainForm::Button8Click() {}

void TScourMainForm::Button10Click() {}

void TScourMainForm::FlowGeometry1Click() {}

void TScourMainForm::Flow1Click() {}

void TScourMainForm::DischargeDistribution1Click() {}

void TScourMainForm::GroundElevation1Click() {}
