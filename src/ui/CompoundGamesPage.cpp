// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "CompoundGamesPage.h"

#include "AdvancedSearchData.h"
#include "RunFrame.h"
#include "compound/CompoundIndex.h"
#include "compound/CompoundRowFormat.h"
#include "compound/LadderRowFormat.h"
#include "compound/LadderRowSink.h"
#include "io/SettingsFile.h"
#include "lexicon/StringUtils.h"
#include "widgets/Dialogs.h"
#include "widgets/ObjectName.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

using ObjectName::named;

namespace {

// Caps what the word boxes accept and also tops the range for the length of Z, so both follow the
// index if its longest key changes.
constexpr int kMaxWord = CompoundIndex::kMaxKeyLength;

// Builds the one wording shared by two callers: search() puts it in the note under the filters,
// one line per word, while findChains() shows it in a message and runs nothing.
QString notListed(const QString &word)
{
    return QStringLiteral("\u00AB%1\u00BB non \u00E8 nel vocabolario.").arg(word);
}

// The key is a common prefix plus the control's object name, so the names given in the constructor
// are part of the settings format: renaming "SchemaGE" would orphan the value saved under it, and
// two controls with one name would overwrite each other.
QString settingsKey(const QObject *control)
{
    return QLatin1StringView(RememberedSettings::kChoices) + control->objectName();
}

} // namespace

