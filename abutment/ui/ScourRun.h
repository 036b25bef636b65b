// The abutment window's side of a run: an engine whose replaceable steps go through the window's
// virtual operations (so the culvert window's replacements take part) and whose hooks clear the
// Output page, read the input controls, write the reports and echo a Manning n answer into the
// bridge n edits; and the scour-parameter table opened from the approach page.
#pragma once

class TScourMainForm;

// The run of one method (1..4) in the given window.
void RunScourMethod(TScourMainForm &Form, int Mode);
// Reads the approach inputs, computes the scour parameters for RunMode on a copy of the module
// data and shows them in the modal scour-parameter table.
void ShowScourParameters(TScourMainForm &Form, int RunMode);
