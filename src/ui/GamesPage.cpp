// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "GamesPage.h"

#include "RunFrame.h"
#include "lexicon/Lexicon.h"
#include "search/AnalysisFormat.h"
#include "search/ReversibleFormat.h"
#include "search/WordLengthFormat.h"
#include "search/WordScans.h"
#include "widgets/ChoiceSettings.h"
#include "widgets/Dialogs.h"
#include "widgets/ObjectName.h"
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

using ObjectName::named;

// Builds the page and wires its three buttons to runs. Each click reads the widgets once and
// passes their values to runAnalysis or scanVocabulary, which build the vocabulary, have m_frame
// carry out the work with m_results as its list, and then hand ranOnce a closure that repeats the
// run with the same values. The searching itself is done by WordAnalysis and WordScans; the
// methods here choose the input, the formatter and the run options. The vocabulary choice and the
// six section boxes go to and from a SettingsFile.
GamesPage::GamesPage(const Lexicon &lexicon, RunFrame &frame, Dialogs &dialogs, QWidget *parent)
    : SearchPage(lexicon, frame, dialogs, parent)
{
    m_report = RunTexts::wordsFound(RunTexts::wordsProgress());
    auto *left = new QVBoxLayout;
    left->addWidget(
        named(new QLabel(QStringLiteral("Parola / frase da analizzare:"), this), "Label3"));
    m_textEdit = named(new QLineEdit(this), "EditGiochi");
    m_textEdit->setMaxLength(WordAnalysis::kMaxTextLength);
    left->addWidget(m_textEdit);
    auto *sections = named(new QGroupBox(QStringLiteral(" Includi "), this), "GroupBox4");
    auto *sectionsLayout = new QGridLayout(sections);
    // Each entry holds a reference to a member pointer, so the assignment in the loop below sets
    // the member itself, through which analyse and the settings methods later reach the box.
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
    // Counts boxes, not grid rows: two boxes share a row, so the one with count 3 (Scambi) lands
    // in grid row 1, column 1.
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
    // The lambdas read m_results when they are called. The member is still null here, since
    // resultColumn receives it only further down, so its present value would be of no use to the
    // buttons.
    left->addLayout(outputButtons(
        m_textEdit, "SalvaG", "CopiaG", "StampaG", "AiutoG", [this] { return m_results; },
        [this] { return m_results; }));
    left->addStretch(1);

    makeListControls({"OrdinaG", "MostraFrequenzaG", "SoloComuniG", "SogliaComuniG"});
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 0);
    layout->addLayout(resultColumn("TotaleG", "ListBoxG", m_totalLabel, m_resultView, m_results),
                      1);
    setDefaultButton(m_analyseButton);

    // Start-up: the complete vocabulary, although the page was designed with the reduced one.
    m_vocabularyGroup->setChoice(Vocabulary::Choice::Complete);

    // The text box has no change handler of its own, and it does not move the Vocabolario page's
    // length range either.
    connect(m_analyseButton, &QPushButton::clicked, this, &GamesPage::analyse);
    // The formatter type and the scan function are chosen together here, because the formatter has
    // to suit the rows that the scan appends. The vocabulary choice is read at the click.
    connect(m_palindromesButton, &QPushButton::clicked, this, [this] {
        scanVocabulary<WordLengthFormat>(&WordScans::palindromes, m_vocabularyGroup->choice());
    });
    connect(m_reversiblesButton, &QPushButton::clicked, this, [this] {
        scanVocabulary<ReversibleFormat>(&WordScans::reversibles, m_vocabularyGroup->choice());
    });
}

// Refuses unacceptable text before a run starts, so the previous results stay in the list.
// Everything the analysis depends on is then copied out of the widgets, and runAnalysis never
// looks at them for its input.
void GamesPage::analyse()
{
    const QString text = m_textEdit->text();
    if (!WordAnalysis::acceptsText(text)) {
        m_dialogs.message(RunTexts::inputError(), Dialogs::Icon::Error);
        return;
    }
    WordAnalysis::Sections sections;
    sections.cambi = m_cambiBox->isChecked();
    sections.zeppe = m_zeppeBox->isChecked();
    sections.scarti = m_scartiBox->isChecked();
    sections.scambi = m_scambiBox->isChecked();
    sections.spostamenti = m_spostamentiBox->isChecked();
    sections.palindromi = m_palindromiBox->isChecked();
    runAnalysis(text, sections, m_vocabularyGroup->choice());
}

void GamesPage::runAnalysis(const QString &text, WordAnalysis::Sections sections,
                            Vocabulary::Choice choice)
{
    // The analysis is short and never lets events run; it keeps its sections even when it
    // found nothing.
    RunFrame::Options options = runOptions();
    options.keepEmptyList = true;
    // Filled by the formatter callback and dereferenced by the search callback, so the frame has
    // to call them in that order. It is declared outside both because they capture it by
    // reference.
    std::optional<Vocabulary> vocabulary;
    m_frame.run(
        m_report, m_counter,
        {m_results,
         [&] {
             vocabulary.emplace(m_lexicon, choice);
             return std::make_shared<AnalysisFormat>(std::vector{vocabulary->source()});
         }},
        *m_totalLabel,
        [&](ResultSink &sink) {
            return WordAnalysis::run(vocabulary->list(), text, sections, sink);
        },
        options);
    // Captured by value: a repeat analyses the same text with the same sections and vocabulary,
    // even if the widgets have changed since.
    ranOnce([this, text, sections, choice] { runAnalysis(text, sections, choice); });
    m_textEdit->setFocus();
}

// Works like runAnalysis, with the formatter type as template argument and the scan as a plain
// function pointer. Both formatter and scan take their words from the one Vocabulary built for
// this run.
template <typename Format> void GamesPage::scanVocabulary(Scan scan, Vocabulary::Choice choice)
{
    // A stopped scan closes the run once more: a later time, the same summary.
    RunFrame::Options options = runOptions();
    options.afterStop = RunFrame::Options::AfterStop::Close;
    std::optional<Vocabulary> vocabulary;
    const RunFrame::End end = m_frame.run(
        m_report, m_counter,
        {m_results,
         [&] {
             vocabulary.emplace(m_lexicon, choice);
             return std::make_shared<Format>(std::vector{vocabulary->source()});
         }},
        *m_totalLabel, [&](ResultSink &sink) { return scan(vocabulary->list(), sink); }, options);
    ranOnce([this, scan, choice] { scanVocabulary<Format>(scan, choice); });
    // After a stopped scan the focus stays where it is; any other end puts it back in the text
    // box.
    if (end != RunFrame::End::Stopped)
        m_textEdit->setFocus();
}

void GamesPage::restoreSettings(const SettingsFile &file)
{
    ChoiceSettings::restore(file, m_vocabularyGroup);
    // The same six boxes as in saveSettings; a box listed in only one of the two methods would not
    // come back as it was left.
    for (QCheckBox *box : {m_cambiBox, m_zeppeBox, m_scartiBox, m_scambiBox, m_spostamentiBox,
                           m_palindromiBox})
        ChoiceSettings::restore(file, box);
    SearchPage::restoreSettings(file);
}

void GamesPage::saveSettings(SettingsFile &file) const
{
    ChoiceSettings::save(file, m_vocabularyGroup);
    for (const QCheckBox *box : {m_cambiBox, m_zeppeBox, m_scartiBox, m_scambiBox,
                                 m_spostamentiBox, m_palindromiBox})
        ChoiceSettings::save(file, box);
    SearchPage::saveSettings(file);
}
