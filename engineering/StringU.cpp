// The program-wide error path, the two message boxes and the text routines: numbers to report
// text (rounded from the exact decimal value of the double, ties away from zero), the words and
// fields of input lines, report columns, and strict locale-free number reading.
#include "engineering/StringU.h"

#include "platform/Dialogs.h"
#include "platform/Exception.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace {

std::string trimmed(const std::string &s) {
    return std::string(trimView(s));
}

// The exact decimal value of a finite |v|: its integer digits (no leading zeros, "0" for none)
// and enough fraction digits to be exact.
void exactDigits(double v, std::string &intPart, std::string &fracPart) {
    v = std::fabs(v);
    int e = 0;
    std::frexp(v, &e);
    // v = m * 2^e with m in [0.5, 1) holding at most 53 bits: at most 53 - e fraction bits,
    // and each fraction bit needs one decimal digit.
    int frac = std::clamp(53 - e, 0, 1100);
    std::string buf(static_cast<size_t>(std::max(e, 1)) / 3 + static_cast<size_t>(frac) + 16, '\0');
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed, frac);
    std::string text(buf.data(), r.ptr);
    size_t point = text.find('.');
    intPart = text.substr(0, point);
    fracPart = point == std::string::npos ? std::string() : text.substr(point + 1);
}

// Adds one unit in the last place of a digit string; returns true when the carry grows it.
bool incrementDigits(std::string &digits) {
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return false;
        }
    }
    digits.insert(digits.begin(), '1');
    return true;
}

bool allZero(const std::string &s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == '0'; });
}

// Fixed notation with `decimals` decimals, rounded half away from zero from the exact value.
std::string fixedText(double value, int decimals) {
    std::string ip, fp;
    exactDigits(value, ip, fp);
    if (fp.size() < static_cast<size_t>(decimals) + 1)
        fp.append(static_cast<size_t>(decimals) + 1 - fp.size(), '0');
    std::string digits = ip + fp.substr(0, static_cast<size_t>(decimals));
    if (fp[static_cast<size_t>(decimals)] >= '5')
        incrementDigits(digits);
    std::string intDigits = digits.substr(0, digits.size() - static_cast<size_t>(decimals));
    std::string fracDigits = digits.substr(digits.size() - static_cast<size_t>(decimals));
    std::string out;
    // A value that rounds to zero is written without a sign.
    if (value < 0 && !(allZero(intDigits) && allZero(fracDigits)))
        out = "-";
    out += intDigits;
    if (decimals > 0)
        out += "." + fracDigits;
    return out;
}

// General notation with at most `precision` significant digits, rounded half away from zero;
// plain while the value has at most `precision` digits before the point, else d.dddE+xx.
std::string generalText(double value, int precision) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";
    std::string ip, fp;
    exactDigits(value, ip, fp);
    std::string all = (ip == "0" ? std::string() : ip) + fp;
    // Decimal exponent of the leading digit.
    int exp10;
    size_t first;
    if (ip != "0") {
        exp10 = static_cast<int>(ip.size()) - 1;
        first = 0;
    } else {
        first = fp.find_first_not_of('0');
        exp10 = -static_cast<int>(first) - 1;
    }
    std::string sig = all.substr(first, static_cast<size_t>(precision));
    if (sig.size() < static_cast<size_t>(precision))
        sig.append(static_cast<size_t>(precision) - sig.size(), '0');
    size_t next = first + static_cast<size_t>(precision);
    if (next < all.size() && all[next] >= '5' && incrementDigits(sig)) {
        sig.pop_back();
        ++exp10;
    }
    std::string out = value < 0 ? "-" : "";
    if (exp10 >= precision || exp10 < -5) {
        std::string mant = sig.substr(0, 1);
        std::string rest = sig.substr(1);
        while (!rest.empty() && rest.back() == '0')
            rest.pop_back();
        if (!rest.empty())
            mant += "." + rest;
        std::string e = std::to_string(std::abs(exp10));
        if (e.size() < 2)
            e.insert(e.begin(), '0');
        return out + mant + "E" + (exp10 < 0 ? "-" : "+") + e;
    }
    std::string intDigits, fracDigits;
    if (exp10 >= 0) {
        intDigits = sig.substr(0, static_cast<size_t>(exp10) + 1);
        fracDigits = sig.substr(static_cast<size_t>(exp10) + 1);
    } else {
        intDigits = "0";
        fracDigits = std::string(static_cast<size_t>(-exp10 - 1), '0') + sig;
    }
    while (!fracDigits.empty() && fracDigits.back() == '0')
        fracDigits.pop_back();
    out += intDigits;
    if (!fracDigits.empty())
        out += "." + fracDigits;
    return out;
}

