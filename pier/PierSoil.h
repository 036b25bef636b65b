// Layered soil of a pier project: the parser of the D50 and grain-roughness texts ("T1*V1+T2*V2+V3",
// at most three layers, the last one bottomless) into the layer tables of the pier module data, and
// the layer operations of the scour kernels' layer loops: which layer holds a depth, the top of a
// layer, the convergence test of the control layers, the equal-thickness check of the two
// properties, and the thinning of the layers when a run starts from a bed lowered by contraction
// scour. Property k is 1 (D50) or 3 (grain roughness); depths are internal feet below the bed.
#pragma once

#include <string>

// Fills the layer tables of property k from Text; values and thicknesses are divided by the length
// factor of the units option. Raises "Maximum soil layer can not exceed 3", "The soil layer
// requires Thickness*D50 of the upper layers" or "Input error" (a word that is not a number);
// nothing is stored unless the whole text is sound.
void ParsePierSoilLayers(const std::string &Text, int k);

// Sum of the thicknesses of layers 1..n of property k (0 for n = 0).
double SumLayerThickness(int k, int n);
// The layer of property k that holds depth; a depth on a boundary belongs to the upper layer, and
// the last layer given takes every depth below.
int LayerAtDepth(int k, double depth);
// Depth of the top of layer of property k (0 for layer 1).
double LayerTopDepth(int layer, int k);
// Convergence test of a layer loop for the scour case (1 stem, 2 footing, 4 pile group, 5 wide
// pier) with depth the scour depth just computed: tests property 1, and property 3 for case 2.
// A property whose control layer lies at or below the layer holding depth is settled (and depth is
// lifted to the top of a deeper control layer); otherwise its control layer moves one layer down.
// True when every tested property is settled.
bool CheckControlLayers(double &depth, int Case);
// Options 2 and 6: false when the D50 and grain-roughness texts differ in their number of layers
// or, with several layers, in a thickness by more than 0.0001. Always true for other options.
bool CheckLayerThickness(int option);
// Thins the layers for a run whose flow depth is NewDepth while the input flow depth was
// InputDepth: the bed drop NewDepth - InputDepth is taken off the saved thicknesses from the top,
// layer by layer at the D50 boundaries, for every property; no thickness goes below 0. With
// NewDepth equal to InputDepth the saved thicknesses come back.
void ReduceLayerThickness(double NewDepth, double InputDepth);
