// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "GuidedAnagramPage.h"

#include "AdvancedSearchData.h"
#include "RunFrame.h"
#include "io/SettingsFile.h"
#include "lexicon/Lexicon.h"
#include "search/AnagramSearch.h"
#include "search/RowListSink.h"
#include "search/WordFormat.h"
#include "search/WordsFormat.h"
#include "tools/AfaWindow.h"
#include "widgets/Dialogs.h"
#include "widgets/ObjectName.h"
#include "widgets/RankColumnDelegate.h"
#include "widgets/RememberedSettings.h"
#include "widgets/ResultListModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

using ObjectName::named;

namespace {

// The orders of the word list, as its box lists them.
constexpr RowView::Order kOrders[] = {RowView::Order::Commonness, RowView::Order::Length,
                                      RowView::Order::Found};

// The key is a fixed prefix followed by the widget's object name, as in the prefix plus
// "TipoVocAG". The object names are therefore part of the settings format: changing one orphans
// the stored value, and two widgets with one name would share it.
QString settingKey(const QWidget *widget)
{
    return QLatin1StringView(RememberedSettings::kChoices) + widget->objectName();
}

// The remaining letters as the text the anagram search is given: each letter in capitals where
// its capital reads back as it, so that the search, which leaves out a line that reads as the
// typed text, leaves out none here (no line of the list's lower-case words reads as them).
QString typedFor(const QString &remaining)
{
    QString typed = remaining;
    for (QChar &c : typed) {
        // The round trip decides: 'a' gives 'A', which gives 'a' again, so the capital is used. A
        // dotless 'ı' gives 'I', which comes back as 'i', so it stays as it is; otherwise the
        // search would be given a different letter.
        const QChar upper = c.toUpper();
        if (upper.toLower() == c)
            c = upper;
    }
    return typed;
}

// Hands back the button it was given, so that it can be wrapped around the expression that creates
// it.
QPushButton *stepButton(QPushButton *button, const QString &tip)
{
    // Enter belongs to the lists and boxes of the page, never to a button that had the focus.
    button->setAutoDefault(false);
    button->setToolTip(tip);
    return button;
}

} // namespace

// Builds the three columns and ties them to m_guide, which holds the phrase's letters, the words
// chosen so far and the steps taken. A user action changes m_guide first and then calls showStep,
// which redraws the work column, empties the completions and refreshes the candidates through
// updateCandidates. The columns have to exist before the shortcuts, one of which belongs to
// m_workList, and before vocabularyChanged, which writes to widgets of all three.
GuidedAnagramPage::GuidedAnagramPage(AdvancedSearchData &data, RunFrame &frame, Dialogs &dialogs,
                                     QWidget *parent)
    : SearchPage(data.lexicon(), frame, dialogs, parent), m_data(data)
{
    m_report = RunTexts::anagramsFound();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(buildWorkColumn(), 3);
    layout->addLayout(buildCandidateColumn(), 3);
    layout->addLayout(buildKeptColumn(), 3);

    // The context decides where a key works: WidgetWithChildrenShortcut while the focus is
    // anywhere in the page, WidgetShortcut only while the owner itself has it.
    const auto addKeys = [this](const QKeySequence &keys, Qt::ShortcutContext context,
                                QWidget *owner, const std::function<void()> &command) {
        auto *shortcut = new QShortcut(keys, owner);
        shortcut->setContext(context);
        connect(shortcut, &QShortcut::activated, this, command);
    };
    addKeys(QKeySequence(Qt::ALT | Qt::Key_Left), Qt::WidgetWithChildrenShortcut, this,
            [this] { moveSelected(-1); });
    addKeys(QKeySequence(Qt::ALT | Qt::Key_Right), Qt::WidgetWithChildrenShortcut, this,
            [this] { moveSelected(1); });
    addKeys(QKeySequence(Qt::CTRL | Qt::Key_Z), Qt::WidgetWithChildrenShortcut, this,
            [this] { undo(); });
    // Bound to the phrase list alone, so that Delete keeps its usual meaning in the text boxes of
    // the page.
    addKeys(QKeySequence(Qt::Key_Delete), Qt::WidgetShortcut, m_workList,
            [this] { removeSelected(); });
    // Goes through click() rather than complete(), because a disabled button ignores it: the
    // shortcut then obeys the enabled state that showStep sets. Alt+O does the same for the keep
    // button.
    addKeys(QKeySequence(Qt::ALT | Qt::Key_C), Qt::WidgetWithChildrenShortcut, this,
            [this] { m_completeButton->click(); });
    addKeys(QKeySequence(Qt::ALT | Qt::Key_O), Qt::WidgetWithChildrenShortcut, this,
            [this] { m_keepButton->click(); });

    // Creates m_vocabulary for the first time. phraseChanged, complete and showEvent dereference
    // it without a check, so this has to happen before any of them can run.
    vocabularyChanged();
}

