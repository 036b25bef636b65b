// The help folder against the program: every help keyword found in the source tree has its page
// in help/ (and its section, for a keyword such as "HTML/H2200.html#layers"), every page and
// sketch there is well-formed (XHTML, SVG), every link and picture in a page resolves (file and
// anchor), the contents page links every page, and no formula nests a superscript in another
// (the program's viewer cannot show one). The table of keywords is built by scanning the
// sources, so a keyword added to a window needs its page.
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path sourceTree() {
    return fs::canonical(fs::path(testsupport::testData()) / ".." / "..");
}

// Keyword (the page name after "HTML/") -> the first source file using it. Only the program's
// folders are scanned, not the tests.
std::map<std::string, std::string> keywordsInCode() {
    const fs::path root = sourceTree();
    const std::string prefix = "\"HTML/";
    std::map<std::string, std::string> found;
    for (const char *folder : {"platform", "engineering", "drawing", "hydraulics", "document", "abutment", "pier",
                               "shell"}) {
        if (!fs::is_directory(root / folder))
            continue;
        for (const auto &entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
                continue;
            const std::string text = testsupport::readFile(entry.path().string());
            // Every string literal "HTML/<page>" names a page.
            for (auto at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
                const auto start = at + prefix.size();
                const auto end = text.find('"', start);
                if (end != std::string::npos && end > start && text.find('\n', start) > end)
                    found.emplace(text.substr(start, end - start), fs::relative(entry.path(), root).string());
            }
        }
    }
    return found;
}

struct Page {
    bool parsed = false;
    std::string error;
    std::set<std::string> anchors;          // id and name attributes
    std::vector<std::string> links, images; // href (links, style sheets) and img src as written
};

Page readPage(const fs::path &path) {
    Page page;
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly)) {
        page.error = "cannot be read";
        return page;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        for (const char *name : {"id", "name"})
            if (a.hasAttribute(name) && xml.name() != u"meta")
                page.anchors.insert(a.value(name).toString().toStdString());
        if (a.hasAttribute("href"))
            page.links.push_back(a.value("href").toString().toStdString());
        if (xml.name() == u"img")
            page.images.push_back(a.value("src").toString().toStdString());
    }
    if (xml.hasError())
        page.error = "line " + std::to_string(xml.lineNumber()) + ": " + xml.errorString().toStdString();
    page.parsed = !xml.hasError();
    return page;
}

bool isPage(const fs::path &p) {
    const std::string ext = p.extension().string();
    return ext == ".html" || ext == ".HTML" || ext == ".htm";
}

fs::path helpFolder() {
    return sourceTree() / "help";
}

std::map<std::string, Page> allPages() {
    std::map<std::string, Page> pages;
    for (const auto &entry : fs::directory_iterator(helpFolder()))
        if (entry.is_regular_file() && isPage(entry.path()))
            pages[entry.path().filename().string()] = readPage(entry.path());
    return pages;
}

} // namespace

TEST(HelpPages, EveryKeywordInTheCodeHasItsPage) {
    const auto keywords = keywordsInCode();
    // The scan itself works: the menus of the abutment window and the sections of its inputs are
    // found.
    ASSERT_TRUE(keywords.count("Doruz10.html")) << "source tree scanned: " << sourceTree();
    ASSERT_TRUE(keywords.count("H2287.html"));
    ASSERT_TRUE(keywords.count("H2200.html#abutment"));
    std::vector<std::string> missing;
    for (const auto &[keyword, file] : keywords) {
        const auto hash = keyword.find('#');
        const std::string page = keyword.substr(0, hash);
        if (!fs::is_regular_file(helpFolder() / page))
            missing.push_back(page + " (keyword \"HTML/" + keyword + "\" in " + file + ")");
        else if (hash != std::string::npos &&
                 !readPage(helpFolder() / page).anchors.count(keyword.substr(hash + 1)))
            missing.push_back(keyword + " (a section missing from its page; keyword in " + file + ")");
    }
    std::string list;
    for (const std::string &m : missing)
        list += "\n  help/" + m;
    EXPECT_TRUE(missing.empty()) << missing.size() << " of " << keywords.size() << " help pages missing:" << list;
}

