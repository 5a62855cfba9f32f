// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The steps of a guided anagram and the words on offer at each, held against a literal
// reference (a multiset of letters, a list of steps, a filter over the vocabulary) on random
// sequences of adds, removals, moves, undos and jumps.
#include "lexicon/StringUtils.h"
#include "lexicon/WordList.h"
#include "search/AnagramSearch.h"
#include "search/GuidedAnagram.h"
#include "search/GuidedCandidates.h"
#include "search/RowListSink.h"

#include <QMap>
#include <QTest>

#include <algorithm>
#include <random>

using namespace Qt::StringLiterals;

namespace {

using Letters = QMap<QChar, int>;

// The map starts a letter at 0 on first use, and it keeps its keys in order, which sortedText
// relies on. "casa" gives a=2, c=1, s=1. Case is not folded here, so 'R' and 'r' are counted
// apart.
Letters countLetters(QStringView text)
{
    Letters counts;
    for (const QChar c : text)
        ++counts[c];
    return counts;
}

// Whether the letters of word are all in letters, as many times as word holds them.
bool literalFits(const Letters &letters, QStringView word)
{
    const Letters need = countLetters(word);
    // value() gives 0 for a letter that is absent and adds no entry, so a missing letter fails the
    // test just as too few copies do. An empty word needs nothing and fits; callers that must
    // refuse it check for that themselves.
    for (auto it = need.begin(); it != need.end(); ++it) {
        if (letters.value(it.key()) < it.value())
            return false;
    }
    return true;
}

QString sortedText(const Letters &letters)
{
    QString out;
    for (auto it = letters.begin(); it != letters.end(); ++it)
        out += QString(it.value(), it.key());
    return out;
}

// The steps written out: every working phrase kept, the one shown, the phrase's letters.
struct Reference
{
    Letters phrase;
    // Starts with one empty step, so words() has a step to return before anything is added.
    // current must stay below steps.size().
    std::vector<QStringList> steps{QStringList()};
    std::size_t current = 0;

    const QStringList &words() const { return steps[current]; }
    // Works out the letters from the phrase each time rather than keeping a running total, so
    // moves, undos and jumps cannot leave it stale. The words of the current step must fit in the
    // phrase, or counts would go below zero and stay in the map.
    Letters remaining() const
    {
        Letters rest = phrase;
        for (const QString &word : words()) {
            for (const QChar c : word) {
                // A letter used up is taken out of the map, so that isEmpty() means that no letter
                // is left; the isComplete check depends on this.
                if (--rest[c] == 0)
                    rest.remove(c);
            }
        }
        return rest;
    }
    void push(QStringList words)
    {
        // Drops the steps after the current one before adding the new one. With 5 steps and
        // current at 1, the resize leaves 2, the push makes 3 and current becomes 2.
        steps.resize(current + 1);
        steps.push_back(std::move(words));
        ++current;
    }
};

// The words on offer written out: every entry that is no single letter but one of the six,
// fits in letters, lies in the range and matches the pattern, in the list's order.
QStringList literalCandidates(const QStringList &vocabulary, const Letters &letters, int min,
                              int max, const QString &pattern)
{
    static const QString shortWords = u"aeiold"_s;
    QStringList out;
    for (const QString &word : vocabulary) {
        if (word.isEmpty() || (word.size() == 1 && !shortWords.contains(word)))
            continue;
        if (!literalFits(letters, word))
            continue;
        // A bound of 0 is no bound. Repeated words are kept, one for each entry of the vocabulary,
        // so the result can be compared with the search entry by entry.
        if ((min > 0 && word.size() < min) || (max > 0 && word.size() > max))
            continue;
        if (!pattern.isEmpty() && !StringUtils::MatchPattern(word, pattern))
            continue;
        out.append(word);
    }
    return out;
}

// Runs the search under test and turns its rows back into words. The rows carry indexes into list,
// so it must be the same list that candidates has scanned.
QStringList candidateWords(const GuidedCandidates &candidates, const WordList &list,
                           QStringView remaining, const GuidedCandidates::Filter &filter)
{
    RowList rows;
    RowListSink sink(rows);
    const RunResult result = candidates.list(remaining, filter, sink);
    QStringList words;
    ResultRow row;
    for (qsizetype i = 0; i < rows.count(); ++i) {
        rows.read(i, row);
        words.append(list.at(row.word(0).index).toString());
    }
    // QCOMPARE returns from its function without a value and so cannot be used in one that returns
    // a list; qFatal stops the run instead.
    if (result.count != words.size())
        qFatal("count %d for %lld rows", result.count, qlonglong(words.size()));
    return words;
}

} // namespace

