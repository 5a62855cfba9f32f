// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "QueryReference.h"
#include "lexicon/CodePage.h"
#include "lexicon/QueryPattern.h"
#include "lexicon/StringUtils.h"

#include <QTest>

using namespace Qt::StringLiterals;

// QueryPattern has two matchers, matches and matchesGeneral, and each must agree with an answer
// found another way: a table, StringUtils::MatchPattern or QueryReference. The two take a word as
// the bytes of CodePage::encode, the others as a QString.
class TestQueryPattern final : public QObject
{
    Q_OBJECT

private slots:
    void refusesMalformed_data();
    void refusesMalformed();
    void acceptsWellFormed_data();
    void acceptsWellFormed();
    void setsMatch_data();
    void setsMatch();
    void plainQueriesMatchAsThePage();
    void randomQueriesMatchTheReference();
    void characterCount_data();
    void characterCount();
};

void TestQueryPattern::refusesMalformed_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("fragment");

    // Positions count from 1. An unclosed or empty set is reported at its opening bracket: in c[ao
    // that is character 2.
    QTest::newRow("unclosed") << u"c[ao"_s << 2 << u"non chiuso"_s;
    QTest::newRow("unclosed excluded") << u"ab[^"_s << 3 << u"non chiuso"_s;
    QTest::newRow("empty") << u"c[]sa"_s << 2 << u"vuoto"_s;
    QTest::newRow("empty excluded") << u"[^]"_s << 1 << u"vuoto"_s;
    // A wrong character is reported at its own place, here 4 for the plus, and the message quotes
    // it between guillemets.
    QTest::newRow("symbol") << u"c[a+]sa"_s << 4 << u"\u00AB+\u00BB"_s;
    QTest::newRow("star in set") << u"[a*]"_s << 3 << u"\u00AB*\u00BB"_s;
    QTest::newRow("nested") << u"[a[b]]"_s << 3 << u"\u00AB[\u00BB"_s;
    QTest::newRow("space in set") << u"[a b]"_s << 3 << u"solo lettere"_s;
    QTest::newRow("caret inside") << u"[a^b]"_s << 3 << u"\u00AB^\u00BB"_s;
    QTest::newRow("stray close") << u"ca]sa"_s << 3 << u"\u00AB]\u00BB"_s;
    // One character over the limit; the position is that of the first one too many.
    QTest::newRow("too long") << QString(101, u'a') << 101 << u"100 caratteri"_s;
    // No word holds a character the word files' code page lacks; taken as its stand-in "?",
    // it would match any character. An emoji is shown whole, not as half a pair.
    QTest::newRow("emoji") << u"ca\U0001F600a"_s << 3 << u"\u00AB\U0001F600\u00BB"_s;
    QTest::newRow("emoji in a set") << u"c[a\U0001F600]"_s << 4 << u"\u00AB\U0001F600\u00BB"_s;
    // Both emoji are refusable, and the first is the one reported.
    QTest::newRow("emoji after an emoji")
        << u"\U0001F600\U0001F601"_s << 1 << u"\u00AB\U0001F600\u00BB"_s;
    QTest::newRow("letter outside the code page") << u"ca\u015Fa"_s << 3 << u"\u00AB\u015F\u00BB"_s;
    QTest::newRow("letter outside the code page in a set")
        << u"c[a\u014D]sa"_s << 4 << u"\u00AB\u014D\u00BB"_s;
    // Excluding a letter that no word can hold is refused as well. The fragment here is a word of
    // the message, not the letter.
    QTest::newRow("in an excluded set") << u"[^\u0101]"_s << 3 << u"vocabolario"_s;
}

void TestQueryPattern::refusesMalformed()
{
    QFETCH(QString, query);
    QFETCH(int, position);
    QFETCH(QString, fragment);
    QueryPattern::Error error;
    // A refused query gives a result that tests false, with the place and the reason in error.
    QVERIFY(!QueryPattern::parse(query, &error));
    QCOMPARE(error.position, position);
    // The table holds only the part of the message that tells one error from another, so the rest
    // of the wording is free to change.
    QVERIFY2(error.message.contains(fragment), qPrintable(error.message));
    // The message says where, in words the user reads.
    if (position <= QueryPattern::kMaxLength)
        QVERIFY2(error.message.contains(u"posizione %1"_s.arg(position)),
                 qPrintable(error.message));
}