TEST(HelpPages, EveryPageParsesAndItsLinksAndPicturesResolve) {
    const auto pages = allPages();
    ASSERT_TRUE(pages.count("Revisions.HTML")); // the launcher's revision history
    for (const auto &[name, page] : pages) {
        SCOPED_TRACE("help/" + name);
        EXPECT_TRUE(page.parsed) << page.error;
        for (const std::string &link : page.links) {
            if (link.rfind("http://", 0) == 0 || link.rfind("https://", 0) == 0 || link.rfind("mailto:", 0) == 0)
                continue;
            const auto hash = link.find('#');
            const std::string target = hash == std::string::npos ? link : link.substr(0, hash);
            const std::string anchor = hash == std::string::npos ? "" : link.substr(hash + 1);
            const std::string targetName = target.empty() ? name : target;
            if (!fs::is_regular_file(helpFolder() / targetName)) {
                ADD_FAILURE() << "link to a missing file: " << link;
                continue;
            }
            if (!anchor.empty()) {
                auto it = pages.find(targetName);
                EXPECT_TRUE(it != pages.end() && it->second.anchors.count(anchor)) << "link to a missing anchor: " << link;
            }
        }
        for (const std::string &src : page.images) {
            const fs::path picture = helpFolder() / src;
            if (!fs::is_regular_file(picture)) {
                ADD_FAILURE() << "picture missing: " << src;
                continue;
            }
            if (picture.extension() == ".svg") {
                EXPECT_TRUE(QSvgRenderer(QString::fromStdString(picture.string())).isValid())
                    << "not a valid SVG: " << src;
            }
        }
    }
}

TEST(HelpPages, EverySketchIsWellFormedSvg) {
    int sketches = 0;
    for (const auto &entry : fs::directory_iterator(helpFolder())) {
        if (entry.path().extension() != ".svg")
            continue;
        ++sketches;
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_TRUE(readPage(entry.path()).parsed) << readPage(entry.path()).error;
        EXPECT_TRUE(QSvgRenderer(QString::fromStdString(entry.path().string())).isValid());
    }
    EXPECT_GT(sketches, 0);
}

TEST(HelpPages, TheContentsPageLinksEveryPage) {
    const auto pages = allPages();
    auto contents = pages.find("Doruz10.html");
    ASSERT_NE(contents, pages.end());
    std::set<std::string> linked;
    for (const std::string &link : contents->second.links)
        linked.insert(link.substr(0, link.find('#')));
    for (const auto &[name, page] : pages) {
        if (name != "Doruz10.html") {
            EXPECT_TRUE(linked.count(name)) << "the contents page does not link help/" << name;
        }
    }
}

TEST(HelpPages, NoFormulaNestsASuperscript) {
    // An exponent of an exponent is written in brackets on one level, e.g. D50<sup>0.123/D50^(0.2)</sup>.
    for (const auto &entry : fs::directory_iterator(helpFolder())) {
        if (!entry.is_regular_file() || !isPage(entry.path()))
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        QFile file(QString::fromStdString(entry.path().string()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        int depth = 0; // open <sup> elements
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::StartElement && xml.name() == u"sup") {
                EXPECT_EQ(depth, 0) << "nested <sup> at line " << xml.lineNumber();
                ++depth;
            } else if (token == QXmlStreamReader::EndElement && xml.name() == u"sup") {
                --depth;
            }
        }
        // A page that does not parse to its end has not been looked at whole.
        EXPECT_FALSE(xml.hasError()) << "line " << xml.lineNumber() << ": "
                                     << xml.errorString().toStdString();
    }
}
