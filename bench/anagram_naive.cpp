// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The reference of the anagram benchmarks: the exhaustive enumeration of the anagram run,
// visiting every tuple of included words, in a process of its own that loads the word files as
// verbix-cli does and prints ListBoxA (or ListBoxPI with --included) the same way.
//
//   anagram_naive [--data DIR] [--vocab ridotto|completo] [--words LIST] [--included] PHRASE
#include "lexicon/Lexicon.h"
#include "lexicon/StringUtils.h"
#include "search/AnagramSearch.h"
#include "search/LineList.h"
#include "search/RunTexts.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <vector>

namespace {

struct Run
{
    QString typed;
    QString letters;
    std::vector<int> lengthTable; // one length per included word
    const WordList *included = nullptr;
    LineList anagrams;
    int counter = 0;
    long long pumpCounter = 0;
};

// One visited tuple: pump counter, length sum, joined letters, typed-text exclusion.
void visit(Run &run, const int *tuple, int k)
{
    if (++run.pumpCounter % 10000 == 0) {
        // The pending events would run here; there are none, and no stop request.
    }
    int sum = 0;
    for (int i = 0; i < k; ++i)
        sum += run.lengthTable[std::size_t(tuple[i])];
    if (sum != run.letters.size())
        return;
    QString joined;
    for (int i = 0; i < k; ++i)
        joined += run.included->at(tuple[i]);
    if (!StringUtils::CoversLetters(run.letters, joined, run.letters.size()))
        return;
    QString line;
    for (int i = 0; i < k; ++i) {
        if (i > 0)
            line += u' ';
        line += run.included->at(tuple[i]);
    }
    if (k <= 2 && line == run.typed)
        return;
    run.anagrams.append(line);
    ++run.counter;
}

// Every k-tuple i1 <= ... <= ik of 0 to m - 1, in lexicographic order: nested loops, the way
// the run walks them.
void section(Run &run, int k)
{
    const int m = int(run.included->count());
    int t[5];
    switch (k) {
    case 1:
        for (t[0] = 0; t[0] < m; ++t[0])
            visit(run, t, 1);
        break;
    case 2:
        for (t[0] = 0; t[0] < m; ++t[0])
            for (t[1] = t[0]; t[1] < m; ++t[1])
                visit(run, t, 2);
        break;
    case 3:
        for (t[0] = 0; t[0] < m; ++t[0])
            for (t[1] = t[0]; t[1] < m; ++t[1])
                for (t[2] = t[1]; t[2] < m; ++t[2])
                    visit(run, t, 3);
        break;
    case 4:
        for (t[0] = 0; t[0] < m; ++t[0])
            for (t[1] = t[0]; t[1] < m; ++t[1])
                for (t[2] = t[1]; t[2] < m; ++t[2])
                    for (t[3] = t[2]; t[3] < m; ++t[3])
                        visit(run, t, 4);
        break;
    case 5:
        for (t[0] = 0; t[0] < m; ++t[0])
            for (t[1] = t[0]; t[1] < m; ++t[1])
                for (t[2] = t[1]; t[2] < m; ++t[2])
                    for (t[3] = t[2]; t[3] < m; ++t[3])
                        for (t[4] = t[3]; t[4] < m; ++t[4])
                            visit(run, t, 5);
        break;
    }
}

void write(const LineList &lines)
{
    QString chunk;
    for (qsizetype i = 0; i < lines.count(); ++i) {
        chunk += lines.at(i);
        chunk += u'\n';
        if (chunk.size() > 65536) {
            const QByteArray bytes = chunk.toUtf8();
            std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
            chunk.clear();
        }
    }
    const QByteArray bytes = chunk.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QString data = QDir::currentPath();
    QString vocab = QStringLiteral("ridotto");
    QString words = QStringLiteral("1,2");
    bool includedList = false;
    QString typed;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromUtf8(argv[i]);
        if (arg == QStringLiteral("--data") && i + 1 < argc)
            data = QString::fromUtf8(argv[++i]);
        else if (arg == QStringLiteral("--vocab") && i + 1 < argc)
            vocab = QString::fromUtf8(argv[++i]);
        else if (arg == QStringLiteral("--words") && i + 1 < argc)
            words = QString::fromUtf8(argv[++i]);
        else if (arg == QStringLiteral("--included"))
            includedList = true;
        else
            typed = arg;
    }
    Lexicon lexicon;
    if (!lexicon.load({data})) {
        std::fputs("Errore nel caricamento del vocabolario.\n", stderr);
        return 1;
    }
    if (typed.isEmpty()) {
        std::fputs("Niente da anagrammare!\n", stderr);
        return 2;
    }
    const WordList &vocabulary = vocab == QStringLiteral("ridotto") ? lexicon.reduced()
                                                                    : lexicon.complete();

    // The letter string, the included words and their lengths.
    Run run;
    run.typed = typed;
    // Only the letters of the phrase count, every capital lowered.
    for (const QChar c : typed) {
        if (c.isLetter())
            run.letters += c.toLower();
    }
    const qsizetype n = run.letters.size();
    WordList included;
    for (qsizetype i = 0; i < vocabulary.count(); ++i) {
        const QStringView w = vocabulary.at(i);
        if (w.size() > n)
            continue;
        if (w.size() <= 1 && !AnagramSearch::isShortWord(w))
            continue;
        if (StringUtils::FitsInLetters(run.letters, w))
            included.append(w);
    }
    LineList includedLines;
    for (qsizetype i = 0; i < included.count(); ++i) {
        includedLines.append(included.at(i));
        run.lengthTable.push_back(int(included.at(i).size()));
    }
    run.included = &included;

    // The sections, then the end of a completed run.
    for (int k = 1; k <= 5; ++k) {
        if (!words.split(u',').contains(QString::number(k)))
            continue;
        run.anagrams.append(AnagramSearch::heading(k));
        run.anagrams.append(QString());
        section(run, k);
        run.anagrams.append(QString());
    }
    // The page's end of a completed run, written out: the last empty line goes, and an empty
    // list shows its no-result lines.
    if (!run.anagrams.isEmpty() && run.anagrams.at(run.anagrams.count() - 1).isEmpty())
        run.anagrams.removeLast();
    if (run.counter == 0) {
        run.anagrams.clear();
        run.anagrams.append(QStringList{QString(), RunTexts::noAnagramLine()});
    }
    if (includedLines.isEmpty())
        includedLines.append(QStringList{QString(), RunTexts::noIncludedWordLine()});
    write(includedList ? includedLines : run.anagrams);
    std::fprintf(stderr, "%lld tuples visited\n", run.pumpCounter);
    return 0;
}
