// The Draw menu of the abutment window: the approach, bridge and scour-results plots on the
// Graphic page. Until the plots are in place these do nothing.
#include "abutment/ui/ScourMain.h"

void TScourMainForm::Approachsection1Click() {}

void TScourMainForm::Bridgesection1Click() {}

void TScourMainForm::ScourResults1Click() {}

void TScourMainForm::Draw2Click() {}

void TScourMainForm::DrawSection1Click() {}