QLayout *GuidedAnagramPage::buildWorkColumn()
{
    auto *column = new QVBoxLayout;
    auto *phraseLabel = new QLabel(QStringLiteral("&Parola / frase da anagrammare:"), this);
    column->addWidget(phraseLabel);
    m_phraseEdit = named(new QLineEdit(this), "EditFraseAG");
    phraseLabel->setBuddy(m_phraseEdit);
    // Limits the characters typed, spaces and punctuation included. The limit on letters is a
    // separate one, which phraseChanged checks.
    m_phraseEdit->setMaxLength(GuidedAnagram::kMaxPhraseLength);
    column->addWidget(m_phraseEdit);
    m_noteLabel = named(new QLabel(this), "NotaAG");
    m_noteLabel->setWordWrap(true);
    column->addWidget(m_noteLabel);

    auto *remainingRow = new QHBoxLayout;
    remainingRow->addWidget(new QLabel(QStringLiteral("Lettere rimanenti:"), this));
    m_remainingLabel = named(new QLabel(this), "RimanentiAG");
    m_remainingLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    remainingRow->addWidget(m_remainingLabel, 1);
    column->addLayout(remainingRow);

    auto *workLabel = new QLabel(QStringLiteral("Frase in co&struzione:"), this);
    column->addWidget(workLabel);
    m_workList = named(new QListWidget(this), "FraseAG");
    workLabel->setBuddy(m_workList);
    m_workList->setFlow(QListView::LeftToRight);
    m_workList->setWrapping(true);
    m_workList->setSpacing(4);
    m_workList->setMaximumHeight(80);
    m_workList->setSelectionMode(QAbstractItemView::SingleSelection);
    column->addWidget(m_workList);

    auto *left =
        stepButton(named(new QPushButton(QStringLiteral("Sposta a sinistra"), this), "SinistraAG"),
                   QStringLiteral("Sposta la parola scelta a sinistra (Alt+Sinistra)"));
    auto *right =
        stepButton(named(new QPushButton(QStringLiteral("Sposta a destra"), this), "DestraAG"),
                   QStringLiteral("Sposta la parola scelta a destra (Alt+Destra)"));
    auto *back = stepButton(named(new QPushButton(QStringLiteral("Togli"), this), "TogliAG"),
                            QStringLiteral("Rimette le lettere della parola scelta fra le "
                                           "rimanenti (Canc)"));
    auto *undoButton =
        stepButton(named(new QPushButton(QStringLiteral("Annulla"), this), "AnnullaAG"),
                   QStringLiteral("Annulla l'ultimo passo (Ctrl+Z)"));
    m_stepButtons = {left, right, back, undoButton};
    auto *moves = new QHBoxLayout;
    for (QPushButton *button : m_stepButtons)
        moves->addWidget(button);
    column->addLayout(moves);

    auto *historyLabel = new QLabel(QStringLiteral("Passi (&un clic torna a quel passo):"), this);
    column->addWidget(historyLabel);
    m_historyList = named(new QListWidget(this), "PassiAG");
    historyLabel->setBuddy(m_historyList);
    m_historyList->setSelectionMode(QAbstractItemView::SingleSelection);
    column->addWidget(m_historyList, 1);

    // textChanged is also emitted when the program sets the text, which is why phraseChanged
    // blocks signals while it puts the old phrase back.
    connect(m_phraseEdit, &QLineEdit::textChanged, this, &GuidedAnagramPage::phraseChanged);
    connect(m_phraseEdit, &QLineEdit::returnPressed, this, [this] { m_candidateView->setFocus(); });
    connect(left, &QPushButton::clicked, this, [this] { moveSelected(-1); });
    connect(right, &QPushButton::clicked, this, [this] { moveSelected(1); });
    connect(back, &QPushButton::clicked, this, &GuidedAnagramPage::removeSelected);
    connect(undoButton, &QPushButton::clicked, this, &GuidedAnagramPage::undo);
    // The row of the item is the number of the step, since showStep adds the steps in order. The
    // row has to be read first: showStep clears the list, which deletes the item.
    connect(m_historyList, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        if (m_guide.jumpTo(m_historyList->row(item)))
            showStep();
    });
    // Activation brings in the keyboard: Enter on a step jumps to it as a click does.
    connect(m_historyList, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        if (m_guide.jumpTo(m_historyList->row(item)))
            showStep();
    });
    return column;
}

