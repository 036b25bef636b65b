// Reading and writing the rock scour project file.
#include "pier/RockFile.h"

#include "engineering/StringU.h"
#include "engineering/TextLines.h"
#include "pier/RockScour.h"

const std::vector<std::string> &RockFileControls() {
    static const std::vector<std::string> names = {"SEd",   "REd",  "VEd",  "WEd",  "MsCB",
                                                   "RQDEd", "JnCB", "JrCB", "JaEd", "JsEd"};
    return names;
}

std::string WriteRockText(const RockFormTexts &Form) {
    // A text with a line break is refused, naming the label caption or, without one, the control
    // name.
    auto line = [](const std::string &name, const std::string &text) {
        if (text.find_first_of("\r\n") != std::string::npos) {
            const std::string caption = RockLabelCaption(name);
            RaiseError("Can not save the text of " + (caption.empty() ? name : BoxLabelled(caption)) +
                       ": it holds a line break");
        }
        return text + "\n";
    };
    std::string out = line("ProjectEd", Form.text("ProjectEd"));
    out += std::to_string(Form.Method) + "\n";
    out += std::to_string(Form.PierShape) + "\n";
    out += std::to_string(Form.UnitsOption) + "\n";
    out += " \n";
    for (const std::string &name : RockFileControls())
        out += line(name, Form.text(name));
    return out;
}

RockFormTexts ReadRockText(const std::string &Text, const std::string &FileName) {
    TextLines in(Text);
    // A line that is not an integer raises a read error with the file name and line number.
    auto integer = [&]() {
        const std::string line = in.next();
        int v = 0;
        if (!TryStrToInt(line, v))
            RaiseReadError(FileName, in.lineNo(), "\"" + line + "\" is not an integer");
        return v;
    };
    RockFormTexts form;
    form.setText("ProjectEd", in.next());
    form.Method = integer();
    const int shape = integer();
    // Any shape but 1 or 2 becomes 3, and any units option but 1 becomes 2.
    form.PierShape = shape == 1 || shape == 2 ? shape : 3;
    form.UnitsOption = integer() == 1 ? 1 : 2;
    in.next();
    for (const std::string &name : RockFileControls()) {
        const std::string line = in.next();
        // WEd keeps only its first word; every other line is stored whole.
        form.setText(name, name == "WEd" ? GetWord(line, 1) : line);
    }
    return form;
}