// The N-th word (N counted from 1) as start and length; false when there are fewer words.
bool findWord(const std::string &s, int n, size_t &start, size_t &length) {
    if (n < 1)
        n = 1;
    int count = 0;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ')
            ++i;
        if (i == s.size())
            break;
        size_t b = i;
        while (i < s.size() && s[i] != ' ')
            ++i;
        if (++count == n) {
            start = b;
            length = i - b;
            return true;
        }
    }
    return false;
}

} // namespace

void RaiseError(const std::string &Message) {
    platform::raise(Message);
}

void RaiseReadError(const std::string &FileName, int Line, const std::string &Message) {
    RaiseError("Error reading " + FileName + ", line " + std::to_string(Line) + ": " + Message);
}

void ShowWarning(const std::string &Text, const std::string &Caption) {
    platform::dialogs().messageBox(Text, Caption, platform::MsgIcon::Information, platform::MsgButtons::Ok);
}

void ShowError(const std::string &Text) {
    platform::dialogs().messageBox(Text, "Error Message", platform::MsgIcon::Error, platform::MsgButtons::Ok);
}

std::string FloatToText(int Precision, int Digits, double Value) {
    Precision = std::clamp(Precision, 1, 40);
    Digits = std::clamp(Digits, 0, 40);
    double limit = 1;
    for (int i = 0; i < Precision - Digits; ++i)
        limit *= 10;
    if (std::fabs(Value) < limit) // false for NaN
        return fixedText(Value, Digits);
    return generalText(Value, Precision);
}

std::string FloatToTextTrim(int Precision, int Digits, double Value) {
    std::string t = FloatToText(Precision, Digits, Value);
    // Only fixed-notation fractions are trimmed: an exponent keeps all its digits.
    if (t.find('.') != std::string::npos && t.find('E') == std::string::npos) {
        while (t.back() == '0')
            t.pop_back();
        if (t.back() == '.')
            t.pop_back();
    }
    if (IsBlank(t))
        return "0";
    return t;
}

namespace {

// Decimals that show a value below 1 to three significant digits, never fewer than Digits.
int factorDecimals(int Precision, int Digits, double Value) {
    const double a = std::fabs(Value);
    if (!(a > 0 && a < 1))
        return Digits;
    const int needed = 2 - static_cast<int>(std::floor(std::log10(a)));
    return std::max(Digits, std::min(needed, std::clamp(Precision, 1, 40)));
}

} // namespace

std::string FactorToText(int Precision, int Digits, double Value) {
    return FloatToText(Precision, factorDecimals(Precision, Digits, Value), Value);
}

std::string FactorToTextTrim(int Precision, int Digits, double Value) {
    return FloatToTextTrim(Precision, factorDecimals(Precision, Digits, Value), Value);
}

std::string GetWord(const std::string &S, int N) {
    size_t start = 0, length = 0;
    if (!findWord(S, N, start, length))
        return {};
    return S.substr(start, length);
}

int WordCount(const std::string &S) {
    int count = 0;
    for (size_t i = 0; i < S.size(); ++i)
        if (S[i] != ' ' && (i == 0 || S[i - 1] == ' '))
            ++count;
    return count;
}

int WordPos(const std::string &S, int N) {
    size_t start = 0, length = 0;
    if (!findWord(S, N, start, length))
        return 0;
    return static_cast<int>(start) + 1;
}