// Builds the filter controls and the list of words on offer. Initial values are set before the
// signals are connected, so no slot runs on a half-built column: filling the empty vocabulary box
// already changes its index from -1 to 0, and vocabularyChanged would then use m_candidateModel
// while it is still null.
QLayout *GuidedAnagramPage::buildCandidateColumn()
{
    auto *form = new QFormLayout;
    m_vocabularyBox = named(new QComboBox(this), "TipoVocAG");
    m_vocabularyBox->addItems(Vocabulary::captions());
    form->addRow(QStringLiteral("Vocabolario:"), m_vocabularyBox);
    m_filterEdit = named(new QLineEdit(this), "FiltroAG");
    m_filterEdit->setMaxLength(QueryPattern::kMaxLength);
    m_filterEdit->setToolTip(QStringLiteral("Come nella scheda \u00ABParole\u00BB: + vocale, "
                                            "- consonante, ? una lettera, * un gruppo, "
                                            "[abc] una delle lettere, [^abc] nessuna di esse"));
    form->addRow(QStringLiteral("&Filtro:"), m_filterEdit);
    m_filterNote = named(new QLabel(this), "NotaFiltroAG");
    m_filterNote->setWordWrap(true);
    form->addRow(m_filterNote);
    auto *lengthRow = new QHBoxLayout;
    m_minEdit = named(new QSpinBox(this), "MinLenAG");
    m_maxEdit = named(new QSpinBox(this), "MaxLenAG");
    for (QSpinBox *edit : {m_minEdit, m_maxEdit}) {
        edit->setRange(0, GuidedAnagram::kMaxLetters);
        // The special text replaces the lowest value, so 0 is displayed as "-". updateCandidates
        // passes the 0 on to the filter unchanged.
        edit->setSpecialValueText(QStringLiteral("-"));
    }
    lengthRow->addWidget(new QLabel(QStringLiteral("min:"), this));
    lengthRow->addWidget(m_minEdit);
    lengthRow->addWidget(new QLabel(QStringLiteral("max:"), this));
    lengthRow->addWidget(m_maxEdit);
    lengthRow->addStretch(1);
    form->addRow(QStringLiteral("Lunghezza:"), lengthRow);
    auto *commonRow = new QHBoxLayout;
    m_commonBox = named(new QCheckBox(QStringLiteral("solo parole comuni"), this), "SoloComuniAG");
    m_thresholdBox = named(new QSpinBox(this), "SogliaAG");
    // The range comes before the value: a spin box starts with 0 to 99 and would cut a larger
    // threshold down to 99.
    m_thresholdBox->setRange(1, 10'000'000);
    m_thresholdBox->setSingleStep(1000);
    m_thresholdBox->setValue(int(RowView::kDefaultThreshold));
    m_thresholdBox->setToolTip(QStringLiteral("Le parole comuni: fino a questo rango"));
    commonRow->addWidget(m_commonBox);
    commonRow->addWidget(m_thresholdBox);
    commonRow->addStretch(1);
    form->addRow(commonRow);
    m_orderBox = named(new QComboBox(this), "OrdineAG");
    // The positions have to match kOrders, which updateCandidates indexes with the current row: 0
    // is Commonness, 1 is Length, 2 is Found. The alphabetical entry thus shows the words in the
    // order in which they were found. An entry added here needs its partner there, and a wider
    // bound in updateCandidates.
    m_orderBox->addItems({QStringLiteral("per frequenza"), QStringLiteral("per lunghezza"),
                          QStringLiteral("in ordine alfabetico")});
    form->addRow(QStringLiteral("Ordina:"), m_orderBox);

    auto *column = new QVBoxLayout;
    column->addLayout(form);
    auto *heading = new QHBoxLayout;
    auto *wordsLabel = new QLabel(QStringLiteral("Parole che &entrano:"), this);
    heading->addWidget(wordsLabel);
    m_candidateTotal = named(new QLabel(RunTexts::total(0), this), "TotaleParoleAG");
    m_candidateTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    heading->addWidget(m_candidateTotal, 1);
    column->addLayout(heading);
    m_candidateModel = new ResultListModel(this);
    m_candidateView = resultView(m_candidateModel, "ParoleAG", this, false);
    wordsLabel->setBuddy(m_candidateView);
    m_candidateView->setToolTip(QStringLiteral("Invio o doppio clic: aggiunge la parola"));
    // Each word with its rank, whatever else the window's lists show.
    if (auto *delegate = qobject_cast<RankColumnDelegate *>(m_candidateView->itemDelegate()))
        delegate->setColumnShown(!m_lexicon.ranksMissing());
    // Lets eventFilter catch Enter before the list handles it. The completion list is treated the
    // same way.
    m_candidateView->installEventFilter(this);
    column->addWidget(m_candidateView, 1);

    connect(m_vocabularyBox, &QComboBox::currentIndexChanged, this,
            &GuidedAnagramPage::vocabularyChanged);
    connect(m_filterEdit, &QLineEdit::textChanged, this, &GuidedAnagramPage::updateCandidates);
    connect(m_filterEdit, &QLineEdit::returnPressed, this, [this] { m_candidateView->setFocus(); });
    for (QSpinBox *edit : {m_minEdit, m_maxEdit, m_thresholdBox})
        connect(edit, &QSpinBox::valueChanged, this, &GuidedAnagramPage::updateCandidates);
    connect(m_commonBox, &QCheckBox::toggled, this, &GuidedAnagramPage::updateCandidates);
    connect(m_orderBox, &QComboBox::currentIndexChanged, this,
            &GuidedAnagramPage::updateCandidates);
    connect(m_candidateView, &QListView::doubleClicked, this, &GuidedAnagramPage::addCandidate);
    return column;
}

