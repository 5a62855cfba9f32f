// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "lexicon/CodePage.h"
#include "lexicon/PatternMatcher.h"
#include "lexicon/StringUtils.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The matcher written out step by step, with its backtracking, kept here as the reference the
// fast matchers are held against.
bool literalMatch(QString w, QString p)
{
    // Both strings are compared in the single-byte code page, one UTF-16 unit at a time. A
    // character outside it becomes "?", so "Ω" in a pattern matches like the "?" wildcard.
    auto byte = [](QChar c) { return CodePage::fromUnicode(c.unicode()); };
    // Lower-case, unaccented letters alone count, so "à" and "A" both fail against "+".
    auto vowel = [](unsigned char d) { return QByteArrayView("aeiou").contains(char(d)); };
    auto consonant = [](unsigned char d) {
        return QByteArrayView("bcdfghjklmnpqrstvwxyz").contains(char(d));
    };
    while (!w.isEmpty() && !p.isEmpty()) {
        const unsigned char c = byte(p.at(0));
        const unsigned char d = byte(w.at(0));
        // Equality is tested before the symbols get their meaning, so a "*" in the word uses up a
        // "*" in the pattern as a plain character. For "*ab" against "*b" that leaves "ab" against
        // "b", which fails, although "xab" against the same pattern matches.
        if (c == d || c == '?' || c == '.') {
            w.remove(0, 1);
            p.remove(0, 1);
        } else if (c == '*') {
            p.remove(0, 1);
            // Tries the rest of the pattern on ever shorter tails of the word. The recursion works
            // on copies, so after a success w and p still stand at the matching tail, and the
            // outer loop walks them again to the same true result.
            for (;;) {
                if (literalMatch(w, p))
                    break;
                // Checked after the attempt, so that the empty tail is tried too. "casa" against
                // "ca*" needs it: with the "*" removed the pattern is empty, and "sa" and "a" fail
                // before "" matches.
                if (w.isEmpty())
                    break;
                w.remove(0, 1);
            }
        } else if (c == '+') {
            if (!vowel(d))
                return false;
            w.remove(0, 1);
            p.remove(0, 1);
        } else if (c == '-') {
            if (!consonant(d))
                return false;
            w.remove(0, 1);
            p.remove(0, 1);
        } else {
            return false;
        }
    }
    // Once the word is used up, a single "*" may remain, but not two: "ca" matches "ca*" and not
    // "ca**". "cas" does match "ca**", because the "s" lets the loop above take the first star
    // away.
    return (w.isEmpty() && p.isEmpty()) || p == u"*"_s;
}

QString randomText(QRandomGenerator &random, const QString &alphabet, int maxLength)
{
    QString text;
    // The upper bound of bounded() is exclusive, so the + 1 makes maxLength itself possible.
    // Length 0 occurs as well and brings in empty words and patterns.
    const int length = int(random.bounded(maxLength + 1));
    for (int k = 0; k < length; ++k)
        text += alphabet.at(random.bounded(alphabet.size()));
    return text;
}

} // namespace

