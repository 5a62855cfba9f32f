// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "VocabularyPage.h"

#include "RunFrame.h"
#include "lexicon/Lexicon.h"
#include "search/WordLengthFormat.h"
#include "widgets/ChoiceSettings.h"
#include "widgets/Dialogs.h"
#include "widgets/ObjectName.h"
#include "widgets/ResultListModel.h"
#include "widgets/VocabularyGroup.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

using ObjectName::named;

// Builds the page from its own controls on the left and the shared output buttons and result
// column of SearchPage. The own signals are connected at the end, when the widgets their slots use
// exist.
VocabularyPage::VocabularyPage(const Lexicon &lexicon, RunFrame &frame, Dialogs &dialogs,
                               QWidget *parent)
    : SearchPage(lexicon, frame, dialogs, parent)
{
    m_report = RunTexts::wordsFound(RunTexts::wordsFoundProgress());
    auto *left = new QVBoxLayout;
    left->addWidget(named(new QLabel(QStringLiteral("Ricerca:"), this), "Label15"));
    auto *patternRow = new QHBoxLayout;
    m_patternEdit = named(new QLineEdit(this), "EditRicerca");
    m_patternEdit->setMaxLength(VocabularySearch::kMaxPatternLength);
    m_patternEdit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_symbolsButton = named(new QToolButton(this), "SpeedButton1");
    m_symbolsButton->setText(QStringLiteral("?"));
    m_symbolsButton->setToolTip(QStringLiteral("Simboli per la ricerca"));
    patternRow->addWidget(m_patternEdit);
    patternRow->addWidget(m_symbolsButton);
    left->addLayout(patternRow);

    auto *range = named(new QGroupBox(QStringLiteral(" Lunghezza "), this), "Lunghezza");
    auto *rangeLayout = new QHBoxLayout(range);
    m_minEdit = named(new QSpinBox(range), "EditMin");
    m_maxEdit = named(new QSpinBox(range), "EditMax");
    // Range before value, because a spin box clamps a value to its current range.
    m_minEdit->setRange(0, VocabularySearch::kMaxLength);
    m_maxEdit->setRange(0, VocabularySearch::kMaxLength);
    m_minEdit->setValue(0);
    m_maxEdit->setValue(VocabularySearch::kMaxLength);
    rangeLayout->addWidget(new QLabel(QStringLiteral("min:"), range));
    rangeLayout->addWidget(m_minEdit);
    rangeLayout->addWidget(new QLabel(QStringLiteral("max:"), range));
    rangeLayout->addWidget(m_maxEdit);
    left->addWidget(range);

    m_vocabularyGroup = named(new VocabularyGroup(this), "TipoVocV");
    left->addWidget(m_vocabularyGroup);
    m_searchButton = named(new QPushButton(QStringLiteral("Inizia ricerca"), this), "RicercaV");
    left->addWidget(m_searchButton);
    // The lambdas capture the page and not the list, because m_results is still null here;
    // resultColumn() sets it further down, and the buttons read it when pressed.
    left->addLayout(outputButtons(
        m_patternEdit, "SalvaV", "CopiaV", "StampaV", "AiutoV", [this] { return m_results; },
        [this] { return m_results; }));
    left->addStretch(1);

    // Has to come before resultColumn(), whose list view is shaped by these controls.
    makeListControls({"OrdinaV", "MostraFrequenzaV", "SoloComuniV", "SogliaComuniV"});
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 0);
    // Fills m_totalLabel, m_resultView and m_results through its reference parameters; nothing may
    // use them before this call.
    layout->addLayout(resultColumn("TotaleV", "ListBoxV", m_totalLabel, m_resultView, m_results),
                      1);
    setDefaultButton(m_searchButton);

    // Start-up: the complete vocabulary, the range off (the empty pattern holds no "*").
    m_vocabularyGroup->setChoice(Vocabulary::Choice::Complete);
    m_minEdit->setEnabled(false);
    m_maxEdit->setEnabled(false);

    connect(m_patternEdit, &QLineEdit::textChanged, this, &VocabularyPage::followPattern);
    connect(m_symbolsButton, &QToolButton::clicked, this, &VocabularyPage::showSymbols);
    connect(m_searchButton, &QPushButton::clicked, this, &VocabularyPage::startSearch);
}