class TestGuidedAnagram final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls grouped_data first and runs grouped once for each of its rows; the two are
    // tied together by the _data suffix.
    void grouped_data();
    void grouped();
    void phraseOfMoreThan26LettersIsRefused();
    void stepsAndJumps();
    void randomSequencesAgainstReference();
    void candidatesOfAPhraseNotScannedAreNone();
};

void TestGuidedAnagram::grouped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("grouped");
    QTest::newRow("the rose") << u"Il nome della rosa"_s << u"aadeeilllmnoors"_s
                              << u"a\u00D72 d e\u00D72 i l\u00D73 m n o\u00D72 r s"_s;
    QTest::newRow("punctuation and digits")
        << u"L'amo, 2 volte!"_s << u"aellmootv"_s << u"a e l\u00D72 m o\u00D72 t v"_s;
    // The accented letters sort after the plain ones, as the order is that of the character codes
    // and not of the dictionary.
    QTest::newRow("accented capital lowered, kept")
        << u"\u00C8 cos\u00EC"_s << u"cos\u00E8\u00EC"_s << u"c o s \u00E8 \u00EC"_s;
    QTest::newRow("empty") << QString() << QString() << QString();
}

void TestGuidedAnagram::grouped()
{
    QFETCH(QString, typed);
    QFETCH(QString, letters);
    QFETCH(QString, grouped);
    QCOMPARE(GuidedAnagram::lettersOf(typed), letters);
    QCOMPARE(GuidedAnagram::grouped(letters), grouped);
    GuidedAnagram guide;
    // The empty row passes here too: an empty phrase is accepted and leaves no letters.
    QVERIFY(guide.setPhrase(typed));
    QCOMPARE(guide.remaining(), letters);
}

void TestGuidedAnagram::phraseOfMoreThan26LettersIsRefused()
{
    GuidedAnagram guide;
    // The space and the exclamation marks do not count towards the limit, so this phrase is
    // exactly at it.
    QVERIFY(guide.setPhrase(u"abcdefghijklm nopqrstuvwxyz!!"_s)); // 26 letters
    QVERIFY(!guide.add(u"pop"_s));                                // one o, one p
    QVERIFY(guide.add(u"caz"_s));
    QVERIFY(!guide.setPhrase(u"abcdefghijklm nopqrstuvwxyza"_s)); // 27
    // A refused phrase must leave the former one in place, with its words and letters.
    QCOMPARE(guide.words(), QStringList{u"caz"_s});
    QCOMPARE(guide.letters().size(), 26);
}

void TestGuidedAnagram::stepsAndJumps()
{
    GuidedAnagram guide;
    QVERIFY(guide.setPhrase(u"il nome della rosa"_s));
    QVERIFY(guide.add(u"rosa"_s));
    QVERIFY(guide.add(u"nome"_s));
    // Two words added together make one step, not two: the empty start, "rosa", "rosa nome" and
    // the full phrase are the 4 steps counted below.
    QVERIFY(guide.addAll({u"della"_s, u"il"_s}));
    QVERIFY(guide.isComplete());
    QCOMPARE(guide.stepCount(), 4);
    QVERIFY(guide.move(0, 1));
    QCOMPARE(guide.words(), (QStringList{u"nome"_s, u"rosa"_s, u"della"_s, u"il"_s}));
    // The last word cannot go further down nor the first further up. A refused move records no
    // step, which the count of 5 below confirms.
    QVERIFY(!guide.move(3, 1));
    QVERIFY(!guide.move(0, -1));
    // A jump keeps the later steps; a change after it drops them.
    QVERIFY(guide.jumpTo(1));
    QCOMPARE(guide.words(), QStringList{u"rosa"_s});
    QCOMPARE(guide.stepCount(), 5);
    QVERIFY(guide.jumpTo(4));
    QVERIFY(guide.jumpTo(1));
    // Removing from step 1 drops steps 2 to 4 and adds an empty one: start, "rosa", empty, hence
    // 3.
    QVERIFY(guide.remove(0));
    QCOMPARE(guide.stepCount(), 3);
    QCOMPARE(guide.words(), QStringList());
    QCOMPARE(guide.remaining(), GuidedAnagram::lettersOf(u"il nome della rosa"));
    // Unlike a jump, an undo discards the step it leaves, so the count falls to 2.
    QVERIFY(guide.undo());
    QCOMPARE(guide.words(), QStringList{u"rosa"_s});
    QCOMPARE(guide.stepCount(), 2);
    QVERIFY(guide.undo());
    QVERIFY(!guide.undo());
    // Refused as a whole: the first "rosa" would fit, but it is not added either and the count
    // stays at 1.
    QVERIFY(!guide.addAll({u"rosa"_s, u"rosa"_s})); // the second has no letters left
    QCOMPARE(guide.stepCount(), 1);
}