void TestQueryPattern::acceptsWellFormed_data()
{
    QTest::addColumn<QString>("query");
    QTest::newRow("plain") << u"c+s+"_s;
    // Outside a set a caret is accepted as it stands, while inside one, after the first place, it
    // is refused, as [a^b] is above.
    QTest::newRow("caret outside a set") << u"^a"_s;
    QTest::newRow("accented set") << u"[\u00E0\u00E8]*"_s;
    QTest::newRow("capital set") << u"[ABC]"_s;
    // The longest query accepted: 100 characters pass and 101 are refused.
    QTest::newRow("hundred") << QString(100, u'*');
}

void TestQueryPattern::acceptsWellFormed()
{
    QFETCH(QString, query);
    // The error argument is optional and left out here.
    QVERIFY(QueryPattern::parse(query));
}

void TestQueryPattern::setsMatch_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("expected");

    QTest::newRow("set takes its letter") << u"c[ao]sa"_s << u"cosa"_s << true;
    QTest::newRow("set refuses others") << u"c[ao]sa"_s << u"cusa"_s << false;
    // A set stands for exactly one letter, and caosa has two between c and sa.
    QTest::newRow("set is one letter") << u"c[ao]sa"_s << u"caosa"_s << false;
    QTest::newRow("excluded set") << u"c[^ao]sa"_s << u"cusa"_s << true;
    QTest::newRow("excluded set refuses") << u"c[^ao]sa"_s << u"casa"_s << false;
    QTest::newRow("excluded set takes an accent") << u"c[^ao]sa"_s << u"c\u00E0sa"_s << true;
    // Capitals are lowered in the query, in and out of sets, but not in the word: this query takes
    // casa, while in the next row the word A is refused by [ao].
    QTest::newRow("capitals lowered") << u"C[AO]SA"_s << u"casa"_s << true;
    QTest::newRow("word is as stored") << u"[ao]"_s << u"A"_s << false;
    QTest::newRow("accented letter in set") << u"citt[\u00E0]"_s << u"citt\u00E0"_s << true;
    QTest::newRow("with groups") << u"*[zs]ione"_s << u"nazione"_s << true;
    // The letter before ione must not be z, and the only ione in nazione follows one, however much
    // the star takes.
    QTest::newRow("set after group") << u"*[^z]ione"_s << u"nazione"_s << false;
    // A closing run of two stars needs at least one letter: ca leaves it none, cas leaves it the
    // s.
    QTest::newRow("trailing run needs one") << u"[c]a**"_s << u"ca"_s << false;
    QTest::newRow("trailing run with one") << u"[c]a**"_s << u"cas"_s << true;
    // The star in the word does not count as a letter the group may take, so *x cannot be
    // swallowed here. In the next row star meets star and xb meets xb.
    QTest::newRow("star in word meets a group") << u"[a]*b"_s << u"a*xb"_s << false;
    QTest::newRow("star in word as itself") << u"[a]*xb"_s << u"a*xb"_s << true;
}

void TestQueryPattern::setsMatch()
{
    QFETCH(QString, query);
    QFETCH(QString, word);
    QFETCH(bool, expected);
    const auto pattern = QueryPattern::parse(query);
    QVERIFY(pattern);
    const QByteArray bytes = CodePage::encode(word);
    QCOMPARE(pattern->matches(bytes), expected);
    QCOMPARE(pattern->matchesGeneral(bytes), expected);
    // The reference reads the query as the pattern keeps it, not the string that was typed.
    QCOMPARE(QueryReference::matches(word, QueryReference::elements(pattern->text())), expected);
}

