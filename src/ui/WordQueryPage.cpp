// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "WordQueryPage.h"

#include "AdvancedSearchData.h"
#include "RunFrame.h"
#include "lexicon/QueryPattern.h"
#include "search/WordQuery.h"
#include "widgets/Dialogs.h"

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

WordQueryPage::WordQueryPage(AdvancedSearchData &data, RunFrame &frame, Dialogs &dialogs,
                             QWidget *parent)
    : SearchPage(frame, dialogs, parent), m_data(data)
{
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
    m_vocabularyBox->addItems({QStringLiteral("Ridotto"), QStringLiteral("Completo"),
                               QStringLiteral("Personale"),
                               QStringLiteral("Completo + personale")});
    m_vocabularyBox->setCurrentIndex(int(AdvancedSearchData::Choice::Complete));
    form->addRow(QStringLiteral("Vocabolario:"), m_vocabularyBox);
    auto *commonRow = new QHBoxLayout;
    m_commonBox = named(new QCheckBox(QStringLiteral("solo parole comuni"), this), "SoloComuniQ");
    m_commonEdit = named(new QSpinBox(this), "SogliaComuniQ");
    m_commonEdit->setRange(1, 1'000'000);
    m_commonEdit->setValue(20000);
    commonRow->addWidget(m_commonBox);
    commonRow->addWidget(m_commonEdit);
    form->addRow(QString(), commonRow);
    m_orderBox = named(new QComboBox(this), "OrdineQ");
    m_orderBox->addItems({QStringLiteral("alfabetico"), QStringLiteral("per frequenza"),
                          QStringLiteral("per lunghezza")});
    form->addRow(QStringLiteral("Ordine:"), m_orderBox);

    auto *left = new QVBoxLayout;
    left->addLayout(form);
    m_searchButton = named(new QPushButton(QStringLiteral("Inizia ricerca"), this), "RicercaQ");
    left->addWidget(m_searchButton);
    left->addLayout(outputButtons(
        m_queryEdit, "SalvaQ", "CopiaQ", "StampaQ", "AiutoQ", [this] { return m_results; },
        [this] { return m_results; }));
    left->addStretch(1);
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
    const auto choice = AdvancedSearchData::Choice(m_vocabularyBox->currentIndex());
    const bool wantsRanks = m_commonBox->isChecked() || m_orderBox->currentIndex() == 1;
    const CommonnessRanks *ranks = wantsRanks ? m_data.ranks() : nullptr;
    if (wantsRanks && !ranks)
        m_dialogs.message(m_data.rankNote());
    if (ranks && m_commonBox->isChecked())
        options.commonThreshold = std::uint32_t(m_commonEdit->value());
    if (ranks && m_orderBox->currentIndex() == 1)
        options.order = WordQuery::Order::Commonness;
    if (m_orderBox->currentIndex() == 2)
        options.order = WordQuery::Order::Length;

    m_frame.run(SearchKind::Vocabolario, *m_results, *m_totalLabel, [&](ResultSink &sink) {
        const Lexicon &lexicon = m_data.lexicon();
        const WordList *base = nullptr;
        if (choice == AdvancedSearchData::Choice::Reduced)
            base = &lexicon.vocabulary(Lexicon::Vocabulary::Reduced);
        else if (choice != AdvancedSearchData::Choice::Personal)
            base = &lexicon.vocabulary(Lexicon::Vocabulary::Complete);
        const bool personal = choice == AdvancedSearchData::Choice::Personal ||
                              choice == AdvancedSearchData::Choice::CompleteAndPersonal;
        const WordList &user = m_data.userList();
        std::vector<std::uint32_t> baseRanks;
        std::vector<std::uint32_t> userRanks;
        if (ranks) {
            if (base)
                baseRanks = ranks->ranksOf(*base);
            userRanks = ranks->ranksOf(user);
        }
        const std::vector<qsizetype> positions =
            base && personal ? WordQuery::mergePositions(*base, user) : std::vector<qsizetype>();
        WordQuery::Source vocabulary;
        if (base)
            vocabulary = {base, baseRanks};
        WordQuery::Source userSource;
        if (personal)
            userSource = {&user, userRanks};
        return WordQuery::run(*pattern, options, vocabulary, userSource, positions, sink);
    });
    m_queryEdit->setFocus();
}