// Lays out the controls on the left and the result list on the right, then wires the buttons.
// Split, join and findAll read the boxes through queryOf() and end in search(); findChains() does
// its own checks and ends in searchChains(). Both write to the same list, total and labels. The
// page keeps a reference to data, which therefore has to outlive it.
CompoundGamesPage::CompoundGamesPage(AdvancedSearchData &data, RunFrame &frame, Dialogs &dialogs,
                                     QWidget *parent)
    : SearchPage(data.lexicon(), frame, dialogs, parent), m_data(data)
{
    // Gives the page a report before anything has run; search() and searchChains() each set their
    // own again, since the one list serves both kinds of result.
    m_report = CompoundSearch::report();

    // The scheme, its formula and an example.
    auto *schemeForm = new QFormLayout;
    m_schemeBox = named(new QComboBox(this), "SchemaGE");
    // The titles go in the order of CompoundSchemes::all(), because the index of the box is later
    // used to look up the scheme in that same sequence. An extra entry or a sorted box would
    // select the wrong scheme.
    for (const CompoundScheme scheme : CompoundSchemes::all())
        m_schemeBox->addItem(CompoundSchemes::title(scheme));
    schemeForm->addRow(QStringLiteral("Schema:"), m_schemeBox);
    m_formulaLabel = named(new QLabel(this), "FormulaGE");
    schemeForm->addRow(QStringLiteral("Formula:"), m_formulaLabel);
    m_exampleLabel = named(new QLabel(this), "EsempioGE");
    schemeForm->addRow(QStringLiteral("Esempio:"), m_exampleLabel);

    // Scomponi and Componi.
    m_word1Edit = named(new QLineEdit(this), "EditParola1GE");
    m_word1Edit->setMaxLength(kMaxWord);
    schemeForm->addRow(QStringLiteral("Parola:"), m_word1Edit);
    m_word2Edit = named(new QLineEdit(this), "EditParola2GE");
    m_word2Edit->setMaxLength(kMaxWord);
    schemeForm->addRow(QStringLiteral("Seconda parola:"), m_word2Edit);
    // Read for "Componi" only; the other two modes use the chosen scheme whatever this box says.
    m_everySchemeBox =
        named(new QCheckBox(QStringLiteral("Componi con tutti gli schemi"), this), "TuttiSchemiGE");
    schemeForm->addRow(QString(), m_everySchemeBox);
    auto *buttons = new QHBoxLayout;
    auto *splitButton = named(new QPushButton(QStringLiteral("Scomponi"), this), "ScomponiGE");
    auto *joinButton = named(new QPushButton(QStringLiteral("Componi"), this), "ComponiGE");
    auto *allButton = named(new QPushButton(QStringLiteral("Cerca tutti"), this), "CercaTuttiGE");
    buttons->addWidget(splitButton);
    buttons->addWidget(joinButton);
    buttons->addWidget(allButton);

    // The filters.
    auto *filters = new QFormLayout;
    // Free text while it is typed: the diagram is parsed when a search starts, and an error then
    // puts the cursor back here.
    m_diagramEdit = named(new QLineEdit(this), "DiagrammaGE");
    m_diagramEdit->setPlaceholderText(QStringLiteral("es. 4/4=8, 5/?=6, 4-6/3/?"));
    m_diagramEdit->setToolTip(QStringLiteral("Lunghezze di prima parte / seconda parte = totale: "
                                             "? qualsiasi, 4-6 da 4 a 6"));
    filters->addRow(QStringLiteral("Diagramma:"), m_diagramEdit);
    auto *keyRow = new QHBoxLayout;
    m_keyMinEdit = named(new QSpinBox(this), "ChiaveMinGE");
    m_keyMaxEdit = named(new QSpinBox(this), "ChiaveMaxGE");
    // The ranges come before the value, since a spin box clamps what it is given to its current
    // range. The lower box is lifted from 0 to 1 by its range and the upper one is set to the top,
    // so the page starts with every length of Z admitted.
    m_keyMinEdit->setRange(1, kMaxWord);
    m_keyMaxEdit->setRange(1, kMaxWord);
    m_keyMaxEdit->setValue(kMaxWord);
    keyRow->addWidget(new QLabel(QStringLiteral("min:"), this));
    keyRow->addWidget(m_keyMinEdit);
    keyRow->addWidget(new QLabel(QStringLiteral("max:"), this));
    keyRow->addWidget(m_keyMaxEdit);
    filters->addRow(QStringLiteral("Lunghezza di Z:"), keyRow);
    m_piecesEdit = named(new QSpinBox(this), "PezziGE");
    m_piecesEdit->setRange(CompoundSchemes::kMinPieces, CompoundSchemes::kMaxPieces);
    filters->addRow(QStringLiteral("Pezzi dell'intarsio:"), m_piecesEdit);
    m_containsEdit = named(new QLineEdit(this), "ContieneGE");
    m_containsEdit->setMaxLength(kMaxWord);
    filters->addRow(QStringLiteral("Contiene:"), m_containsEdit);
    auto *partRow = new QHBoxLayout;
    m_partBox = named(new QComboBox(this), "ParteGE");
    // The order counts: entry 0 means no fixed part, and queryOf() subtracts 1 from the others to
    // get the number of the part.
    m_partBox->addItems({QStringLiteral("nessuna"), QStringLiteral("totale"),
                         QStringLiteral("prima parte"), QStringLiteral("seconda parte")});
    m_partWordEdit = named(new QLineEdit(this), "ParolaParteGE");
    m_partWordEdit->setMaxLength(kMaxWord);
    partRow->addWidget(m_partBox);
    partRow->addWidget(m_partWordEdit, 1);
    filters->addRow(QStringLiteral("Parte fissa:"), partRow);
    m_limitEdit = named(new QSpinBox(this), "LimiteGE");
    m_limitEdit->setRange(0, 1'000'000'000);
    // A spin box shows this text in place of its minimum, so a limit of 0 reads as "nessuno". It
    // is also the value split() and join() pass for their own searches.
    m_limitEdit->setSpecialValueText(QStringLiteral("nessuno"));
    filters->addRow(QStringLiteral("Massimo righe:"), m_limitEdit);
    m_vocabularyBox = named(new QComboBox(this), "TipoVocGE");
    // The index of this box is cast straight to Vocabulary::Choice, so the captions must come in
    // the order of that enumeration. The saved setting is the same index.
    m_vocabularyBox->addItems(Vocabulary::captions());
    m_vocabularyBox->setCurrentIndex(int(Vocabulary::Choice::Complete));
    filters->addRow(QStringLiteral("Vocabolario:"), m_vocabularyBox);

    // The word ladders.
    auto *chains = named(new QGroupBox(QStringLiteral("Catene"), this), "CateneGE");
    auto *chainForm = new QFormLayout(chains);
    auto *endsRow = new QHBoxLayout;
    m_fromEdit = named(new QLineEdit(chains), "DaGE");
    m_toEdit = named(new QLineEdit(chains), "AGE");
    m_fromEdit->setMaxLength(kMaxWord);
    m_toEdit->setMaxLength(kMaxWord);
    endsRow->addWidget(m_fromEdit);
    endsRow->addWidget(new QLabel(QStringLiteral("a:"), chains));
    endsRow->addWidget(m_toEdit);
    chainForm->addRow(QStringLiteral("Da:"), endsRow);
    auto *stepsRow = new QHBoxLayout;
    m_cambioBox = named(new QCheckBox(QStringLiteral("cambio"), chains), "CambioGE");
    m_zeppaBox = named(new QCheckBox(QStringLiteral("zeppa"), chains), "ZeppaGE");
    m_scartoBox = named(new QCheckBox(QStringLiteral("scarto"), chains), "ScartoGE");
    // One step is on from the start because findChains() refuses a search with all three off.
    m_cambioBox->setChecked(true);
    stepsRow->addWidget(m_cambioBox);
    stepsRow->addWidget(m_zeppaBox);
    stepsRow->addWidget(m_scartoBox);
    chainForm->addRow(QStringLiteral("Passi:"), stepsRow);
    m_chainLimitEdit = named(new QSpinBox(chains), "LimiteCateneGE");
    // The range starts at 1, so unlike the limit of the compound games this one has no "nessuno".
    m_chainLimitEdit->setRange(1, 1'000'000);
    m_chainLimitEdit->setValue(20);
    chainForm->addRow(QStringLiteral("Massimo catene:"), m_chainLimitEdit);
    auto *chainButton =
        named(new QPushButton(QStringLiteral("Cerca catene"), chains), "CercaCateneGE");
    chainForm->addRow(QString(), chainButton);
    m_chainCountLabel = named(new QLabel(chains), "ConteggioCateneGE");
    m_chainCountLabel->setWordWrap(true);
    chainForm->addRow(m_chainCountLabel);

    auto *left = new QVBoxLayout;
    left->addLayout(schemeForm);
    left->addLayout(buttons);
    left->addLayout(filters);
    left->addWidget(chains);
    m_noteLabel = named(new QLabel(this), "NotaGE");
    m_noteLabel->setWordWrap(true);
    left->addWidget(m_noteLabel);
    // The list is handed over as functions, not as a pointer: m_results is still null here and is
    // set by resultColumn() further down. Each function reads the member when it is called.
    left->addLayout(outputButtons(
        m_word1Edit, "SalvaGE", "CopiaGE", "StampaGE", "AiutoGE", [this] { return m_results; },
        [this] { return m_results; }));
    left->addStretch(1);
    // "Ordina" is the list's order, as on every page; the limit keeps the first lines of it.
    makeListControls({"OrdineGE", "MostraFrequenzaGE", "SoloComuniGE", "SogliaComuniGE"});
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 0);
    layout->addLayout(resultColumn("TotaleGE", "ListBoxGE", m_totalLabel, m_resultView, m_results),
                      1);
    setDefaultButton(splitButton);

    // Called by hand because the first entry became current while the box was being filled, before
    // the connection below existed. It needs the labels, the pieces box and the two Z boxes, so it
    // cannot move above their creation.
    schemeChanged();
    connect(m_schemeBox, &QComboBox::currentIndexChanged, this, &CompoundGamesPage::schemeChanged);
    connect(splitButton, &QPushButton::clicked, this, &CompoundGamesPage::split);
    connect(joinButton, &QPushButton::clicked, this, &CompoundGamesPage::join);
    connect(allButton, &QPushButton::clicked, this, &CompoundGamesPage::findAll);
    connect(chainButton, &QPushButton::clicked, this, &CompoundGamesPage::findChains);
}