int WordToInt(const std::string &S, int N) {
    std::string w = GetWord(S, N);
    RemoveBlanks(w);
    if (w.empty())
        return 0;
    int value = 0;
    if (!TryStrToInt(w, value))
        RaiseError("Can not assign an interger from " + w + " ");
    return value;
}

double WordToFloat(const std::string &S, int N) {
    std::string w = GetWord(S, N);
    RemoveBlanks(w);
    if (w.empty())
        return 0;
    double value = 0;
    if (!TryStrToFloat(w, value))
        RaiseError("Can not assign a double from " + w + " ");
    return value;
}

std::string GetField(const std::string &S, const std::string &Delim, int N) {
    if (N < 1)
        return {};
    if (Delim.empty())
        return N == 1 ? S : std::string();
    size_t begin = 0;
    for (int field = 1;; ++field) {
        size_t end = S.find(Delim, begin);
        if (field == N)
            return S.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        if (end == std::string::npos)
            return {};
        begin = end + Delim.size();
    }
}

int CharCount(const std::string &S, const std::string &C) {
    if (C.empty())
        return 0;
    int count = 0;
    for (size_t i = S.find(C); i != std::string::npos; i = S.find(C, i + C.size()))
        ++count;
    return count;
}

int LastPos(const std::string &Sub, const std::string &S) {
    if (IsBlank(Sub))
        return 0;
    size_t last = std::string::npos;
    for (size_t i = S.find(Sub); i != std::string::npos; i = S.find(Sub, i + Sub.size()))
        last = i;
    return last == std::string::npos ? 0 : static_cast<int>(last) + 1;
}

std::string PadRight(const std::string &S, int Width) {
    if (Width <= 0)
        return S;
    std::string r = S.substr(0, static_cast<size_t>(Width));
    r.append(static_cast<size_t>(Width) - r.size(), ' ');
    return r;
}

std::string PadLeft(const std::string &S, int Width) {
    if (Width <= 0)
        return S;
    std::string r = S.substr(0, static_cast<size_t>(Width));
    r.insert(0, static_cast<size_t>(Width) - r.size(), ' ');
    return r;
}

std::string StarCenter(int Width, const std::string &S) {
    int len = static_cast<int>(S.size());
    if (Width - 2 < len)
        return S;
    int left = (Width - len - 2) / 2;
    int right = Width - len - left - 2;
    return "*" + std::string(static_cast<size_t>(left), ' ') + S +
           std::string(static_cast<size_t>(right), ' ') + "*";
}

namespace {

// Every run of blanks made one space and none at the ends; lower case with Lower.
std::string singleSpaced(std::string_view s, bool Lower) {
    std::string out;
    bool blank = false;
    for (char c : trimView(s)) {
        if (isTrimChar(c)) {
            blank = true;
            continue;
        }
        if (blank)
            out += ' ';
        blank = false;
        out += Lower ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : c;
    }
    return out;
}

} // namespace

std::string QuotedCaption(const std::string &LabelCaption) {
    std::string_view caption = trimView(LabelCaption);
    while (!caption.empty() && (caption.back() == ':' || isTrimChar(caption.back())))
        caption.remove_suffix(1);
    return singleSpaced(caption, false);
}

std::string BoxLabelled(const std::string &LabelCaption) {
    return "the box \"" + QuotedCaption(LabelCaption) + "\"";
}

std::string FieldAsLabelled(const std::string &Name, const std::string &LabelCaption) {
    const std::string caption = QuotedCaption(LabelCaption);
    const std::string name = singleSpaced(Name, true);
    const std::string label = singleSpaced(caption, true);
    if (label.empty() || label == name || label.rfind(name + " (", 0) == 0)
        return Name;
    return Name + " (" + BoxLabelled(caption) + ")";
}

bool IsBlank(const std::string &S) {
    return std::all_of(S.begin(), S.end(), [](char c) { return c == ' '; });
}

