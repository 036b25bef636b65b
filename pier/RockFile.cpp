// Reading and writing the rock scour project file.
#include "pier/RockFile.h"

#include "engineering/StringU.h"

#include <sstream>

const std::vector<std::string> &RockFileControls() {
    static const std::vector<std::string> names = {"SEd",   "REd",  "VEd",  "WEd",  "MsCB",
                                                   "RQDEd", "JnCB", "JrCB", "JaEd", "JsEd"};
    return names;
}

std::string WriteRockText(const RockFormTexts &Form) {
    auto line = [](const std::string &name, const std::string &text) {
        if (text.find_first_of("\r\n") != std::string::npos)
            RaiseError("Can not save the text of " + name + ": it holds a line break");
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
    std::istringstream in(Text);
    int lineNo = 0;
    auto nextLine = [&]() {
        ++lineNo;
        std::string line;
        if (!std::getline(in, line))
            return std::string();
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return line;
    };
    auto integer = [&]() {
        const std::string line = nextLine();
        int v = 0;
        if (!TryStrToInt(line, v))
            RaiseError("Error reading " + FileName + ", line " + std::to_string(lineNo) + ": \"" + line +
                       "\" is not an integer");
        return v;
    };
    RockFormTexts form;
    form.setText("ProjectEd", nextLine());
    form.Method = integer();
    const int shape = integer();
    form.PierShape = shape == 1 || shape == 2 ? shape : 3;
    form.UnitsOption = integer() == 1 ? 1 : 2;
    nextLine();
    for (const std::string &name : RockFileControls()) {
        const std::string line = nextLine();
        form.setText(name, name == "WEd" ? GetWord(line, 1) : line);
    }
    return form;
}
