// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The phrase letters, the character matching and the three checks built on them.
#include "lexicon/StringUtils.h"
#include "phrase/PhraseChecks.h"

#include <QRandomGenerator>
#include <QTest>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The matching written out as marks over both texts, the earliest free partner taken each
// time; the linear DiffLetters is held against it.
StringUtils::LetterDiff markedDiff(const QString &first, const QString &second)
{
    // One mark for each character, true once it has a partner. For ABRACADABRA against CARA, the
    // first A, R, A and C find partners and BADABRA is left over.
    std::vector<bool> a(std::size_t(first.size())), b(std::size_t(second.size()));
    for (qsizetype i = 0; i < first.size(); ++i) {
        for (qsizetype j = 0; j < second.size(); ++j) {
            // The mark on the second text stops a letter from serving twice, and the break stops
            // one letter of the first text from taking several partners.
            if (!b[std::size_t(j)] && second[j] == first[i]) {
                a[std::size_t(i)] = b[std::size_t(j)] = true;
                break;
            }
        }
    }
    StringUtils::LetterDiff diff;
    // Unmarked characters are gathered by position, so the excess keeps the order of the text
    // instead of being sorted.
    for (qsizetype i = 0; i < first.size(); ++i) {
        if (!a[std::size_t(i)])
            diff.firstExcess += first[i];
    }
    for (qsizetype j = 0; j < second.size(); ++j) {
        if (!b[std::size_t(j)])
            diff.secondExcess += second[j];
    }
    diff.differ = !diff.firstExcess.isEmpty() || !diff.secondExcess.isEmpty();
    return diff;
}

} // namespace

