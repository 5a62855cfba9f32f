// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "AnagramPage.h"

#include "RunFrame.h"
#include "lexicon/Lexicon.h"
#include "search/AnagramLists.h"
#include "search/WordsFormat.h"
#include "widgets/ChoiceSettings.h"
#include "widgets/Dialogs.h"
#include "widgets/ObjectName.h"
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

using ObjectName::named;

// Takes a word or phrase and fills two lists from a single run: its anagrams and the vocabulary
// words contained in its letters. startSearch() checks the text and reads the boxes, then search()
// hands the run frame one output for each list, and the completion callback finishes both and
// writes the total. The words behind the second list are made anew for each run and shared with
// the row formats, while m_included points to the current ones for the totals. The sub-page shown
// decides which total appears and which list is copied.
AnagramPage::AnagramPage(const Lexicon &lexicon, RunFrame &frame, Dialogs &dialogs, QWidget *parent)
    : SearchPage(lexicon, frame, dialogs, parent)
{
    m_report = RunTexts::anagramsFound();
    auto *left = new QVBoxLayout;
    left->addWidget(
        named(new QLabel(QStringLiteral("Parola / frase da anagrammare:"), this), "Label6"));
    m_phraseEdit = named(new QLineEdit(this), "EditAnagramma");
    m_phraseEdit->setMaxLength(AnagramSearch::kMaxInputLength);
    left->addWidget(m_phraseEdit);
    auto *counts = named(new QGroupBox(QStringLiteral(" Numero parole "), this), "GroupBox1");
    auto *countsLayout = new QHBoxLayout(counts);
    // Box k stands for anagrams of k + 1 words: index 0 is "np1", showing 1. At the start k = 0
    // and k = 1 are ticked, that is one or two words. The array of boxes has five places, which
    // kMaxWords must not exceed.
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

    // One order and filter for both lists.
    makeListControls({"OrdinaA", "MostraFrequenzaA", "SoloComuniA", "SogliaComuniA"});
    auto *right = new QVBoxLayout;
    right->addLayout(totalRow("TotaleA", m_totalLabel));
    m_listTabs = named(new QTabWidget(this), "PageControl2");
    // The callbacks given to the output buttons above capture the page and not the models, so they
    // find the models created here.
    m_anagrams = new ResultListModel(this);
    m_includedLines = new ResultListModel(this);
    // The included words' own no-result lines, when the filter hides them all.
    m_includedLines->setEmptyLines({QString(), RunTexts::noIncludedWordLine()});
    m_anagramView = resultView(m_anagrams, "ListBoxA", m_listTabs);
    m_includedView = resultView(m_includedLines, "ListBoxPI", m_listTabs);
    m_listTabs->addTab(m_anagramView, QStringLiteral("Anagrammi"));
    m_listTabs->addTab(m_includedView, QStringLiteral("Parole incluse"));
    m_listTabs->setCurrentIndex(0);
    right->addWidget(m_listTabs);
    right->addLayout(filterRow());

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 0);
    layout->addLayout(right, 1);
    setDefaultButton(m_searchButton);

    // Start-up: the reduced vocabulary.
    m_vocabularyGroup->setChoice(Vocabulary::Choice::Reduced);

    connect(m_searchButton, &QPushButton::clicked, this, &AnagramPage::startSearch);
    connect(m_boardButton, &QPushButton::clicked, this,
            [this] { emit boardRequested(m_phraseEdit->text()); });
    // Connected after the tabs are filled: adding the first tab already emits currentChanged,
    // which would otherwise call showTotal() in the middle of the construction.
    connect(m_listTabs, &QTabWidget::currentChanged, this, &AnagramPage::showTotal);
}

// The child widgets are deleted by the base class, after this class's own members have gone. A tab
// change announced then would call showTotal() on a page already half destroyed, so the connection
// is cut first.
AnagramPage::~AnagramPage()
{
    // The sub-pages announce their last changes while the page's children go.
    m_listTabs->disconnect(this);
}

// Index 0 is the anagrams because that tab is added first; changing the order of the tabs would
// also mean changing each test of the index in this class.
const ResultListModel *AnagramPage::shownList() const
{
    return m_listTabs->currentIndex() == 0 ? m_anagrams : m_includedLines;
}

