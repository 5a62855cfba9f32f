// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "PhraseBox.h"

#include "lexicon/StringUtils.h"
#include "phrase/PhraseChecks.h"
#include "widgets/UpperCaseValidator.h"

#include <QLineEdit>

namespace PhraseBox {

QLineEdit *create(QWidget *parent, const char *name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1StringView(name));
    box->setMaxLength(PhraseChecks::kMaxPhraseLength);
    // QLineEdit does not take ownership of its validator, so the box is also made its parent and
    // deletes it. StringUtils::upperCase is handed over as the conversion to apply.
    box->setValidator(new UpperCaseValidator(&StringUtils::upperCase, box));
    return box;
}

} // namespace PhraseBox
