// Printing and saving the abutment window's report from the File menu. Until the report
// printing is in place these do nothing.
#include "abutment/ui/ScourMain.h"

void TScourMainForm::Print1Click() {}

void TScourMainForm::Saveoutputtofile1Click() {}
