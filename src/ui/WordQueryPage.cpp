// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "WordQueryPage.h"

#include "AdvancedSearchData.h"
#include "RunFrame.h"
#include "io/SettingsFile.h"
#include "search/WordLengthFormat.h"
#include "widgets/Dialogs.h"
#include "widgets/ObjectName.h"
#include "widgets/RememberedSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using ObjectName::named;

WordQueryPage::WordQueryPage(AdvancedSearchData &data, RunFrame &frame, Dialogs &dialogs,
                             QWidget *parent)
    : SearchPage(data.lexicon(), frame, dialogs, parent), m_data(data)
{
    m_report = RunTexts::wordsFound(RunTexts::wordsFoundProgress());
    auto *form = new QFormLayout;
    m_queryEdit = named(new QLineEdit(this), "EditQuery");
    m_queryEdit->setMaxLength(QueryPattern::kMaxLength);
    m_queryEdit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_queryEdit->setToolTip(QStringLiteral("+ vocale, - consonante, . ? lettera generica, * gruppo "
                                           "di lettere, [abc] una delle lettere, [^abc] nessuna"));
    form->addRow(QStringLiteral("Ricerca:"), m_queryEdit);
    m_containsEdit = named(new QLineEdit(this), "EditContiene");
    form->addRow(QStringLiteral("Contiene:"), m_containsEdit);
    m_excludesEdit = named(new QLineEdit(this), "EditEsclude");
    form->addRow(QStringLiteral("Esclude:"), m_excludesEdit);
    auto *onlyRow = new QHBoxLayout;
    m_onlyEdit = named(new QLineEdit(this), "EditSoloLettere");
    m_reuseBox = named(new QCheckBox(QStringLiteral("ripetibili"), this), "Ripetibili");
    onlyRow->addWidget(m_onlyEdit);
    onlyRow->addWidget(m_reuseBox);
    form->addRow(QStringLiteral("Solo lettere:"), onlyRow);
    auto *rangeRow = new QHBoxLayout;
    m_minEdit = named(new QSpinBox(this), "EditMinQ");
    m_maxEdit = named(new QSpinBox(this), "EditMaxQ");
    m_minEdit->setRange(0, VocabularySearch::kMaxLength);
    m_maxEdit->setRange(0, VocabularySearch::kMaxLength);
    m_maxEdit->setValue(VocabularySearch::kMaxLength);
    m_minEdit->setEnabled(false);
    m_maxEdit->setEnabled(false);
    rangeRow->addWidget(new QLabel(QStringLiteral("min:"), this));
    rangeRow->addWidget(m_minEdit);
    rangeRow->addWidget(new QLabel(QStringLiteral("max:"), this));
    rangeRow->addWidget(m_maxEdit);
    form->addRow(QStringLiteral("Lunghezza:"), rangeRow);
    m_vocabularyBox = named(new QComboBox(this), "TipoVocQ");
    m_vocabularyBox->addItems(Vocabulary::captions());
    m_vocabularyBox->setCurrentIndex(int(Vocabulary::Choice::Complete));
    form->addRow(QStringLiteral("Vocabolario:"), m_vocabularyBox);

    auto *left = new QVBoxLayout;
    left->addLayout(form);
    m_searchButton = named(new QPushButton(QStringLiteral("Inizia ricerca"), this), "RicercaQ");
    left->addWidget(m_searchButton);
    left->addLayout(outputButtons(
        m_queryEdit, "SalvaQ", "CopiaQ", "StampaQ", "AiutoQ", [this] { return m_results; },
        [this] { return m_results; }));
    left->addStretch(1);
    // "Ordina" is the list's order, as on every page.
    makeListControls({"OrdineQ", "MostraFrequenzaQ", "SoloComuniQ", "SogliaComuniQ"});
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 0);
    layout->addLayout(resultColumn("TotaleQ", "ListBoxQ", m_totalLabel, m_resultView, m_results),
                      1);
    setDefaultButton(m_searchButton);

    connect(m_queryEdit, &QLineEdit::textChanged, this, &WordQueryPage::followQuery);
    connect(m_searchButton, &QPushButton::clicked, this, &WordQueryPage::startSearch);
}

QString WordQueryPage::query() const
{
    return m_queryEdit->text();
}

void WordQueryPage::followQuery()
{
    VocabularySearch::RangeEdits edits{m_minEdit->isEnabled(), m_minEdit->minimum(),
                                       m_minEdit->value(), m_maxEdit->value()};
    edits = WordQuery::followQuery(m_queryEdit->text(), edits);
    m_minEdit->setEnabled(edits.enabled);
    m_maxEdit->setEnabled(edits.enabled);
    if (!edits.enabled)
        return;
    m_minEdit->setMinimum(edits.lowerBound);
    m_maxEdit->setMinimum(edits.lowerBound);
    m_minEdit->setValue(edits.min);
    m_maxEdit->setValue(edits.max);
}

void WordQueryPage::startSearch()
{
    const QString text = m_queryEdit->text();
    if (text.isEmpty()) {
        m_dialogs.message(RunTexts::nothingToSearch());
        return;
    }
    QueryPattern::Error error;
    const std::optional<QueryPattern> pattern = QueryPattern::parse(text, &error);
    if (!pattern) {
        m_dialogs.message(error.message); // nothing runs
        m_queryEdit->setFocus();
        m_queryEdit->setCursorPosition(error.position - 1);
        return;
    }
    WordQuery::Options options;
    options.contains = m_containsEdit->text();
    options.excludes = m_excludesEdit->text();
    options.only = m_onlyEdit->text();
    options.reuse = m_reuseBox->isChecked();
    options.range = {m_minEdit->isEnabled(), m_minEdit->value(), m_maxEdit->value()};
    search(*pattern, options, Vocabulary::Choice(m_vocabularyBox->currentIndex()));
}

void WordQueryPage::search(const QueryPattern &pattern, const WordQuery::Options &options,
                           Vocabulary::Choice choice)
{
    std::optional<Vocabulary> vocabulary;
    m_frame.run(
        m_report, m_counter,
        {m_results,
         [&] {
             vocabulary.emplace(m_data.vocabulary(choice));
             return std::make_shared<WordLengthFormat>(std::vector{vocabulary->source()});
         }},
        *m_totalLabel,
        [&](ResultSink &sink) { return WordQuery::run(pattern, options, vocabulary->list(), sink); },
        runOptions());
    ranOnce([this, pattern, options, choice] { search(pattern, options, choice); });
    m_queryEdit->setFocus();
}

void WordQueryPage::restoreSettings(const SettingsFile &file)
{
    const std::optional<int> choice = file.number(
        QLatin1StringView(RememberedSettings::kChoices) + m_vocabularyBox->objectName());
    if (choice && *choice >= 0 && *choice < m_vocabularyBox->count())
        m_vocabularyBox->setCurrentIndex(*choice);
    SearchPage::restoreSettings(file);
}

void WordQueryPage::saveSettings(SettingsFile &file) const
{
    file.setNumber(QLatin1StringView(RememberedSettings::kChoices) + m_vocabularyBox->objectName(),
                   m_vocabularyBox->currentIndex());
    SearchPage::saveSettings(file);
}
