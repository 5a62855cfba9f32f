// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "WordQueryPage.h"

#include "AdvancedSearchData.h"
#include "RunFrame.h"
#include "io/SettingsFile.h"
#include "lexicon/Lexicon.h"
#include "lexicon/WordCategories.h"
#include "search/WordLengthFormat.h"
#include "widgets/Dialogs.h"
#include "widgets/ObjectName.h"
#include "widgets/RememberedSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using ObjectName::named;

namespace {

using Category = WordCategories::Category;

// The rows of " Categorie ", in the order of the letters of verbix-cli query --pos.
constexpr struct
{
    // This flag is what readCategories ORs into the query options, and its letter from letterOf
    // ends the object names of the row's two check boxes.
    Category category;
    // A UTF-16 literal keeps the table constexpr; it becomes a QString only when the row's label
    // is made.
    const char16_t *caption;
} kCategoryRows[] = {
    {Category::Noun, u"Sostantivi"},        {Category::VerbForm, u"Forme verbali"},
    {Category::Adjective, u"Aggettivi"},    {Category::Other, u"Avverbi e altre"},
    {Category::ProperName, u"Nomi propri"}, {Category::Foreign, u"Parole straniere"},
};

} // namespace

// Builds the form on the left and the result list on the right. Typing then drives followQuery and
// the button drives startSearch, both connected last, when every control they read exists.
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
    // The range starts as wide as it can be and switched off; followQuery enables it when the
    // query calls for it.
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
    // The index of the box is cast to and from Vocabulary::Choice, here and in startSearch, so
    // captions() must list the vocabularies in the order of that enum.
    m_vocabularyBox->setCurrentIndex(int(Vocabulary::Choice::Complete));
    form->addRow(QStringLiteral("Vocabolario:"), m_vocabularyBox);

    // The categories: at least one of those ticked "sì", none of those ticked "no".
    m_categoriesBox = named(new QGroupBox(QStringLiteral(" Categorie "), this), "CategorieQ");
    auto *categories = new QGridLayout(m_categoriesBox);
    categories->setVerticalSpacing(0);
    categories->addWidget(new QLabel(QStringLiteral("sì (almeno una)"), m_categoriesBox), 0, 1,
                          Qt::AlignHCenter);
    categories->addWidget(new QLabel(QStringLiteral("no"), m_categoriesBox), 0, 2,
                          Qt::AlignHCenter);
    // Grid row 0 holds the headings, so table row r goes to grid row r + 1: the nouns (r = 0) to
    // row 1, the foreign words (r = 5) to row 6, and the note below to row 7. m_categoryRows has
    // room for exactly these six rows, so a row added to the table needs a larger array in the
    // header.
    for (std::size_t r = 0; r < std::size(kCategoryRows); ++r) {
        const QChar letter(WordCategories::letterOf(kCategoryRows[r].category));
        const int gridRow = int(r) + 1;
        categories->addWidget(
            new QLabel(QString::fromUtf16(kCategoryRows[r].caption), m_categoriesBox), gridRow, 0);
        // A reference, so that the check boxes made below are stored in the member that
        // readCategories reads.
        auto &row = m_categoryRows[r];
        // Column 0 of the array is "sì" and column 1 is "no"; the grid has the captions in its
        // first column, hence c + 1.
        for (std::size_t c = 0; c < 2; ++c) {
            row[c] = new QCheckBox(m_categoriesBox);
            row[c]->setObjectName(
                QString((c == 0 ? QStringLiteral("CatSiQ_") : QStringLiteral("CatNoQ_")) + letter));
            categories->addWidget(row[c], gridRow, int(c) + 1, Qt::AlignHCenter);
        }
        // A category is asked for or refused, not both.
        connect(row[0], &QCheckBox::toggled, row[1], [other = row[1]](bool on) {
            // Only ticking acts on the other box. Unticking it emits toggled(false), which does
            // nothing here, so the two connections cannot call each other in a loop.
            if (on)
                other->setChecked(false);
        });
        connect(row[1], &QCheckBox::toggled, row[0], [other = row[0]](bool on) {
            if (on)
                other->setChecked(false);
        });
    }
    m_categoriesNote = named(new QLabel(m_categoriesBox), "CategorieNoteQ");
    categories->addWidget(m_categoriesNote, int(std::size(kCategoryRows)) + 1, 0, 1, 3);
    // Hidden until disableCategories gives it a text and shows it.
    m_categoriesNote->hide();
    // Without the file the box is off from the start; the file itself is read at the first
    // search that asks for a category, or the first tooltip.
    if (m_data.lexicon().categoriesFile().missing())
        disableCategories();

    auto *left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(m_categoriesBox);
    m_searchButton = named(new QPushButton(QStringLiteral("Inizia ricerca"), this), "RicercaQ");
    left->addWidget(m_searchButton);
    // m_results is still null here, as resultColumn fills it further down; the lambdas read the
    // member when they are called instead of taking its value now.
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

    // textChanged also fires when the program sets the text, so the length range follows the query
    // in that case too.
    connect(m_queryEdit, &QLineEdit::textChanged, this, &WordQueryPage::followQuery);
    connect(m_searchButton, &QPushButton::clicked, this, &WordQueryPage::startSearch);
}

