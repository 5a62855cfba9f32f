// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "BisensiPage.h"

#include "RunFrame.h"
#include "lexicon/BisensiMeanings.h"
#include "lexicon/Lexicon.h"
#include "search/BisensiFormat.h"
#include "search/VocabularySearch.h"
#include "widgets/Dialogs.h"
#include "widgets/ObjectName.h"
#include "widgets/ResultListModel.h"

#include <QButtonGroup>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

using ObjectName::named;

// Searches the lexicon's list of bisensi by pattern, length and type, and describes the current
// result in two boxes, one for its types and one for its meanings. Both search buttons go through
// startSearch(), which gathers the form into a query, and search(), which empties the descriptions
// and runs it through the shared frame. From then on each move of the current line calls
// describeSelectedLine(), which fills both boxes again from the text of that line. The meanings
// depend on a file that may be missing, and showMeanings() handles that case.
BisensiPage::BisensiPage(const Lexicon &lexicon, RunFrame &frame, Dialogs &dialogs, QWidget *parent)
    : SearchPage(lexicon, frame, dialogs, parent)
{
    // The timer shows no count while this page searches.
    m_report = RunTexts::wordsFound();
    auto *left = new QVBoxLayout;
    left->addWidget(named(new QLabel(QStringLiteral("Ricerca:"), this), "Label16"));
    auto *patternRow = new QHBoxLayout;
    m_patternEdit = named(new QLineEdit(this), "EditBisensi");
    m_patternEdit->setMaxLength(BisensiSearch::kMaxPatternLength);
    // In a fixed-width font each character of the pattern takes the same space, so positions are
    // easy to count.
    m_patternEdit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_symbolsButton = named(new QToolButton(this), "SpeedButton2");
    m_symbolsButton->setText(QStringLiteral("?"));
    m_symbolsButton->setToolTip(QStringLiteral("Simboli per la ricerca"));
    patternRow->addWidget(m_patternEdit);
    patternRow->addWidget(m_symbolsButton);
    left->addLayout(patternRow);
    auto *range = named(new QGroupBox(QStringLiteral(" Lunghezza "), this), "GroupBox5");
    auto *rangeLayout = new QHBoxLayout(range);
    m_minEdit = named(new QSpinBox(range), "EditMinB");
    m_maxEdit = named(new QSpinBox(range), "EditMaxB");
    m_minEdit->setRange(0, BisensiSearch::kMaxLength);
    m_maxEdit->setRange(0, BisensiSearch::kMaxLength);
    // A spin box starts at 0, which suits the minimum; the maximum is moved to the top so that the
    // range starts at its widest.
    m_maxEdit->setValue(BisensiSearch::kMaxLength);
    rangeLayout->addWidget(new QLabel(QStringLiteral("min:"), range));
    rangeLayout->addWidget(m_minEdit);
    rangeLayout->addWidget(new QLabel(QStringLiteral("max:"), range));
    rangeLayout->addWidget(m_maxEdit);
    left->addWidget(range);

    auto *filter = named(new QGroupBox(QStringLiteral(" Filtro per tipo "), this), "GroupBox6");
    auto *filterLayout = new QGridLayout(filter);
    filterLayout->setVerticalSpacing(0);
    // The tables run in step: entry r of the captions and of the names belongs to the same row,
    // and r is also the index into the query's filter. Reordering one table alone would make a row
    // filter by another type.
    static const char *const kRows[] = {
        "Sostantivi",       "Verbi",   "Aggettivi", "Avverbi e altri", "Verbi bis. completi",
        "Spostam. accento", "Località"};
    static const char *const kRowNames[] = {"S", "V", "G", "B", "X", "Acc", "L"};
    static const char *const kCaptions[] = {"Sì", "No", "Indiff."};
    static const char *const kSuffixes[] = {"_si", "_no", "_ind"};
    for (int r = 0; r < BisensiSearch::kTypeRows; ++r) {
        auto *panel = new QWidget(filter);
        panel->setObjectName(QStringLiteral("Panel%1").arg(r + 1));
        // The buttons of all the rows have the same parent, and radio buttons with a common parent
        // exclude one another. The group limits that to its own row, so each row keeps its own
        // choice.
        auto *group = new QButtonGroup(panel);
        filterLayout->addWidget(new QLabel(QString::fromUtf8(kRows[r]), filter), r, 0);
        for (int c = 0; c < 3; ++c) {
            auto *button = new QRadioButton(QString::fromUtf8(kCaptions[c]), filter);
            // The name joins the row and the column: row 0 with column 1 is "radS_no", row 5 with
            // column 2 is "radAcc_ind".
            button->setObjectName(QStringLiteral("rad%1%2").arg(QLatin1StringView(kRowNames[r]),
                                                                QLatin1StringView(kSuffixes[c])));
            group->addButton(button);
            // Column 0 of the grid holds the row's caption, so the buttons start one column
            // further on.
            filterLayout->addWidget(button, r, c + 1);
            // The column order Sì, No, Indiff. is relied on by startSearch(), which reads a row by
            // these indices.
            m_typeRows[std::size_t(r)][std::size_t(c)] = button;
        }
        // Each row starts on "Indiff.".
        m_typeRows[std::size_t(r)][2]->setChecked(true);
    }
    left->addWidget(filter);
    m_searchButton = named(new QPushButton(QStringLiteral("Inizia ricerca"), this), "RicercaB");
    m_showAllButton = named(new QPushButton(QStringLiteral("Mostra tutti"), this), "TuttiB");
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_searchButton);
    buttons->addWidget(m_showAllButton);
    left->addLayout(buttons);
    left->addLayout(outputButtons(
        m_patternEdit, "BitBtn9", "BitBtn8", "BitBtn7", "AiutoB", [this] { return m_results; },
        [this] { return m_results; }));
    left->addStretch(1);

    makeListControls({"OrdinaB", "MostraFrequenzaB", "SoloComuniB", "SogliaComuniB"});
    auto *right = new QVBoxLayout;
    // This call creates the view and its model, so it must come before the connection to the
    // view's selection model at the end of the constructor.
    right->addLayout(
        resultColumn("TotaleB", "ListBoxB", m_totalLabel, m_resultView, m_results, false), 3);
    m_typesText = named(new QPlainTextEdit(this), "TipoB");
    m_typesText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The stretch factors share out the spare height: 3 parts to the results, 1 to the types and 1
    // to the meanings.
    right->addWidget(m_typesText, 1); // it grows with the window, as the list does
    // The meanings of the word, apart from its types.
    auto *meaningsCaption =
        named(new QLabel(QStringLiteral("Significati"), this), "LabelSignificati");
    m_meaningsText = named(new QPlainTextEdit(this), "SignificatiB");
    m_meaningsText->setReadOnly(true);
    m_meaningsText->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    meaningsCaption->setBuddy(m_meaningsText);
    right->addWidget(meaningsCaption);
    right->addWidget(m_meaningsText, 1);
    // Without the file the box says so from the start; the file itself is read at the first
    // word described.
    showMeanings(QString());

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 0);
    layout->addLayout(right, 1);
    setDefaultButton(m_searchButton);

    // The pattern box has no change handler of its own, and it does not move the Vocabolario
    // page's length range either.
    connect(m_symbolsButton, &QToolButton::clicked, this, &BisensiPage::showSymbols);
    // Both buttons start the same method; the flag says whether the form's pattern, lengths and
    // types count.
    connect(m_searchButton, &QPushButton::clicked, this, [this] { startSearch(false); });
    connect(m_showAllButton, &QPushButton::clicked, this, [this] { startSearch(true); });
    // The description follows the current line however it moves: click, arrows, Page Down.
    connect(m_resultView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &BisensiPage::describeSelectedLine);
}

