// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// Loading the word files and scanning a vocabulary by pattern, side by side with a plain
// backtracking matcher and with grep -E over the same file.
#include "BenchWords.h"
#include "io/MemoryReuse.h"

#include "lexicon/CodePage.h"
#include "lexicon/Lexicon.h"
#include "search/RowListSink.h"
#include "search/VocabularySearch.h"

#include <QDir>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

constexpr int kVocabularySize = 300000;

// Writes three word files and loads them back through Lexicon, so the scans run on words that came
// through the real loader. folder is kept for BM_LoadThreeFiles to load again.
struct Fixture
{
    QString folder;
    QString origin;
    Lexicon lexicon;

    Fixture()
    {
        const QByteArray complete = BenchWords::vocabulary(kVocabularySize, &origin);
        QByteArray reduced;
        QByteArray bisensi;
        const QList<QByteArray> lines = complete.split('\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QByteArray word = lines[i].trimmed();
            if (word.isEmpty())
                continue;
            // The index counts blank lines too: of 300,000 lines about 50,000 go to the reduced
            // list and 5,000 to bisensi. As 60 is a multiple of 6, a bisensi word is in the
            // reduced list as well. trimmed() took the CR off, so the line end is put back whole.
            if (i % 6 == 0)
                reduced += word + "\r\n";
            if (i % 60 == 0)
                bisensi += word + ",sv\r\n";
        }
        const QString voc = BenchWords::writeTemporary(QStringLiteral("verbix2.voc"), complete);
        BenchWords::writeTemporary(QStringLiteral("verbix2.ana"), reduced);
        BenchWords::writeTemporary(QStringLiteral("bisensi.txt"), bisensi);
        folder = QFileInfo(voc).absolutePath();
        if (!lexicon.load({folder}))
            std::exit(1);
    }
};

// Built on the first call and kept to the end. main makes that call before the benchmarks run,
// which keeps the building out of their times.
Fixture &fixture()
{
    static Fixture f;
    return f;
}

// Indexed by state.range(0), so the DenseRange(0, 5) registrations must follow when a pattern is
// added or removed.
const char *const kPatterns[] = {"c+s+", "casa", "*zione", "*cia*", "c*a*o", "*a*e*i*o*u*"};

// The same language as an extended regular expression over single-byte text.
std::string toRegex(const char *pattern)
{
    std::string body;
    const std::string p(pattern);
    // Two or more stars at the end need at least one more letter in backtrack(): for "a**" the
    // word "a" runs out with two stars left and fails, while "ab" passes. Hence ".+" there and
    // ".*" for a single star.
    std::size_t trailing = 0;
    while (trailing < p.size() && p[p.size() - 1 - trailing] == '*')
        ++trailing;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const char c = p[i];
        if (c == '*') {
            if (i + 1 < p.size() && p[i + 1] == '*')
                continue;
            body += (trailing >= 2 && i == p.size() - 1) ? ".+" : ".*";
        } else if (c == '+') {
            // '+' is in the class because backtrack() tests for equality first, so a plus in the
            // word matches a plus in the pattern. The '-' that ends the consonant class is there
            // for the same reason.
            body += "[aeiou+]";
        } else if (c == '-') {
            body += "[b-df-hj-np-tv-z-]";
        } else if (c == '?' || c == '.') {
            body += '.';
        } else {
            body += c;
        }
    }
    return "^" + body + "$";
}

// The matcher as it reads step by step, backtracking at every group.
bool backtrack(const char *w, const char *we, const char *p, const char *pe)
{
    static const std::string vowels = "aeiou";
    static const std::string consonants = "bcdfghjklmnpqrstvwxyz";
    while (w != we && p != pe) {
        const char c = *p;
        const char d = *w;
        if (c == d || c == '?' || c == '.') {
            ++w;
            ++p;
        } else if (c == '*') {
            // Tries the rest of the pattern from w onwards, one letter further after each failure,
            // so the star may stand for nothing or for the whole remainder. Once the rest fits,
            // the outer loop walks that same match again from w and p.
            ++p;
            while (!backtrack(w, we, p, pe) && w != we)
                ++w;
        } else if ((c == '+' && vowels.find(d) != std::string::npos) ||
                   (c == '-' && consonants.find(d) != std::string::npos)) {
            ++w;
            ++p;
        } else {
            return false;
        }
    }
    // A single star may be left when the word is used up: "casa*" takes "casa".
    return (w == we && p == pe) || (pe - p == 1 && *p == '*');
}