QString VocabularyPage::pattern() const
{
    return m_patternEdit->text();
}

void VocabularyPage::focusPattern()
{
    m_patternEdit->setFocus();
}

// Runs on each change of the pattern and passes the boxes' present state to
// VocabularySearch::followPattern(), which decides whether the range applies and with what bounds.
// When it does not apply, the boxes are disabled and keep their numbers.
void VocabularyPage::followPattern()
{
    VocabularySearch::RangeEdits edits{m_minEdit->isEnabled(), m_minEdit->minimum(),
                                       m_minEdit->value(), m_maxEdit->value()};
    edits = VocabularySearch::followPattern(m_patternEdit->text(), edits);
    m_minEdit->setEnabled(edits.enabled);
    m_maxEdit->setEnabled(edits.enabled);
    if (!edits.enabled)
        return;
    // The bound is moved before the values: going from 5 down to 3 with a new value of 3, the old
    // minimum would otherwise hold the box at 5.
    m_minEdit->setMinimum(edits.lowerBound);
    m_maxEdit->setMinimum(edits.lowerBound);
    m_minEdit->setValue(edits.min);
    m_maxEdit->setValue(edits.max);
}

void VocabularyPage::showSymbols()
{
    m_results->setLines(VocabularySearch::symbolHelpLines());
}

// Reads the controls once and hands their values to search(). The check for an empty pattern is
// made only here, so another caller of search() has to make it too.
void VocabularyPage::startSearch()
{
    const QString pattern = m_patternEdit->text();
    if (pattern.isEmpty()) {
        m_dialogs.message(RunTexts::nothingToSearch(), Dialogs::Icon::Error);
        return;
    }
    const VocabularySearch::LengthRange range{m_minEdit->isEnabled(), m_minEdit->value(),
                                              m_maxEdit->value()};
    search(pattern, range, m_vocabularyGroup->choice());
}

// Takes everything that defines the search as arguments and reads none of it from the controls,
// which lets the same search be repeated later.
void VocabularyPage::search(const QString &pattern, VocabularySearch::LengthRange range,
                            Vocabulary::Choice choice)
{
    // Filled by the list's format callback and dereferenced by the search callback, so the run
    // frame must call them in that order. Both capture locals by reference, which is valid because
    // they are used during run() and not after this method returns.
    std::optional<Vocabulary> vocabulary;
    const RunFrame::End end = m_frame.run(
        m_report, m_counter,
        {m_results,
         [&] {
             vocabulary.emplace(m_lexicon, choice);
             return std::make_shared<WordLengthFormat>(std::vector{vocabulary->source()});
         }},
        *m_totalLabel,
        [&](ResultSink &sink) {
            return VocabularySearch::run(vocabulary->list(), pattern, range, sink);
        },
        runOptions());
    // This lambda outlives the call, so it captures copies. A run repeated for a new order uses
    // the pattern, range and vocabulary of the last search, even if the user has since edited the
    // boxes, while runOptions() is evaluated afresh.
    ranOnce([this, pattern, range, choice] { search(pattern, range, choice); });
    // A stopped search of the reduced vocabulary leaves the focus where it was.
    if (end != RunFrame::End::Stopped || choice == Vocabulary::Choice::Complete)
        m_patternEdit->setFocus();
}

// Reads back the vocabulary choice that saveSettings() writes; the pattern and the length range
// are not among the page's own settings. The base class call must stay, as it restores the list's
// order and filter.
void VocabularyPage::restoreSettings(const SettingsFile &file)
{
    ChoiceSettings::restore(file, m_vocabularyGroup);
    SearchPage::restoreSettings(file);
}

// Must use the same group as restoreSettings(), or a saved choice would not be found again.
void VocabularyPage::saveSettings(SettingsFile &file) const
{
    ChoiceSettings::save(file, m_vocabularyGroup);
    SearchPage::saveSettings(file);
}