bool IsNumber(const std::string &S) {
    size_t b = 0, e = S.size();
    auto ctl = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (b < e && ctl(S[b]))
        ++b;
    while (e > b && ctl(S[e - 1]))
        --e;
    if (b == e)
        return false;
    char c0 = S[b];
    if (!(c0 == '+' || c0 == '-' || c0 == '.' || (c0 >= '0' && c0 <= '9')))
        return false;
    for (size_t i = b + 1; i < e; ++i)
        if (!(S[i] == '.' || (S[i] >= '0' && S[i] <= '9')))
            return false;
    return true;
}

bool IsDigits(const std::string &S) {
    return std::all_of(S.begin(), S.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void RemoveBlanks(std::string &S) {
    S.erase(std::remove(S.begin(), S.end(), ' '), S.end());
}

void ReplaceAll(const std::string &Old, const std::string &New, std::string &S) {
    if (Old.empty())
        return;
    std::string out;
    size_t pos = 0;
    for (size_t i = S.find(Old); i != std::string::npos; i = S.find(Old, pos)) {
        out.append(S, pos, i - pos);
        out += New;
        pos = i + Old.size();
    }
    out.append(S, pos, std::string::npos);
    S = std::move(out);
}

void AddDefaultExt(std::string &FileName, const std::string &Ext) {
    size_t slash = FileName.find_last_of("/\\");
    size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    if (FileName.find('.', nameStart) != std::string::npos)
        return;
    FileName = trimmed(FileName + "." + Ext);
}

bool TryStrToFloat(const std::string &S, double &Value) {
    // Works on a view of the trimmed text: numbers are read by the hundred thousand from
    // model files, so no copy is made.
    const std::string_view t = trimView(S);
    size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        negative = t[i++] == '-';
    size_t mantStart = i;
    int digits = 0;
    bool nonZero = false;
    bool leadInFraction = false;
    int leadIndex = 0; // index of the leading non-zero digit among the integer or fraction digits
    int intDigits = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (c >= '0' && c <= '9') {
            if (!nonZero && c != '0') {
                nonZero = true;
                leadInFraction = point;
                leadIndex = point ? digits - intDigits : digits;
            }
            if (!point)
                ++intDigits;
            ++digits;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return false;
    long exponent = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        size_t j = i + 1;
        bool expNeg = false;
        if (j < t.size() && (t[j] == '+' || t[j] == '-'))
            expNeg = t[j++] == '-';
        if (j == t.size())
            return false;
        for (; j < t.size(); ++j) {
            if (t[j] < '0' || t[j] > '9')
                return false;
            exponent = std::min(exponent * 10 + (t[j] - '0'), 100000L);
        }
        if (expNeg)
            exponent = -exponent;
        i = j;
    }
    if (i != t.size())
        return false;
    if (!nonZero) { // all digits zero
        Value = negative ? -0.0 : 0.0;
        return true;
    }
    // from_chars takes no leading '+'; the grammar has been checked above.
    const std::string_view body = t.substr(mantStart);
    double v = 0;
    auto r = std::from_chars(body.data(), body.data() + body.size(), v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Decimal exponent of the leading digit decides between overflow and underflow.
        long magnitude = (leadInFraction ? -leadIndex - 1 : intDigits - 1 - leadIndex) + exponent;
        if (magnitude > 0)
            return false; // too large for a real
        v = 0;            // too small: reads as zero
    } else if (r.ec != std::errc() || r.ptr != body.data() + body.size()) {
        return false;
    }
    if (!std::isfinite(v))
        return false;
    Value = negative ? -v : v;
    return true;
}

bool TryStrToInt(const std::string &S, int &Value) {
    std::string t = trimmed(S);
    const char *b = t.data();
    const char *e = t.data() + t.size();
    if (b != e && *b == '+' && e - b > 1 && b[1] != '-')
        ++b;
    if (b == e)
        return false;
    int v = 0;
    auto r = std::from_chars(b, e, v, 10);
    if (r.ec != std::errc() || r.ptr != e)
        return false;
    Value = v;
    return true;
}
