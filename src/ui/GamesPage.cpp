// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "GamesPage.h"

#include "RunFrame.h"
#include "lexicon/Lexicon.h"
#include "search/WordAnalysis.h"
#include "search/WordScans.h"
#include "widgets/Dialogs.h"
#include "widgets/ResultListModel.h"
#include "widgets/VocabularyGroup.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

GamesPage::GamesPage(const Lexicon &lexicon, RunFrame &frame, Dialogs &dialogs, QWidget *parent)
    : SearchPage(frame, dialogs, parent), m_lexicon(lexicon)
{
    auto *left = new QVBoxLayout;
    left->addWidget(
        named(new QLabel(QStringLiteral("Parola / frase da analizzare:"), this), "Label3"));
    m_textEdit = named(new QLineEdit(this), "EditGiochi");
    m_textEdit->setMaxLength(WordAnalysis::kMaxTextLength);
    left->addWidget(m_textEdit);
    auto *sections = named(new QGroupBox(QStringLiteral(" Includi "), this), "GroupBox4");
    auto *sectionsLayout = new QGridLayout(sections);
    const struct
    {
        QCheckBox *&box;
        const char *name;
        const char *caption;
    } boxes[] = {
        {m_cambiBox, "chkCambi", "Cambi"},
        {m_zeppeBox, "chkZeppe", "Zeppe"},
        {m_scartiBox, "chkScarti", "Scarti"},
        {m_scambiBox, "chkScambi", "Scambi"},
        {m_spostamentiBox, "chkSpostamenti", "Spostamenti"},
        {m_palindromiBox, "chkPalindromi", "Palindromi e antipodi"},
    };
    int row = 0;
    for (const auto &b : boxes) {
        b.box = named(new QCheckBox(QString::fromUtf8(b.caption), sections), b.name);
        b.box->setChecked(true);
        sectionsLayout->addWidget(b.box, row / 2, row % 2);
        ++row;
    }
    left->addWidget(sections);
    m_vocabularyGroup = named(new VocabularyGroup(this), "TipoVocG");
    left->addWidget(m_vocabularyGroup);
    m_analyseButton = named(new QPushButton(QStringLiteral("Analizza parola"), this), "Analizza");
    m_palindromesButton =
        named(new QPushButton(QStringLiteral("Tutti i Palindromi"), this), "TuttiPalindromi");
    m_reversiblesButton =
        named(new QPushButton(QStringLiteral("Tutti i Bifronti"), this), "TuttiBifronti");
    left->addWidget(m_analyseButton);
    left->addWidget(m_palindromesButton);
    left->addWidget(m_reversiblesButton);
    left->addLayout(outputButtons(
        "SalvaG", "CopiaG", "StampaG", "AiutoG", [this] { return m_results; },
        [this] { return m_results; }));
    left->addStretch(1);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 0);
    layout->addLayout(resultColumn("TotaleG", "ListBoxG", m_totalLabel, m_resultView, m_results),
                      1);
    setDefaultButton(m_analyseButton);

    // Start-up: the complete vocabulary, although the page was designed with the reduced one.
    m_vocabularyGroup->setVocabulary(Lexicon::Vocabulary::Complete);

    // The text box has no change handler of its own, and it does not move the Vocabolario page's
    // length range either.
    connect(m_analyseButton, &QPushButton::clicked, this, &GamesPage::analyse);
    connect(m_palindromesButton, &QPushButton::clicked, this,
            [this] { scanVocabulary(&WordScans::palindromes); });
    connect(m_reversiblesButton, &QPushButton::clicked, this,
            [this] { scanVocabulary(&WordScans::reversibles); });
}

void GamesPage::analyse()
{
    const QString text = m_textEdit->text();
    if (!WordAnalysis::acceptsText(text)) {
        m_dialogs.message(RunTexts::inputError());
        return;
    }
    WordAnalysis::Sections sections;
    sections.cambi = m_cambiBox->isChecked();
    sections.zeppe = m_zeppeBox->isChecked();
    sections.scarti = m_scartiBox->isChecked();
    sections.scambi = m_scambiBox->isChecked();
    sections.spostamenti = m_spostamentiBox->isChecked();
    sections.palindromi = m_palindromiBox->isChecked();
    const Lexicon::Vocabulary choice = m_vocabularyGroup->vocabulary();
    // The analysis is short and never lets events run; it keeps its sections even when it
    // found nothing.
    RunFrame::Options options;
    options.keepEmptyList = true;
    m_frame.run(
        SearchKind::Giochi, *m_results, *m_totalLabel,
        [&](ResultSink &sink) {
            return WordAnalysis::run(m_lexicon.vocabulary(choice), text, sections, sink);
        },
        options);
    m_textEdit->setFocus();
}

void GamesPage::scanVocabulary(RunResult (*scan)(const WordList &, ResultSink &))
{
    const Lexicon::Vocabulary choice = m_vocabularyGroup->vocabulary();
    // A stopped scan closes the run once more: a later time, the same summary.
    RunFrame::Options options;
    options.afterStop = RunFrame::Options::AfterStop::Close;
    const RunFrame::End end = m_frame.run(
        SearchKind::Giochi, *m_results, *m_totalLabel,
        [&](ResultSink &sink) { return scan(m_lexicon.vocabulary(choice), sink); }, options);
    if (end != RunFrame::End::Stopped)
        m_textEdit->setFocus();
}
