// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The walk over a whole word list that the list scans share (ListWalk), once directly and once
// for every scan in one table: the pumping points, a stop that keeps what was listed, a full
// list that ends the run.
#include "lexicon/QueryPattern.h"
#include "lexicon/WordList.h"
#include "search/BisensiSearch.h"
#include "search/LetterSearch.h"
#include "search/ListWalk.h"
#include "search/RowListSink.h"
#include "search/VocabularySearch.h"
#include "search/WordQuery.h"
#include "search/WordScans.h"

#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Scan = std::function<RunResult(const WordList &, ResultSink &)>;

struct Walked
{
    RunResult result;
    qsizetype rows = 0;
    int pumps = 0;
    int foundAtLastPump = -1;
};

Walked walk(const Scan &scan, const WordList &list, qsizetype limit, int stopAtPump)
{
    RowList rows;
    RowListSink sink(rows, limit);
    sink.setPump([&sink, stopAtPump] { return sink.pumpCount() == stopAtPump; });
    Walked walked;
    walked.result = scan(list, sink);
    walked.rows = rows.count();
    walked.pumps = sink.pumpCount();
    walked.foundAtLastPump = sink.foundAtLastPump();
    return walked;
}

// A list of words that every scan below lists, each at its own index.
WordList listOf(const QString &word, int count)
{
    WordList list;
    for (int i = 0; i < count; ++i)
        list.append(word);
    return list;
}

} // namespace

Q_DECLARE_METATYPE(Scan)

class TestListWalk : public QObject
{
    Q_OBJECT

private slots:
    void walkPumpsStopsAndOverflows()
    {
        const WordList list = listOf(u"parola"_s, 25000);
        // Every third word is listed; the walk pumps before indices 0, 10000 and 20000.
        QList<qsizetype> visited;
        QList<int> foundAtPumps;
        RowList rows;
        RowListSink sink(rows);
        sink.setPump([&] {
            foundAtPumps.append(sink.foundAtLastPump());
            return false;
        });
        const auto everyThird = [&](qsizetype i, ResultRow &row) {
            visited.append(i);
            if (i % 3 != 0)
                return false;
            row.addEntry(0, i);
            return true;
        };
        RunResult result = ListWalk::run(list, sink, everyThird);
        QCOMPARE(result.end, RunEnd::Completed);
        QCOMPARE(result.count, 8334);
        QCOMPARE(rows.count(), 8334);
        QCOMPARE(visited.size(), 25000);
        QCOMPARE(foundAtPumps, (QList<int>{0, 3334, 6667}));
        QCOMPARE(rows.at(1).word(0).index, 3);

        // A stop at the second pump: nothing is visited from index 10000 on.
        visited.clear();
        RowList stopped;
        RowListSink stopping(stopped);
        stopping.setPump([&stopping] { return stopping.pumpCount() == 2; });
        result = ListWalk::run(list, stopping, everyThird);
        QCOMPARE(result.end, RunEnd::Stopped);
        QCOMPARE(result.count, 3334);
        QCOMPARE(visited.size(), 10000);
        QCOMPARE(stopped.count(), 3334);

        // A row refused ends the walk at once; the rows taken stay and are counted.
        visited.clear();
        RowList full;
        RowListSink filling(full, 5);
        result = ListWalk::run(list, filling, everyThird);
        QCOMPARE(result.end, RunEnd::Overflowed);
        QCOMPARE(result.count, 5);
        QCOMPARE(visited.constLast(), 15);
    }

    void everyScan_data()
    {
        QTest::addColumn<Scan>("scan");
        QTest::addColumn<QString>("word"); // a word the scan lists
        QTest::addColumn<int>("heading"); // rows before the first result
        const auto query = QueryPattern::parse(u"p*"_s);
        QTest::newRow("pattern") << Scan([](const WordList &list, ResultSink &sink) {
            return VocabularySearch::run(list, u"p*"_s, {}, sink);
        }) << u"parola"_s << 0;
        QTest::newRow("letters") << Scan([](const WordList &list, ResultSink &sink) {
            return LetterSearch::run(list, u"ar"_s, {2, 26}, sink);
        }) << u"parola"_s << 0;
        QTest::newRow("palindromes") << Scan(&WordScans::palindromes) << u"anna"_s << 2;
        QTest::newRow("reversibles") << Scan(&WordScans::reversibles) << u"anna"_s << 2;
        QTest::newRow("bisensi") << Scan([](const WordList &list, ResultSink &sink) {
            return BisensiSearch::run(list, {u"p*"_s}, sink);
        }) << u"porta,sv"_s << 0;
        QTest::newRow("bisensi, all") << Scan(&BisensiSearch::runAll) << u"porta,sv"_s << 0;
        QTest::newRow("word query") << Scan([query](const WordList &list, ResultSink &sink) {
            return WordQuery::run(*query, {}, list, sink);
        }) << u"parola"_s << 0;
    }
    void everyScan()
    {
        QFETCH(Scan, scan);
        QFETCH(QString, word);
        QFETCH(int, heading);
        const WordList list = listOf(word, 25000);

        // Through: pumped before indices 0, 10000 and 20000.
        const Walked all = walk(scan, list, RowListSink::kDefaultLimit, 0);
        QCOMPARE(all.result.end, RunEnd::Completed);
        QCOMPARE(all.result.count, 25000);
        QCOMPARE(all.rows, heading + 25000);
        QCOMPARE(all.pumps, 3);
        QCOMPARE(all.foundAtLastPump, 20000);

        // Stopped at the pump before index 20000: what was listed stays, the count is what the
        // progress text showed last.
        const Walked stopped = walk(scan, list, RowListSink::kDefaultLimit, 3);
        QCOMPARE(stopped.result.end, RunEnd::Stopped);
        QCOMPARE(stopped.result.count, 20000);
        QCOMPARE(stopped.rows, heading + 20000);
        QCOMPARE(stopped.foundAtLastPump, 20000);

        // A full list: the run ends at the row refused, with what was taken.
        const Walked full = walk(scan, list, heading + 7, 0);
        QCOMPARE(full.result.end, RunEnd::Overflowed);
        QCOMPARE(full.result.count, 7);
        QCOMPARE(full.rows, heading + 7);
        if (heading > 0) {
            const Walked noRoom = walk(scan, list, 1, 0);
            QCOMPARE(noRoom.result.end, RunEnd::Overflowed);
            QCOMPARE(noRoom.result.count, 0);
        }
    }
};

QTEST_APPLESS_MAIN(TestListWalk)
#include "tst_listwalk.moc"
