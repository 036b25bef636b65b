// The DXF writer (release 12, "AC1009"): group writers, the fixed header, tables and blocks
// template with the drawing's extents filled in, the names of DXF line types and layers, and the
// export of a whole drawing in list order. The entities themselves are written by each drawing
// object's WriteDXF; the colour and line-style objects change the export state instead. Files are
// plain text with CR LF line ends; every real is checked, so no NaN or infinity reaches a file.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

class TDrawing;

namespace drawing {
class DrawView;
}

// One group: the code right-aligned in three characters on one line, the value on the next.
void WriteDxfString(std::ostream &File, int Code, const std::string &Value);
// Six decimals (FloatToText(18, 6)); a NaN or infinity raises "Invalid number in DXF output".
void WriteDxfReal(std::ostream &File, int Code, double Value);
// The integer right-aligned in three characters.
void WriteDxfInt(std::ostream &File, int Code, int Value);
// HEADER, TABLES (LTYPE, LAYER, STYLE) and BLOCKS sections of the template, with these texts.
void WriteDxfHeader(std::ostream &File, const std::string &XMin, const std::string &YMin,
                    const std::string &XMax, const std::string &YMax, const std::string &ZMin,
                    const std::string &ZMax);
// Closes the ENTITIES section and the file.
void WriteDxfEnd(std::ostream &File);

// Name of a DXF line-type number (1 "CONTINUOUS" .. 18 "SHTCEN"); "CONTINUOUS" for any other.
std::string LineTypeName(int Number);
// Layer name of an entity: the layer style table's name for the styled layers, else by the line
// type (2 "HIDE2", 3 "CEN2", 4 "HID", 5 "STREAM"), else the layer number.
std::string DxfLayerName(int Layer, int DxfLineType);

// The export sequence: the template with the drawing's extents, then each object's ExportDXF
// through the view (which holds the export state), then the end. An object that fails raises
// "Error in write DXF for item: <index> ObjectID=<id> Handle=<handle>".
// A Title that is not empty is written last, as a text line above the drawing.
void WriteDrawingDxf(std::ostream &File, const TDrawing &Drawing, drawing::DrawView &View,
                     const std::string &Title = {});