void BM_LoadThreeFiles(benchmark::State &state)
{
    const QString folder = fixture().folder;
    std::size_t held = 0;
    for (auto _ : state) {
        // A new Lexicon each time round, so releasing it is timed along with the load.
        Lexicon lexicon;
        if (!lexicon.load({folder}))
            state.SkipWithError("load failed");
        held = lexicon.complete().memoryBytes() + lexicon.reduced().memoryBytes() +
               lexicon.bisensi().memoryBytes();
    }
    const Lexicon &loaded = fixture().lexicon;
    state.counters["entries"] =
        double(loaded.complete().count() + loaded.reduced().count() + loaded.bisensi().count());
    state.counters["held_MB"] = double(held) / (1024.0 * 1024.0);
}
BENCHMARK(BM_LoadThreeFiles)->Unit(benchmark::kMillisecond);

void BM_PatternScan(benchmark::State &state)
{
    const char *pattern = kPatterns[state.range(0)];
    state.SetLabel(pattern);
    const WordList &words = fixture().lexicon.complete();
    VocabularySearch::LengthRange range;
    if (std::strchr(pattern, '*')) {
        const auto edits = VocabularySearch::followPattern(QString::fromLatin1(pattern), {});
        range = {true, edits.min, edits.max};
    }
    qsizetype found = 0;
    for (auto _ : state) {
        RowList lines;
        RowListSink sink(lines);
        found = VocabularySearch::run(words, QString::fromLatin1(pattern), range, sink).count;
    }
    state.counters["found"] = double(found);
    state.counters["words"] = double(words.count());
}
BENCHMARK(BM_PatternScan)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void BM_BacktrackingScan(benchmark::State &state)
{
    const char *pattern = kPatterns[state.range(0)];
    state.SetLabel(pattern);
    const WordList &words = fixture().lexicon.complete();
    const char *pe = pattern + std::strlen(pattern);
    qsizetype found = 0;
    for (auto _ : state) {
        found = 0;
        for (qsizetype i = 0; i < words.count(); ++i) {
            const QByteArrayView w = words.bytesAt(i);
            found += backtrack(w.data(), w.data() + w.size(), pattern, pe);
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = double(found);
}
BENCHMARK(BM_BacktrackingScan)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void BM_GrepProcess(benchmark::State &state)
{
    const char *pattern = kPatterns[state.range(0)];
    state.SetLabel(pattern);
    // The same words with LF line ends, which grep reads as lines.
    static const std::string file = [] {
        // With CRLF the CR would stand between "zione" and the line end, and '$' would not match
        // there. The file is made once, by the first pattern that runs.
        QByteArray bytes = BenchWords::vocabulary(kVocabularySize);
        bytes.replace("\r\n", "\n");
        return BenchWords::writeTemporary(QStringLiteral("words.lf"), bytes).toStdString();
    }();
    const std::string command =
        "LC_ALL=C grep -E -c '" + toRegex(pattern) + "' '" + file + "' > /dev/null";
    for (auto _ : state) {
        // system() gives the exit code in the high byte: 1, no line found, arrives as 256 and is
        // accepted, while 2, an error, arrives as 512.
        if (std::system(command.c_str()) > 256)
            state.SkipWithError("grep failed");
    }
}
// grep works in a child process, which this process's own processor time leaves out, so wall time
// is reported.
BENCHMARK(BM_GrepProcess)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    MemoryReuse::keepFreedMemory(); // as the programs do
    benchmark::Initialize(&argc, argv);
    std::fprintf(stderr, "Vocabulary: %s\n", qPrintable(fixture().origin));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
