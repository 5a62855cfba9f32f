// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "VocabularyGroup.h"

VocabularyGroup::VocabularyGroup(QWidget *parent)
    : RadioGroup(QStringLiteral(" Vocabolario "),
                 {QStringLiteral("Ridotto"), QStringLiteral("Completo")}, 2, parent)
{
}

Lexicon::Vocabulary VocabularyGroup::vocabulary() const
{
    return itemIndex() == 0 ? Lexicon::Vocabulary::Reduced : Lexicon::Vocabulary::Complete;
}

void VocabularyGroup::setVocabulary(Lexicon::Vocabulary choice)
{
    setItemIndex(choice == Lexicon::Vocabulary::Reduced ? 0 : 1);
}
