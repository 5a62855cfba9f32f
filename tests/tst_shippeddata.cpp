// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The word files shipped in data/: the program must find every word of its vocabularies by its
// own lookup, which holds only while the files are sorted as the lookup compares.
#include "lexicon/BisensiMeanings.h"
#include "lexicon/Collation.h"
#include "lexicon/CommonnessRanks.h"
#include "lexicon/Lexicon.h"
#include "lexicon/WordCategories.h"
#include "lexicon/WordListLoader.h"
#include "search/AnagramSearch.h"
#include "search/BisensiSearch.h"
#include "RowLines.h"
#include "lexicon/Vocabulary.h"
#include "search/RowListSink.h"
#include "search/ShapingSink.h"
#include "search/WordsFormat.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// An unreadable file gives an empty string, so a caller must check that it got some text or
// matches before it relies on the result.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// The lexicon is loaded once and then only read, while ranks, meanings and categories are loaded
// afresh by each test that needs them. VERBIX_SHIPPED_DATA is a string literal set by the build,
// which is why paths can be joined to it by writing another literal beside it.
class TestShippedData : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot before the others and, if it fails, runs none of them, so they may
    // take the lexicon as loaded.
    void initTestCase() { QVERIFY(m_lexicon.load({QStringLiteral(VERBIX_SHIPPED_DATA)})); }

    void vocabularies_data()
    {
        QTest::addColumn<Vocabulary::Choice>("choice");
        QTest::newRow("ridotto") << Vocabulary::Choice::Reduced;
        QTest::newRow("completo") << Vocabulary::Choice::Complete;
    }
    void vocabularies()
    {
        QFETCH(Vocabulary::Choice, choice);
        const Vocabulary vocabulary(m_lexicon, choice);
        const WordList &words = vocabulary.list();
        // An empty list would pass the order check and the loop below without testing a word.
        QVERIFY(words.count() > 0);
        const qsizetype disorder = Collation::firstOutOfOrder(words);
        QVERIFY2(disorder < 0,
                 qPrintable(QStringLiteral("out of order at line %1: %2")
                                .arg(disorder + 1)
                                .arg(disorder < 0 ? QString() : words.at(disorder).toString())));
        for (qsizetype i = 0; i < words.count(); ++i) {
            // The word must equal its own lower-case form, so a capital left in the file is
            // reported with its line number.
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
        // Group 1 is the type letter and group 2 the description; the quoted filter row between
        // them is matched but not kept. A description with markup inside would not match, and its
        // row would be missing from the count at the end.
        const QRegularExpression row(
            u"<tr><td><code>(.)</code></td><td>\"[^\"]*\"</td><td>([^<]*)</td>"_s);
        int rows = 0;
        // The loop header counts the rows, one for each match that passes the checks.
        for (auto it = row.globalMatch(page); it.hasNext(); ++rows) {
            const QRegularExpressionMatch match = it.next();
            const QString letter = match.captured(1);
            // A made-up result line with the letter in brackets, such as "parola (s)", is
            // described by the program's own code, so the page is compared with what the user
            // sees.
            const QStringList described = BisensiSearch::describe(QString(u"parola ("_s + letter + u')'));
            QCOMPARE(described.size(), 1);
            // The page puts the description in quotation marks, so they are added here.
            // simplified() joins a description that is broken over two lines of the HTML source.
            QCOMPARE(match.captured(2).simplified(), u'"' + described.constFirst() + u'"');
        }
        // Without this count a page that is missing, or whose table has changed its markup, would
        // give no matches and pass.
        QCOMPARE(rows, BisensiSearch::kTypeRows);
    }

    void manualPagesDescribeTheWindowsAndFiles_data()
    {
        // Each row names a page, phrases it must hold and phrases it must not hold. The pages are
        // searched as roff source, where a hyphen is written "\-", so the phrases spell it that
        // way too.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QStringList>("unsaid");
        QTest::newRow("verbix") << u"verbix.1.in"_s << QStringList{u"Ricerca avanzata"_s,
                                                                   u"AFA \\- Analisi frasi"_s,
                                                                   u"parole\\-personali.txt"_s,
                                                                   u"Aiuto (nel programma)"_s,
                                                                   u"Ctrl+Shift+C"_s,
                                                                   u"F1"_s,
                                                                   u"verbix2.cat"_s,
                                                                   u"bisensi.sig"_s,
                                                                   u"Significati"_s,
                                                                   u"dati non disponibili"_s}
                                << QStringList{};
        QTest::newRow("verbix-cli") << u"verbix-cli.1.in"_s
                                    << QStringList{u"parole\\-personali.txt"_s,
                                                   u"Only the letters of the phrase count"_s,
                                                   u"most common"_s,
                                                   u"\\-\\-no\\-pos"_s,
                                                   u"\\-\\-meanings"_s,
                                                   u"verbix2.cat"_s,
                                                   u"bisensi.sig"_s}
                                    << QStringList{u"Specchio"_s, u"rarest word first"_s,
                                                   u"the letters A to Z are taken in lower case"_s};
    }
    void manualPagesDescribeTheWindowsAndFiles()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, said);
        QFETCH(QStringList, unsaid);
        // The pages lie in the packaging folder beside the data folder. simplified() turns line
        // breaks into single blanks, so a phrase is found even where the source wraps it.
        const QString text =
            readText(QStringLiteral(VERBIX_SHIPPED_DATA "/../packaging/") + page).simplified();
        // An unreadable page is reported here and not as a missing phrase.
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
            // At least one character must stand on each side of the comma. In "bombe,s" the comma
            // is at 5 and the size is 7, so 5 > 0 and 6 < 7; "bombe," would fail with 6 < 6.
            QVERIFY2(comma > 0 && comma + 1 < line.size(), qPrintable(line.toString()));
        }
    }

    // The commonness list ranks forms of the complete vocabulary, most common first: each line
    // must be a form the complete vocabulary holds, once.
    void commonnessListRanksVocabularyForms()
    {
        // The file is read as a plain word list and not through CommonnessRanks, so each line is
        // checked as it stands in the file.
        WordList ranked;
        const QString path =
            QDir(QStringLiteral(VERBIX_SHIPPED_DATA)).filePath(QStringLiteral("verbix2.frq"));
        QVERIFY2(WordListLoader::loadFile(path, ranked), qPrintable(path));
        QVERIFY(ranked.count() > 0);
        const WordList &complete = m_lexicon.complete();
        // The list is in order of commonness and not of spelling, so two copies of a word need not
        // be neighbours. A set finds them wherever they are.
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
    // frequency lists leave out; a form of the reduced list with no common lemma ranks after
    // every form with evidence (the 32,794 listed and the 69,325 ranked through their lemma),
    // and a form of the complete list alone with no common lemma has no rank.
    void commonnessOfSomeForms_data()
    {
        QTest::addColumn<QString>("form");
        // The bounds follow from the counts above. Listed forms end at 32,794; forms ranked
        // through a lemma run from 32,795 to 32,794 + 69,325 = 102,119; the rest of the reduced
        // list starts at 102,120. A change to the shipped lists may move them.
        QTest::addColumn<std::uint32_t>("atLeast");
        QTest::addColumn<std::uint32_t>("atMost"); // CommonnessRanks::kRare: no rank
        QTest::newRow("e") << u"e"_s << 1u << 100u;
        QTest::newRow("a") << u"a"_s << 1u << 100u;
        QTest::newRow("\u00E8") << u"\u00E8"_s << 1u << 100u;
        QTest::newRow("commedia, listed") << u"commedia"_s << 1u << 32'794u;
        QTest::newRow("invalida, through invalido") << u"invalida"_s << 32'795u << 102'119u;
        QTest::newRow("declivi, reduced, no common lemma") << u"declivi"_s << 102'120u << 122'688u;
        // With kRare as both bounds only kRare itself passes, so the form must have no rank at
        // all.
        QTest::newRow("abachi, no common lemma")
            << u"abachi"_s << CommonnessRanks::kRare << CommonnessRanks::kRare;
    }
    void commonnessOfSomeForms()
    {
        QFETCH(QString, form);
        QFETCH(std::uint32_t, atLeast);
        QFETCH(std::uint32_t, atMost);
        CommonnessRanks ranks(
            QDir(QStringLiteral(VERBIX_SHIPPED_DATA)).filePath(CommonnessRanks::kFileName));
        // The ranks must be loaded before the first one is asked for, and a missing file fails
        // here.
        QVERIFY(ranks.ensureLoaded());
        const std::uint32_t rank = ranks.rank(QStringView(form));
        QVERIFY2(rank >= atLeast && rank <= atMost, qPrintable(QString::number(rank)));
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
        // Both phrases have the same 16 letters: 1 + 7 + 8 in "a declivi mandiamo" and 8 + 8 in
        // "commedia invalida".
        AnagramSearch search(complete, u"a declivi mandiamo"_s, {false, true, false, false, false});
        // The format and the search share this one list, so whatever run puts into it is there for
        // the format when the rows are turned into text.
        auto included = std::make_shared<WordList>();
        const WordsFormat format({WordSource{included, {}}});
        RowList lines;
        RowList includedLines;
        RowListSink sink(lines);
        // The rows go from the search into shaped, which orders them by commonness and passes them
        // to sink, and from there into lines. finish() has to come after run and before lines is
        // read.
        ShapingSink shaped(sink, format, &ranks, {RowView::Order::Commonness});
        RowListSink includedSink(includedLines);
        QCOMPARE(search.run(*included, includedSink, shaped).end, RunEnd::Completed);
        QVERIFY(shaped.finish());
        const QStringList listed = RowLines::text(lines, format).mid(2); // after the heading
        // The list must be long enough for a place among the first 20 to mean something.
        QVERIFY(listed.size() > 100);
        const qsizetype at = listed.indexOf(u"commedia invalida"_s);
        // A phrase that is not found gives -1, so the lower bound is needed as well as the upper
        // one.
        QVERIFY2(at >= 0 && at < 20, qPrintable(QString::number(at)));
        std::uint32_t before = 0;
        // The results end at the first empty line; what may follow it is not in this order and is
        // not checked.
        for (const QString &line : listed) {
            if (line.isEmpty())
                break;
            // Rank 1 is the most common, so the rarest word of a line is the one with the highest
            // rank. A line with words ranked 40 and 900 counts as 900, and the next line must have
            // 900 or more.
            std::uint32_t rarest = 0;
            for (const QString &word : line.split(u' '))
                rarest = std::max(rarest, ranks.rank(QStringView(word)));
            QVERIFY2(rarest >= before, qPrintable(line));
            before = rarest;
        }
    }

    // Every form of the reduced list has a rank, and an accentless spelling of the lists ranks
    // after the accented word it stands for (or not at all).
    void reducedFormsAreRanked()
    {
        CommonnessRanks ranks(shipped(CommonnessRanks::kFileName));
        QVERIFY(ranks.ensureLoaded());
        const WordList &reduced = m_lexicon.reduced();
        // The ranks come back in the order of the list: entry i belongs to word i.
        const std::vector<std::uint32_t> byIndex = ranks.ranksOf(reduced);
        for (qsizetype i = 0; i < reduced.count(); ++i)
            QVERIFY2(byIndex[std::size_t(i)] != CommonnessRanks::kRare,
                     qPrintable(reduced.at(i).toString()));
        // A lower rank means a more common word. An accentless form with no rank passes as well,
        // since kRare compares as higher than a real rank.
        QVERIFY(ranks.rank(u"cos\u00EC") < ranks.rank(u"cosi"));
        QVERIFY(ranks.rank(u"per\u00F2") < ranks.rank(u"pero"));
        QVERIFY(ranks.rank(u"far\u00E0") < ranks.rank(u"fara"));
        // The bound shows that the accented word is common in itself, and not just ahead of the
        // accentless one.
        QVERIFY(ranks.rank(u"citt\u00E0") <= 2000);
        QVERIFY(ranks.rank(u"citt\u00E0") < ranks.rank(u"citta"));
    }

    // Forms that the sources invent (futures on the whole infinitive, the regular past of a
    // strong verb, single-i subjunctives, ungradable superlatives) and fragments are in neither
    // list; the right forms beside them are.
    void inventedFormsAreAbsent_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("inComplete");
        // These must be in neither list. The row is named after the form, so a failure shows the
        // word at once.
        for (const char16_t *form : {u"veder\u00F2",
                                     u"saper\u00F2",
                                     u"dover\u00F2",
                                     u"aver\u00F2",
                                     u"averei",
                                     u"viver\u00F2",
                                     u"valer\u00F2",
                                     u"dolerai",
                                     u"crescei",
                                     u"cuocei",
                                     u"dolei",
                                     u"difendette",
                                     u"offendette",
                                     u"vol\u00E9",
                                     u"devino",
                                     u"oblino",
                                     u"espino",
                                     u"rinvino",
                                     u"scino",
                                     u"ontologicissimamente",
                                     u"chirurgicissimamente",
                                     u"venutissima",
                                     u"glie",
                                     u"val",
                                     u"man",
                                     u"van",
                                     u"or"})
            QTest::newRow(qPrintable(QStringView(form).toString()))
                << QStringView(form).toString() << false;
        // Many of these are the right forms for entries above, such as "crebbi" for "crescei" and
        // "deviino" for "devino". They also show that the lookup finds words, which the absent
        // forms alone could not.
        for (const char16_t *form : {u"vedr\u00F2", u"avrei", u"dorrai", u"crebbi", u"deviino",
                                     u"obliino", u"sciino", u"rarissimo", u"valle", u"mano"})
            QTest::newRow(qPrintable(QStringView(form).toString()))
                << QStringView(form).toString() << true;
    }
    void inventedFormsAreAbsent()
    {
        QFETCH(QString, form);
        QFETCH(bool, inComplete);
        QCOMPARE(m_lexicon.complete().lookup(form), inComplete);
        // Only absent forms are looked up in the reduced list too. The right forms need only be in
        // the complete one.
        if (!inComplete)
            QVERIFY(!m_lexicon.reduced().lookup(form));
    }

    // Everyday words are in the reduced list with a rank; personal names are not, and have no
    // rank, unless they are also common nouns.
    void everydayWordsAndNames_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("common");
        // "marco" and "rosa" are names as well as common nouns, and belong here because of the
        // noun.
        for (const char16_t *form :
             {u"boh", u"vabb\u00E8", u"mannaggia", u"senn\u00F2", u"altroieri", u"nevica",
              u"grandina", u"tuona", u"sbadiglio", u"starnuto", u"cucchiaino", u"grattugia",
              u"scolapasta", u"sogliola", u"friggere", u"sbucciare", u"vongola", u"marco", u"rosa"})
            QTest::newRow(qPrintable(QStringView(form).toString()))
                << QStringView(form).toString() << true;
        for (const char16_t *form : {u"giacomo", u"luca", u"paolo", u"luigi"})
            QTest::newRow(qPrintable(QStringView(form).toString()))
                << QStringView(form).toString() << false;
    }
    void everydayWordsAndNames()
    {
        QFETCH(QString, form);
        QFETCH(bool, common);
        CommonnessRanks ranks(shipped(CommonnessRanks::kFileName));
        QVERIFY(ranks.ensureLoaded());
        // The complete list holds names too. The single flag then decides the other three answers:
        // common words are in the reduced list, have a rank and are not marked as proper names;
        // for names each answer is the opposite.
        QVERIFY(m_lexicon.complete().lookup(form));
        QCOMPARE(m_lexicon.reduced().lookup(form), common);
        QCOMPARE(ranks.rank(QStringView(form)) != CommonnessRanks::kRare, common);
        WordCategories categories;
        QVERIFY(categories.load(shipped(WordCategories::kFileName)));
        // The flags are masked down to the one for proper names and made a bool, so other
        // categories of the same word do not matter.
        QCOMPARE(
            bool(categories.categories(QStringView(form)) & WordCategories::Category::ProperName),
            !common);
    }

    // Every bisensi line has at least two meanings, each a short gloss.
    void bisensiLinesHaveMeanings()
    {
        BisensiMeanings meanings;
        QVERIFY(meanings.load(shipped(BisensiMeanings::kFileName)));
        const WordList &lines = m_lexicon.bisensi();
        QVERIFY(lines.count() >= 3500);
        // Together with the check of each line below, equal counts mean that there are no meanings
        // for words without a line, as long as no word has two lines.
        QCOMPARE(meanings.count(), lines.count());
        for (qsizetype i = 0; i < lines.count(); ++i) {
            const QStringView line = lines.at(i);
            // The word is the part before the comma. This relies on every line having one, which
            // bisensiLinesHaveAWordAndTypes checks; without it the length would be -1.
            const QStringView word = line.first(line.indexOf(u','));
            const QStringList glosses = meanings.meanings(word);
            QVERIFY2(glosses.size() >= 2, qPrintable(line.toString()));
            // The length counts UTF-16 units, and a gloss of exactly 60 still passes.
            for (const QString &gloss : glosses)
                QVERIFY2(gloss.size() <= 60, qPrintable(gloss));
        }
        QVERIFY(meanings.meanings(u"mora").size() >= 2);
    }

    // Type letters that the sources got wrong, and a line without a double meaning, are gone.
    void bisensiTypeLetters_data()
    {
        QTest::addColumn<QString>("word");
        // The letters are compared as one string, so their order counts: "sg" does not match "gs".
        QTest::addColumn<QString>("letters"); // empty: no line
        QTest::newRow("bombe") << u"bombe"_s << u"s"_s;
        QTest::newRow("minuto") << u"minuto"_s << u"sg"_s;
        QTest::newRow("polli") << u"polli"_s << u"s"_s;
        QTest::newRow("pedoni") << u"pedoni"_s << u"s"_s;
        QTest::newRow("gironi") << u"gironi"_s << u"s"_s;
        QTest::newRow("leve") << u"leve"_s << u"s"_s;
        QTest::newRow("pero") << u"pero"_s << u"sl"_s;
        QTest::newRow("sonate") << u"sonate"_s << u"sv"_s;
        // The null string here equals the empty one that is left when no line is found.
        QTest::newRow("pianeti") << u"pianeti"_s << QString();
    }
    void bisensiTypeLetters()
    {
        QFETCH(QString, word);
        QFETCH(QString, letters);
        QString found;
        const WordList &lines = m_lexicon.bisensi();
        for (qsizetype i = 0; i < lines.count(); ++i) {
            // The comma is part of the prefix, so a longer word with the same beginning does not
            // match. The cut at the word's size plus one skips it: "minuto" has 6 letters, so
            // "minuto,sg" is cut at 7 and gives "sg".
            if (lines.at(i).startsWith(QString(word + u',')))
                found = lines.at(i).sliced(word.size() + 1).toString();
        }
        QCOMPARE(found, letters);
    }

    // Every form of the complete list has a grammatical category (noun, verb form, adjective or
    // other), and a verb form names its lemma where Morph-it! knows it.
    void everyFormHasACategory()
    {
        WordCategories categories;
        QVERIFY(categories.load(shipped(WordCategories::kFileName)));
        const WordList &complete = m_lexicon.complete();
        // With equal counts the category file can hold no entries beyond the forms of the complete
        // list, given that each form has one.
        QCOMPARE(categories.count(), complete.count());
        // ProperName is left out of this mask on purpose: a form marked only as a name has no
        // grammatical category and fails.
        const WordCategories::Categories grammatical =
            WordCategories::Category::Noun | WordCategories::Category::VerbForm |
            WordCategories::Category::Adjective | WordCategories::Category::Other;
        for (qsizetype i = 0; i < complete.count(); ++i)
            QVERIFY2(categories.categories(complete.bytesAt(i)) & grammatical,
                     qPrintable(complete.at(i).toString()));
        const auto lemmas = categories.lemmas(u"vedrai");
        // The size is checked first because front() needs an entry; on a mismatch the test returns
        // here.
        QCOMPARE(lemmas.size(), 1);
        QCOMPARE(lemmas.front().category, WordCategories::Category::VerbForm);
        QCOMPARE(lemmas.front().lemmas, QStringList{u"vedere"_s});
    }

private:
    // This only joins the folder and the file name. Whether the file is there shows when the
    // caller loads it.
    static QString shipped(QLatin1StringView name)
    {
        return QDir(QStringLiteral(VERBIX_SHIPPED_DATA)).filePath(name);
    }

    // Tests take references to word lists from this object, which stay valid because it lives as
    // long as the test object and is not loaded again.
    Lexicon m_lexicon;
};

QTEST_APPLESS_MAIN(TestShippedData)
#include "tst_shippeddata.moc"
