// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "ConstrainedAnagramPage.h"

#include "AdvancedSearchData.h"
#include "RunFrame.h"
#include "search/AnagramSearch.h"
#include "search/WordQuery.h"
#include "widgets/Dialogs.h"
#include "widgets/ResultListModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Words typed one after the other, separated by commas or spaces.
QStringList wordsOf(const QString &text)
{
    return text.split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts);
}

} // namespace

ConstrainedAnagramPage::ConstrainedAnagramPage(AdvancedSearchData &data, RunFrame &frame,
                                               Dialogs &dialogs, QWidget *parent)
    : SearchPage(frame, dialogs, parent), m_data(data)
{
    auto *form = new QFormLayout;
    m_phraseEdit = named(new QLineEdit(this), "EditAnagrammaRA");
    m_phraseEdit->setMaxLength(AnagramSearch::kMaxInputLength);
    form->addRow(QStringLiteral("Parola / frase da anagrammare:"), m_phraseEdit);
    m_requiredEdit = named(new QLineEdit(this), "EditIncluse");
    form->addRow(QStringLiteral("Parole obbligatorie:"), m_requiredEdit);
    m_excludedEdit = named(new QLineEdit(this), "EditEscluse");
    form->addRow(QStringLiteral("Parole escluse:"), m_excludedEdit);
    auto *lengthRow = new QHBoxLayout;
    m_minEdit = named(new QSpinBox(this), "EditMinLen");
    m_maxEdit = named(new QSpinBox(this), "EditMaxLen");
    m_minEdit->setRange(0, AnagramSearch::kMaxInputLength);
    m_maxEdit->setRange(0, AnagramSearch::kMaxInputLength);
    m_minEdit->setSpecialValueText(QStringLiteral("-"));
    m_maxEdit->setSpecialValueText(QStringLiteral("-"));
    lengthRow->addWidget(new QLabel(QStringLiteral("min:"), this));
    lengthRow->addWidget(m_minEdit);
    lengthRow->addWidget(new QLabel(QStringLiteral("max:"), this));
    lengthRow->addWidget(m_maxEdit);
    form->addRow(QStringLiteral("Lunghezza parole:"), lengthRow);
    auto *countsRow = new QHBoxLayout;
    for (int k = 1; k <= AnagramSearch::kMaxWords; ++k) {
        auto *box = new QCheckBox(QString::number(k), this);
        box->setObjectName(QStringLiteral("np%1RA").arg(k));
        box->setChecked(k <= 2);
        m_countBoxes[std::size_t(k - 1)] = box;
        countsRow->addWidget(box);
    }
    form->addRow(QStringLiteral("Numero parole:"), countsRow);
    m_vocabularyBox = named(new QComboBox(this), "TipoVocRA");
    m_vocabularyBox->addItems({QStringLiteral("Ridotto"), QStringLiteral("Completo"),
                               QStringLiteral("Personale"),
                               QStringLiteral("Completo + personale")});
    form->addRow(QStringLiteral("Vocabolario:"), m_vocabularyBox);
    auto *commonRow = new QHBoxLayout;
    m_commonBox = named(new QCheckBox(QStringLiteral("solo parole comuni"), this), "SoloComuniRA");
    m_commonEdit = named(new QSpinBox(this), "SogliaComuniRA");
    m_commonEdit->setRange(1, 1'000'000);
    m_commonEdit->setValue(20000);
    commonRow->addWidget(m_commonBox);
    commonRow->addWidget(m_commonEdit);
    form->addRow(QString(), commonRow);
    m_orderBox = named(new QComboBox(this), "OrdineRA");
    m_orderBox->addItems({QStringLiteral("come trovati"), QStringLiteral("per frequenza")});
    form->addRow(QStringLiteral("Ordine:"), m_orderBox);
    m_limitEdit = named(new QSpinBox(this), "LimiteRA");
    m_limitEdit->setRange(0, 1'000'000'000);
    m_limitEdit->setSpecialValueText(QStringLiteral("nessuno"));
    form->addRow(QStringLiteral("Massimo anagrammi:"), m_limitEdit);

    auto *left = new QVBoxLayout;
    left->addLayout(form);
    m_searchButton = named(new QPushButton(QStringLiteral("Inizia ricerca"), this), "RicercaRA");
    left->addWidget(m_searchButton);
    m_noteLabel = named(new QLabel(this), "NotaRA");
    m_noteLabel->setWordWrap(true);
    left->addWidget(m_noteLabel);
    left->addLayout(outputButtons(
        m_phraseEdit, "SalvaRA", "CopiaRA", "StampaRA", "AiutoRA", [this] { return m_results; },
        [this] { return m_results; }));
    left->addStretch(1);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 0);
    layout->addLayout(resultColumn("TotaleRA", "ListBoxRA", m_totalLabel, m_resultView, m_results),
                      1);
    setDefaultButton(m_searchButton);
    connect(m_searchButton, &QPushButton::clicked, this, &ConstrainedAnagramPage::startSearch);
}