// Builds the completions of the remaining letters, the kept anagrams and the buttons that pass
// these on. Saving, copying and printing are given m_keptModel, so they work on the kept anagrams
// and not on the words or completions shown elsewhere on the page.
QLayout *GuidedAnagramPage::buildKeptColumn()
{
    auto *column = new QVBoxLayout;
    auto *completeRow = new QHBoxLayout;
    m_completeButton = stepButton(
        named(new QPushButton(QStringLiteral("Completa"), this), "CompletaAG"),
        QStringLiteral("Gli anagrammi delle lettere rimanenti, dal pi\u00F9 comune (Alt+C)"));
    completeRow->addWidget(m_completeButton);
    completeRow->addWidget(new QLabel(QStringLiteral("in 1 -"), this));
    m_wordsEdit = named(new QSpinBox(this), "NumeroParoleAG");
    // complete relies on this range: it uses the value less one as an index into the word counts.
    m_wordsEdit->setRange(1, AnagramSearch::kMaxWords);
    m_wordsEdit->setValue(3);
    completeRow->addWidget(m_wordsEdit);
    completeRow->addWidget(new QLabel(QStringLiteral("parole"), this));
    completeRow->addStretch(1);
    m_completionTotal = named(new QLabel(RunTexts::total(0), this), "TotaleCompletaAG");
    m_completionTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    completeRow->addWidget(m_completionTotal);
    column->addLayout(completeRow);
    m_completionModel = new ResultListModel(this);
    m_completionView = resultView(m_completionModel, "CompletamentiAG", this, false);
    m_completionView->setToolTip(QStringLiteral("Invio o doppio clic: prende la riga intera"));
    // The lines by their rarest word, the most common first.
    m_completionModel->setShape({RowView::Order::Commonness, false, RowView::kDefaultThreshold});
    m_completionView->installEventFilter(this);
    column->addWidget(m_completionView, 2);

    m_keepButton =
        stepButton(named(new QPushButton(QStringLiteral("Conserva"), this), "ConservaAG"),
                   QStringLiteral("Aggiunge l'anagramma completo agli anagrammi "
                                  "conservati (Alt+O)"));
    column->addWidget(m_keepButton);
    auto *keptLabel = new QLabel(QStringLiteral("Anagrammi conser&vati:"), this);
    column->addWidget(keptLabel);
    m_keptModel = new ResultListModel(this);
    m_keptView = resultView(m_keptModel, "ConservatiAG", this, false);
    keptLabel->setBuddy(m_keptView);
    column->addWidget(m_keptView, 1);
    auto *links = new QHBoxLayout;
    auto *afa = stepButton(named(new QPushButton(QStringLiteral("Invia ad AFA"), this), "AfaAG"),
                           QStringLiteral("Apre l'analisi delle frasi anagrammate con la frase e "
                                          "gli anagrammi conservati"));
    auto *board = stepButton(
        named(new QPushButton(QStringLiteral("Usa la lavagna"), this), "LavagnaAG"),
        QStringLiteral("Dispone sulla lavagna le lettere dell'anagramma conservato scelto"));
    links->addWidget(afa);
    links->addWidget(board);
    column->addLayout(links);
    column->addLayout(outputButtons(
        m_phraseEdit, "SalvaAG", "CopiaAG", "StampaAG", "AiutoAG", [this] { return m_keptModel; },
        [this] { return m_keptModel; }));

    connect(m_completeButton, &QPushButton::clicked, this, &GuidedAnagramPage::complete);
    connect(m_completionView, &QListView::doubleClicked, this, &GuidedAnagramPage::takeCompletion);
    connect(m_keepButton, &QPushButton::clicked, this, &GuidedAnagramPage::keep);
    connect(afa, &QPushButton::clicked, this, &GuidedAnagramPage::sendToAfa);
    connect(board, &QPushButton::clicked, this, &GuidedAnagramPage::useBoard);
    return column;
}