void TestGuidedAnagram::randomSequencesAgainstReference()
{
    // The fixed seed makes a failure repeat on the same standard library; the distribution's
    // results may differ on another one.
    std::mt19937 random(20261217);
    const QString alphabet = u"aeilnorst\u00E8"_s;
    // Both ends are included, so indexes are drawn up to size - 1, and a range of -1 to size also
    // tries one position before and one past the valid ones.
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // With only ten letters to draw from, repeated letters and words that fit are common.
    const auto randomWord = [&](int length) {
        QString word;
        for (int i = 0; i < length; ++i)
            word += alphabet[pick(0, int(alphabet.size()) - 1)];
        return word;
    };
    const QStringList patterns = {QString(), u"*"_s,  u"*a*"_s, u"+-*"_s,
                                  u"??"_s,   u"*e"_s, u"r*"_s,  u"-*-"_s};

    for (int round = 0; round < 60; ++round) {
        // A vocabulary with repeats, words of one letter, and entries that never fit.
        QStringList vocabulary;
        const int size = pick(20, 300);
        for (int i = 0; i < size; ++i)
            vocabulary.append(randomWord(pick(1, 7)));
        vocabulary.append(u"Rete"_s);
        vocabulary.append(u"l'ora"_s);
        vocabulary.append(QString());
        const WordList list = WordList::fromStrings(vocabulary);

        // At most 26 letters, so that setPhrase must accept it; the comma and spaces put in next
        // have to be ignored.
        QString typed = randomWord(pick(4, 26));
        typed.insert(pick(0, int(typed.size())), u" , "_s);
        GuidedAnagram guide;
        QVERIFY(guide.setPhrase(typed));
        GuidedCandidates candidates;
        // The scan takes the whole phrase once. Later calls to list() pass only the letters that
        // remain, so a new scan is needed only when the phrase changes.
        candidates.scan(list, guide.letters());
        Reference reference;
        reference.phrase = countLetters(AnagramSearch::letterString(typed));

        for (int op = 0; op < 80; ++op) {
            const int kind = pick(0, 6);
            QString what;
            // Kind 0 tries add() with one word, kind 1 addAll() with two.
            if (kind == 0 || kind == 1) {
                // A word on offer, or any word of the list (it may not fit).
                const Letters rest = reference.remaining();
                const QStringList fitting = literalCandidates(vocabulary, rest, 0, 0, QString());
                QStringList words;
                for (int k = 0; k < (kind == 0 ? 1 : 2); ++k) {
                    // Two times in three a fitting word is taken, if there is one. Both words are
                    // drawn against the same letters, so each may fit alone while the pair does
                    // not.
                    words.append(pick(0, 2) > 0 && !fitting.isEmpty()
                                     ? fitting[pick(0, int(fitting.size()) - 1)]
                                     : vocabulary[pick(0, int(vocabulary.size()) - 1)]);
                }
                // Takes the words in turn from what the earlier ones left; after one failure fits
                // stays false. Single letters that are never on offer, such as "n", are still
                // accepted here when they fit, since the rule of the six letters concerns only the
                // offer.
                Letters left = rest;
                bool fits = true;
                for (const QString &word : words) {
                    fits = fits && !word.isEmpty() && literalFits(left, word);
                    if (fits) {
                        for (const QChar c : word)
                            --left[c];
                    }
                }
                what = u"add "_s + words.join(u'+');
                QCOMPARE(kind == 0 ? guide.add(words[0]) : guide.addAll(words), fits);
                if (fits)
                    reference.push(reference.words() + words);
            } else if (kind == 2) {
                const int index = pick(-1, int(reference.words().size()));
                const bool can = index >= 0 && index < reference.words().size();
                what = u"remove "_s + QString::number(index);
                QCOMPARE(guide.remove(index), can);
                if (can) {
                    // A copy, because words() refers to the current step, which has to stay as it
                    // was for undo and jumps.
                    QStringList words = reference.words();
                    words.removeAt(index);
                    reference.push(words);
                }
            } else if (kind == 3) {
                const int index = pick(-1, int(reference.words().size()));
                const int offset = pick(0, 1) ? 1 : -1;
                const int to = index + offset;
                const int count = int(reference.words().size());
                // Both the word and the place it moves to must exist. With one word neither
                // direction is possible.
                const bool can = index >= 0 && index < count && to >= 0 && to < count;
                what = u"move %1 by %2"_s.arg(index).arg(offset);
                QCOMPARE(guide.move(index, offset), can);
                if (can) {
                    QStringList words = reference.words();
                    std::swap(words[index], words[to]);
                    reference.push(words);
                }
            } else if (kind == 4) {
                what = u"undo"_s;
                const bool can = reference.current > 0;
                QCOMPARE(guide.undo(), can);
                if (can) {
                    // The step that was left is cut off, so it cannot be reached by a later jump.
                    --reference.current;
                    reference.steps.resize(reference.current + 1);
                }
            } else if (kind == 5) {
                const int step = pick(-1, int(reference.steps.size()));
                // The steps after the current one count as valid targets. Only current changes;
                // the later steps go at the next push.
                const bool can = step >= 0 && step < int(reference.steps.size());
                what = u"jump "_s + QString::number(step);
                QCOMPARE(guide.jumpTo(step), can);
                if (can)
                    reference.current = std::size_t(step);
            } else {
                // Another phrase: too long ones are refused and change nothing.
                const QString other = randomWord(pick(20, 30));
                what = u"phrase "_s + other;
                // Lengths 27 to 30 must be refused. The reference and the scan are then left
                // alone, and the checks below show whether the guide kept its state.
                const bool can = other.size() <= 26;
                QCOMPARE(guide.setPhrase(other), can);
                if (can) {
                    // A new phrase starts again from a single empty step, and the old scan is
                    // replaced because it was made for other letters.
                    reference = Reference();
                    reference.phrase = countLetters(other);
                    candidates.scan(list, guide.letters());
                }
            }

            // Checked after refused operations as well as accepted ones, so a refusal that changes
            // something is caught.
            const Letters rest = reference.remaining();
            QVERIFY2(guide.words() == reference.words(), qPrintable(what));
            QCOMPARE(guide.remaining(), sortedText(rest));
            QCOMPARE(guide.stepCount(), int(reference.steps.size()));
            QCOMPARE(guide.currentStep(), int(reference.current));
            QCOMPARE(guide.isComplete(), rest.isEmpty() && !reference.phrase.isEmpty());
            // Looks at every step kept, including those after the current one that a jump has left
            // behind.
            for (int step = 0; step < guide.stepCount(); ++step)
                QCOMPARE(guide.wordsAt(step), reference.steps[std::size_t(step)]);

            GuidedCandidates::Filter filter;
            filter.minLength = pick(0, 3);
            // No upper bound half of the time. The minimum may exceed the maximum, as with 3 and
            // 1; both sides must then give nothing.
            filter.maxLength = pick(0, 1) ? 0 : pick(1, 6);
            const QString pattern = patterns[pick(0, int(patterns.size()) - 1)];
            // For an empty pattern the filter keeps its default. Otherwise the parsed pattern must
            // accept the same words as StringUtils::MatchPattern does with the text.
            if (!pattern.isEmpty())
                filter.pattern = QueryPattern::parse(pattern);
            QCOMPARE(
                candidateWords(candidates, list, guide.remaining(), filter),
                literalCandidates(vocabulary, rest, filter.minLength, filter.maxLength, pattern));
        }
    }
}

void TestGuidedAnagram::candidatesOfAPhraseNotScannedAreNone()
{
    const WordList list = WordList::fromStrings({u"ala"_s, u"la"_s});
    GuidedCandidates candidates;
    RowList rows;
    RowListSink sink(rows);
    // Without a scan the result is empty, not an error.
    QCOMPARE(candidates.list(u"ala", {}, sink).count, 0); // nothing scanned yet
    candidates.scan(list, u"aal");
    // Both words fit in "aal", so both are kept by the scan.
    QCOMPARE(candidates.scanned(), 2);
    QCOMPARE(candidates.list(u"aall", {}, sink).count, 0); // letters the phrase lacks
    // With one 'a' left only "la" fits; "ala" needs two.
    QCOMPARE(candidates.list(u"al", {}, sink).count, 1);
}

// The main made here creates no application object, so a test that needs an event loop would call
// for another macro. The .moc file is included because the Q_OBJECT class is declared in a source
// file.
QTEST_APPLESS_MAIN(TestGuidedAnagram)
#include "tst_guidedanagram.moc"
