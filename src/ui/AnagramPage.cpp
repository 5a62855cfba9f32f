// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "AnagramPage.h"

#include "RunFrame.h"
#include "lexicon/Lexicon.h"
#include "search/AnagramLists.h"
#include "search/AnagramSearch.h"
#include "widgets/Dialogs.h"
#include "widgets/ResultListModel.h"
#include "widgets/VocabularyGroup.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

AnagramPage::AnagramPage(const Lexicon &lexicon, RunFrame &frame, Dialogs &dialogs, QWidget *parent)
    : SearchPage(frame, dialogs, parent), m_lexicon(lexicon)
{
    auto *left = new QVBoxLayout;
    left->addWidget(
        named(new QLabel(QStringLiteral("Parola / frase da anagrammare:"), this), "Label6"));
    m_phraseEdit = named(new QLineEdit(this), "EditAnagramma");
    m_phraseEdit->setMaxLength(AnagramSearch::kMaxInputLength);
    left->addWidget(m_phraseEdit);
    auto *counts = named(new QGroupBox(QStringLiteral(" Numero parole "), this), "GroupBox1");
    auto *countsLayout = new QHBoxLayout(counts);
    for (int k = 0; k < AnagramSearch::kMaxWords; ++k) {
        auto *box = new QCheckBox(QString::number(k + 1), counts);
        box->setObjectName(QStringLiteral("np%1").arg(k + 1));
        box->setChecked(k < 2);
        countsLayout->addWidget(box);
        m_wordCountBoxes[std::size_t(k)] = box;
    }
    left->addWidget(counts);
    m_vocabularyGroup = named(new VocabularyGroup(this), "TipoVocA");
    left->addWidget(m_vocabularyGroup);
    m_searchButton = named(new QPushButton(QStringLiteral("Inizia ricerca"), this), "RicercaA");
    left->addWidget(m_searchButton);
    m_boardButton = named(new QPushButton(QStringLiteral("Usa la lavagna"), this), "BitBtn2");
    left->addWidget(m_boardButton);
    // Saving always writes the anagrams; copying takes the list of the sub-page shown.
    left->addLayout(outputButtons(
        m_phraseEdit, "SalvaA", "CopiaA", "StampaA", "AiutoA", [this] { return m_anagrams; },
        [this] { return shownList(); }));
    left->addStretch(1);

    auto *right = new QVBoxLayout;
    auto *heading = new QHBoxLayout;
    heading->addWidget(named(new QLabel(QStringLiteral("Risultato ricerca"), this), "Label13"));
    m_totalLabel = named(new QLabel(RunTexts::total(0), this), "TotaleA");
    m_totalLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    heading->addWidget(m_totalLabel, 1);
    right->addLayout(heading);
    m_listTabs = named(new QTabWidget(this), "PageControl2");
    m_anagrams = new ResultListModel(this);
    m_includedLines = new ResultListModel(this);
    m_anagramView = resultView(m_anagrams, "ListBoxA", m_listTabs);
    m_includedView = resultView(m_includedLines, "ListBoxPI", m_listTabs);
    m_listTabs->addTab(m_anagramView, QStringLiteral("Anagrammi"));
    m_listTabs->addTab(m_includedView, QStringLiteral("Parole incluse"));
    m_listTabs->setCurrentIndex(0);
    right->addWidget(m_listTabs);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 0);
    layout->addLayout(right, 1);
    setDefaultButton(m_searchButton);

    // Start-up: the reduced vocabulary.
    m_vocabularyGroup->setVocabulary(Lexicon::Vocabulary::Reduced);

    connect(m_searchButton, &QPushButton::clicked, this, &AnagramPage::startSearch);
    connect(m_boardButton, &QPushButton::clicked, this,
            [this] { emit boardRequested(m_phraseEdit->text()); });
    connect(m_listTabs, &QTabWidget::currentChanged, this, &AnagramPage::showTotalOfList);
}

AnagramPage::~AnagramPage()
{
    // The sub-pages announce their last changes while the page's children go.
    m_listTabs->disconnect(this);
}

const ResultListModel *AnagramPage::shownList() const
{
    return m_listTabs->currentIndex() == 0 ? m_anagrams : m_includedLines;
}

void AnagramPage::showTotalOfList()
{
    const auto shown = m_listTabs->currentIndex() == 0 ? AnagramLists::Shown::Anagrams
                                                       : AnagramLists::Shown::IncludedWords;
    m_totalLabel->setText(AnagramLists::total(shown, m_frame.counter(SearchKind::Anagramma),
                                              m_included.count(), m_anagrams->isInterrupted()));
}

void AnagramPage::startSearch()
{
    const QString typed = m_phraseEdit->text();
    if (typed.isEmpty()) {
        m_dialogs.message(RunTexts::nothingToAnagram(), Dialogs::Icon::Error);
        return;
    }
    AnagramSearch::WordCounts counts{};
    for (std::size_t k = 0; k < counts.size(); ++k)
        counts[k] = m_wordCountBoxes[k]->isChecked();
    const Lexicon::Vocabulary choice = m_vocabularyGroup->vocabulary();
    m_included.clear();

    RunFrame::Options options;
    options.letEventsRunFirst = true;
    options.afterStop = RunFrame::Options::AfterStop::WriteTime;
    options.completed = [this] {
        const auto shown = m_listTabs->currentIndex() == 0 ? AnagramLists::Shown::Anagrams
                                                           : AnagramLists::Shown::IncludedWords;
        QString total;
        m_includedLines->edit([&](LineList &includedLines) {
            m_anagrams->edit([&](LineList &anagramLines) {
                total = AnagramLists::completeRun(m_frame.counter(SearchKind::Anagramma),
                                                  m_included.count(), shown, anagramLines,
                                                  includedLines);
            });
        });
        m_totalLabel->setText(total);
    };
    const RunFrame::End end = m_frame.run(
        SearchKind::Anagramma, *m_anagrams, *m_includedLines, *m_totalLabel,
        [&](ResultSink &anagrams, ResultSink &included) {
            AnagramSearch search(m_lexicon.vocabulary(choice), typed, counts);
            return search.run(m_included, included, anagrams);
        },
        options);
    if (end != RunFrame::End::Stopped)
        m_phraseEdit->setFocus();
}