// The list stays the caller's: keep appends to it directly, so it has to live as long as the page
// uses it, or be replaced by another call. With a null pointer the page falls back on its own
// list. Either way the view is filled again from the list now in use.
void GuidedAnagramPage::setKeptAnagrams(QStringList *kept)
{
    m_kept = kept ? kept : &m_ownKept;
    m_keptModel->setLines(*m_kept);
}

// Runs at each change of the phrase and sorts it into three cases: too many letters, which is
// undone; the same letters as before, which keeps all steps; and other letters, which start a new
// phrase in m_guide.
void GuidedAnagramPage::phraseChanged(const QString &text)
{
    const qsizetype letters = AnagramSearch::letterString(text).size();
    if (letters > GuidedAnagram::kMaxLetters) {
        // The box takes back what it had: the steps of the phrase are not lost to a slip.
        m_noteLabel->setText(QStringLiteral("Al massimo %1 lettere: la frase ne avrebbe %2.")
                                 .arg(GuidedAnagram::kMaxLetters)
                                 .arg(letters));
        // Without the blocker setText would call this method again, and that call would clear the
        // note just written.
        const QSignalBlocker block(m_phraseEdit);
        // Read before setText, which moves the cursor to the end. The old phrase may be shorter
        // than the cursor position: with 8 characters accepted and the cursor at 12 after a paste,
        // it goes to 8.
        const int cursor = m_phraseEdit->cursorPosition();
        m_phraseEdit->setText(m_acceptedPhrase);
        m_phraseEdit->setCursorPosition(qMin(cursor, int(m_acceptedPhrase.size())));
        return;
    }
    m_noteLabel->clear();
    // Stored even when the letters turn out to be the same, so that a later refusal brings back
    // the latest spelling and spacing.
    m_acceptedPhrase = text;
    if (GuidedAnagram::lettersOf(text) == m_guide.letters())
        return; // spaces, capitals, punctuation: the same letters, the same steps
    m_guide.setPhrase(text);
    // Follows setPhrase because it reads the new letters from m_guide. It prepares the words for
    // the whole phrase; updateCandidates then lists from them what suits the letters still
    // remaining, without a new scan at each step.
    m_candidates.scan(m_vocabulary->list(), m_guide.letters());
    showStep();
}

void GuidedAnagramPage::vocabularyChanged()
{
    // The working phrase stays; only the words on offer change.
    m_vocabulary.emplace(
        m_data.vocabulary(Vocabulary::Choice(qMax(0, m_vocabularyBox->currentIndex()))));
    // The rows of the previous vocabulary go before its formatter is replaced, so that they are
    // never shown through the source of another one.
    m_candidateModel->clear();
    m_candidateModel->setFormat(std::make_shared<WordFormat>(std::vector{m_vocabulary->source()}));
    m_candidates.scan(m_vocabulary->list(), m_guide.letters());
    // A full redraw and not just updateCandidates, because the completions were made from the
    // previous vocabulary and have to go too.
    showStep();
}

