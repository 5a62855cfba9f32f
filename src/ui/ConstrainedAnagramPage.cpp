// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "ConstrainedAnagramPage.h"

#include "AdvancedSearchData.h"
#include "RunFrame.h"
#include "io/SettingsFile.h"
#include "search/WordsFormat.h"
#include "widgets/Dialogs.h"
#include "widgets/ObjectName.h"
#include "widgets/RememberedSettings.h"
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

using ObjectName::named;

namespace {

// Words typed one after the other, separated by commas or spaces.
QStringList wordsOf(const QString &text)
{
    // A run of commas and white space counts as one separator, and empty pieces at the ends are
    // dropped: " casa,, mare " gives "casa" and "mare", and a blank box gives an empty list.
    return text.split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts);
}

} // namespace

// Builds the form on the left and the result list on the right. A click on the button goes to
// startSearch(), which gathers the boxes into plain values, and from there to search(), which runs
// on those values alone. The page keeps a reference to data, which has to outlive it.
ConstrainedAnagramPage::ConstrainedAnagramPage(AdvancedSearchData &data, RunFrame &frame,
                                               Dialogs &dialogs, QWidget *parent)
    : SearchPage(data.lexicon(), frame, dialogs, parent), m_data(data)
{
    m_report = RunTexts::anagramsFound();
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
    // Both boxes start at 0, which shows as "-"; startSearch() passes that 0 on unchanged.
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
    // The box for k words sits at index k - 1, the layout startSearch() relies on, and is named
    // after k, as in "np3RA". At the start 1 and 2 are ticked.
    for (int k = 1; k <= AnagramSearch::kMaxWords; ++k) {
        auto *box = new QCheckBox(QString::number(k), this);
        box->setObjectName(QStringLiteral("np%1RA").arg(k));
        box->setChecked(k <= 2);
        m_countBoxes[std::size_t(k - 1)] = box;
        countsRow->addWidget(box);
    }
    form->addRow(QStringLiteral("Numero parole:"), countsRow);
    m_vocabularyBox = named(new QComboBox(this), "TipoVocRA");
    // The captions must follow the order of Vocabulary::Choice, since the index is cast to it. The
    // first one is current until a setting is restored.
    m_vocabularyBox->addItems(Vocabulary::captions());
    form->addRow(QStringLiteral("Vocabolario:"), m_vocabularyBox);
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
    // Functions and not a pointer, because m_results is still null until resultColumn() sets it
    // below.
    left->addLayout(outputButtons(
        m_phraseEdit, "SalvaRA", "CopiaRA", "StampaRA", "AiutoRA", [this] { return m_results; },
        [this] { return m_results; }));
    left->addStretch(1);
    // "Ordina" is the list's order, as on every page; the limit keeps the first lines of it.
    makeListControls({"OrdineRA", "MostraFrequenzaRA", "SoloComuniRA", "SogliaComuniRA"});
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

// Refuses only an empty phrase; otherwise the text goes on exactly as typed, without trimming. The
// required and excluded words are split here, so search() receives finished lists.
void ConstrainedAnagramPage::startSearch()
{
    const QString typed = m_phraseEdit->text();
    if (typed.isEmpty()) {
        m_dialogs.message(RunTexts::nothingToAnagram());
        return;
    }
    AnagramSearch::WordCounts counts{};
    // Index k stands for k + 1 words: ticking the box "3" sets counts[2].
    for (std::size_t k = 0; k < counts.size(); ++k)
        counts[k] = m_countBoxes[k]->isChecked();
    AnagramSearch::Constraints constraints;
    constraints.required = wordsOf(m_requiredEdit->text());
    constraints.excluded = wordsOf(m_excludedEdit->text());
    constraints.minLength = m_minEdit->value();
    constraints.maxLength = m_maxEdit->value();
    m_noteLabel->clear();
    search(typed, counts, constraints, Vocabulary::Choice(m_vocabularyBox->currentIndex()),
           m_limitEdit->value());
}

// Runs the search on its arguments and not on the boxes, so that it can be repeated as it was. The
// frame calls the closures; what they leave in requiredFit is read after the run.
void ConstrainedAnagramPage::search(const QString &typed, AnagramSearch::WordCounts counts,
                                    const AnagramSearch::Constraints &constraints,
                                    Vocabulary::Choice choice, qsizetype limit)
{
    // True beforehand, so that the note about the required words appears only if a search has
    // really found that they do not fit.
    bool requiredFit = true;
    // Shared by the run, which fills it, and the row format, which reads the words of the rows
    // from it. The format's share keeps the list alive after this function returns, while the rows
    // are still on show.
    auto included = std::make_shared<WordList>();
    RunOptions options = runOptions(limit);
    options.letEventsRunFirst = true;
    options.afterStop = RunOptions::AfterStop::WriteTime;
    options.completed = [this] {
        // As the page ends a run: the last blank line goes.
        m_results->edit([](RowList &rows) {
            // The test for no rows must come first: count() - 1 would be -1 on an empty list. At
            // most one blank row is removed.
            if (!rows.isEmpty() && rows.kindAt(rows.count() - 1) == ResultRow::Kind::Blank)
                rows.removeLast();
        });
    };
    m_frame.run(
        m_report, m_counter,
        {m_results,
         [included] {
             return std::make_shared<WordsFormat>(std::vector{WordSource{included, {}}});
         }},
        *m_totalLabel,
        [&](ResultSink &sink) {
            // Declared before the search that works on its list, so it is destroyed after it.
            const Vocabulary vocabulary = m_data.vocabulary(choice);
            AnagramSearch search(vocabulary.list(), typed, counts);
            // The constraints have to be in place before run(), and requiredFit() is asked only
            // after it.
            search.setConstraints(constraints);
            // Takes the place of the output for the included words: each row is accepted and
            // forgotten. The words themselves still reach the list the anagram rows are written
            // from.
            class Drop final : public ResultSink
            {
            public:
                bool append(const ResultRow &) override { return true; }
                bool pump(int) override { return false; }
            } includedLines; // the window shows the anagrams only
            const RunResult result = search.run(*included, includedLines, sink);
            requiredFit = search.requiredFit();
            return result;
        },
        options);
    // Holds copies of all five values, so a repeat ignores later changes to the boxes; the
    // vocabulary is fetched again from the choice.
    ranOnce([this, typed, counts, constraints, choice, limit] {
        search(typed, counts, constraints, choice, limit);
    });
    if (!requiredFit) {
        m_noteLabel->setText(
            QStringLiteral("Le parole obbligatorie non stanno nelle lettere della frase."));
    }
    m_phraseEdit->setFocus();
}

// Of this page's own controls only the vocabulary is remembered; the phrase, word lists, lengths,
// counts and limit are not.
void ConstrainedAnagramPage::restoreSettings(const SettingsFile &file)
{
    const std::optional<int> choice = file.number(
        QLatin1StringView(RememberedSettings::kChoices) + m_vocabularyBox->objectName());
    // A saved index outside the present entries is ignored, and the current choice stays.
    if (choice && *choice >= 0 && *choice < m_vocabularyBox->count())
        m_vocabularyBox->setCurrentIndex(*choice);
    SearchPage::restoreSettings(file);
}

// Uses the same key as restoreSettings(), built from the object name of the box, so that name must
// not change if saved choices are to be found again.
void ConstrainedAnagramPage::saveSettings(SettingsFile &file) const
{
    file.setNumber(QLatin1StringView(RememberedSettings::kChoices) + m_vocabularyBox->objectName(),
                   m_vocabularyBox->currentIndex());
    SearchPage::saveSettings(file);
}
