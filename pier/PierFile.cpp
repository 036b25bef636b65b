// Writer and reader of the pier scour project file in its current and older layouts.
#include "pier/PierFile.h"

#include "engineering/StringU.h"
#include "engineering/TextLines.h"
#include "pier/PierData.h"
#include "pier/PierInput.h"

#include <initializer_list>
#include <vector>

namespace pier {

namespace {

// Field number of the input errors for the edits written as words.
int fieldOf(const std::string &edit) {
    // Only edits written as blank-separated words are listed. Any other edit gets 0, for which
    // refusedFieldName falls back to the edit's own name.
    static const std::pair<const char *, int> fields[] = {
        {"Y1Ed", 1},  {"V1Ed", 2},     {"aEd", 3},        {"LEd", 4},     {"ThetaEd", 5}, {"K1Ed", 6},
        {"K3Ed", 7},  {"K4Ed", 8},     {"yfEd", 9},       {"KsEd", 10},   {"NaEd", 11},   {"NLEd", 12},
        {"SaEd", 13}, {"SLEd", 14},    {"CapWEd", 16},    {"CapTEd", 17}, {"KaEd", 19},   {"PaEd", 20},
        {"PLEd", 21}, {"K2Ed", 23},    {"D50Ed", 24},     {"FEd", 26},    {"CapLEd", 27}, {"K1fEd", 28},
        {"CSEd", 30}, {"WSELpEd", 31}, {"pDegradeEd", 32}};
    for (const auto &f : fields)
        if (edit == f.first)
            return f.second;
    return 0;
}

// Writer collects the file text line by line. It keeps a reference to the form, so the form must
// outlive the writer, as it does inside writePierFileText.
class Writer {
  public:
    explicit Writer(const PierFormTexts &form) : m_form(form) {}

    // A whole-line text; line breaks inside it would start new lines, so they become blanks.
    void line(const std::string &edit) {
        // A text "A\r\nB" is stored as "A  B", so the line count the reader expects stays fixed.
        std::string s = m_form.text(edit);
        for (char &c : s)
            if (c == '\n' || c == '\r')
                c = ' ';
        raw(s);
    }
    // A line of words separated by one blank; two blanks before the word of index WideGap.
    void words(std::initializer_list<const char *> edits, int WideGap = -1) {
        std::string s;
        int i = 0;
        for (const char *edit : edits) {
            // With WideGap 4, the separator before the fifth word is two blanks. The default of -1
            // never matches an index, so every separator is then a single blank.
            if (i > 0)
                s += i == WideGap ? "  " : " ";
            s += word(edit);
            ++i;
        }
        raw(s);
    }
    void raw(const std::string &s) {
        m_text += s;
        m_text += '\n';
    }
    std::string text() const { return m_text; }

  private:
    std::string word(const char *edit) const {
        std::string s = m_form.text(edit);
        std::string w;
        // Every blank, tab and line break is dropped, so " 1 .5" becomes "1.5" and stays one word
        // when the reader splits the line.
        for (char c : s)
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
                w += c;
        if (w.empty())
            RaiseError("Input data error: " + pier::refusedFieldName(fieldOf(edit), edit, m_form.Option));
        return w;
    }