// Defaulted here and not in the header, where CompoundIndex is only declared: the unique_ptr that
// owns it needs the complete type to delete it.
CompoundGamesPage::~CompoundGamesPage() = default;

// Looks the scheme up by the index of the box, which must not be -1; the box is filled once and
// never cleared here. A box disabled for a scheme keeps its value, and queryOf() still copies that
// value into the query.
void CompoundGamesPage::schemeChanged()
{
    const CompoundScheme scheme = CompoundSchemes::all()[std::size_t(m_schemeBox->currentIndex())];
    m_formulaLabel->setText(CompoundSchemes::formula(scheme));
    m_exampleLabel->setText(CompoundSchemes::example(scheme));
    m_piecesEdit->setEnabled(scheme == CompoundScheme::Intarsio);
    m_keyMinEdit->setEnabled(CompoundSchemes::hasKey(scheme));
    m_keyMaxEdit->setEnabled(CompoundSchemes::hasKey(scheme));
}

// Checks the words first and the diagram second. The first failure tells the user, moves the focus
// to the box at fault and returns nothing, so the caller starts no run and the previous results
// stay in the list.
std::optional<CompoundSearch::Query> CompoundGamesPage::queryOf(CompoundSearch::Mode mode)
{
    CompoundSearch::Query query;
    query.mode = mode;
    query.scheme = CompoundSchemes::all()[std::size_t(m_schemeBox->currentIndex())];
    // A query without a scheme stands for all of them; search() looks at the same emptiness when
    // it makes the row format.
    if (mode == CompoundSearch::Mode::Join && m_everySchemeBox->isChecked())
        query.scheme.reset();
    query.word1 = m_word1Edit->text().trimmed();
    query.word2 = m_word2Edit->text().trimmed();
    // "Cerca tutti" needs no word, "Scomponi" the first, "Componi" both. With the first filled and
    // the second blank, "Componi" moves the focus to the second box; with both blank, to the
    // first. Spaces alone count as blank, since the texts are already trimmed.
    if (mode != CompoundSearch::Mode::All &&
        (query.word1.isEmpty() || (mode == CompoundSearch::Mode::Join && query.word2.isEmpty()))) {
        m_dialogs.message(RunTexts::nothingToSearch());
        (query.word1.isEmpty() ? m_word1Edit : m_word2Edit)->setFocus();
        return std::nullopt;
    }
    if (!m_diagramEdit->text().trimmed().isEmpty()) {
        PartsDiagram::Error error;
        // The text is parsed as typed, not trimmed, so that the error position refers to what the
        // box really shows.
        const std::optional<PartsDiagram> diagram =
            PartsDiagram::parse(m_diagramEdit->text(), &error);
        if (!diagram) {
            m_dialogs.message(error.message); // nothing runs
            m_diagramEdit->setFocus();
            // The position counts characters from 1 and the cursor from 0: an error at position 3
            // puts the cursor at 2, just before the third character.
            m_diagramEdit->setCursorPosition(error.position - 1);
            return std::nullopt;
        }
        query.diagram = *diagram;
    }
    query.keyMin = m_keyMinEdit->value();
    query.keyMax = m_keyMaxEdit->value();
    query.pieces = m_piecesEdit->value();
    query.contains = m_containsEdit->text().trimmed();
    // The fixed part needs both a choice and a word. "Prima parte" with an empty word box is no
    // error, it just leaves the filter out.
    if (m_partBox->currentIndex() > 0 && !m_partWordEdit->text().trimmed().isEmpty()) {
        query.fixedPart = m_partBox->currentIndex() - 1; // 0 the total, 1 and 2 the parts
        query.fixedWord = m_partWordEdit->text().trimmed();
    }
    return query;
}