// Brings the widgets into line with the current step of m_guide. selectWord is the row to select
// in the phrase, which is how a moved or added word stays selected; a number outside the phrase
// selects nothing.
void GuidedAnagramPage::showStep(int selectWord)
{
    const QString remaining = m_guide.remaining();
    // A complete anagram and an empty phrase are told apart before the general case, which shows
    // the letters followed by their number, such as "(5)" when five remain.
    if (m_guide.isComplete())
        m_remainingLabel->setText(QStringLiteral("Anagramma completo"));
    else if (m_guide.letters().isEmpty())
        m_remainingLabel->clear();
    else
        m_remainingLabel->setText(
            QStringLiteral("%1 (%2)").arg(GuidedAnagram::grouped(remaining)).arg(remaining.size()));

    m_workList->clear();
    m_workList->addItems(m_guide.words());
    if (selectWord >= 0 && selectWord < m_workList->count())
        m_workList->setCurrentRow(selectWord);

    m_historyList->clear();
    // Steps count from 0 in m_guide and from 1 on the screen, so the first line reads "1." but has
    // row 0, the number that jumpTo is given.
    for (int step = 0; step < m_guide.stepCount(); ++step) {
        const QStringList &words = m_guide.wordsAt(step);
        m_historyList->addItem(QStringLiteral("%1. %2").arg(step + 1).arg(
            words.isEmpty() ? QStringLiteral("(nessuna parola)") : words.join(u' ')));
    }
    // Marks the current step without jumping to it: the jumps are connected to clicks and
    // activation, not to a change of the current row.
    m_historyList->setCurrentRow(m_guide.currentStep());

    // Keeping needs an anagram that is complete, completing needs letters left to use. The
    // shortcuts Alt+O and Alt+C depend on these states as well.
    m_keepButton->setEnabled(m_guide.isComplete());
    m_completeButton->setEnabled(!remaining.isEmpty());
    // The anagrams listed were those of other letters.
    m_completionModel->clear();
    m_completionTotal->setText(RunTexts::total(0));
    // Comes last because the words on offer depend on the letters that remain at this step.
    updateCandidates();
}

// Lists the words that suit the remaining letters and the filter. It runs after each step and at
// each change of a filter control, using the words prepared by the last scan.
void GuidedAnagramPage::updateCandidates()
{
    GuidedCandidates::Filter filter;
    const QString query = m_filterEdit->text().trimmed();
    if (!query.isEmpty()) {
        QueryPattern::Error error;
        filter.pattern = QueryPattern::parse(query, &error);
        // While a query is half typed it may not parse. The message then takes the place of the
        // list, which is emptied so that no words of an earlier filter seem to answer this one. An
        // empty query is no error: it leaves the pattern unset.
        if (!filter.pattern) {
            m_filterNote->setText(error.message);
            m_candidateModel->clear();
            m_candidateTotal->setText(RunTexts::total(0));
            return;
        }
    }
    m_filterNote->clear();
    filter.minLength = m_minEdit->value();
    filter.maxLength = m_maxEdit->value();
    m_candidateModel->edit([&](RowList &rows) {
        // The sink appends, so the earlier words have to be removed first; both happen within one
        // edit of the model.
        rows.clear();
        RowListSink sink(rows);
        m_candidates.list(m_guide.remaining(), filter, sink);
    });
    // The bounds keep the index inside the three entries of kOrders; a box without a current entry
    // gives -1, which becomes 0, the order by commonness.
    m_candidateModel->setShape({kOrders[qBound(0, m_orderBox->currentIndex(), 2)],
                                m_commonBox->isChecked(), std::uint32_t(m_thresholdBox->value())});
    const int shown = int(m_candidateModel->lineCount());
    // When the shape hides rows, the total gives both the number kept and the number of results;
    // otherwise the number of lines says it all.
    m_candidateTotal->setText(
        m_candidateModel->filtered()
            ? RunTexts::total(m_candidateModel->kept(), m_candidateModel->results(), true, false)
            : RunTexts::total(shown));
    // With the first word current, the keyboard is enough: Enter in the filter moves the focus to
    // the list, and a second Enter adds that word.
    if (shown > 0)
        m_candidateView->setCurrentIndex(m_candidateModel->index(0));
}

bool GuidedAnagramPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Return is the main key and Enter the one on the keypad. Returning true ends the handling
        // there, so the view does not act on the same key press; other keys and other events go on
        // to the base class.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == m_candidateView) {
                addCandidate(m_candidateView->currentIndex());
                return true;
            }
            if (watched == m_completionView) {
                takeCompletion(m_completionView->currentIndex());
                return true;
            }
        }
    }
    return SearchPage::eventFilter(watched, event);
}

// Adds the word shown at index. The displayed text itself is what m_guide receives, so the
// formatter has to show the bare word, with the rank drawn by the delegate. If m_guide refuses the
// word, nothing is redrawn.
void GuidedAnagramPage::addCandidate(const QModelIndex &index)
{
    // A step taken during a run would make showStep clear the completion list that the run may
    // still be filling.
    if (!index.isValid() || m_frame.isRunning())
        return;
    if (m_guide.add(index.data().toString()))
        showStep(int(m_guide.words().size()) - 1);
}

