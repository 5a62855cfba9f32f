// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "VocabularyGroup.h"

// Shows the first two vocabulary captions as radio items and converts between item index and
// choice.
VocabularyGroup::VocabularyGroup(QWidget *parent)
    : RadioGroup(QStringLiteral(" Vocabolario "), Vocabulary::captions().mid(0, 2), 2, parent)
{
}

Vocabulary::Choice VocabularyGroup::choice() const
{
    return itemIndex() == 0 ? Vocabulary::Choice::Reduced : Vocabulary::Choice::Complete;
}

void VocabularyGroup::setChoice(Vocabulary::Choice choice)
{
    // Any choice other than Reduced selects item 1, which choice() reads back as Complete.
    setItemIndex(choice == Vocabulary::Choice::Reduced ? 0 : 1);
}
