// The check that a printed PDF is whole before it is saved, on hand-written documents cut short or
// pointing astray. (Qt's own writer's output, cut at every byte, is checked in the window tests.)
#include "platform/WholePdf.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using platform::isWholePdf;

namespace {

// Builds one in-use cross-reference entry of exactly 20 bytes: a ten-digit zero-padded offset,
// generation 00000, the letter n, then a space and a newline. For example, offset 9 gives
// "0000000009 00000 n \n", which fits the 32-byte buffer.
std::string entryOf(std::size_t offset) {
    char entry[32];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    return entry;
}

// Appends objects numbered from `first`, then their cross-reference table and a trailer with the
// keys given; gives where the table begins.
std::size_t addRevision(std::string &pdf, int first, const std::vector<std::string> &objects,
                        const std::string &trailerKeys) {
    // Each offset is taken before the object is appended, so the entry points at the object's "N 0
    // obj" line.
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(first + static_cast<int>(i)) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t table = pdf.size();
    pdf += "xref\n";
    // The first revision's table starts at object 0 and carries object 0's free entry, so its
    // count is one more than the objects given; the three page objects give "0 4". A later
    // revision lists only its own objects, starting at first, without that entry.
    if (first == 1)
        pdf += "0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    else
        pdf += std::to_string(first) + " " + std::to_string(objects.size()) + "\n";
    for (const std::size_t offset : offsets)
        pdf += entryOf(offset);
    // The offset after startxref is the returned table value, which is the byte where "xref"
    // begins.
    pdf += "trailer\n<< " + trailerKeys + " >>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n";
    return table;
}

// Objects 1 to 3: a catalog, its page tree and one page. The trailer's /Size 4 also counts the
// free object 0.
const std::vector<std::string> pageObjects = {
    "<< /Type /Catalog /Pages 2 0 R >>",
    "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>",
};

// When a table pointer is given, it receives where the cross-reference table begins, which the
// cases use for cuts and wrong startxref values.
std::string onePage(std::size_t *table = nullptr) {
    std::string pdf = "%PDF-1.4\n";
    const std::size_t at = addRevision(pdf, 1, pageObjects, "/Size 4 /Root 1 0 R");
    if (table)
        *table = at;
    return pdf;
}

// Keeps everything before the last occurrence of mark, plus after bytes of it. For example, after
// = 10 on "startxref" keeps "startxref\n" and drops the offset and %%EOF.
std::string cutAt(const std::string &pdf, const std::string &mark, std::size_t after = 0) {
    return pdf.substr(0, pdf.rfind(mark) + after);
}

// Replaces the last occurrence, so an edit lands in the final table or trailer rather than in an
// object's text.
std::string replaced(std::string pdf, const std::string &from, const std::string &to) {
    return pdf.replace(pdf.rfind(from), from.size(), to);
}

} // namespace

TEST(WholePdf, CutOrAstrayDocumentsAreNotWhole) {
    std::size_t table = 0;
    const std::string pdf = onePage(&table);
    std::string updated = pdf;
    const std::size_t firstTable = table;
    // The update appends object 4 after the first %%EOF, with its own table and a trailer whose
    // /Prev gives the first table's offset.
    addRevision(updated, 4, {"(a note added later)"}, "/Size 5 /Root 1 0 R /Prev " + std::to_string(firstTable));
    // This is the startxref line that the startxref cases rewrite. Because it is matched with its
    // offset, only the final revision's pointer is touched.
    const std::string tableAt = "startxref\n" + std::to_string(table) + "\n";

    struct Case {
        const char *what;
        std::string pdf;
        bool whole;
    };
    // The header "%PDF-1.4\n" is 9 bytes, so "startxref at 9" points at object 1 rather than at a
    // table. In the /Prev cases, firstTable + 2 points inside "xref" and the update's own table
    // points at itself.
    const Case cases[] = {
        {"whole", pdf, true},
        {"blanks after %%EOF", pdf + "\r\n \n\t\n", true},
        {"CRLF line ends in the table", replaced(pdf, "0000000000 65535 f \n", "0000000000 65535 f\r\n"), true},
        {"an incremental update", updated, true},
        {"an update cut at its first revision's end, which is whole", updated.substr(0, pdf.size()), true},
        {"empty", "", false},
        {"blanks only", " \n", false},
        {"the header alone", "%PDF-1.4\n", false},
        {"no header", "%XYZ" + pdf.substr(4), false},
        {"cut before the table", pdf.substr(0, table), false},
        {"cut inside the table", pdf.substr(0, table + 30), false},
        {"cut before the trailer", cutAt(pdf, "trailer"), false},
        {"cut inside the trailer", cutAt(pdf, "/Root"), false},
        {"cut after startxref", cutAt(pdf, "startxref", 10), false},
        {"cut after the table's place", cutAt(pdf, "%%EOF"), false},
        {"cut inside %%EOF", cutAt(pdf, "%%EOF", 3), false},
        {"something after %%EOF", pdf + "0 obj\n", false},
        {"startxref one byte off", replaced(pdf, tableAt, "startxref\n" + std::to_string(table + 1) + "\n"), false},
        {"startxref one byte short", replaced(pdf, tableAt, "startxref\n" + std::to_string(table - 1) + "\n"), false},
        {"startxref at 0", replaced(pdf, tableAt, "startxref\n0\n"), false},
        {"startxref past the end", replaced(pdf, tableAt, "startxref\n99999999\n"), false},
        {"startxref without a place", replaced(pdf, tableAt, "startxref\n\n"), false},
        {"startxref at an object", replaced(pdf, tableAt, "startxref\n9\n"), false},
        {"no startxref", replaced(pdf, tableAt, ""), false},
        {"a table entry at the wrong object", replaced(pdf, entryOf(pdf.find("3 0 obj")), entryOf(pdf.find("2 0 obj"))),
         false},
        {"a table without entries",
         pdf.substr(0, table) + "xref\ntrailer\n<< /Size 4 /Root 1 0 R >>\nstartxref\n" + std::to_string(table) +
             "\n%%EOF\n",
         false},
        {"an entry cut short", replaced(pdf, "00000 n \ntrailer", "0000 n \ntrailer"), false},
        {"more entries than the table holds", replaced(pdf, "xref\n0 4\n", "xref\n0 5\n"), false},
        {"a trailer without the root", replaced(pdf, "/Root 1 0 R", "/Info 1 0 R"), false},
        {"a trailer without its dictionary", replaced(pdf, "<< /Size 4 /Root 1 0 R >>", ""), false},
        {"an update cut inside its table", updated.substr(0, updated.rfind("trailer")), false},
        {"an update pointing to no earlier table",
         replaced(updated, "/Prev " + std::to_string(firstTable), "/Prev " + std::to_string(firstTable + 2)), false},
        {"an update pointing to itself",
         replaced(updated, "/Prev " + std::to_string(firstTable), "/Prev " + std::to_string(updated.rfind("xref\n"))),
         false},
    };
    // Each expectation carries the case's description, so a failure names the document that was
    // misjudged.
    for (const Case &c : cases)
        EXPECT_EQ(isWholePdf(c.pdf), c.whole) << c.what;

    // Cut at any byte short of %%EOF, neither document is whole (the update is, cut where its first
    // revision ends).
    for (const std::string &doc : {pdf, updated})
        for (std::size_t n = 0; n + 1 < doc.size(); ++n)
            if ((doc == pdf || n + 1 < pdf.size() || n > pdf.size()) && isWholePdf(std::string_view(doc).substr(0, n)))
                ADD_FAILURE() << "whole when cut at " << n << " of " << doc.size();
}
