// The words of a PDF file with their boxes, and the header row of its first page, read back with
// pdftotext (poppler-utils); the tests that use it skip when pdftotext is not installed.
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

struct PdfWord {
    int page; // 1-based
    double xMin, yMin, xMax, yMax; // points
    QString text;
};

// Every word of the PDF, or only those of page Page when it is given.
inline std::vector<PdfWord> pdfWords(const QString &pdf, int Page = 0) {
    QStringList args = {"-bbox"};
    if (Page > 0)
        args << "-f" << QString::number(Page) << "-l" << QString::number(Page);
    args << pdf << "-";
    QProcess run;
    run.start("pdftotext", args);
    EXPECT_TRUE(run.waitForFinished(30000));
    const QString html = QString::fromUtf8(run.readAllStandardOutput());
    std::vector<PdfWord> words;
    int page = Page > 0 ? Page - 1 : 0;
    static const QRegularExpression tag(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith("<page")) {
            ++page;
            continue;
        }
        words.push_back({page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble(), m.captured(5)});
    }
    return words;
}

// The words of the header row of page 1 (as high as the topmost word), left to right.
inline std::vector<PdfWord> pdfHeaderRow(const QString &pdf) {
    const std::vector<PdfWord> words = pdfWords(pdf, 1);
    if (words.empty())
        return {};
    const double top = std::min_element(words.begin(), words.end(), [](const PdfWord &a, const PdfWord &b) {
                           return a.yMin < b.yMin;
                       })->yMin;
    std::vector<PdfWord> header;
    for (const PdfWord &w : words)
        if (std::abs(w.yMin - top) < 1.0)
            header.push_back(w);
    std::sort(header.begin(), header.end(), [](const PdfWord &a, const PdfWord &b) { return a.xMin < b.xMin; });
    return header;
}