void GuidedAnagramPage::takeCompletion(const QModelIndex &index)
{
    if (!index.isValid() || m_frame.isRunning())
        return;
    // A line of anagram words, one space between two; headings and blank lines take nothing.
    const QStringList words = index.data().toString().split(u' ', Qt::SkipEmptyParts);
    // The line is accepted or refused as a whole by one call to addAll, and the page is redrawn
    // once.
    if (!words.isEmpty() && m_guide.addAll(words)) {
        showStep(int(m_guide.words().size()) - 1);
        // showStep has just set this state from m_guide, so the focus moves only when the anagram
        // is complete and can be kept at once.
        if (m_keepButton->isEnabled())
            m_keepButton->setFocus();
    }
}

// Gives -1 when no word is selected. moveSelected and removeSelected pass that on to m_guide and
// redraw only if it reports a change.
int GuidedAnagramPage::selectedWord() const
{
    return m_workList->currentRow();
}

// The selection follows the word, so repeated presses carry it along: word 1 moved by 1 is
// selected again as word 2.
void GuidedAnagramPage::moveSelected(int offset)
{
    const int index = selectedWord();
    if (m_guide.move(index, offset))
        showStep(index + offset);
}

void GuidedAnagramPage::removeSelected()
{
    const int index = selectedWord();
    // Selects the word that took the removed one's place, or the new last one. Removing word 2 of
    // three leaves two words, and the smaller of 2 and 1 selects word 1; removing the only word
    // gives -1 and selects nothing.
    if (m_guide.remove(index))
        showStep(qMin(index, int(m_guide.words().size()) - 1));
}

void GuidedAnagramPage::undo()
{
    if (m_guide.undo())
        showStep();
}

// Searches for anagrams of the letters still remaining, with one word up to the number chosen, and
// lists them for takeCompletion. The phrase under construction is not touched.
void GuidedAnagramPage::complete()
{
    const QString remaining = m_guide.remaining();
    if (remaining.isEmpty() || m_frame.isRunning())
        return;
    AnagramSearch::WordCounts counts{};
    // Entry k - 1 stands for anagrams of k words: a choice of 3 sets entries 0, 1 and 2, so one,
    // two and three words are all allowed.
    for (int k = 1; k <= m_wordsEdit->value(); ++k)
        counts[std::size_t(k - 1)] = true;
    // The search fills this list and the formatter reads it to show the rows. It is shared because
    // the formatter still needs it after this method has returned.
    auto included = std::make_shared<WordList>();
    RunOptions options;
    options.letEventsRunFirst = true;
    options.afterStop = RunOptions::AfterStop::WriteTime;
    options.completed = [this] {
        // As the anagram lists end a run: the last blank line goes.
        m_completionModel->edit([](RowList &rows) {
            // The check for an empty list comes first, since a run without results has no last row
            // to look at.
            if (!rows.isEmpty() && rows.kindAt(rows.count() - 1) == ResultRow::Kind::Blank)
                rows.removeLast();
        });
    };
    // A copy, because vocabularyChanged replaces m_vocabulary in place, and the search should go
    // on with the vocabulary it started with if that happens during the run.
    const Vocabulary vocabulary = *m_vocabulary;
    m_frame.run(
        m_report, m_counter,
        {m_completionModel,
         [included] {
             return std::make_shared<WordsFormat>(std::vector{WordSource{included, {}}});
         }},
        *m_completionTotal,
        [&](ResultSink &sink) {
            AnagramSearch search(vocabulary.list(), typedFor(remaining), counts);
            class Drop final : public ResultSink
            {
            public:
                // Discards the row but answers true, as a sink that took it would, so that the
                // search carries on.
                bool append(const ResultRow &) override { return true; }
                bool pump(int) override { return false; }
            } includedLines; // the tab shows the anagrams only
            return search.run(*included, includedLines, sink);
        },
        options);
    // The first line that is an anagram, ready for Enter.
    m_completionView->setFocus();
    for (qsizetype i = 0; i < m_completionModel->lineCount(); ++i) {
        const QString line = m_completionModel->lineAt(i);
        // Blank lines and lines that begin with a dash are passed over. If no other line is found,
        // no line is chosen here.
        if (!line.isEmpty() && !line.startsWith(u'-')) {
            m_completionView->setCurrentIndex(m_completionModel->index(int(i)));
            break;
        }
    }
}

