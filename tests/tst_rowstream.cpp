// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// A result list that streams its rows out gives, in its drain and what it holds at the end,
// exactly the rows of a list that keeps them all, with the edits of a run's end applied.
#include "RowLines.h"
#include "search/AnagramLists.h"
#include "search/RowList.h"
#include "search/RowListSink.h"
#include "search/RunTexts.h"
#include "search/WordsFormat.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

enum class Edit { None, DropLastEmptyLine, CloseWithoutResults };

// Every fifth row a blank line, the others a text and an entry.
const WordList kWords = WordList::fromStrings({u"parola"_s});

void fill(RowList &lines, int count)
{
    for (int i = 0; i < count; ++i) {
        if (i % 5 == 4) {
            lines.append(ResultRow::blank());
            continue;
        }
        ResultRow row;
        row.addText(u"riga %1"_s.arg(i));
        row.addEntry(0, 0);
        lines.append(row);
    }
}

void applyEdit(RowList &lines, Edit edit)
{
    switch (edit) {
    case Edit::None:
        break;
    case Edit::DropLastEmptyLine:
        // The anagram page's end of a run.
        AnagramLists::completeRun(1, 1, AnagramLists::Shown::Anagrams, lines, lines);
        break;
    case Edit::CloseWithoutResults:
        RunTexts::closeList(RunTexts::wordsFound(), 0, lines);
        break;
    }
}

} // namespace

class TestRowStream : public QObject
{
    Q_OBJECT

private slots:
    void streamedEqualsKept_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("edit");
        const int batch = int(RowList::kStreamBatch);
        const int hold = int(RowList::kHoldBack);
        for (const int count : {0, 1, hold, hold + 1, batch - 1, batch, batch + 1, 3 * batch + 5}) {
            QTest::addRow("%d lines", count) << count << int(Edit::None);
            // Lines that end in an empty one: every fifth line is empty.
            const int endingEmpty = count - count % 5;
            QTest::addRow("%d lines, last empty line dropped", endingEmpty)
                << endingEmpty << int(Edit::DropLastEmptyLine);
        }
        // An empty run's headings are few: the no-result lines replace them.
        QTest::addRow("headings of an empty run") << 3 << int(Edit::CloseWithoutResults);
    }

    void streamedEqualsKept()
    {
        QFETCH(int, count);
        QFETCH(int, edit);

        const WordsFormat format({WordSource::borrowed(kWords)});
        RowList kept;
        fill(kept, count);
        applyEdit(kept, Edit(edit));

        QStringList drained;
        RowList streamed;
        streamed.streamTo([&](const ResultRow &row) { drained.append(format.text(row)); });
        fill(streamed, count);
        QCOMPARE(streamed.count(), count);
        QVERIFY(streamed.count() - streamed.firstHeld() <= RowList::kStreamBatch);
        applyEdit(streamed, Edit(edit));
        QCOMPARE(streamed.count(), kept.count());
        streamed.finish();
        QCOMPARE(drained, RowLines::text(kept, format));
    }

    void limitCountsStreamedLines()
    {
        // The result-list limit means the same whether the lines stream or stay.
        RowList lines;
        lines.streamTo([](const ResultRow &) {});
        RowListSink sink(lines, 10000);
        int accepted = 0;
        while (sink.append(ResultRow::heading(u"x"_s)))
            ++accepted;
        QCOMPARE(accepted, 10000);
        QCOMPARE(lines.count(), 10000);
    }
};

QTEST_APPLESS_MAIN(TestRowStream)
#include "tst_rowstream.moc"
