// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The result-list model: rows appended quietly reach the view only at flush(), in one
// insertion each; clears and end-of-run edits keep the model consistent.
#include "search/RowList.h"
#include "widgets/ResultListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Reads through the model's interface, as a view does, so rows still pending are not in the
// result.
QStringList rows(const QAbstractItemModel &model)
{
    QStringList lines;
    for (int r = 0; r < model.rowCount(); ++r)
        lines.append(model.index(r, 0).data().toString());
    return lines;
}

// The numbers run from from to from + count - 1: numbered(3, 2) gives riga 3 and riga 4. A count
// of 0 gives an empty list, which the empty flush relies on.
QStringList numbered(int from, int count)
{
    QStringList lines;
    for (int i = from; i < from + count; ++i)
        lines.append(u"riga %1"_s.arg(i));
    return lines;
}

// A row that reads line: a blank line for an empty one, else a result of that text.
ResultRow rowOf(const QString &line)
{
    ResultRow row(line.isEmpty() ? ResultRow::Kind::Blank : ResultRow::Kind::Result);
    if (!line.isEmpty())
        row.addText(line);
    return row;
}

} // namespace

class TestResultListModel : public QObject
{
    Q_OBJECT

private slots:
    void batchesAreAnnouncedOnceEach_data()
    {
        QTest::addColumn<QList<int>>("batches");
        QTest::newRow("one line") << QList<int>{1};
        QTest::newRow("one batch") << QList<int>{10};
        QTest::newRow("growing batches") << QList<int>{1, 2, 5, 40, 300};
        // The flush of nothing must not disturb the count: the last batch is still announced as
        // rows 3 to 6.
        QTest::newRow("an empty flush between") << QList<int>{3, 0, 4};
    }
    void batchesAreAnnouncedOnceEach()
    {
        QFETCH(QList<int>, batches);
        ResultListModel model;
        // The tester follows the model's signals and checks its consistency at each change; in
        // this mode a breach fails the test.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy aboutToInsert(&model, &QAbstractItemModel::rowsAboutToBeInserted);

        QStringList expected;
        int announcements = 0;
        for (const int size : batches) {
            // Numbering goes on from the rows already expected, so no two lines are alike and a
            // misplaced or repeated one shows in the comparison.
            const QStringList batch = numbered(int(expected.size()), size);
            for (const QString &line : batch)
                model.appendQuietly(rowOf(line));
            // Appended quietly: the view does not see them yet.
            QCOMPARE(model.rowCount(), expected.size());
            // The previous flush left nothing pending, so the count is this batch alone.
            QCOMPARE(model.pendingCount(), size);
            const int before = int(expected.size());
            model.flush();
            expected += batch;
            QCOMPARE(model.pendingCount(), 0);
            if (size == 0) {
                QCOMPARE(inserted.size(), announcements); // nothing new, nothing announced
                continue;
            }
            ++announcements;
            QCOMPARE(inserted.size(), announcements);
            QCOMPARE(aboutToInsert.size(), announcements);
            // The signal carries the parent, the first row and the last row, both ends included.
            // With 3 rows shown and a batch of 5, that is 3 and 7.
            const QList<QVariant> args = inserted.constLast();
            QCOMPARE(args.at(1).toInt(), before);
            QCOMPARE(args.at(2).toInt(), before + size - 1);
            QCOMPARE(rows(model), expected);
        }
    }

    void clearAndReplace()
    {
        ResultListModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        for (const QString &line : numbered(0, 5))
            model.appendQuietly(rowOf(line));
        model.flush();
        // Left pending on purpose: clear must drop it along with the five rows shown.
        model.appendQuietly(rowOf(u"non ancora mostrata"_s));

        model.clear();
        QCOMPARE(reset.size(), 1);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.pendingCount(), 0);
        // The stored rows must be gone too, not just the count that views are told.
        QVERIFY(model.rows().isEmpty());

        // The model is already empty, yet setLines announces a reset of its own, which brings the
        // count to 2. Its lines are shown at once, without a flush.
        model.setLines({QString(), u" Nessuna parola trovata."_s});
        QCOMPARE(reset.size(), 2);
        // The outer parentheses keep the commas of the braced list from splitting the macro's
        // arguments.
        QCOMPARE(rows(model), (QStringList{QString(), u" Nessuna parola trovata."_s}));
        QCOMPARE(model.pendingCount(), 0);
    }

    void endOfRunEditsShowEveryLine()
    {
        // The end of an anagram run: lines still pending, the last empty line taken away and
        // the no-result lines written, all in one edit.
        ResultListModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.appendQuietly(ResultRow::heading(u"--- 1 parola:"_s));
        model.appendQuietly(ResultRow::blank());
        model.flush();
        model.appendQuietly(rowOf(u"roma"_s));
        model.appendQuietly(ResultRow::blank());
        // The edit gets the pending rows together with the shown ones. Of these four the last is
        // the pending blank, so it goes and three remain, all shown after a single reset. isEmpty
        // is asked first because the last index of an empty list would be -1.
        model.edit([](RowList &lines) {
            if (!lines.isEmpty() && lines.kindAt(lines.count() - 1) == ResultRow::Kind::Blank)
                lines.removeLast();
        });
        QCOMPARE(reset.size(), 1);
        QCOMPARE(model.pendingCount(), 0);
        QCOMPARE(rows(model), (QStringList{u"--- 1 parola:"_s, QString(), u"roma"_s}));

        // Rows appended after an edit are announced from where the edit left off.
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.appendQuietly(rowOf(u"amor"_s));
        model.flush();
        QCOMPARE(inserted.size(), 1);
        // Three rows stood after the edit, so the new one has index 3, as first and last row
        // alike.
        QCOMPARE(inserted.constFirst().at(1).toInt(), 3);
        QCOMPARE(inserted.constFirst().at(2).toInt(), 3);
        QCOMPARE(rows(model).constLast(), u"amor"_s);
    }

    void indexesStopAtTheShownRows()
    {
        ResultListModel model;
        // The flush between the two appends leaves a shown and b pending, so row 1 is stored but
        // out of a view's reach.
        model.appendQuietly(rowOf(u"a"_s));
        model.flush();
        model.appendQuietly(rowOf(u"b"_s));
        QVERIFY(model.index(0, 0).isValid());
        QVERIFY(!model.index(1, 0).isValid()); // appended, not yet announced
        QVERIFY(!model.index(0, 1).isValid());
        QVERIFY(!model.index(-1, 0).isValid());
        // The list is flat: a row has no children, so a valid parent gives no index.
        QVERIFY(!model.index(0, 0, model.index(0, 0)).isValid());
        QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole).toString(), u"a"_s);
        // The edit role gives an invalid QVariant rather than falling back on the display text.
        QVERIFY(!model.data(model.index(0, 0), Qt::EditRole).isValid());
    }
};

// The model is tested without a view, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestResultListModel)
#include "tst_resultlistmodel.moc"