// Called when the sub-page changes, and it reads the tab index afresh, so the label belongs to the
// list on view.
void AnagramPage::showTotal()
{
    const bool anagrams = m_listTabs->currentIndex() == 0;
    const ResultListModel *list = anagrams ? m_anagrams : m_includedLines;
    // With a filter on and results present, the label gives the rows kept out of those found. An
    // empty or unfiltered list takes the run's own total below.
    if (list->filtered() && list->results() > 0) {
        // The interrupted mark is passed on for the anagrams alone; the total of the included
        // words is written without it.
        m_totalLabel->setText(RunTexts::total(list->kept(), list->results(), true,
                                              anagrams && list->isInterrupted()));
        return;
    }
    const auto shown =
        anagrams ? AnagramLists::Shown::Anagrams : AnagramLists::Shown::IncludedWords;
    m_totalLabel->setText(
        AnagramLists::total(shown, m_counter, m_included->count(), m_anagrams->isInterrupted()));
}

void AnagramPage::startSearch()
{
    const QString typed = m_phraseEdit->text();
    // Only a text with no characters at all is refused here; one made of spaces goes on to the
    // search.
    if (typed.isEmpty()) {
        m_dialogs.message(RunTexts::nothingToAnagram(), Dialogs::Icon::Error);
        return;
    }
    // One flag for each number of words, in the order of the boxes: with 1 and 2 ticked the flags
    // are true, true, false, false, false.
    AnagramSearch::WordCounts counts{};
    for (std::size_t k = 0; k < counts.size(); ++k)
        counts[k] = m_wordCountBoxes[k]->isChecked();
    search(typed, counts, m_vocabularyGroup->choice());
}

// Takes all its choices as arguments and reads none from the boxes, so a run can be repeated with
// the same values after the user has changed them.
void AnagramPage::search(const QString &typed, AnagramSearch::WordCounts counts,
                         Vocabulary::Choice choice)
{
    // The included words of this run; the rows of the last run keep theirs until they go.
    auto included = std::make_shared<WordList>();
    RunOptions options = runOptions();
    options.letEventsRunFirst = true;
    options.afterStop = RunFrame::Options::AfterStop::WriteTime;
    // The callback holds the local pointer by reference, so it is valid only until this method
    // returns, which covers the run below.
    options.completed = [this, &included] {
        // The new words become the current ones first, because the count passed to completeRun()
        // is taken from them.
        m_included = included;
        const auto shown = m_listTabs->currentIndex() == 0 ? AnagramLists::Shown::Anagrams
                                                           : AnagramLists::Shown::IncludedWords;
        QString total;
        // completeRun() works on the rows of both lists together, so one edit is opened inside the
        // other. The label is set after both have closed.
        m_includedLines->edit([&](RowList &includedLines) {
            m_anagrams->edit([&](RowList &anagramLines) {
                total = AnagramLists::completeRun(m_counter, m_included->count(), shown,
                                                  anagramLines, includedLines);
            });
        });
        m_totalLabel->setText(total);
    };
    // The format takes its own copy of the shared pointer. The words thus live as long as any
    // format that uses them, even when a later run has replaced m_included.
    const auto format = [included] {
        return std::make_shared<WordsFormat>(std::vector{WordSource{included, {}}});
    };
    const RunFrame::End end = m_frame.run(
        m_report, m_counter, {m_anagrams, format}, {m_includedLines, format}, *m_totalLabel,
        [&](ResultSink &anagrams, ResultSink &includedLines) {
            // The vocabulary is made inside the job and declared before the engine, so the list
            // the engine was given stays alive until the engine is gone.
            const Vocabulary vocabulary(m_lexicon, choice);
            AnagramSearch engine(vocabulary.list(), typed, counts);
            return engine.run(*included, includedLines, anagrams);
        },
        options);
    // A stopped run also has included words to count, so they are taken over here too. After a
    // failed load this line leaves the earlier words in place.
    if (end != RunFrame::End::LoadFailed)
        m_included = included;
    // The lambda captures copies of the text, the counts and the vocabulary choice, not references
    // to arguments that will be gone when it is called.
    ranOnce([this, typed, counts, choice] { search(typed, counts, choice); });
    if (end != RunFrame::End::Stopped)
        m_phraseEdit->setFocus();
}

// Replaces the starting choices made by the constructor, then lets the base class restore its own.
void AnagramPage::restoreSettings(const SettingsFile &file)
{
    ChoiceSettings::restore(file, m_vocabularyGroup);
    for (QCheckBox *box : m_wordCountBoxes)
        ChoiceSettings::restore(file, box);
    SearchPage::restoreSettings(file);
}

// Saves the same widgets that restoreSettings() reads. A choice added to one of the two must be
// added to the other, or it will not come back.
void AnagramPage::saveSettings(SettingsFile &file) const
{
    ChoiceSettings::save(file, m_vocabularyGroup);
    for (const QCheckBox *box : m_wordCountBoxes)
        ChoiceSettings::save(file, box);
    SearchPage::saveSettings(file);
}
