// Reading and writing the coarse-bed data file.
#include "pier/CoarseDataFile.h"

#include "engineering/StringU.h"
#include "engineering/TextLines.h"

// The file holds a units line, then one line per box in CoarseInputNames order, which is the order
// ReadCoarseDataText reads them back.
std::string WriteCoarseDataText(const CoarseFormTexts &Form) {
    const int units = Form.UnitsItem + 1;
    if (units != 1 && units != 2)
        RaiseError(std::string("Can not save ") + CoarseDataFileName + ": no units option is chosen");
    std::string out = std::to_string(units) + "\n";
    for (const std::string &name : CoarseInputNames()) {
        const std::string &t = Form.text(name);
        // A line break inside a text would shift every later box down a line on reading, so such a
        // text is refused.
        if (t.find_first_of("\r\n") != std::string::npos)
            RaiseError(std::string("Can not save ") + CoarseDataFileName + ": the text of " +
                       BoxLabelled(CoarseBoxCaption(name)) + " holds a line break");
        out += t + "\n";
    }
    return out;
}

CoarseFormTexts ReadCoarseDataText(const std::string &Text, const std::string &FileName) {
    TextLines in(Text);
    CoarseFormTexts form;
    const std::string first = in.next();
    int units = 0;
    if (!TryStrToInt(first, units) || (units != 1 && units != 2))
        RaiseReadError(FileName, 1, "the units option must be 1 or 2, not \"" + first + "\"");
    form.UnitsItem = units - 1;
    // Each remaining line goes to the next box in the same order that the writer used.
    for (const std::string &name : CoarseInputNames())
        form.setText(name, in.next());
    return form;
}
