// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "Vocabulary.h"

#include "Collation.h"
#include "Lexicon.h"
#include "WordList.h"

#include <algorithm>

namespace {

// Turns the vocabulary a user picks into the word list a search runs over, and maps choices to
// names and captions. The constructor borrows the lexicon's list with its ranks, takes the user's
// list as it stands, or builds a merged copy. Merging takes two passes: mergePositions() finds a
// place in the base list for each user word, then merged() weaves the words in at those places.
// The binary search in the first pass needs the base list in collation order.
struct Name
{
    Vocabulary::Choice choice;
    const char16_t *name;
    const char16_t *caption;
};

// name() indexes this table with the numeric value of the choice, so the rows must stay in enum
// order: CompleteAndPersonal is 3 and takes the fourth row.
constexpr Name kNames[] = {
    {Vocabulary::Choice::Reduced, u"ridotto", u"Ridotto"},
    {Vocabulary::Choice::Complete, u"completo", u"Completo"},
    {Vocabulary::Choice::Personal, u"personale", u"Personale"},
    {Vocabulary::Choice::CompleteAndPersonal, u"completo+personale", u"Completo + personale"},
};

} // namespace

std::optional<Vocabulary::Choice> Vocabulary::fromName(QStringView name)
{
    for (const Name &n : kNames) {
        if (name == QStringView(n.name))
            return n.choice;
    }
    return std::nullopt;
}

QString Vocabulary::name(Choice choice)
{
    return QString::fromUtf16(kNames[int(choice)].name);
}

QStringList Vocabulary::names()
{
    QStringList names;
    for (const Name &n : kNames)
        names.append(QString::fromUtf16(n.name));
    return names;
}

QStringList Vocabulary::captions()
{
    QStringList captions;
    for (const Name &n : kNames)
        captions.append(QString::fromUtf16(n.caption));
    return captions;
}

Vocabulary::Vocabulary(const Lexicon &lexicon, Choice choice,
                       std::shared_ptr<const WordList> userWords)
    : m_choice(choice)
{
    // Worked out before userWords is moved from below; a null pointer and an empty list both count
    // as nothing to add.
    const bool adds = userWords && !userWords->isEmpty();
    if (choice == Choice::Personal) {
        m_source.list = adds ? std::move(userWords) : std::make_shared<const WordList>();
        return;
    }
    const WordList &base = choice == Choice::Reduced ? lexicon.reduced() : lexicon.complete();
    if (!adds) {
        m_source = WordSource::borrowed(base, lexicon.listRanks(base));
        return;
    }
    m_source.list = std::make_shared<const WordList>(merged(base, *userWords));
}

std::vector<qsizetype> Vocabulary::mergePositions(const WordList &list, const WordList &user)
{
    std::vector<qsizetype> positions(std::size_t(user.count()), 0);
    for (qsizetype p = 0; p < user.count(); ++p) {
        const QString word = user.at(p).toString();
        qsizetype low = 0;
        qsizetype high = list.count();
        while (low < high) {
            const qsizetype mid = (low + high) / 2;
            // Going right on equality too makes low end just past the entries that equal the word.
            if (Collation::compare(list.at(mid), word) <= 0)
                low = mid + 1;
            else
                high = mid;
        }
        qsizetype position = low;
        // The entries equal under the collation lie directly before low, so the walk back looks
        // for the same spelling and stops at the first entry that differs.
        for (qsizetype i = low - 1; i >= 0; --i) {
            const QString entry = list.at(i).toString();
            if (entry == word) {
                position = -1;
                break;
            }
            if (Collation::compare(entry, word) != 0)
                break;
        }
        positions[std::size_t(p)] = position;
    }
    return positions;
}

WordList Vocabulary::merged(const WordList &list, const WordList &user)
{
    const std::vector<qsizetype> positions = mergePositions(list, user);
    std::vector<std::pair<qsizetype, qsizetype>> placed; // (position, user index)
    for (qsizetype p = 0; p < user.count(); ++p) {
        if (positions[std::size_t(p)] >= 0)
            placed.emplace_back(positions[std::size_t(p)], p);
    }
    // Pairs compare by position, then by user index, so words sharing a place keep the user's
    // order.
    std::stable_sort(placed.begin(), placed.end());
    WordList result;
    auto next = placed.cbegin();
    // Runs one step past the last entry to place words that sort after it. With list a, c, e and
    // user words b, d, c the positions are 1, 2, -1, and the result is a, b, c, d, e.
    for (qsizetype i = 0; i <= list.count(); ++i) {
        for (; next != placed.cend() && next->first == i; ++next)
            result.append(user.at(next->second));
        if (i < list.count())
            result.append(list.at(i));
    }
    return result;
}