void CompoundGamesPage::split()
{
    if (const auto query = queryOf(CompoundSearch::Mode::Split))
        search(*query, Vocabulary::Choice(m_vocabularyBox->currentIndex()), 0);
}

void CompoundGamesPage::join()
{
    if (const auto query = queryOf(CompoundSearch::Mode::Join))
        search(*query, Vocabulary::Choice(m_vocabularyBox->currentIndex()), 0);
}

// The only one of the three searches that honours the limit box; split() and join() pass 0.
void CompoundGamesPage::findAll()
{
    if (const auto query = queryOf(CompoundSearch::Mode::All))
        search(*query, Vocabulary::Choice(m_vocabularyBox->currentIndex()), m_limitEdit->value());
}

// Keeps one index at a time, recognised by the address of its list. That works because m_indexed
// holds the list as long as the index does: were the list freed, another could appear at the same
// address and pass for it. The reference returned is good until a call with a vocabulary of a
// different list.
const CompoundIndex &CompoundGamesPage::indexOf(const Vocabulary &vocabulary)
{
    if (!m_index || m_indexed.list.get() != &vocabulary.list()) {
        // Ladders and index were built on the old list, so they go before m_indexed lets go of it.
        m_ladders.reset();
        m_index.reset();
        m_indexed = vocabulary.source();
        m_index = std::make_unique<CompoundIndex>(*m_indexed.list);
    }
    return *m_index;
}

