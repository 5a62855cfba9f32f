// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "WordSource.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <optional>
#include <vector>

class Lexicon;
class WordList;

/*!
    The vocabulary a search runs over, as the user picks it: the reduced list
    (ridotto), the complete one (completo), the user's own words (personale),
    or the complete list with the user's words (completo + personale); and the
    words of a user's file added to any of them (verbix-cli --user-words).

    The user's words go into a list of the lexicon in its collation order,
    each where the collation puts it among the entries (after the entries it
    equals), and a word the list already holds in the same spelling is not
    added twice (merged()). A choice of the lexicon's own list with no word
    added is that list itself, with its commonness ranks when the lexicon has
    read them (Lexicon::listRanks()).
*/
class Vocabulary final
{
public:
    enum class Choice { Reduced = 0, Complete = 1, Personal = 2, CompleteAndPersonal = 3 };

    //! The names the command line takes: ridotto, completo, personale, completo+personale.
    static std::optional<Choice> fromName(QStringView name);
    static QString name(Choice choice);
    static QStringList names();
    //! The items of the choice boxes: "Ridotto", "Completo", "Personale", "Completo + personale".
    static QStringList captions();
    //! Whether the choice takes the user's own words.
    static bool isPersonal(Choice choice)
    {
        return choice == Choice::Personal || choice == Choice::CompleteAndPersonal;
    }

    /*!
        The list of choice: userWords are the user's own words for the personal
        choices, or the words added to any choice; none, or an empty list, adds
        nothing.
    */
    Vocabulary(const Lexicon &lexicon, Choice choice,
               std::shared_ptr<const WordList> userWords = {});

    Choice choice() const { return m_choice; }
    const WordList &list() const { return *m_source.list; }
    //! The list with the ranks the lexicon has made of it, when it has.
    const WordSource &source() const { return m_source; }

    /*!
        Where each user word stands in list: for entry p of user, the first
        index of list whose entry sorts after it (so it follows the entries it
        equals), or -1 when list already holds the very same word.
    */
    static std::vector<qsizetype> mergePositions(const WordList &list, const WordList &user);
    //! One list of list with the user's words merged in at their places (mergePositions()).
    static WordList merged(const WordList &list, const WordList &user);

private:
    Choice m_choice;
    WordSource m_source;
};