QString WordQueryPage::query() const
{
    return m_queryEdit->text();
}

// Hands the present state of the two length boxes to WordQuery::followQuery and applies what comes
// back, so the rule for the range lives there and this method only moves values.
void WordQueryPage::followQuery()
{
    VocabularySearch::RangeEdits edits{m_minEdit->isEnabled(), m_minEdit->minimum(),
                                       m_minEdit->value(), m_maxEdit->value()};
    edits = WordQuery::followQuery(m_queryEdit->text(), edits);
    m_minEdit->setEnabled(edits.enabled);
    m_maxEdit->setEnabled(edits.enabled);
    // With the range off, the limits and values stay as they are and are handed back in at the
    // next change of the query.
    if (!edits.enabled)
        return;
    // The minimum goes first because a spin box clamps setValue to its limits: going from a lower
    // bound of 5 to one of 3, a value of 3 set before the new minimum would end up as 5.
    m_minEdit->setMinimum(edits.lowerBound);
    m_maxEdit->setMinimum(edits.lowerBound);
    m_minEdit->setValue(edits.min);
    m_maxEdit->setValue(edits.max);
}

// Checks the input in steps, each of which can stop the run: an empty query, then one that does
// not parse. Only then are the other fields gathered into the options and handed to search.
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
        // The position of the error counts from 1 and the cursor from 0: an error at position 3
        // puts the cursor just before the third character.
        m_queryEdit->setCursorPosition(error.position - 1);
        return;
    }
    WordQuery::Options options;
    options.contains = m_containsEdit->text();
    options.excludes = m_excludesEdit->text();
    options.only = m_onlyEdit->text();
    options.reuse = m_reuseBox->isChecked();
    // The values are passed even when the boxes are off; the first member tells whether the range
    // counts.
    options.range = {m_minEdit->isEnabled(), m_minEdit->value(), m_maxEdit->value()};
    // The result is not needed: when the categories cannot be had, the options come back without a
    // filter and the search still runs.
    readCategories(options);
    search(*pattern, options, Vocabulary::Choice(m_vocabularyBox->currentIndex()));
}

void WordQueryPage::search(const QueryPattern &pattern, const WordQuery::Options &options,
                           Vocabulary::Choice choice)
{
    // Empty until the preparing lambda fills it, so that lambda has to run before the one that
    // searches its list. Both hold the locals of this call by reference and must not be used after
    // it returns.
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
    // Captured by value, because the closure can outlive this call. It calls search and not
    // startSearch, so a repeat uses the query and options of this run, whatever the form holds by
    // then.
    ranOnce([this, pattern, options, choice] { search(pattern, options, choice); });
    m_queryEdit->setFocus();
}

bool WordQueryPage::readCategories(WordQuery::Options &options)
{
    // Once the box is off, its ticks no longer count and the options keep their empty filter.
    if (!m_categoriesBox->isEnabled())
        return false;
    for (std::size_t r = 0; r < std::size(kCategoryRows); ++r) {
        if (m_categoryRows[r][0]->isChecked())
            options.anyOf |= kCategoryRows[r].category;
        if (m_categoryRows[r][1]->isChecked())
            options.noneOf |= kCategoryRows[r].category;
    }
    // Nothing ticked means no filter, so the categories file is not asked for.
    if (!options.anyOf && !options.noneOf)
        return true;
    options.categories = m_data.lexicon().categories();
    if (options.categories)
        return true;
    // The file is there but cannot be read: the search goes on without the filter.
    m_dialogs.message(userText(m_data.lexicon().categoriesFile().note()));
    // Both sets are emptied because there are no categories to test them against. With the box
    // off, later searches return at the first check, so the message above is not repeated.
    options.anyOf = {};
    options.noneOf = {};
    disableCategories();
    return false;
}

void WordQueryPage::disableCategories()
{
    // Disabling the group box disables the check boxes in it, and this state is also what
    // readCategories tests.
    m_categoriesBox->setEnabled(false);
    m_categoriesNote->setText(QStringLiteral("Categorie: ") +
                              OptionalFile<WordCategories>::unavailableText());
    m_categoriesNote->show();
    // The file's own note gives the reason when there is one; an empty note falls back on the text
    // for a missing file.
    m_categoriesBox->setToolTip(userText(m_data.lexicon().categoriesFile().note().isEmpty()
                                             ? WordCategories::missingNote()
                                             : m_data.lexicon().categoriesFile().note()));
}

void WordQueryPage::restoreSettings(const SettingsFile &file)
{
    // The key is made from the object name, so renaming the box loses the choice saved under the
    // old name.
    const std::optional<int> choice = file.number(
        QLatin1StringView(RememberedSettings::kChoices) + m_vocabularyBox->objectName());
    // An index outside the list would leave the box with no selection, and startSearch would cast
    // -1 to a vocabulary.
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
