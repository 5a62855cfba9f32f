// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The orders and the filter of a result list (RowView, and ShapingSink for a list written as it
// comes), on a table of fixtures and on seeded random lists, against the orders written out:
// each section's result lines sorted by their key keeping the order found, anagram lines that
// tie by the collation of their text, headings, blank lines and no-result lines in place.
#include "QueryReference.h"
#include "RowLines.h"
#include "lexicon/CodePage.h"
#include "lexicon/Collation.h"
#include "lexicon/CommonnessRanks.h"
#include "lexicon/WordList.h"
#include "search/RowListSink.h"
#include "search/RowRanks.h"
#include "search/RowView.h"
#include "search/ShapingSink.h"
#include "search/WordLengthFormat.h"
#include "search/WordsFormat.h"

#include <QHash>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using Order = RowView::Order;

namespace {

/*
    A list written as lines: "# text" a heading, "" a blank line, "! text" a no-result line,
    "* text" a result that does not count toward the total, anything else a result line of
    words separated by spaces, each an entry of the word list ("+word": a required one) or,
    when the list lacks it, a text.
*/
struct Fixture
{
    QStringList words;     // the word list, in collation order
    QStringList frequency; // the ranks, most common first
    QStringList lines;
};

RowList rowsOf(const Fixture &f, const WordList &list)
{
    RowList rows;
    for (const QString &line : f.lines) {
        if (line.isEmpty()) {
            rows.append(ResultRow::blank());
        } else if (line.startsWith(u"# "_s)) {
            rows.append(ResultRow::heading(line.mid(2)));
        } else if (line.startsWith(u"! "_s)) {
            rows.append(ResultRow::noResult(line.mid(2)));
        } else {
            ResultRow row;
            const bool uncounted = line.startsWith(u"* "_s);
            row.setCounted(!uncounted);
            for (QString word : line.mid(uncounted ? 2 : 0).split(u' ')) {
                const bool required = word.startsWith(u'+');
                if (required)
                    word.remove(0, 1);
                const auto role = required ? ResultRow::Role::Required : ResultRow::Role::Word;
                const qsizetype at = f.words.indexOf(word);
                if (at >= 0)
                    row.addEntry(0, at, role);
                else
                    row.addText(word, role);
            }
            rows.append(row);
        }
        Q_UNUSED(list);
    }
    return rows;
}

// The text a line shows.
QString shown(const QString &line)
{
    if (line.startsWith(u"# "_s) || line.startsWith(u"! "_s) || line.startsWith(u"* "_s))
        return line.mid(2);
    return QString(line).remove(u'+');
}

bool isResult(const QString &line)
{
    return !line.isEmpty() && !line.startsWith(u"# "_s) && !line.startsWith(u"! "_s);
}

// The order and the filter written out.
QStringList reference(const Fixture &f, Order order, bool collation, std::uint32_t threshold,
                      int *kept = nullptr, int *results = nullptr)
{
    QHash<QString, std::uint32_t> rank;
    for (qsizetype i = 0; i < f.frequency.size(); ++i) {
        if (!rank.contains(f.frequency[i]))
            rank.insert(f.frequency[i], std::uint32_t(i + 1));
    }
    const auto rankOf = [&](const QString &w) { return rank.value(w, CommonnessRanks::kRare); };
    QStringList out;
    int keptCount = 0;
    int resultCount = 0;
    for (qsizetype i = 0; i < f.lines.size();) {
        if (!isResult(f.lines[i])) {
            out << shown(f.lines[i++]);
            continue;
        }
        struct Line
        {
            std::uint32_t key;
            QString text;
        };
        QList<Line> section;
        for (; i < f.lines.size() && isResult(f.lines[i]); ++i) {
            const QString &line = f.lines[i];
            const bool counted = !line.startsWith(u"* "_s);
            bool keep = true;
            std::uint32_t rarest = 0;
            std::uint32_t longest = 0;
            for (const QString &token : (counted ? line : line.mid(2)).split(u' ')) {
                // A word is required where it carries its own "+", not where another copy does.
                const bool required = token.startsWith(u'+');
                const QString word = required ? token.mid(1) : token;
                if (threshold > 0 && !required && rankOf(word) > threshold)
                    keep = false;
                rarest = std::max(rarest, rankOf(word));
                longest = std::max(longest, std::uint32_t(word.size()));
            }
            resultCount += counted;
            keptCount += counted && keep;
            if (keep)
                section.append({order == Order::Length ? longest : rarest, shown(line)});
        }
        if (order != Order::Found) {
            std::stable_sort(section.begin(), section.end(), [&](const Line &a, const Line &b) {
                if (a.key != b.key)
                    return a.key < b.key;
                return order == Order::Commonness && collation &&
                       Collation::compare(a.text, b.text) < 0;
            });
        }
        for (const Line &line : std::as_const(section))
            out << line.text;
    }
    if (kept)
        *kept = keptCount;
    if (results)
        *results = resultCount;
    return out;
}

struct Shown
{
    QStringList lines;
    int kept = 0;
    int results = 0;
};

Shown viewed(const Fixture &f, const RowFormat &format, const RowList &rows,
             const CommonnessRanks &ranks, Order order, std::uint32_t threshold)
{
    const RowRanks rowRanks(format, &ranks);
    RowView view;
    view.shape(rows, format, &rowRanks, {order, threshold > 0, threshold});
    Shown out;
    ResultRow row;
    for (qsizetype i = 0; i < view.count(); ++i) {
        rows.read(view.rowAt(i), row);
        out.lines << format.text(row);
    }
    out.kept = view.filtered() ? view.kept() : -1;
    out.results = view.filtered() ? view.results() : -1;
    Q_UNUSED(f);
    return out;
}

// The same rows written as they come through a ShapingSink, a section held at a time.
QStringList shaped(const RowFormat &format, const RowList &rows, const CommonnessRanks &ranks,
                   Order order, std::uint32_t threshold, qsizetype limit = 0)
{
    RowList out;
    RowListSink sink(out);
    ShapingSink shaping(sink, format, &ranks, {order, threshold > 0, threshold}, limit);
    ResultRow row;
    for (qsizetype i = 0; i < rows.count(); ++i) {
        rows.read(i, row);
        if (!shaping.append(row))
            break;
    }
    shaping.finish();
    return RowLines::text(out, format);
}

void setRanks(CommonnessRanks &ranks, const QStringList &frequency)
{
    ranks.setData(CodePage::encode(frequency.join(u'\n')));
}

} // namespace