WordLadder::Index &CompoundGamesPage::laddersOf(const Vocabulary &vocabulary)
{
    // Called for its effect, not its result: when the list has changed it drops the old ladders
    // and sets m_indexed, which the lines below rely on.
    indexOf(vocabulary);
    if (!m_ladders)
        m_ladders = std::make_unique<WordLadder::Index>(*m_indexed.list);
    return *m_ladders;
}

// Runs a compound query and shows its rows. It works from its arguments and not from the boxes, so
// that the same search can be repeated later. The locals captured by reference are used while the
// run lasts, and missing is read once it has returned.
void CompoundGamesPage::search(const CompoundSearch::Query &query, Vocabulary::Choice choice,
                               qsizetype limit)
{
    m_report = CompoundSearch::report();
    m_noteLabel->clear();
    m_chainCountLabel->clear();
    const Vocabulary vocabulary = m_data.vocabulary(choice);
    QStringList missing;
    m_frame.run(
        m_report, m_counter,
        {m_results,
         [&] {
             return std::make_shared<CompoundRowFormat>(vocabulary.source(),
                                                        !query.scheme.has_value());
         }},
        *m_totalLabel,
        [&](ResultSink &sink) {
            // The index is asked for inside the run, so the first search on a vocabulary spends
            // the time of building it there and not before the run begins.
            const CompoundIndex &index = indexOf(vocabulary);
            missing = CompoundSearch::missingWords(index, query);
            return CompoundSearch::run(index, query, sink);
        },
        runOptions(limit));
    // The closure holds copies, so calling it repeats this search even if the boxes have changed.
    // It keeps the choice and not the vocabulary, which is fetched again.
    ranOnce([this, query, choice, limit] { search(query, choice, limit); });
    QStringList notes;
    // Words not in the vocabulary do not stop the search, they are only reported beside its
    // results. With none missing the joined text is empty and the note stays blank.
    for (const QString &word : missing)
        notes << notListed(word);
    m_noteLabel->setText(notes.join(u'\n'));
    m_word1Edit->setFocus();
}

// Checks the two ends, then the steps, then that both words are listed, and only then hands over
// to searchChains(). Each refusal leaves the earlier results and labels as they were.
void CompoundGamesPage::findChains()
{
    WordLadder::Query query;
    query.from = m_fromEdit->text().trimmed();
    query.to = m_toEdit->text().trimmed();
    if (query.from.isEmpty() || query.to.isEmpty()) {
        m_dialogs.message(RunTexts::nothingToSearch());
        (query.from.isEmpty() ? m_fromEdit : m_toEdit)->setFocus();
        return;
    }
    // Filled by position, so the three boxes must stay in the order of the members cambio, zeppa
    // and scarto.
    query.steps = {m_cambioBox->isChecked(), m_zeppaBox->isChecked(), m_scartoBox->isChecked()};
    if (!query.steps.cambio && !query.steps.zeppa && !query.steps.scarto) {
        m_dialogs.message(QStringLiteral("Scegli almeno un passo: cambio, zeppa o scarto."));
        m_cambioBox->setFocus();
        return;
    }
    query.limit = m_chainLimitEdit->value();
    const Vocabulary::Choice choice = Vocabulary::Choice(m_vocabularyBox->currentIndex());
    // A word not in the list is refused before anything runs.
    const Vocabulary vocabulary = m_data.vocabulary(choice);
    // Builds the index now if it is not the one kept; searchChains() then finds it ready as long
    // as the choice yields the same list.
    const CompoundIndex &index = indexOf(vocabulary);
    for (const QString &word : {query.from, query.to}) {
        // The lookup uses the lower-case form, the message the word as typed. The start is tried
        // first, so when neither word is listed only the start is reported.
        if (index.findText(StringUtils::toLowerAscii(word)) == CompoundIndex::kNone) {
            m_dialogs.message(notListed(word));
            (word == query.from ? m_fromEdit : m_toEdit)->setFocus();
            return;
        }
    }
    searchChains(query, choice);
}

