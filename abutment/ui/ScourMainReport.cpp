// Printing and saving the abutment window's report from the File menu.
#include "abutment/ui/ScourMain.h"
#include "abutment/ui/ScourReportView.h"

void TScourMainForm::Print1Click() {
    scour::printScourReport(*Memo1, ProjectFileName());
}

void TScourMainForm::Saveoutputtofile1Click() {
    scour::saveScourReport(*Memo1, ProjectFileName());
}
