// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The phrase checks (palindrome, cernita, anagrammed phrases) and one row of the anagrammed-phrase
// analysis against the marking procedures of the check windows written out literally.
#include "FuzzCheck.h"

#include "phrase/AnagramAnalysis.h"
#include "phrase/PhraseChecks.h"

#include <cmath>
#include <vector>

namespace {

// Accented vowels are folded first, because the filter below keeps only the plain letters A-Z and
// a-z. An accented letter outside the table, such as Ó, is dropped, and case is kept: "È l'Ó a1"
// gives "Ela".
QString phraseLetters(const QString &text)
{
    static const std::pair<char16_t, char16_t> kFolds[] = {
        {u'À', u'A'}, {u'È', u'E'}, {u'É', u'E'}, {u'Ì', u'I'}, {u'Ò', u'O'}, {u'Ù', u'U'},
        {u'à', u'a'}, {u'è', u'e'}, {u'é', u'e'}, {u'ì', u'i'}, {u'ò', u'o'}, {u'ù', u'u'}};
    QString folded = text;
    for (const auto &[accented, plain] : kFolds)
        folded.replace(QChar(accented), QChar(plain));
    QString letters;
    for (const QChar c : std::as_const(folded)) {
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
            letters += c;
    }
    return letters;
}

// Each character of first takes the first equal unmarked character of second.
std::pair<QString, QString> diffLetters(const QString &first, const QString &second)
{
    // Marks pair the letters one to one, so repeats count: "AAB" against "AB" leaves "A" on the
    // first side and nothing on the second.
    std::vector<bool> a(std::size_t(first.size())), b(std::size_t(second.size()));
    for (qsizetype i = 0; i < first.size(); ++i) {
        for (qsizetype j = 0; j < second.size(); ++j) {
            if (!b[std::size_t(j)] && second[j] == first[i]) {
                a[std::size_t(i)] = b[std::size_t(j)] = true;
                break;
            }
        }
    }
    QString r1, r2;
    for (qsizetype i = 0; i < first.size(); ++i) {
        if (!a[std::size_t(i)])
            r1 += first[i];
    }
    for (qsizetype j = 0; j < second.size(); ++j) {
        if (!b[std::size_t(j)])
            r2 += second[j];
    }
    return {r1, r2};
}

// Each letter pairs with the next equal unmarked one after it, so a letter occurring an odd number
// of times leaves its last occurrence: "ABABA" gives "A". No letters give no excess.
QString cernitaExcess(const QString &letters)
{
    std::vector<bool> marked(std::size_t(letters.size()));
    for (qsizetype i = 0; i < letters.size(); ++i) {
        // A letter already taken as the second of a pair must not open another; otherwise "AAA"
        // would leave nothing instead of one A.
        if (marked[std::size_t(i)])
            continue;
        for (qsizetype j = i + 1; j < letters.size(); ++j) {
            if (!marked[std::size_t(j)] && letters[j] == letters[i]) {
                marked[std::size_t(i)] = marked[std::size_t(j)] = true;
                break;
            }
        }
    }
    QString excess;
    for (qsizetype i = 0; i < letters.size(); ++i) {
        if (!marked[std::size_t(i)])
            excess += letters[i];
    }
    return excess;
}

AnagramAnalysis::Row analysedRow(const QString &base, const QString &candidate)
{
    AnagramAnalysis::Row row;
    row[0] = candidate;
    const QString b = phraseLetters(base);
    const QString c = phraseLetters(candidate);
    // A candidate without letters keeps only its own text in the row. Returning here also keeps
    // the division below from meeting an empty base, since past the next test both letter strings
    // have the same length.
    if (c.isEmpty())
        return row;
    // The candidate goes first, so its surplus is the excess and the base's surplus is what is
    // missing. Base "ROBE" with candidate "ORBA" reads "No (manca: E - in eccesso: A)".
    const auto [excess, missing] = diffLetters(c, b);
    if (!excess.isEmpty() || !missing.isEmpty()) {
        QString verdict = QStringLiteral("No (");
        if (!missing.isEmpty())
            verdict += QStringLiteral("manca: ") + missing;
        if (!missing.isEmpty() && !excess.isEmpty())
            verdict += QStringLiteral(" - ");
        if (!excess.isEmpty())
            verdict += QStringLiteral("in eccesso: ") + excess;
        row[1] = verdict + u')';
        return row;
    }
    qsizetype k = 0;
    // Counts the positions where the letters differ: "ABE" and "BAE" differ in two of three,
    // giving "2/3" and "67 %".
    for (qsizetype i = 0; i < b.size(); ++i)
        k += b[i] != c[i];
    row[1] = QStringLiteral("Sì");
    row[2] = QStringLiteral("%1/%2").arg(k).arg(b.size());
    // Adding 0.5 before the floor rounds halves up: 2 of 16 is 12.5, shown as 13.
    row[3] = QString::number(qint64(std::floor(double(k) * 100.0 / double(b.size()) + 0.5))) +
             QStringLiteral(" %");
    return row;
}

// Two texts of mostly upper-case letters, accented vowels, blanks and punctuation.
QString phrase(const QByteArray &raw)
{
    static const char16_t kAlphabet[] = {u'A', u'B', u'E', u'R', u'O', u' ', u'\'', u'À',
                                         u'È', u'É', u'Ó', u'a', u'è', u'1', u'.',  u'Ù'};
    QString text;
    for (const char byte : raw) {
        // Where char is signed, a byte above 0x7f would be negative, miss the 0xf0 test and index
        // before the table.
        const auto b = static_cast<unsigned char>(byte);
        // Now and then a raw code unit, a surrogate half included.
        text += b >= 0xf0 ? QChar(char16_t(0xd800 + (b & 0x0f) * 0x90)) : QChar(kAlphabet[b % 16]);
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    // Each byte becomes one code unit, so cutting the bytes also caps the phrase length. The first
    // phrase must be taken before the rest is read.
    const QString first = phrase(input.until(0).left(PhraseChecks::kMaxPhraseLength));
    const QString second = phrase(input.rest().left(PhraseChecks::kMaxPhraseLength));
    const QString what = QStringLiteral("\"%1\" / \"%2\"").arg(first, second);

    // Case counts here, so "Aa" is no palindrome, while a text without letters equals its own
    // reverse and is one.
    const QString letters = phraseLetters(first);
    QString reversed = letters;
    std::reverse(reversed.begin(), reversed.end());
    FUZZ_CHECK(PhraseChecks::phraseLetters(first) == letters, what);
    FUZZ_CHECK(PhraseChecks::isPalindrome(first) == (letters == reversed), what);
    FUZZ_CHECK(PhraseChecks::palindromeVerdict(first) ==
                   (letters == reversed ? QStringLiteral("E' una frase palindroma.")
                                        : QStringLiteral("Non è una frase palindroma.")),
               what);

    const PhraseChecks::Cernita cernita = PhraseChecks::checkCernita(first);
    const QString excess = cernitaExcess(letters);
    FUZZ_CHECK(cernita.excess == excess, what);
    FUZZ_CHECK(cernita.total == excess.isEmpty(), what);
    FUZZ_CHECK(cernita.verdict == (excess.isEmpty() ? QStringLiteral("E' una cernita totale.")
                                                    : QStringLiteral("Non è una cernita totale.")),
               what);

    const PhraseChecks::AnagramCheck check = PhraseChecks::checkAnagram(first, second);
    // Here the first phrase leads, unlike in analysedRow, so r1 holds its surplus letters. Two
    // phrases without letters leave both empty and match.
    const auto [r1, r2] = diffLetters(letters, phraseLetters(second));
    FUZZ_CHECK(check.firstExcess == r1 && check.secondExcess == r2, what);
    FUZZ_CHECK(check.match == (r1.isEmpty() && r2.isEmpty()), what);
    FUZZ_CHECK(check.verdict == (check.match ? QStringLiteral("Le frasi coincidono.")
                                             : QStringLiteral("Le frasi non coincidono.")),
               what);

    // The AFA row, with the base and a candidate; a stale result in the row must go.
    AnagramAnalysis::Row stale;
    stale[0] = second;
    // When the second phrase has no letters the expected row has no result at all, so all three
    // old cells must be cleared, not just overwritten by a new verdict.
    stale[1] = stale[2] = stale[3] = QStringLiteral("old");
    FUZZ_CHECK(AnagramAnalysis::analyseRow(first, stale) == analysedRow(first, second), what);
    // A candidate made of the base's own letters in reverse is always an anagram of it.
    const AnagramAnalysis::Row mirrored =
        AnagramAnalysis::analyseRow(first, {reversed, {}, {}, {}});
    // With letters in the base this reaches the count and percentage: "AB" gives "2/2" and "100
    // %", while the palindrome "ABA" gives "0/3" and "0 %".
    FUZZ_CHECK(mirrored == analysedRow(first, reversed), what);
    return 0;
}