// Holds two fast matchers, StringUtils::MatchPattern on strings and PatternMatcher on encoded
// bytes, against literalMatch. A table of known answers first pins down the reference itself, then
// random pairs compare the three where no answer was written by hand. The remaining tests cover
// patterns that are costly to backtrack and arguments that must not change.
class TestMatchPattern : public QObject
{
    Q_OBJECT

private slots:
    void cases_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("matches");
        const struct
        {
            const char16_t *word;
            const char16_t *pattern;
            bool matches;
        } cases[] = {
            {u"casa", u"c+s+", true},   {u"cosa", u"c+s+", true},    {u"càsa", u"c+s+", false},
            {u"Casa", u"c+s+", false},  {u"cassa", u"c+s+", false},  {u"casa", u"c-s-", false},
            {u"casa", u"c+-+", true},   {u"casa", u"c.sa", true},    {u"cosa", u"c?sa", true},
            {u"c'sa", u"c.sa", true},   {u"c'sa", u"c?sa", true},    {u"csa", u"c.sa", false},
            {u"csa", u"c?sa", false},   {u"ca", u"ca*", true},       {u"casa", u"ca*", true},
            {u"cavallo", u"ca*", true}, {u"sa", u"*sa", true},       {u"casa", u"*sa", true},
            {u"ca", u"c*a", true},      {u"casa", u"c*a", true},     {u"cas", u"c*a", false},
            {u"", u"*", true},          {u"parola", u"*", true},     {u"", u"**", false},
            {u"a", u"**", true},        {u"cas", u"ca**", true},     {u"ca", u"ca**", false},
            {u"casa", u"c*s*a", true},  {u"cosa", u"c*s*a", true},   {u"csa", u"c*s*a", true},
            {u"cas", u"casa", false},   {u"casale", u"casa", false}, {u"", u"", true},
            {u"a", u"", false},         {u"", u"a", false},          {u"à", u"+", false},
            {u"è", u".", true},         {u"+", u"+", true},     // equal first, even a symbol
            {u"-", u"-", true},         {u"*ab", u"*b", false}, // the "*" is taken as itself
            {u"x*ab", u"x*b", false},   {u"ab*", u"a*", true},       {u"Ω", u"?", true},
            {u"a", u"Ω", true}, // outside the code page: "?"
            {u"ab", u"a***", true},     {u"a", u"a***", false},
        };
        for (const auto &c : cases) {
            const QString word = QString::fromUtf16(c.word);
            const QString pattern = QString::fromUtf16(c.pattern);
            QTest::addRow("%s / %s", qPrintable(word), qPrintable(pattern))
                << word << pattern << c.matches;
        }
    }
    void cases()
    {
        QFETCH(QString, word);
        QFETCH(QString, pattern);
        QFETCH(bool, matches);
        // QCOMPARE leaves the function on failure, so a row on which the reference is wrong never
        // gets as far as judging the fast matchers.
        QCOMPARE(literalMatch(word, pattern), matches); // the table itself is right
        QCOMPARE(StringUtils::MatchPattern(word, pattern), matches);
        QCOMPARE(PatternMatcher(pattern).matches(CodePage::encode(word)), matches);
    }

    void agreesWithTheStepByStepMatcher()
    {
        // The fixed seed gives the same pairs on each run, so a failure can be repeated.
        QRandomGenerator random(1216);
        // The word alphabet contains pattern symbols too, to reach the rule that equal characters
        // match first.
        const QString wordAlphabet = u"aceosbà*+-?Cx"_s;
        // Five of the sixteen characters are stars, which makes runs such as "**" and several
        // groups in one pattern frequent.
        const QString patternAlphabet = u"aceos*****+-?.Ωà"_s;
        for (int i = 0; i < 60000; ++i) {
            const QString word = randomText(random, wordAlphabet, 7);
            const QString pattern = randomText(random, patternAlphabet, 7);
            const bool expected = literalMatch(word, pattern);
            // QVERIFY2 rather than QCOMPARE, so that the message can name the word and pattern
            // that disagree.
            QVERIFY2(StringUtils::MatchPattern(word, pattern) == expected,
                     qPrintable(word + u" / "_s + pattern));
            QVERIFY2(PatternMatcher(pattern).matches(CodePage::encode(word)) == expected,
                     qPrintable(word + u" / "_s + pattern));
        }
    }

    // literalMatch is left out here: its backtracking would try a huge number of ways to share the
    // letters among the stars.
    void manyGroupsStayCheap()
    {
        const QString word = u"abcdefghijklmnopqrstuvwxyz"_s;
        const QString pattern = u"*a*a*a*a*a*a*a*a*a*a*a*b"_s;
        QVERIFY(!StringUtils::MatchPattern(word, pattern));
        QVERIFY(!PatternMatcher(pattern).matches(CodePage::encode(word)));
        // With 26 letters "a" and no "b", the groups can be placed in very many ways and each
        // fails at the last one. Appending a "b" below turns the same word into a match.
        const QString aaa(26, u'a');
        QVERIFY(!StringUtils::MatchPattern(aaa, pattern));
        const QString aaab = aaa + u'b';
        QVERIFY(StringUtils::MatchPattern(aaab, pattern));
        QVERIFY(PatternMatcher(pattern).matches(CodePage::encode(aaab)));
        // Each pattern star meets an equal star in the word and is used up as a plain character.
        // After 13 of them "x" stands against "*", and the match fails.
        const QString starsThenX = QString(13, u'*') + u'x';
        QVERIFY(!StringUtils::MatchPattern(QString(26, u'*'), starsThenX));
    }

    void argumentsStayUnchanged()
    {
        const QString word = u"casa"_s;
        const QString pattern = u"c*a"_s;
        QVERIFY(StringUtils::MatchPattern(word, pattern));
        // The second call with the same objects would give another result if the first had eaten
        // into them, as literalMatch does with its own copies.
        QVERIFY(StringUtils::MatchPattern(word, pattern));
        QCOMPARE(word, u"casa"_s);
        QCOMPARE(pattern, u"c*a"_s);
        // Lowering is limited to A to Z: "À" keeps its case.
        QCOMPARE(StringUtils::toLowerAscii(u"CÀSA Zeta"), u"cÀsa zeta"_s);
    }
};

// No application object is created, since these tests handle strings and bytes and need no event
// loop.
QTEST_APPLESS_MAIN(TestMatchPattern)
#include "tst_matchpattern.moc"
