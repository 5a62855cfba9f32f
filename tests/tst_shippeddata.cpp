// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The word files shipped in data/: the program must find every word of its vocabularies by its
// own lookup, which holds only while the files are sorted as the lookup compares.
#include "lexicon/Collation.h"
#include "lexicon/CommonnessRanks.h"
#include "lexicon/Lexicon.h"
#include "lexicon/WordListLoader.h"
#include "search/AnagramSearch.h"
#include "search/BisensiSearch.h"
#include "search/LineList.h"
#include "search/LineListSink.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestShippedData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_lexicon.load({QStringLiteral(VERBIX_SHIPPED_DATA)})); }

    void vocabularies_data()
    {
        QTest::addColumn<Lexicon::Vocabulary>("choice");
        QTest::newRow("ridotto") << Lexicon::Vocabulary::Reduced;
        QTest::newRow("completo") << Lexicon::Vocabulary::Complete;
    }
    void vocabularies()
    {
        QFETCH(Lexicon::Vocabulary, choice);
        const WordList &words = m_lexicon.vocabulary(choice);
        QVERIFY(words.count() > 0);
        const qsizetype disorder = Collation::firstOutOfOrder(words);
        QVERIFY2(disorder < 0,
                 qPrintable(QStringLiteral("out of order at line %1: %2")
                                .arg(disorder + 1)
                                .arg(disorder < 0 ? QString() : words.at(disorder).toString())));
        for (qsizetype i = 0; i < words.count(); ++i) {
            const QStringView word = words.at(i);
            QVERIFY2(!word.isEmpty() && word.toString() == word.toString().toLower(),
                     qPrintable(QStringLiteral("line %1").arg(i + 1)));
            QVERIFY2(words.lookup(word), qPrintable(word.toString()));
        }
    }

    void helpPageDescribesEachBisensiTypeAsTheProgramDoes()
    {
        // The table of the Bisensi section: letter, filter row, description, examples.
        const QString page = readText(QStringLiteral(VERBIX_SHIPPED_DATA "/verbix-help.html"));
        const QRegularExpression row(
            u"<tr><td><code>(.)</code></td><td>\"[^\"]*\"</td><td>([^<]*)</td>"_s);
        int rows = 0;
        for (auto it = row.globalMatch(page); it.hasNext(); ++rows) {
            const QRegularExpressionMatch match = it.next();
            const QString letter = match.captured(1);
            const QStringList described = BisensiSearch::describe(u"parola ("_s + letter + u')');
            QCOMPARE(described.size(), 1);
            QCOMPARE(match.captured(2).simplified(), u'"' + described.constFirst() + u'"');
        }
        QCOMPARE(rows, BisensiSearch::kTypeRows);
    }

    void manualPagesDescribeTheWindowsAndFiles_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QStringList>("unsaid");
        QTest::newRow("verbix") << u"verbix.1.in"_s << QStringList{u"Ricerca avanzata"_s,
                                                                   u"AFA \\- Analisi frasi"_s,
                                                                   u"parole\\-personali.txt"_s,
                                                                   u"Aiuto (nel programma)"_s,
                                                                   u"Ctrl+Shift+C"_s,
                                                                   u"F1"_s}
                                << QStringList{};
        QTest::newRow("verbix-cli")
            << u"verbix-cli.1.in"_s
            << QStringList{u"parole\\-personali.txt"_s, u"Only the letters of the phrase count"_s,
                           u"most common"_s}
            << QStringList{u"Specchio"_s, u"rarest word first"_s,
                           u"the letters A to Z are taken in lower case"_s};
    }
    void manualPagesDescribeTheWindowsAndFiles()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, said);
        QFETCH(QStringList, unsaid);
        const QString text =
            readText(QStringLiteral(VERBIX_SHIPPED_DATA "/../packaging/") + page).simplified();
        QVERIFY(!text.isEmpty());
        for (const QString &words : said)
            QVERIFY2(text.contains(words), qPrintable(words));
        for (const QString &words : unsaid)
            QVERIFY2(!text.contains(words), qPrintable(words));
    }

    void bisensiLinesHaveAWordAndTypes()
    {
        const WordList &lines = m_lexicon.bisensi();
        QVERIFY(lines.count() > 0);
        for (qsizetype i = 0; i < lines.count(); ++i) {
            const QStringView line = lines.at(i);
            const qsizetype comma = line.indexOf(u',');
            QVERIFY2(comma > 0 && comma + 1 < line.size(), qPrintable(line.toString()));
        }
    }

    // The commonness list ranks forms of the complete vocabulary, most common first: each line
    // must be a form the complete vocabulary holds, once.
    void commonnessListRanksVocabularyForms()
    {
        WordList ranked;
        const QString path =
            QDir(QStringLiteral(VERBIX_SHIPPED_DATA)).filePath(QStringLiteral("verbix2.frq"));
        QVERIFY2(WordListLoader::loadFile(path, ranked), qPrintable(path));
        QVERIFY(ranked.count() > 0);
        const WordList &complete = m_lexicon.complete();
        QSet<QString> seen;
        for (qsizetype i = 0; i < ranked.count(); ++i) {
            const QString word = ranked.at(i).toString();
            const QString where = QStringLiteral("line %1: %2").arg(i + 1).arg(word);
            QVERIFY2(!word.isEmpty() && word == word.toLower(), qPrintable(where));
            QVERIFY2(complete.lookup(word), qPrintable(where));
            QVERIFY2(!seen.contains(word), qPrintable(where + QStringLiteral(" (again)")));
            seen.insert(word);
        }
    }

    // A rare form of a common word ranks (through its lemma), and so do the one-letter words the
    // frequency lists leave out; a form with no common lemma does not.
    void commonnessOfSomeForms_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<std::uint32_t>("atMost"); // CommonnessRanks::kRare: no rank
        QTest::newRow("e") << u"e"_s << 100u;
        QTest::newRow("a") << u"a"_s << 100u;
        QTest::newRow("\u00E8") << u"\u00E8"_s << 100u;
        QTest::newRow("commedia, listed") << u"commedia"_s << 32'737u;
        QTest::newRow("invalida, through invalido") << u"invalida"_s << 200'000u;
        QTest::newRow("declivi, no common lemma") << u"declivi"_s << CommonnessRanks::kRare;
    }
    void commonnessOfSomeForms()
    {
        QFETCH(QString, form);
        QFETCH(std::uint32_t, atMost);
        CommonnessRanks ranks(
            QDir(QStringLiteral(VERBIX_SHIPPED_DATA)).filePath(CommonnessRanks::kFileName));
        QVERIFY(ranks.ensureLoaded());
        const std::uint32_t rank = ranks.rank(QStringView(form));
        if (atMost == CommonnessRanks::kRare)
            QCOMPARE(rank, CommonnessRanks::kRare);
        else
            QVERIFY2(rank <= atMost, qPrintable(QString::number(rank)));
    }

    // The worked example of the ranked anagrams: of the two-word anagrams of "a declivi
    // mandiamo", "commedia invalida" is among the first, and the rarest-word ranks of the
    // lines never go down.
    void rankedAnagramsOfTheShippedVocabulary()
    {
        CommonnessRanks ranks(
            QDir(QStringLiteral(VERBIX_SHIPPED_DATA)).filePath(CommonnessRanks::kFileName));
        QVERIFY(ranks.ensureLoaded());
        const WordList &complete = m_lexicon.complete();
        const std::vector<std::uint32_t> byIndex = ranks.ranksOf(complete);
        AnagramSearch search(complete, u"a declivi mandiamo"_s, {false, true, false, false, false});
        AnagramSearch::Constraints constraints;
        constraints.ranks = byIndex;
        constraints.byCommonness = true;
        search.setConstraints(constraints);
        WordList included;
        LineList lines;
        LineList includedLines;
        LineListSink sink(lines);
        LineListSink includedSink(includedLines);
        QCOMPARE(search.run(included, includedSink, sink).end, RunEnd::Completed);
        const QStringList listed = lines.toStringList().mid(2); // after the heading
        QVERIFY(listed.size() > 100);
        const qsizetype at = listed.indexOf(u"commedia invalida"_s);
        QVERIFY2(at >= 0 && at < 20, qPrintable(QString::number(at)));
        std::uint32_t before = 0;
        for (const QString &line : listed) {
            if (line.isEmpty())
                break;
            std::uint32_t rarest = 0;
            for (const QString &word : line.split(u' '))
                rarest = std::max(rarest, ranks.rank(QStringView(word)));
            QVERIFY2(rarest >= before, qPrintable(line));
            before = rarest;
        }
    }

private:
    Lexicon m_lexicon;
};

QTEST_APPLESS_MAIN(TestShippedData)
#include "tst_shippeddata.moc"