// Reads the form into a query and starts the run. An empty pattern is refused for "Inizia ricerca"
// but accepted for "Mostra tutti", which has no use for one.
void BisensiPage::startSearch(bool all)
{
    const QString pattern = m_patternEdit->text();
    if (pattern.isEmpty() && !all) {
        m_dialogs.message(RunTexts::nothingToSearch(), Dialogs::Icon::Error);
        return;
    }
    // The query is filled for "Mostra tutti" as well, although search() does not pass it on in
    // that case.
    BisensiSearch::Query query;
    query.pattern = pattern;
    query.min = m_minEdit->value();
    query.max = m_maxEdit->value();
    for (int r = 0; r < BisensiSearch::kTypeRows; ++r) {
        const auto &row = m_typeRows[std::size_t(r)];
        // The first two buttons are tested and the third is what remains: with "No" chosen the
        // first test fails, the second holds and the row becomes No; with neither chosen it
        // becomes Indiff.
        query.filter[std::size_t(r)] = row[0]->isChecked()   ? BisensiSearch::FilterState::Si
                                       : row[1]->isChecked() ? BisensiSearch::FilterState::No
                                                             : BisensiSearch::FilterState::Indiff;
    }
    search(all, query);
}

// Runs with the values it is given and does not look at the form, so that a repeated run uses the
// same query even if the boxes have changed since.
void BisensiPage::search(bool all, const BisensiSearch::Query &query)
{
    // The descriptions belong to a line of the old results, so they go before the new run starts.
    // Passing an empty line still leaves the notice in place if the meanings file is missing.
    m_typesText->clear();
    showMeanings(QString());
    m_frame.run(
        m_report, m_counter,
        {m_results,
         [this] {
             // The rows are formatted from the lexicon's own word list and not from one made for
             // this run, so the lexicon has to be there for as long as the results are shown.
             return std::make_shared<BisensiFormat>(
                 std::vector{WordSource::borrowed(m_lexicon.bisensi())});
         }},
        *m_totalLabel,
        [&](ResultSink &sink) {
            // The full listing takes no query: pattern, lengths and type filter play no part in
            // it.
            return all ? BisensiSearch::runAll(m_lexicon.bisensi(), sink)
                       : BisensiSearch::run(m_lexicon.bisensi(), query, sink);
        },
        runOptions());
    // Copies of the flag and the query are captured, since the reference passed in may no longer
    // be valid when the run is repeated.
    ranOnce([this, all, query] { search(all, query); });
    // The focus returns to the pattern however the run ended, ready for the next search.
    m_patternEdit->setFocus();
}