    const PierFormTexts &m_form;
    std::string m_text;
};

// Puts the words of the next line into the edits (nullptr skips a word).
void readWords(TextLines &in, PierFormTexts &form, std::initializer_list<const char *> edits) {
    const std::string l = in.next();
    int n = 1;
    for (const char *edit : edits) {
        if (edit)
            form.setText(edit, GetWord(l, n));
        ++n;
    }
}

void readLine(TextLines &in, PierFormTexts &form, const char *edit) {
    form.setText(edit, in.next());
}

} // namespace

std::string writePierFileText(const PierFormTexts &Form) {
    const int option = Form.Option;
    const int units = Form.Units == 2 ? 2 : 1;
    const int k2Flag = IsBlank(Form.text("K2Ed")) ? 0 : 1;
    // Files written here always carry K4 flag 0. The reader sets 0 for the current layout anyway
    // and expects no K4Ed line.
    const int k4Flag = 0;

    Writer out(Form);
    out.raw(PierFileSignature);
    for (const char *edit : {"PRNameEd", "PRNOEd", "Desc1Ed", "Desc2Ed"})
        out.line(edit);
    out.raw(PadLeft(std::to_string(option), 2) + " " + PadLeft(std::to_string(units), 2) + " " +
            PadLeft(std::to_string(k2Flag), 2) + " " + PadLeft(std::to_string(k4Flag), 4));

    if (option < 1 || option > 6)
        return out.text();

    // The lines below must match the current-layout branch of readPierFileText line for line.
    // Option 3 has no stem width or length.
    if (option == PierOptionColumns)
        out.words({"Y1Ed", "V1Ed"});
    else
        out.words({"Y1Ed", "V1Ed", "aEd", "LEd"});
    out.words({"K1Ed", "K3Ed"});
    out.words({"ThetaEd"});
    if (k2Flag > 0)
        out.words({"K2Ed"});
    out.words({"D50Ed"});

    switch (option) {
    case PierOptionFooting:
        out.words({"yfEd", "KsEd"});
        out.words({"CapWEd", "CapLEd", "CapTEd", "FEd", "K1fEd"});
        break;
    case PierOptionColumns:
        out.words({"NLEd", "SLEd"});
        out.words({"PaEd", "PLEd"});
        break;
    case PierOptionPileGroup:
    case PierOptionComplex:
        // Option 6 writes the contraction scour, water surface and aggradation as words on the yf
        // line, so they must not be empty. The other options write them below as whole lines,
        // which may be blank.
        if (option == PierOptionComplex)
            out.words({"yfEd", "KsEd", "CSEd", "WSELpEd", "pDegradeEd"});
        else
            out.words({"yfEd"});
        out.words({"NaEd", "NLEd", "SaEd", "SLEd"});
        out.words({"PaEd", "PLEd"});
        // Two blanks between the FEd and K1fEd texts.
        out.words({"CapWEd", "CapTEd", "CapLEd", "FEd", "K1fEd", "KaEd"}, 4);
        break;
    default:
        break;
    }
    if (option != PierOptionComplex)
        for (const char *edit : {"CSEd", "WSELpEd", "pDegradeEd"})
            out.line(edit);
    return out.text();
}

PierFormTexts newPierFormTexts() {
    PierFormTexts t;
    t.Option = PierOptionComplex;
    t.Units = 1;
    t.setText("K1fEd", "1.1");
    t.setText("KaEd", "1");
    return t;
}

PierFileContents readPierFileText(const std::string &Text, const std::string &FileName) {
    TextLines in(Text);
    const std::string first = in.next();
    // Only the first 9 characters are tested; a shorter first line or any other start is refused.
    if (first.size() < 9 || first.compare(0, 9, "PIERSCOUR") != 0)
        RaiseReadError(FileName, 1, "Not a PIER SCOUR file");

    PierFileContents r;
    r.Form = newPierFormTexts();
    // The characters at indexes 10 to 16 must be "V031902" for the current layout, and index 9 is
    // not tested. Any other first line that begins with "PIERSCOUR" is read as the older layout.
    r.CurrentLayout = first.size() >= 17 && first.compare(10, 7, "V031902") == 0;
    PierFormTexts &form = r.Form;

    for (const char *edit : {"PRNameEd", "PRNOEd", "Desc1Ed", "Desc2Ed"})
        readLine(in, form, edit);

    const std::string l6 = in.next();
    auto integer = [&](int word) {
        try {
            return WordToInt(l6, word);
        } catch (const std::exception &e) {
            RaiseReadError(FileName, in.lineNo(), e.what());
        }
    };
    r.Option = integer(1);
    r.Units = integer(2);
    if (r.CurrentLayout) {
        r.K2Flag = integer(3);
        r.K4Flag = 0;
    } else {
        r.K2Flag = 0;
        r.K4Flag = 1;
    }
    // A value the layout does not allow would open as another project's case or units.
    if (r.Option < 1 || r.Option > 6)
        RaiseReadError(FileName, in.lineNo(), "the pier option code must be 1 to 6, not " + GetWord(l6, 1));
    if (r.Units != 1 && r.Units != 2)
        RaiseReadError(FileName, in.lineNo(), "the units option must be 1 or 2, not " + GetWord(l6, 2));
    if (r.K2Flag != 0 && r.K2Flag != 1)
        RaiseReadError(FileName, in.lineNo(), "the K2 flag must be 0 or 1, not " + GetWord(l6, 3));
    form.Units = r.Units;

    const int option = r.Option;
    form.Option = option;

    if (option == PierOptionColumns) {
        readWords(in, form, {"Y1Ed", "V1Ed"});
        readWords(in, form, {"K1Ed", "K3Ed"});
        readWords(in, form, {"ThetaEd"});
        if (r.K2Flag > 0)
            readWords(in, form, {"K2Ed"});
        // In an option-3 file, the third word of the D50 line, if any, becomes the KsEd text; the
        // second word is skipped.
        readWords(in, form, {"D50Ed", nullptr, "KsEd"});
        if (r.K4Flag > 0)
            readWords(in, form, {"K4Ed"});
        readWords(in, form, {"NLEd", "SLEd"});
        readWords(in, form, {"PaEd", "PLEd"});
    } else {
        readWords(in, form, {"Y1Ed", "V1Ed", "aEd", "LEd"});
        if (r.CurrentLayout) {
            readWords(in, form, {"K1Ed", "K3Ed"});
            readWords(in, form, {"ThetaEd"});
            if (r.K2Flag > 0)
                readWords(in, form, {"K2Ed"});
            readWords(in, form, {"D50Ed"});
            if (r.K4Flag > 0)
                readWords(in, form, {"K4Ed"});
        } else {
            // The older layout holds the angle and the three factors on one line, in this order.
            readWords(in, form, {"ThetaEd", "K1Ed", "K3Ed", "K4Ed"});
        }
        switch (option) {
        case PierOptionFooting:
            readWords(in, form, {"yfEd", "KsEd"});
            // Older-layout footing files have no cap line. The cap width, length, thickness, edge
            // distance and K1f therefore keep their new-project texts (K1f 1.1).
            if (r.CurrentLayout)
                readWords(in, form, {"CapWEd", "CapLEd", "CapTEd", "FEd", "K1fEd"});
            break;
        case PierOptionPileGroup:
        case PierOptionComplex:
            if (option == PierOptionComplex)
                readWords(in, form, {"yfEd", "KsEd", "CSEd", "WSELpEd", "pDegradeEd"});
            else
                readWords(in, form, {"yfEd"});
            readWords(in, form, {"NaEd", "NLEd", "SaEd", "SLEd"});
            readWords(in, form, {"PaEd", "PLEd"});
            readWords(in, form, {"CapWEd", "CapTEd", "CapLEd", "FEd", "K1fEd", "KaEd"});
            break;
        default:
            break;
        }
    }
    // For options other than 6, the three optional lines are read only when text remains. A file
    // that ends here leaves those edits empty.
    if (option != PierOptionComplex && !in.atEnd())
        for (const char *edit : {"CSEd", "WSELpEd", "pDegradeEd"})
            readLine(in, form, edit);
    return r;
}

} // namespace pier