QString ConstrainedAnagramPage::phrase() const
{
    return m_phraseEdit->text();
}

void ConstrainedAnagramPage::startSearch()
{
    const QString typed = m_phraseEdit->text();
    if (typed.isEmpty()) {
        m_dialogs.message(RunTexts::nothingToAnagram());
        return;
    }
    AnagramSearch::WordCounts counts{};
    for (std::size_t k = 0; k < counts.size(); ++k)
        counts[k] = m_countBoxes[k]->isChecked();
    AnagramSearch::Constraints constraints;
    constraints.required = wordsOf(m_requiredEdit->text());
    constraints.excluded = wordsOf(m_excludedEdit->text());
    constraints.minLength = m_minEdit->value();
    constraints.maxLength = m_maxEdit->value();
    constraints.limit = m_limitEdit->value();
    const bool byCommonness = m_orderBox->currentIndex() == 1;
    const bool wantsRanks = m_commonBox->isChecked() || byCommonness;
    const CommonnessRanks *ranks = wantsRanks ? m_data.ranks() : nullptr;
    m_noteLabel->setText(wantsRanks && !ranks ? m_data.rankNote() : QString());
    const auto choice = AdvancedSearchData::Choice(m_vocabularyBox->currentIndex());

    bool requiredFit = true;
    m_frame.run(
        SearchKind::Anagramma, *m_results, *m_totalLabel,
        [&](ResultSink &sink) {
            const Lexicon &lexicon = m_data.lexicon();
            const WordList &user = m_data.userList();
            WordList merged;
            const WordList *vocabulary = &user;
            if (choice == AdvancedSearchData::Choice::Reduced) {
                vocabulary = &lexicon.vocabulary(Lexicon::Vocabulary::Reduced);
            } else if (choice == AdvancedSearchData::Choice::Complete) {
                vocabulary = &lexicon.vocabulary(Lexicon::Vocabulary::Complete);
            } else if (choice == AdvancedSearchData::Choice::CompleteAndPersonal) {
                merged =
                    WordQuery::mergedList(lexicon.vocabulary(Lexicon::Vocabulary::Complete), user);
                vocabulary = &merged;
            }
            std::vector<std::uint32_t> vocabularyRanks;
            if (ranks) {
                vocabularyRanks = ranks->ranksOf(*vocabulary);
                constraints.ranks = vocabularyRanks;
                constraints.byCommonness = byCommonness;
                if (m_commonBox->isChecked())
                    constraints.commonThreshold = std::uint32_t(m_commonEdit->value());
            }
            AnagramSearch search(*vocabulary, typed, counts);
            search.setConstraints(constraints);
            WordList included;
            class Drop final : public ResultSink
            {
            public:
                bool append(QStringView) override { return true; }
                bool pump(int) override { return false; }
            } includedLines; // the window shows the anagrams only
            const RunResult result = search.run(included, includedLines, sink);
            requiredFit = search.requiredFit();
            return result;
        },
        RunOptions{false, true, RunOptions::AfterStop::WriteTime, [this] {
                       // As the page ends a run: the last empty line goes.
                       m_results->edit([](LineList &lines) {
                           if (!lines.isEmpty() && lines.at(lines.count() - 1).isEmpty())
                               lines.removeLast();
                       });
                   }});
    if (!requiredFit) {
        m_noteLabel->setText(
            QStringLiteral("Le parole obbligatorie non stanno nelle lettere della frase."));
    }
    m_phraseEdit->setFocus();
}