void BisensiPage::showSymbols()
{
    // The help has no window of its own: its lines take the place of the results in the list.
    m_results->setLines(VocabularySearch::symbolHelpLines());
}

// Takes the line from the view and not from the signal, and clears the types first, so that with
// no current line both boxes are left without a description.
void BisensiPage::describeSelectedLine()
{
    m_typesText->clear();
    const QModelIndex current = m_resultView->currentIndex();
    // An invalid index gives an empty string, which showMeanings() takes as nothing to describe.
    const QString line = current.isValid() ? current.data().toString() : QString();
    if (current.isValid())
        m_typesText->setPlainText(BisensiSearch::describe(line).join(u'\n'));
    showMeanings(line);
}

// Ends in one of three ways: an empty box, the notice that the meanings are unavailable, or the
// meanings themselves. The first test asks only whether the file is missing, so an empty line does
// not cause it to be read.
void BisensiPage::showMeanings(const QString &line)
{
    // Nothing to describe: the box is empty, unless it has to say that the file is missing.
    if (line.isEmpty() && !m_lexicon.meaningsFile().missing()) {
        m_meaningsText->clear();
        return;
    }
    const BisensiMeanings *meanings = m_lexicon.meanings(); // read the first time
    // An empty line gets this far only when the file is missing, which is how the notice appears
    // before any word has been chosen.
    if (!meanings) {
        m_meaningsText->setPlainText(OptionalFile<BisensiMeanings>::unavailableText());
        // The box gives the general notice, while the tooltip carries the note kept for this
        // particular file.
        m_meaningsText->setToolTip(userText(m_lexicon.meaningsFile().note()));
        return;
    }
    // What comes in is the text of a whole row, so describedWord() first takes from it the word to
    // look up. Each meaning goes on its own line.
    m_meaningsText->setPlainText(
        meanings->meanings(BisensiSearch::describedWord(line)).join(u'\n'));
}