// Counterpart of search() for the ladders. The run hands the frame only its own result, so the
// whole outcome is kept outside the closure for the label that is written afterwards.
void CompoundGamesPage::searchChains(const WordLadder::Query &query, Vocabulary::Choice choice)
{
    m_report = WordLadder::report();
    m_noteLabel->clear();
    m_chainCountLabel->clear();
    const Vocabulary vocabulary = m_data.vocabulary(choice);
    WordLadder::Outcome outcome;
    const RunFrame::End end = m_frame.run(
        m_report, m_counter,
        {m_results, [&] { return std::make_shared<LadderRowFormat>(vocabulary.source()); }},
        *m_totalLabel,
        [&](ResultSink &sink) {
            // The span passed to run() points into this object, which must therefore live until
            // run() returns. When there are no ranks an empty span goes in their place.
            const auto ranks = WordLadder::ranksOf(m_lexicon, vocabulary.source());
            LadderRowSink chains(vocabulary.list(), sink);
            outcome = WordLadder::run(laddersOf(vocabulary), query,
                                      ranks ? std::span<const std::uint32_t>(*ranks)
                                            : std::span<const std::uint32_t>(),
                                      chains);
            return outcome.run;
        },
        runOptions());
    ranOnce([this, query, choice] { searchChains(query, choice); });
    // After any other end the figures may not cover the whole search, so the label stays empty as
    // cleared above.
    if (end == RunFrame::End::Completed || end == RunFrame::End::Overflowed) {
        // A negative number of steps means that no chain joins the two words.
        if (outcome.steps < 0) {
            m_chainCountLabel->setText(QStringLiteral("Nessuna catena."));
        } else {
            // The largest 64-bit value marks a count that reached its ceiling, hence "più di". An
            // ordinary outcome of 12 chains and 4 steps reads "Catene più brevi: 12, di 4 passi."
            const QString count = outcome.shortest == std::numeric_limits<std::uint64_t>::max()
                                      ? QStringLiteral("più di %1").arg(outcome.shortest)
                                      : QString::number(outcome.shortest);
            m_chainCountLabel->setText(
                QStringLiteral("Catene più brevi: %1, di %2 passi.").arg(count).arg(outcome.steps));
        }
    }
    m_fromEdit->setFocus();
}

// Brings back the choices, numbers and flags, not the typed words. A value that is absent or out
// of range leaves the control as it is. Restoring the scheme box also triggers schemeChanged()
// when its index changes, so formula, example and enabled boxes follow.
void CompoundGamesPage::restoreSettings(const SettingsFile &file)
{
    for (QComboBox *box : {m_schemeBox, m_partBox, m_vocabularyBox}) {
        const std::optional<int> n = file.number(settingsKey(box));
        if (n && *n >= 0 && *n < box->count())
            box->setCurrentIndex(*n);
    }
    for (QSpinBox *box :
         {m_keyMinEdit, m_keyMaxEdit, m_piecesEdit, m_limitEdit, m_chainLimitEdit}) {
        const std::optional<int> n = file.number(settingsKey(box));
        // Tested here because setValue() would clamp instead of refusing: a stored 5000000 for the
        // chains would become 1000000, whereas this way the box keeps its 20.
        if (n && *n >= box->minimum() && *n <= box->maximum())
            box->setValue(*n);
    }
    for (QCheckBox *box : {m_everySchemeBox, m_cambioBox, m_zeppaBox, m_scartoBox}) {
        if (const std::optional<bool> on = file.flag(settingsKey(box)))
            box->setChecked(*on);
    }
    SearchPage::restoreSettings(file);
}

// Writes the same controls under the same keys that restoreSettings() reads. A new control has to
// be added to both, or its value is lost between sessions.
void CompoundGamesPage::saveSettings(SettingsFile &file) const
{
    for (const QComboBox *box : {m_schemeBox, m_partBox, m_vocabularyBox})
        file.setNumber(settingsKey(box), box->currentIndex());
    for (const QSpinBox *box :
         {m_keyMinEdit, m_keyMaxEdit, m_piecesEdit, m_limitEdit, m_chainLimitEdit})
        file.setNumber(settingsKey(box), box->value());
    for (const QCheckBox *box : {m_everySchemeBox, m_cambioBox, m_zeppaBox, m_scartoBox})
        file.setFlag(settingsKey(box), box->isChecked());
    SearchPage::saveSettings(file);
}
