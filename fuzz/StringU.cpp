// Fuzz target: the word and number conversions that every file reader and input check uses.
#include "engineering/StringU.h"
#include "fuzz/FuzzSupport.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string line(reinterpret_cast<const char *>(data), size);
    using namespace fuzzsupport;
    const int words = WordCount(line);
    // The index runs one past the word count, so an out-of-range request is always tried; the cap
    // of 64 bounds the work on lines with many words.
    for (int n = 0; n <= words + 1 && n < 64; ++n) {
        (void)GetWord(line, n);
        (void)WordPos(line, n);
        // Each conversion has its own wrapper, so a refused WordToFloat still lets WordToInt run
        // for the same word.
        refusesOnlyWithMessage([&] { requireFinite(WordToFloat(line, n), "WordToFloat"); });
        refusesOnlyWithMessage([&] { (void)WordToInt(line, n); });
        (void)GetField(line, ",", n);
    }
    double v = 0;
    if (TryStrToFloat(line, v)) {
        requireFinite(v, "TryStrToFloat");
        // The formatters run only on text that parsed to a finite number, with these pairs of
        // width and decimals.
        for (auto [p, d] : {std::pair{10, 2}, {15, 4}, {10, 3}, {18, 6}}) {
            (void)FloatToText(p, d, v);
            (void)FloatToTextTrim(p, d, v);
        }
    }
    int i = 0;
    (void)TryStrToInt(line, i);
    (void)IsNumber(line);
    (void)LastPos(".", line);
    // The copy is taken because ReplaceAll and AddDefaultExt change the string they receive.
    std::string s = line;
    ReplaceAll(",", " ", s);
    AddDefaultExt(s, "asc");
    return 0;
}
