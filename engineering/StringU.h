// The program-wide error path, the two message boxes, and the text routines with which every
// window, report and file reader turns reals into report text and lines into values. Texts are
// UTF-8 byte strings; positions and lengths count bytes and positions are 1-based.
#pragma once

#include <string>
#include <string_view>

// The blanks a field's ends lose when it is read: space, tab, CR and LF.
inline bool isTrimChar(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// S without its blanks at either end.
inline std::string_view trimView(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && isTrimChar(s[b]))
        ++b;
    while (e > b && isTrimChar(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

// Raises the program's exception (platform::Exception) with Message; never returns.
[[noreturn]] void RaiseError(const std::string &Message);
// The error of a file reader: "Error reading <file>, line <n>: <message>".
[[noreturn]] void RaiseReadError(const std::string &FileName, int Line, const std::string &Message);
// Modal box with the information icon and OK; every caller passes "Warning" or "Warning!".
void ShowWarning(const std::string &Text, const std::string &Caption);
// Modal box captioned "Error Message" with the error icon and OK.
void ShowError(const std::string &Text);

// Fixed notation with Digits decimals while |Value| < 10^(Precision-Digits), else general
// notation with at most Precision significant digits. Exact ties round half away from zero.
std::string FloatToText(int Precision, int Digits, double Value);
// FloatToText without trailing zeros of the fraction and without a trailing point; never empty.
std::string FloatToTextTrim(int Precision, int Digits, double Value);
// FloatToText and FloatToTextTrim for a factor that a report prints and a later line uses: a
// value below 1 gets the more decimals it needs to show three significant digits (0.0118 at 2
// decimals is "0.0118", not "0.01"), at most Precision decimals; a larger value is as before.
std::string FactorToText(int Precision, int Digits, double Value);
std::string FactorToTextTrim(int Precision, int Digits, double Value);

// Words are maximal runs of characters other than the blank (code 32).
std::string GetWord(const std::string &S, int N);
int WordCount(const std::string &S);
int WordPos(const std::string &S, int N);
// The N-th word as a number; 0 when the word is empty; raises "Can not assign an interger from "
// or "Can not assign a double from " + word + " " when it is not a number.
int WordToInt(const std::string &S, int N);
double WordToFloat(const std::string &S, int N);

std::string GetField(const std::string &S, const std::string &Delim, int N);
int CharCount(const std::string &S, const std::string &C);
int LastPos(const std::string &Sub, const std::string &S);

std::string PadRight(const std::string &S, int Width);
std::string PadLeft(const std::string &S, int Width);
std::string StarCenter(int Width, const std::string &S);

bool IsBlank(const std::string &S);
// A label's caption as a message quotes it: without its trailing blanks and colon, its runs of
// blanks as one ("Culvert flow width (W),  normal to flow (ft/m):" is quoted
// "Culvert flow width (W), normal to flow (ft/m)").
std::string QuotedCaption(const std::string &LabelCaption);
// The box with the label LabelCaption as a message names it: the box "<QuotedCaption>".
std::string BoxLabelled(const std::string &LabelCaption);
// A field as a refusal names it. Where the message's own name for the field (Name) differs from
// the caption of the box's label (LabelCaption, QuotedCaption): Name + " (the box \"<caption>\")",
// so that the engineer finds the box the window labels.
// Name alone when there is no caption or it says the same: equal but for letter case and runs of
// blanks, or Name followed only by a bracket (its unit, "(ft/m)", or symbol, "(SF)").
std::string FieldAsLabelled(const std::string &Name, const std::string &LabelCaption);
bool IsNumber(const std::string &S);
bool IsDigits(const std::string &S);
void RemoveBlanks(std::string &S);
void ReplaceAll(const std::string &Old, const std::string &New, std::string &S);
void AddDefaultExt(std::string &FileName, const std::string &Ext);

// Strict conversion of a whole text (surrounding blanks allowed) with a point as the decimal
// separator, whatever the locale: accepts "+1", ".035", "83554.", "1e3"; rejects "", "inf",
// "nan", hex and anything trailing. Never yields NaN or infinity.
bool TryStrToFloat(const std::string &S, double &Value);
bool TryStrToInt(const std::string &S, int &Value);
