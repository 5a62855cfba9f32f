// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "GuidedAnagram.h"

#include "AnagramSearch.h"

#include <algorithm>

// Keeps a guided anagram as a history of steps, each holding the chosen words and the sorted
// letters they leave. setPhrase() makes the first step; addAll(), remove() and move() copy the
// step shown, change the copy and hand it to push(), so a refused change leaves the history as it
// was. The words and remaining letters of a step together make up the phrase.
static_assert(GuidedAnagram::kMaxLetters == AnagramSearch::kMaxInputLength);

namespace {

// What remains of letters (sorted) once the characters of word are taken out; false when a
// character is not there.
bool takeOut(QString &letters, QStringView word)
{
    for (const QChar c : word) {
        const qsizetype at = letters.indexOf(c);
        if (at < 0)
            return false;
        // One copy goes per character, so a doubled letter needs two, and the rest stays sorted. A
        // failure leaves letters partly consumed, which is why callers pass a copy.
        letters.remove(at, 1);
    }
    return true;
}

} // namespace

QString GuidedAnagram::lettersOf(QStringView typed)
{
    QString letters = AnagramSearch::letterString(typed);
    std::sort(letters.begin(), letters.end());
    return letters;
}

QString GuidedAnagram::grouped(QStringView letters)
{
    QString sorted = letters.toString();
    std::sort(sorted.begin(), sorted.end());
    QString out;
    for (qsizetype i = 0; i < sorted.size();) {
        qsizetype j = i;
        while (j < sorted.size() && sorted[j] == sorted[i])
            ++j;
        if (!out.isEmpty())
            out += u' ';
        out += sorted[i];
        if (j - i > 1) {
            out += QChar(0x00D7); // ×
            out += QString::number(j - i);
        }
        // Jumps to the start of the next run: for "oosss" i goes 0, 2, 5 and the result is "o×2
        // s×3".
        i = j;
    }
    return out;
}

bool GuidedAnagram::setPhrase(QStringView typed)
{
    QString letters = lettersOf(typed);
    if (letters.size() > kMaxLetters)
        return false;
    m_letters = std::move(letters);
    m_steps.assign(1, Step{{}, m_letters});
    m_current = 0;
    return true;
}

bool GuidedAnagram::fits(QStringView word) const
{
    QString rest = remaining();
    return takeOut(rest, word);
}

bool GuidedAnagram::add(const QString &word)
{
    return addAll({word});
}

bool GuidedAnagram::addAll(const QStringList &words)
{
    Step step{this->words(), remaining()};
    for (const QString &word : words) {
        // step is a local copy, so a word that fails halfway also discards the words taken before
        // it.
        if (word.isEmpty() || !takeOut(step.remaining, word))
            return false;
        step.words.append(word);
    }
    if (words.isEmpty())
        return false;
    push(std::move(step));
    return true;
}

bool GuidedAnagram::remove(int index)
{
    if (index < 0 || index >= words().size())
        return false;
    Step step{words(), remaining()};
    // The word's letters land at the end, out of order: "el" plus "casa" gives "elcasa", which the
    // sort turns into "aacels".
    step.remaining += step.words.takeAt(index);
    std::sort(step.remaining.begin(), step.remaining.end());
    push(std::move(step));
    return true;
}

bool GuidedAnagram::move(int index, int offset)
{
    const int to = index + offset;
    if (offset == 0 || index < 0 || index >= words().size() || to < 0 || to >= words().size())
        return false;
    Step step{words(), remaining()};
    step.words.move(index, to);
    push(std::move(step));
    return true;
}

bool GuidedAnagram::undo()
{
    if (m_current == 0)
        return false;
    --m_current;
    // After a jumpTo() back this also drops the later steps: with five steps and step 2 shown,
    // steps 0 and 1 stay.
    m_steps.resize(std::size_t(m_current) + 1);
    return true;
}

bool GuidedAnagram::jumpTo(int step)
{
    if (step < 0 || step >= stepCount())
        return false;
    m_current = step;
    return true;
}

void GuidedAnagram::push(Step step)
{
    m_steps.resize(std::size_t(m_current) + 1);
    m_steps.push_back(std::move(step));
    ++m_current;
}
