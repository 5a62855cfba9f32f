// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// A result list that streams its lines out gives, in its drain and what it holds at the end,
// exactly the lines of a list that keeps them all, with the edits of a run's end applied.
#include "search/AnagramLists.h"
#include "search/LineList.h"
#include "search/LineListSink.h"
#include "search/RunTexts.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

enum class Edit { None, DropLastEmptyLine, CloseWithoutResults };

void fill(LineList &lines, int count)
{
    for (int i = 0; i < count; ++i)
        lines.append(i % 5 == 4 ? QString() : u"riga %1"_s.arg(i));
}

void applyEdit(LineList &lines, Edit edit)
{
    switch (edit) {
    case Edit::None:
        break;
    case Edit::DropLastEmptyLine:
        // The anagram page's end of a run.
        AnagramLists::completeRun(1, 1, AnagramLists::Shown::Anagrams, lines, lines);
        break;
    case Edit::CloseWithoutResults:
        RunTexts::closeList(SearchKind::Giochi, 0, lines);
        break;
    }
}

} // namespace

class TestLineStream : public QObject
{
    Q_OBJECT

private slots:
    void streamedEqualsKept_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("edit");
        const int batch = int(LineList::kStreamBatch);
        const int hold = int(LineList::kHoldBack);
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

        LineList kept;
        fill(kept, count);
        applyEdit(kept, Edit(edit));

        QStringList drained;
        LineList streamed;
        streamed.streamTo([&](QStringView line) { drained.append(line.toString()); });
        fill(streamed, count);
        QCOMPARE(streamed.count(), count);
        QVERIFY(streamed.count() - streamed.firstHeld() <= LineList::kStreamBatch);
        applyEdit(streamed, Edit(edit));
        QCOMPARE(streamed.count(), kept.count());
        streamed.finish();
        QCOMPARE(drained, kept.toStringList());
    }

    void limitCountsStreamedLines()
    {
        // The result-list limit means the same whether the lines stream or stay.
        LineList lines;
        lines.streamTo([](QStringView) {});
        LineListSink sink(lines, 10000);
        int accepted = 0;
        while (sink.append(u"x"_s))
            ++accepted;
        QCOMPARE(accepted, 10000);
        QCOMPARE(lines.count(), 10000);
    }
};

QTEST_APPLESS_MAIN(TestLineStream)
#include "tst_linestream.moc"