void TestQueryPattern::plainQueriesMatchAsThePage()
{
    // Without sets the query is the page's pattern: every answer is MatchPattern's.
    QRandomGenerator random(14);
    const QString wordAlphabet = u"aceiosz*+-.\u00E0A"_s;
    // Without brackets no query can hold a set, which the hasSets check confirms. The capital A is
    // in the word alphabet alone: MatchPattern gets the raw query, while parse lowers capitals,
    // and the two would then answer different questions.
    const QString patternAlphabet = u"aceiosz*+-.?\u00E0"_s;
    for (int round = 0; round < 20000; ++round) {
        const QString word = QueryReference::randomWord(random, wordAlphabet, 7);
        const QString query = QueryReference::randomWord(random, patternAlphabet, 6);
        const auto pattern = QueryPattern::parse(query);
        QVERIFY(pattern);
        QVERIFY(!pattern->hasSets());
        const bool expected = StringUtils::MatchPattern(word, query);
        if (pattern->matches(CodePage::encode(word)) != expected ||
            pattern->matchesGeneral(CodePage::encode(word)) != expected)
            QFAIL(qPrintable(u"query %1, word %2"_s.arg(query, word)));
    }
}

void TestQueryPattern::randomQueriesMatchTheReference()
{
    // A fixed seed draws the same queries and words on each run, so a failure can be repeated.
    QRandomGenerator random(1414);
    const QString wordAlphabet = u"aaceiloorsz\u00E0\u00E8A*"_s;
    // Letters alone, since a symbol in a set would make parse refuse the query and each query
    // built here must parse.
    const QString setLetters = u"aceilorsz\u00E0\u00E8"_s;
    const QString plain = u"aceirs*+-.?"_s;
    int matched = 0;
    for (int round = 0; round < 20000; ++round) {
        QString query;
        // The upper bound is excluded, so a query has one to six elements.
        const int elements = int(random.bounded(1, 7));
        for (int e = 0; e < elements; ++e) {
            // About one element in three is a set, and about half of the sets are excluding ones.
            if (random.bounded(3) == 0) {
                query += u'[';
                if (random.bounded(2))
                    query += u'^';
                // The letter added at the end keeps the set from being empty whatever randomWord
                // draws; [] and [^] are refused.
                query += QueryReference::randomWord(random, setLetters, 2) + setLetters[0];
                query += u']';
            } else {
                query += plain[random.bounded(int(plain.size()))];
            }
        }
        const auto pattern = QueryPattern::parse(query);
        QVERIFY2(pattern, qPrintable(query));
        // Worked out once for each query and used for the eight words below.
        const auto elementsOf = QueryReference::elements(pattern->text());
        for (int w = 0; w < 8; ++w) {
            const QString word = QueryReference::randomWord(random, wordAlphabet, 7);
            const bool expected = QueryReference::matches(word, elementsOf);
            const QByteArray bytes = CodePage::encode(word);
            if (pattern->matches(bytes) != expected || pattern->matchesGeneral(bytes) != expected)
                QFAIL(
                    qPrintable(u"query %1, word %2, expected %3"_s.arg(query, word).arg(expected)));
            matched += expected;
        }
    }
    // There are 20000 queries by 8 words, 160000 pairs. If nearly all were refusals, matchers that
    // refuse everything would agree with the reference and pass.
    QVERIFY(matched > 1000); // the cases are not all refusals
}

void TestQueryPattern::characterCount_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("characters");
    QTest::addColumn<bool>("group");
    QTest::newRow("plain") << u"casa"_s << 4 << false;
    // What counts is the letters a match must supply: c, one for the set, s and a make 4, however
    // many letters the set lists.
    QTest::newRow("set counts one") << u"c[aeiou]sa"_s << 4 << false;
    QTest::newRow("excluded set counts one") << u"[^abc]*"_s << 1 << true;
    // A star adds nothing to the count and is told by hasGroup instead.
    QTest::newRow("groups only") << u"**"_s << 0 << true;
}

void TestQueryPattern::characterCount()
{
    QFETCH(QString, query);
    QFETCH(int, characters);
    QFETCH(bool, group);
    const auto pattern = QueryPattern::parse(query);
    // Leaves the test when parse refused the query, before pattern is dereferenced.
    QVERIFY(pattern);
    QCOMPARE(pattern->characters(), characters);
    QCOMPARE(pattern->hasGroup(), group);
}

// No application object is made: nothing here needs an event loop or widgets.
QTEST_APPLESS_MAIN(TestQueryPattern)
#include "tst_querypattern.moc"
