// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

/*!
    The steps of a guided anagram: the letters of a phrase, the words chosen so
    far (the working phrase, in the order the user gives them) and the letters
    they leave.

    The phrase is read as the anagram page reads it (AnagramSearch::
    letterString(): letters only, lower case) and holds at most kMaxLetters
    letters; a longer one is refused and nothing changes. A word is taken as
    stored and fits when its characters are a sub-multiset of the remaining
    letters, code for code.

    Every change (a word added, a line added whole, a word moved or sent back)
    is a step, and every step is kept: undo() goes back one step and forgets
    it; jumpTo() shows any earlier (or later) step and keeps them all, until
    the next change drops the steps after the one shown, as undo does.
*/
class GuidedAnagram final
{
public:
    //! Letters a phrase may hold: those the anagram search takes.
    static constexpr int kMaxLetters = 26;
    //! Characters the phrase box takes.
    static constexpr int kMaxPhraseLength = 60;

    //! The letters of typed, sorted by code.
    static QString lettersOf(QStringView typed);
    //! Letters grouped for the "Lettere rimanenti:" line: each distinct letter once, in code
    //! order, with "×n" after one that occurs n > 1 times, separated by spaces ("a×2 e i l").
    static QString grouped(QStringView letters);

    //! Starts over on the letters of typed: one step, no word. False, and nothing changes, when
    //! typed holds more than kMaxLetters letters.
    bool setPhrase(QStringView typed);

    //! The phrase's letters, sorted.
    const QString &letters() const { return m_letters; }
    //! The working phrase of the step shown.
    const QStringList &words() const { return m_steps[std::size_t(m_current)].words; }
    //! The letters the working phrase leaves, sorted.
    const QString &remaining() const { return m_steps[std::size_t(m_current)].remaining; }
    //! Whether the working phrase takes every letter of a phrase that has some.
    bool isComplete() const { return !m_letters.isEmpty() && remaining().isEmpty(); }

    //! Whether word fits in the remaining letters.
    bool fits(QStringView word) const;
    //! Adds word at the end of the working phrase; false when it is empty or does not fit.
    bool add(const QString &word);
    //! Adds the words, in order, as one step; false (and no step) unless all of them fit.
    bool addAll(const QStringList &words);
    //! Sends the word at index back to the remaining letters.
    bool remove(int index);
    //! Moves the word at index by offset places (-1 left, 1 right); false when it cannot go.
    bool move(int index, int offset);

    //! Goes back one step and forgets the step it leaves; false at the first step.
    bool undo();
    //! Shows step, keeping every step; false when there is no such step.
    bool jumpTo(int step);
    int stepCount() const { return int(m_steps.size()); }
    int currentStep() const { return m_current; }
    //! The working phrase of step.
    const QStringList &wordsAt(int step) const { return m_steps[std::size_t(step)].words; }

private:
    struct Step
    {
        QStringList words;
        QString remaining;
    };
    //! A new step after the one shown: the later ones go.
    void push(Step step);

    QString m_letters;
    std::vector<Step> m_steps{Step{}};
    int m_current = 0;
};