void GuidedAnagramPage::keep()
{
    if (!m_guide.isComplete())
        return;
    const QString anagram = m_guide.words().join(u' ');
    // Compares the text as it stands, so the same words in another order count as a different
    // anagram and can be kept beside the first.
    if (m_kept->contains(anagram)) {
        m_noteLabel->setText(QStringLiteral("\u00AB%1\u00BB \u00E8 gi\u00E0 fra gli anagrammi "
                                            "conservati.")
                                 .arg(anagram));
        return;
    }
    m_kept->append(anagram);
    // The model is filled again from the list before the last row is selected, because that row
    // does not exist until then. The selection makes the new anagram the one useBoard takes.
    m_keptModel->setLines(*m_kept);
    m_keptView->setCurrentIndex(m_keptModel->index(int(m_kept->size()) - 1));
}

// The kept list is not emptied when the phrase changes, so it may hold anagrams of other phrases.
// Those of the current one are recognised by their letters, compared in the same way as in
// phraseChanged.
QStringList GuidedAnagramPage::keptOfPhrase() const
{
    QStringList kept;
    for (const QString &anagram : *m_kept) {
        if (GuidedAnagram::lettersOf(anagram) == m_guide.letters())
            kept.append(anagram);
    }
    return kept;
}

void GuidedAnagramPage::sendToAfa()
{
    const QStringList kept = keptOfPhrase();
    if (kept.isEmpty()) {
        m_dialogs.message(QStringLiteral("Nessun anagramma conservato di questa frase."));
        return;
    }
    AfaWindow window(m_dialogs, this);
    // The return value tells how many anagrams found room. If 12 were kept and 10 placed, the
    // message names 10 and 12: the first arg fills both places marked %1, the second fills %2.
    const int placed = window.setPhrases(m_phraseEdit->text(), kept);
    if (placed < kept.size()) {
        m_dialogs.message(QStringLiteral("La tabella dell'AFA prende %1 anagrammi: i primi %1 "
                                         "su %2.")
                              .arg(placed)
                              .arg(kept.size()));
    }
    // Waits until the window is closed; the window is a local object and ends with this method.
    window.exec();
}

// Takes the selected line of the kept list, whichever phrase it belongs to, and only emits a
// signal with its text.
void GuidedAnagramPage::useBoard()
{
    const QModelIndex index = m_keptView->currentIndex();
    if (!index.isValid()) {
        m_dialogs.message(QStringLiteral("Scegli un anagramma conservato."));
        return;
    }
    emit boardRequested(index.data().toString());
}

void GuidedAnagramPage::restoreSettings(const SettingsFile &file)
{
    // A missing number, or one outside the entries the box has now, leaves the box as it is.
    const auto restoreIndex = [&file](QComboBox *box) {
        const std::optional<int> index = file.number(settingKey(box));
        if (index && *index >= 0 && *index < box->count())
            box->setCurrentIndex(*index);
    };
    // Setting a different index is enough: the box's signal calls vocabularyChanged, which loads
    // the words again. The order box refreshes the candidates in the same way.
    restoreIndex(m_vocabularyBox);
    restoreIndex(m_orderBox);
    if (const std::optional<bool> common = file.flag(settingKey(m_commonBox)))
        m_commonBox->setChecked(*common);
    // No check is needed as for the boxes above, because the spin box forces the value into its
    // range: a stored 0 becomes 1.
    if (const std::optional<int> threshold = file.number(settingKey(m_thresholdBox)))
        m_thresholdBox->setValue(*threshold);
    if (const std::optional<int> words = file.number(settingKey(m_wordsEdit)))
        m_wordsEdit->setValue(*words);
    SearchPage::restoreSettings(file);
}

// Writes the five values that restoreSettings reads, under the same keys. The phrase, the filter
// text and the length limits are not among them.
void GuidedAnagramPage::saveSettings(SettingsFile &file) const
{
    file.setNumber(settingKey(m_vocabularyBox), m_vocabularyBox->currentIndex());
    file.setNumber(settingKey(m_orderBox), m_orderBox->currentIndex());
    file.setFlag(settingKey(m_commonBox), m_commonBox->isChecked());
    file.setNumber(settingKey(m_thresholdBox), m_thresholdBox->value());
    file.setNumber(settingKey(m_wordsEdit), m_wordsEdit->value());
    SearchPage::saveSettings(file);
}

// Reloading a personal vocabulary keeps the phrase and its steps, but it empties the completions,
// since vocabularyChanged ends in showStep.
void GuidedAnagramPage::showEvent(QShowEvent *event)
{
    // The personal words may have changed on their tab since the list was made.
    if (Vocabulary::isPersonal(m_vocabulary->choice()))
        vocabularyChanged();
    SearchPage::showEvent(event);
}