class TestPhraseChecks : public QObject
{
    Q_OBJECT

private slots:
    void phraseLetters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::addColumn<QString>("letters");
        QTest::newRow("upper-case rows") << u"ÀÈÉÌÒÙ"_s << u"AEEIOU"_s << u"AEEIOU"_s;
        QTest::newRow("lower-case rows keep their case")
            << u"àèéìòù"_s << u"aeeiou"_s << u"aeeiou"_s;
        QTest::newRow("outside the table: folded not, then dropped")
            << u"ÓÍÂó"_s << u"ÓÍÂó"_s << QString();
        QTest::newRow("blanks, apostrophes, digits")
            << u"L'ÀNCORA è 2 volte!"_s << u"L'ANCORA e 2 volte!"_s << u"LANCORAevolte"_s;
        QTest::newRow("empty") << QString() << QString() << QString();
    }
    void phraseLetters()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QFETCH(QString, letters);
        QCOMPARE(StringUtils::FoldAccents(text), folded);
        QCOMPARE(StringUtils::KeepLetters(folded), letters);
        // Ties the two steps together: phraseLetters() must equal folding followed by keeping the
        // letters, in that order. The other way round, À would be dropped before it could become
        // A.
        QCOMPARE(PhraseChecks::phraseLetters(text), letters);
    }

    void diffLetters_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("firstExcess");
        QTest::addColumn<QString>("secondExcess");
        QTest::newRow("anagrams") << u"ROMA"_s << u"AMOR"_s << QString() << QString();
        QTest::newRow("later occurrences are the excess")
            << u"ABRACADABRA"_s << u"CARA"_s << u"BADABRA"_s << QString();
        QTest::newRow("in position order, not sorted")
            << u"ZAYBX"_s << u"AB"_s << u"ZYX"_s << QString();
        // C and S pair off, which leaves both A's of CASA and the O and E of COSE.
        QTest::newRow("both sides") << u"CASA"_s << u"COSE"_s << u"AA"_s << u"OE"_s;
        // DiffLetters itself neither folds nor filters: À does not pair with A, and the apostrophe
        // counts as a character. Callers that want letters alone must prepare the texts first.
        QTest::newRow("exact codes") << u"À'a"_s << u"Aa"_s << u"À'"_s << u"A"_s;
        QTest::newRow("one empty") << QString() << u"AB"_s << QString() << u"AB"_s;
    }
    void diffLetters()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, firstExcess);
        QFETCH(QString, secondExcess);
        const StringUtils::LetterDiff diff = StringUtils::DiffLetters(first, second);
        QCOMPARE(diff.firstExcess, firstExcess);
        QCOMPARE(diff.secondExcess, secondExcess);
        QCOMPARE(diff.differ, !firstExcess.isEmpty() || !secondExcess.isEmpty());
    }

    void diffLettersMatchesTheMarkedPairing()
    {
        // The fixed seed gives the same texts on each run, so a failure can be repeated.
        QRandomGenerator random(4);
        for (int round = 0; round < 2000; ++round) {
            QString first, second;
            // Lengths run from 0 to 11 over the four letters A to D, so repeated letters and empty
            // texts are common, which is where the pairing could go wrong.
            for (int k = int(random.bounded(12)); k > 0; --k)
                first += QChar(u'A' + random.bounded(4));
            for (int k = int(random.bounded(12)); k > 0; --k)
                second += QChar(u'A' + random.bounded(4));
            const auto fast = StringUtils::DiffLetters(first, second);
            const auto marked = markedDiff(first, second);
            QCOMPARE(fast.firstExcess, marked.firstExcess);
            QCOMPARE(fast.secondExcess, marked.secondExcess);
            QCOMPARE(fast.differ, marked.differ);
        }
    }

    void longTextsHaveNoBound()
    {
        // 600 of the 700 A's find partners, leaving 100 and the B, while the C has none. The
        // cernita of 1001 Z's leaves the single odd one.
        const QString first = QString(700, u'A') + u'B';
        const QString second = u'C' + QString(600, u'A');
        const auto diff = StringUtils::DiffLetters(first, second);
        QCOMPARE(diff.firstExcess, QString(100, u'A') + u'B');
        QCOMPARE(diff.secondExcess, u"C"_s);
        QCOMPARE(PhraseChecks::checkCernita(QString(1001, u'Z')).excess, u"Z"_s);
    }

    void palindrome_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<bool>("palindrome");
        // A phrase with no letters reads the same both ways, so it counts as a palindrome, whether
        // empty or made of digits and signs.
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("no letters") << u"12 -- 21!"_s << true;
        QTest::newRow("blanks and punctuation dropped") << u"I TOPI NON AVEVANO NIPOTI."_s << true;
        QTest::newRow("folded accents") << u"ÀNNA"_s << true;
        // The apostrophe is dropped without standing for an accent: EILLE reversed is ELLIE, so
        // the answer is no.
        QTest::newRow("apostrophe") << u"E' ILLE"_s << false;
        QTest::newRow("a letter outside the table never breaks it") << u"ANÓNA"_s << true;
        // Case is not folded at this level: A and a differ. The windows avoid this by turning
        // their input into upper case.
        QTest::newRow("case counts") << u"Anna"_s << false;
        QTest::newRow("not a palindrome") << u"ROMA"_s << false;
    }
    void palindrome()
    {
        QFETCH(QString, phrase);
        QFETCH(bool, palindrome);
        QCOMPARE(PhraseChecks::isPalindrome(phrase), palindrome);
        QCOMPARE(PhraseChecks::palindromeVerdict(phrase),
                 palindrome ? u"E' una frase palindroma."_s : u"Non è una frase palindroma."_s);
    }

    // A phrase passes when each letter occurs an even number of times. Otherwise, each letter with
    // an odd count leaves its last occurrence as the excess, in phrase order.
    void cernita_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("excess");
        QTest::newRow("every letter even") << u"ANNA ELLE"_s << QString();
        QTest::newRow("a third occurrence, at its place") << u"ANNA A"_s << u"A"_s;
        // Z occurs twice and P four times, so they cancel. The single U and the third A remain, in
        // that order.
        QTest::newRow("position order, not sorted") << u"ZAPPA ZUPPA"_s << u"UA"_s;
        // C and S occur three times and O once. The O comes before the third C, and that before
        // the third S, hence OCS.
        QTest::newRow("each odd letter once") << u"CASA, COSA E CASE"_s << u"OCS"_s;
        QTest::newRow("folded and dropped") << u"ÈE Ó'"_s << QString();
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("case counts") << u"Aa"_s << u"Aa"_s;
    }
    void cernita()
    {
        QFETCH(QString, phrase);
        QFETCH(QString, excess);
        const PhraseChecks::Cernita check = PhraseChecks::checkCernita(phrase);
        QCOMPARE(check.excess, excess);
        QCOMPARE(check.total, excess.isEmpty());
        QCOMPARE(check.verdict,
                 excess.isEmpty() ? u"E' una cernita totale."_s : u"Non è una cernita totale."_s);
    }

    void anagram_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("firstExcess");
        QTest::addColumn<QString>("secondExcess");
        QTest::newRow("blanks placed elsewhere")
            << u"LA CASA"_s << u"LAC ASA "_s << QString() << QString();
        QTest::newRow("an apostrophe in one only")
            << u"L'ORA"_s << u"LORA"_s << QString() << QString();
        QTest::newRow("an accented vowel is its plain vowel")
            << u"PERCHÉ"_s << u"PERCHE"_s << QString() << QString();
        // Both phrases reduce to the same ten letters, LALAPERCHE and ALLAPERCHE, in a different
        // order.
        QTest::newRow("apostrophe, comma, question mark, accent")
            << u"L'ALA, PERCHÉ?"_s << u"ALLA PERCHE"_s << QString() << QString();
        QTest::newRow("only the first phrase: its letters")
            << u"A B, C"_s << QString() << u"ABC"_s << QString();
        QTest::newRow("both empty") << QString() << QString() << QString() << QString();
        QTest::newRow("twice against once") << u"ALA"_s << u"AL"_s << u"A"_s << QString();
        QTest::newRow("digits do not count") << u"1 2"_s << u"21 A"_s << QString() << u"A"_s;
        // The first phrase becomes ELORA and the second LORE. E, L, O and R pair off and the A is
        // left.
        QTest::newRow("excess in letter order, accents folded")
            << u"È L'ORA 12"_s << u"LO RE!"_s << u"A"_s << QString();
        QTest::newRow("a letter outside the fold table is dropped")
            << u"ÓRA"_s << u"RA"_s << QString() << QString();
    }
    void anagram()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, firstExcess);
        QFETCH(QString, secondExcess);
        const PhraseChecks::AnagramCheck check = PhraseChecks::checkAnagram(first, second);
        QCOMPARE(check.firstExcess, firstExcess);
        QCOMPARE(check.secondExcess, secondExcess);
        // The expected match follows from the two excess columns, so a row cannot contradict
        // itself. Two empty phrases therefore match.
        const bool match = firstExcess.isEmpty() && secondExcess.isEmpty();
        QCOMPARE(check.match, match);
        QCOMPARE(check.verdict, match ? u"Le frasi coincidono."_s : u"Le frasi non coincidono."_s);
    }

    void upperCaseBox()
    {
        // One character for one: accented letters too, "ß" stays a single character.
        QCOMPARE(StringUtils::upperCase(u"perché l'ß è 1"), u"PERCHÉ L'ß È 1"_s);
        // This letter takes two UTF-16 units, so it has to be converted as a whole code point;
        // converting unit by unit would leave it unchanged.
        QCOMPARE(StringUtils::upperCase(u"\U00010428x"), u"\U00010400X"_s); // Deseret
    }
};

// The checks work on strings alone, so no application object is created.
QTEST_APPLESS_MAIN(TestPhraseChecks)
#include "tst_phrasechecks.moc"