class TestRowOrder : public QObject
{
    Q_OBJECT

private slots:
    void fixtures_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("frequency");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("order");
        QTest::addColumn<bool>("anagrams"); // lines of words, ties in collation order
        QTest::addColumn<int>("threshold");
        QTest::addColumn<QStringList>("expected");

        const QStringList words{u"amor"_s, u"casa"_s, u"mora"_s, u"pero"_s, u"per\u00F2"_s,
                                u"ramo"_s, u"roma"_s, u"rosa"_s};
        const QStringList frequency{u"casa"_s, u"roma"_s, u"per\u00F2"_s, u"rosa"_s, u"pero"_s};
        const QStringList sections{u"# --- 1 parola:"_s, u""_s,       u"ramo"_s,  u"roma"_s,
                                   u"amor"_s,          u""_s,         u"# --- 2 parole:"_s,
                                   u""_s,              u"rosa ramo"_s, u"casa roma"_s,
                                   u"amor casa"_s,     u"pero roma"_s, u"per\u00F2 mora"_s};
        QTest::newRow("found") << words << frequency << sections << int(Order::Found) << true
                               << 0 << QStringList{u"--- 1 parola:"_s, QString(), u"ramo"_s,
                                                   u"roma"_s, u"amor"_s, QString(),
                                                   u"--- 2 parole:"_s, QString(), u"rosa ramo"_s,
                                                   u"casa roma"_s, u"amor casa"_s,
                                                   u"pero roma"_s, u"per\u00F2 mora"_s};
        // The rarest word decides; unranked is rarest; ties in collation order of the line,
        // within each section, the headings in place.
        QTest::newRow("by commonness, sections")
            << words << frequency << sections << int(Order::Commonness) << true << 0
            << QStringList{u"--- 1 parola:"_s, QString(),           u"roma"_s,
                           u"amor"_s,          u"ramo"_s,           QString(),
                           u"--- 2 parole:"_s, QString(),           u"casa roma"_s,
                           u"pero roma"_s,     u"amor casa"_s,      u"per\u00F2 mora"_s,
                           u"rosa ramo"_s};
        // Elsewhere lines that tie keep the order found.
        QTest::newRow("by commonness, ties as found")
            << words << frequency << sections << int(Order::Commonness) << false << 0
            << QStringList{u"--- 1 parola:"_s, QString(),           u"roma"_s,
                           u"ramo"_s,          u"amor"_s,           QString(),
                           u"--- 2 parole:"_s, QString(),           u"casa roma"_s,
                           u"pero roma"_s,     u"rosa ramo"_s,      u"amor casa"_s,
                           u"per\u00F2 mora"_s};
        // Words equal but for accents: a later word decides, as the collation of the line.
        QTest::newRow("accents tie")
            << words << QStringList() << QStringList{u"per\u00F2 roma"_s, u"pero rosa"_s,
                                                     u"pero roma"_s, u"per\u00F2 mora"_s}
            << int(Order::Commonness) << true << 0
            << QStringList{u"per\u00F2 mora"_s, u"pero roma"_s, u"per\u00F2 roma"_s,
                           u"pero rosa"_s};
        QTest::newRow("by length, the longest word")
            << words << frequency
            << QStringList{u"casa roma"_s, u"roma"_s, u"per\u00F2"_s, u"rosa"_s, u"amor pero"_s,
                           u"xy"_s}
            << int(Order::Length) << true << 0
            << QStringList{u"xy"_s, u"casa roma"_s, u"roma"_s, u"per\u00F2"_s, u"rosa"_s,
                           u"amor pero"_s};
        // The filter hides a line with a word beyond the threshold, a required word excepted;
        // a text word with no rank is rare.
        QTest::newRow("common words, required excepted")
            << words << frequency
            << QStringList{u"# Anagrammi:"_s, u""_s,          u"casa roma"_s, u"rosa ramo"_s,
                           u"+ramo casa"_s,   u"roma zeta"_s, u"per\u00F2"_s, u""_s,
                           u"! fine"_s}
            << int(Order::Found) << true << 3
            << QStringList{u"Anagrammi:"_s, QString(), u"casa roma"_s, u"ramo casa"_s,
                           u"per\u00F2"_s, QString(), u"fine"_s};
        QTest::newRow("common words by commonness")
            << words << frequency
            << QStringList{u"rosa"_s, u"per\u00F2"_s, u"casa"_s, u"mora"_s, u"roma"_s}
            << int(Order::Commonness) << false << 4
            << QStringList{u"casa"_s, u"roma"_s, u"per\u00F2"_s, u"rosa"_s};
        // Lines that count toward no total are ordered and filtered all the same.
        QTest::newRow("uncounted lines")
            << words << frequency << QStringList{u"# --- Palindromi:"_s, u""_s, u"* rosa"_s,
                                                 u"* casa"_s}
            << int(Order::Commonness) << false << 0
            << QStringList{u"--- Palindromi:"_s, QString(), u"casa"_s, u"rosa"_s};
        QTest::newRow("no-result lines stay")
            << words << frequency << QStringList{u""_s, u"! Nessuna parola trovata."_s}
            << int(Order::Length) << false << 5
            << QStringList{QString(), u"Nessuna parola trovata."_s};
    }
    void fixtures()
    {
        QFETCH(QStringList, words);
        QFETCH(QStringList, frequency);
        QFETCH(QStringList, lines);
        QFETCH(int, order);
        QFETCH(bool, anagrams);
        QFETCH(int, threshold);
        QFETCH(QStringList, expected);
        const Fixture f{words, frequency, lines};
        const WordList list = WordList::fromStrings(words);
        const RowList rows = rowsOf(f, list);
        CommonnessRanks ranks;
        setRanks(ranks, frequency);
        const WordsFormat anagramLines({WordSource::borrowed(list)});
        const WordLengthFormat otherLines({WordSource::borrowed(list)});
        // WordLengthFormat adds lengths to results: compare texts of WordsFormat rows only.
        const RowFormat &format = anagrams ? static_cast<const RowFormat &>(anagramLines)
                                           : static_cast<const RowFormat &>(otherLines);
        QStringList got;
        {
            const RowRanks rowRanks(format, &ranks);
            RowView view;
            view.shape(rows, format, &rowRanks,
                       {Order(order), threshold > 0, std::uint32_t(threshold)});
            ResultRow row;
            for (qsizetype i = 0; i < view.count(); ++i) {
                rows.read(view.rowAt(i), row);
                got << (row.isResult() ? anagramLines.text(row) : format.text(row));
            }
        }
        QCOMPARE(got, expected);
        QCOMPARE(reference(f, Order(order), anagrams, std::uint32_t(threshold)), expected);
    }

    // The filter counts what it keeps of what counts toward a total: the "N di M" of the total.
    void filterCounts()
    {
        const QStringList words{u"casa"_s, u"roma"_s, u"rosa"_s};
        const Fixture f{words, {u"casa"_s, u"roma"_s},
                        {u"# Parole:"_s, u""_s, u"casa"_s, u"rosa"_s, u"roma"_s, u"* rosa"_s}};
        const WordList list = WordList::fromStrings(words);
        const RowList rows = rowsOf(f, list);
        CommonnessRanks ranks;
        setRanks(ranks, f.frequency);
        const WordsFormat format({WordSource::borrowed(list)});
        const Shown all = viewed(f, format, rows, ranks, Order::Found, 0);
        QCOMPARE(all.lines.size(), 6);
        QCOMPARE(all.kept, -1); // no filter: nothing counted here
        const Shown common = viewed(f, format, rows, ranks, Order::Found, 2);
        QCOMPARE(common.lines, (QStringList{u"Parole:"_s, QString(), u"casa"_s, u"roma"_s}));
        QCOMPARE(common.kept, 2);
        QCOMPARE(common.results, 3);
        int kept = -1;
        int results = -1;
        reference(f, Order::Found, true, 2, &kept, &results);
        QCOMPARE(kept, common.kept);
        QCOMPARE(results, common.results);
    }

    void randomListsMatchTheReference_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 6; ++seed)
            QTest::addRow("seed %u", seed) << seed;
    }
    void randomListsMatchTheReference()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        int reordered = 0;
        for (int round = 0; round < 150; ++round) {
            Fixture f;
            // Words with and without accents, so that lines tie in many ways.
            f.words = QueryReference::collated(
                QueryReference::randomVocabulary(random, u"ab\u00E0o\u00F2r"_s, 14, 3));
            f.words.removeAll(QString());
            f.words.removeDuplicates();
            if (f.words.size() < 3)
                continue;
            QStringList pool = f.words;
            std::shuffle(pool.begin(), pool.end(), std::mt19937(random.generate()));
            f.frequency = pool.mid(0, pool.size() * 2 / 3);
            for (int l = int(random.bounded(5, 40)); l > 0; --l) {
                const int kind = int(random.bounded(12));
                if (kind == 0) {
                    f.lines << u"# --- sezione:"_s;
                } else if (kind == 1) {
                    f.lines << QString();
                } else {
                    QStringList line;
                    for (int w = int(random.bounded(1, 4)); w > 0; --w) {
                        QString word = random.bounded(8) == 0
                                           ? u"z"_s + QString::number(random.bounded(3))
                                           : f.words[random.bounded(int(f.words.size()))];
                        line << (random.bounded(6) == 0 ? u"+"_s + word : word);
                    }
                    // Anagram lines hold their words in list order.
                    std::sort(line.begin(), line.end(), [](const QString &a, const QString &b) {
                        return Collation::compare(QString(a).remove(u'+'),
                                                  QString(b).remove(u'+')) < 0;
                    });
                    f.lines << line.join(u' ');
                }
            }
            const WordList list = WordList::fromStrings(f.words);
            const RowList rows = rowsOf(f, list);
            CommonnessRanks ranks;
            setRanks(ranks, f.frequency);
            const WordsFormat format({WordSource::borrowed(list)});
            const auto order = Order(random.bounded(3));
            const std::uint32_t threshold = random.bounded(3) == 0 ? random.bounded(1u, 6u) : 0;
            const QStringList expected = reference(f, order, true, threshold);
            const Shown got = viewed(f, format, rows, ranks, order, threshold);
            if (got.lines != expected) {
                qWarning() << "words" << f.words << "frequency" << f.frequency << "lines"
                           << f.lines << "order" << int(order) << "threshold" << threshold;
                qWarning() << "expected" << expected;
                qWarning() << "got     " << got.lines;
                QFAIL("the view differs from the reference");
            }
            // Written as it comes, a section at a time, the list reads the same, and a limit
            // keeps the first result lines of the order.
            QCOMPARE(shaped(format, rows, ranks, order, threshold), expected);
            const int limit = int(random.bounded(1, 6));
            QStringList limited;
            int results = 0;
            for (const QString &line : expected) {
                if (results == limit)
                    break;
                limited << line;
                results += !line.isEmpty() && !line.startsWith(u"--- "_s);
            }
            QCOMPARE(shaped(format, rows, ranks, order, threshold, limit), limited);
            reordered += expected != reference(f, Order::Found, true, threshold);
        }
        QVERIFY2(reordered > 40, qPrintable(QString::number(reordered)));
    }
};

QTEST_APPLESS_MAIN(TestRowOrder)
#include "tst_roworder.moc"
