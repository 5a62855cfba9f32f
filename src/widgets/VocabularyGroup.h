// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#pragma once

#include "RadioGroup.h"
#include "lexicon/Vocabulary.h"

/*!
    The " Vocabolario " choice of a search page: "Ridotto" (item 0) picks the
    reduced vocabulary, "Completo" (item 1) the complete one.
*/
class VocabularyGroup final : public RadioGroup
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VocabularyGroup)

public:
    explicit VocabularyGroup(QWidget *parent = nullptr);

    //! Item 0 picks the reduced vocabulary, any other the complete one.
    Vocabulary::Choice choice() const;
    void setChoice(Vocabulary::Choice choice);
};
