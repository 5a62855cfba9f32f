// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "LettersPage.h"

#include "RunFrame.h"
#include "lexicon/Lexicon.h"
#include "search/LettersFormat.h"
#include "widgets/ChoiceSettings.h"
#include "widgets/Dialogs.h"
#include "widgets/ObjectName.h"
#include "widgets/ResultListModel.h"
#include "widgets/VocabularyGroup.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using ObjectName::named;

// Builds the page and wires its two triggers: each change of the letters moves the length range,
// and the button reads the boxes, checks them and hands the values to search(). That method runs
// them through the shared run frame, which fills the result list, and leaves a closure that can
// repeat the same run later. The result list and its total label must exist before a search
// starts, since search() dereferences the label.
LettersPage::LettersPage(const Lexicon &lexicon, RunFrame &frame, Dialogs &dialogs, QWidget *parent)
    : SearchPage(lexicon, frame, dialogs, parent)
{
    m_report = RunTexts::wordsFound(RunTexts::wordsProgress());
    auto *left = new QVBoxLayout;
    left->addWidget(named(new QLabel(QStringLiteral("Lettere da cercare:"), this), "Label9"));
    m_lettersEdit = named(new QLineEdit(this), "EditLettere");
    m_lettersEdit->setMaxLength(LetterSearch::kMaxLetters);
    left->addWidget(m_lettersEdit);
    auto *range = named(new QGroupBox(QStringLiteral(" Lunghezza "), this), "GroupBox2");
    auto *rangeLayout = new QHBoxLayout(range);
    m_minEdit = named(new QSpinBox(range), "EditMinL");
    m_maxEdit = named(new QSpinBox(range), "EditMaxL");
    m_minEdit->setRange(0, LetterSearch::kMaxLength);
    m_maxEdit->setRange(0, LetterSearch::kMaxLength);
    // A spin box clamps setValue() to its current range, so the range is set first. The page thus
    // starts with the widest span, 0 to kMaxLength.
    m_maxEdit->setValue(LetterSearch::kMaxLength);
    rangeLayout->addWidget(new QLabel(QStringLiteral("min:"), range));
    rangeLayout->addWidget(m_minEdit);
    rangeLayout->addWidget(new QLabel(QStringLiteral("max:"), range));
    rangeLayout->addWidget(m_maxEdit);
    left->addWidget(range);
    m_vocabularyGroup = named(new VocabularyGroup(this), "TipoVocL");
    left->addWidget(m_vocabularyGroup);
    m_searchButton = named(new QPushButton(QStringLiteral("Inizia ricerca"), this), "RicercaL");
    left->addWidget(m_searchButton);
    // m_results is still null here and is set by resultColumn() below. The lambdas capture this
    // and read the member when called, so they get the real model.
    left->addLayout(outputButtons(
        m_lettersEdit, "SalvaL", "CopiaL", "StampaL", "AiutoL", [this] { return m_results; },
        [this] { return m_results; }));
    left->addStretch(1);

    makeListControls({"OrdinaL", "MostraFrequenzaL", "SoloComuniL", "SogliaComuniL"});
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 0);
    layout->addLayout(resultColumn("TotaleL", "ListBoxL", m_totalLabel, m_resultView, m_results),
                      1);
    setDefaultButton(m_searchButton);

    // Start-up: the complete vocabulary.
    m_vocabularyGroup->setChoice(Vocabulary::Choice::Complete);

    // textChanged also fires when the text is set by code, so the range follows then too.
    connect(m_lettersEdit, &QLineEdit::textChanged, this, &LettersPage::followLetters);
    connect(m_searchButton, &QPushButton::clicked, this, &LettersPage::startSearch);
}

void LettersPage::followLetters()
{
    // The current limits go in with the letters, so the new range can depend on both. Setting the
    // spin boxes doesn't call this slot again, as it listens to the letters alone.
    const LetterSearch::RangeEdits edits = LetterSearch::followLetters(
        m_lettersEdit->text(), LetterSearch::RangeEdits{m_minEdit->value(), m_maxEdit->value()});
    m_minEdit->setValue(edits.min);
    m_maxEdit->setValue(edits.max);
}

void LettersPage::startSearch()
{
    const QString typed = m_lettersEdit->text();
    const LetterSearch::RangeEdits range{m_minEdit->value(), m_maxEdit->value()};
    // Refused input returns before the run frame is touched, so the list keeps its earlier
    // results.
    if (!LetterSearch::acceptsInput(typed, range)) {
        m_dialogs.message(RunTexts::inputError(), Dialogs::Icon::Error);
        return;
    }
    search(typed, range, m_vocabularyGroup->choice());
}

void LettersPage::search(const QString &typed, LetterSearch::RangeEdits range,
                         Vocabulary::Choice choice)
{
    // Empty until the preparing lambda fills it. The search lambda dereferences it, so that one
    // must run second, and both must finish before this method returns because they capture by
    // reference.
    std::optional<Vocabulary> vocabulary;
    m_frame.run(
        m_report, m_counter,
        {m_results,
         [&] {
             vocabulary.emplace(m_lexicon, choice);
             return std::make_shared<LettersFormat>(std::vector{vocabulary->source()});
         }},
        *m_totalLabel,
        [&](ResultSink &sink) { return LetterSearch::run(vocabulary->list(), typed, range, sink); },
        runOptions());
    // Captured by value: a repeat uses this run's letters, range and vocabulary, even if the boxes
    // have changed since, and skips the check in startSearch(), which these values have already
    // passed.
    ranOnce([this, typed, range, choice] { search(typed, range, choice); });
    m_lettersEdit->setFocus();
}

void LettersPage::restoreSettings(const SettingsFile &file)
{
    ChoiceSettings::restore(file, m_vocabularyGroup);
    SearchPage::restoreSettings(file);
}

void LettersPage::saveSettings(SettingsFile &file) const
{
    ChoiceSettings::save(file, m_vocabularyGroup);
    SearchPage::saveSettings(file);
}
