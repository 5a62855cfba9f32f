// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The "Anagramma guidato" tab of the "Ricerca avanzata" window driven as a user drives it,
// offscreen, on a small fixture with commonness ranks.
#include "GuiTyping.h"
#include "RecordingDialogs.h"
#include "RowLines.h"
#include "lexicon/CommonnessRanks.h"
#include "lexicon/Lexicon.h"
#include "search/AnagramSearch.h"
#include "search/GuidedAnagram.h"
#include "search/RowListSink.h"
#include "search/RowRanks.h"
#include "search/RowView.h"
#include "search/WordsFormat.h"
#include "ui/AdvancedSearchWindow.h"
#include "ui/GuidedAnagramPage.h"
#include "widgets/ResultListModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// One folder serves both the vocabulary and its ranks file, so init() builds every path from it.
const QString kData = QStringLiteral(VERBIX_TEST_DATA "/guided");
// Fifteen letters once the spaces are dropped: two a, two e, two o, three l and one each of d, i,
// m, n, r, s. The labels and word lists expected below are worked out from them, so another phrase
// means new expected values.
const QString kRose = u"il nome della rosa"_s;

// Finds a widget by object name and stops the whole run when there is none, so callers use the
// result without a null check. A widget of that name but of another type counts as missing too,
// because findChild filters by W.
template <typename W> W *child(QWidget *window, const QString &name)
{
    W *widget = window->findChild<W *>(name);
    if (!widget)
        qFatal("no widget %s", qPrintable(name));
    return widget;
}

// The lines come from the model and not from what is painted, so rows scrolled out of sight are
// compared as well.
QStringList lines(QWidget *window, const QString &view)
{
    const auto *model =
        qobject_cast<const ResultListModel *>(child<QListView>(window, view)->model());
    return model->shownLines();
}

QStringList items(QWidget *window, const QString &list)
{
    QStringList out;
    const auto *widget = child<QListWidget>(window, list);
    for (int i = 0; i < widget->count(); ++i)
        out.append(widget->item(i)->text());
    return out;
}

// A key as the user presses it: to whatever has the focus.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The focus is looked up again at each key, so a shortcut that moves it sends the next key to
    // the new widget.
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        qFatal("no focus for a key");
    QTest::keyClick(focus, Qt::Key(key), modifiers);
}

// Needs a focused widget beforehand, as openTab() or an Alt shortcut leaves one.
void type(const QString &text)
{
    typeText(QApplication::focusWidget(), text);
}

// Gives an empty name when nothing has the focus, so a comparison fails with a readable message
// instead of crashing.
QString focusName()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// The words of the fixture that fit in letters, in its order: what the list offers.
QStringList fitting(const WordList &list, const QString &letters)
{
    QStringList out;
    for (qsizetype i = 0; i < list.count(); ++i) {
        // Each letter of the word uses up one letter of this copy: "della" on "adeilll" takes d,
        // e, l, l and a and leaves "il", while "rosa" fails at once because there is no r.
        QString rest = letters;
        bool fits = true;
        for (const QChar c : list.at(i)) {
            const qsizetype at = rest.indexOf(c);
            // Once a letter is missing the word stays out: the flag can't turn true again and
            // nothing more is removed.
            fits = fits && at >= 0;
            if (fits)
                rest.remove(at, 1);
        }
        if (fits)
            out.append(list.at(i).toString());
    }
    return out;
}

} // namespace

// Each test starts from a fresh window, built by init(), and drives it through object names and
// simulated input. The private helpers hold the steps that several tests share.
class TestGuidedAnagramPage final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void wholeAnagramByKeyboard();
    void phraseOfMoreThan26LettersIsRefused();
    void wordsOnOfferFollowTheFilter();
    void completeListsTheEnginesAnagrams_data();
    void completeListsTheEnginesAnagrams();
    void completionThatSpellsTheLettersIsListed();
    void movesUndoAndHistory();
    void keptListGoesToAfaBoardAndFile();

private:
    // Members are destroyed in reverse order, so the window, declared last, goes before the
    // lexicon and dialogs it was built from.
    std::unique_ptr<Lexicon> m_lexicon;
    std::unique_ptr<RecordingDialogs> m_dialogs;
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<AdvancedSearchWindow> m_window;

    // Shows the guided tab with the focus in the phrase field, ready for type(), and returns the
    // window for lookups by name.
    QWidget *openTab();
    void addByFilter(const QString &word);
};

void TestGuidedAnagramPage::init()
{
    m_lexicon = std::make_unique<Lexicon>();
    QVERIFY(m_lexicon->load({kData}));
    m_lexicon->setRanksFile(kData + u'/' + CommonnessRanks::kFileName);
    m_dialogs = std::make_unique<RecordingDialogs>();
    // A new folder for each test, so neither the personal word file nor a saved list carries over
    // to the next one.
    m_home = std::make_unique<QTemporaryDir>();
    m_window = std::make_unique<AdvancedSearchWindow>(*m_lexicon, *m_dialogs,
                                                      m_home->filePath(u"parole.txt"_s));
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    // Without an active window there is no focus widget, and press() would stop the run.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestGuidedAnagramPage::cleanup()
{
    // The window must go here, because the next init() replaces the lexicon and the dialogs while
    // it would still be using them.
    m_window.reset();
}

QWidget *TestGuidedAnagramPage::openTab()
{
    auto *tabs = child<QTabWidget>(m_window.get(), u"TabsRA"_s);
    tabs->setCurrentWidget(child<QWidget>(m_window.get(), u"PaginaGuidato"_s));
    child<QLineEdit>(m_window.get(), u"EditFraseAG"_s)->setFocus();
    return m_window.get();
}

// The filter narrowed to one word, Enter into the list, Enter on the word.
void TestGuidedAnagramPage::addByFilter(const QString &word)
{
    press(Qt::Key_F, Qt::AltModifier);
    QCOMPARE(focusName(), u"FiltroAG"_s);
    // Selects what an earlier call left in the filter, so typing replaces it; otherwise "nome"
    // after "rosa" would give "rosanome".
    press(Qt::Key_A, Qt::ControlModifier);
    type(word);
    press(Qt::Key_Return);
    QCOMPARE(focusName(), u"ParoleAG"_s);
    // Enter in the filter must also make the word current in the list, as the next Enter takes
    // whichever row is current.
    QCOMPARE(child<QListView>(m_window.get(), u"ParoleAG"_s)->currentIndex().data().toString(),
             word);
    press(Qt::Key_Return);
}

void TestGuidedAnagramPage::wholeAnagramByKeyboard()
{
    QWidget *w = m_window.get();
    // The window opens on "Parole"; Ctrl+Tab goes from tab to tab, the focus with it, past
    // "Anagrammi", "Giochi enigmistici" and "Vocabolario personale".
    for (int i = 0; i < 4; ++i)
        press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(child<QTabWidget>(w, u"TabsRA"_s)->currentWidget()->objectName(), u"PaginaGuidato"_s);
    press(Qt::Key_P, Qt::AltModifier);
    QCOMPARE(focusName(), u"EditFraseAG"_s);
    type(kRose);
    // A letter that occurs more than once carries its count after the sign ×, and the sum stands
    // in brackets: 2+1+2+1+3+1+1+2+1+1 = 15.
    QCOMPARE(child<QLabel>(w, u"RimanentiAG"_s)->text(),
             u"a\u00D72 d e\u00D72 i l\u00D73 m n o\u00D72 r s (15)"_s);

    addByFilter(u"rosa"_s);
    QCOMPARE(items(w, u"FraseAG"_s), QStringList{u"rosa"_s});
    // "rosa" takes the only r and s and one of each two a and o, so 15 letters become 11.
    QCOMPARE(child<QLabel>(w, u"RimanentiAG"_s)->text(), u"a d e\u00D72 i l\u00D73 m n o (11)"_s);
    addByFilter(u"nome"_s);
    QCOMPARE(items(w, u"FraseAG"_s), (QStringList{u"rosa"_s, u"nome"_s}));

    // The last word chosen is the selected one: it moves left, goes back, comes back by undo.
    press(Qt::Key_S, Qt::AltModifier);
    QCOMPARE(focusName(), u"FraseAG"_s);
    // The selection travels with the moved word, which is why the Delete that follows takes away
    // "nome" and not "rosa".
    press(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(items(w, u"FraseAG"_s), (QStringList{u"nome"_s, u"rosa"_s}));
    press(Qt::Key_Delete);
    QCOMPARE(items(w, u"FraseAG"_s), QStringList{u"rosa"_s});
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(items(w, u"FraseAG"_s), (QStringList{u"nome"_s, u"rosa"_s}));
    // The undo restores the letters along with the word: 11 less the four of "nome" leaves 7.
    QCOMPARE(child<QLabel>(w, u"RimanentiAG"_s)->text(), u"a d e i l\u00D73 (7)"_s);

    // "Completa" lists the anagrams of "adeilll"; Enter takes the line chosen whole.
    press(Qt::Key_C, Qt::AltModifier);
    QCOMPARE(focusName(), u"CompletamentiAG"_s);
    // Read before Enter, since the current line is what the phrase is compared with afterwards.
    const QString line =
        child<QListView>(w, u"CompletamentiAG"_s)->currentIndex().data().toString();
    QVERIFY2(lines(w, u"CompletamentiAG"_s).contains(u"della il"_s),
             qPrintable(lines(w, u"CompletamentiAG"_s).join(u'|')));
    // The list also holds blank lines and lines that begin with a dash, which are no anagrams; the
    // current line must not be one of them.
    QVERIFY(!line.startsWith(u'-') && !line.isEmpty());
    press(Qt::Key_Return);
    QCOMPARE(child<QLabel>(w, u"RimanentiAG"_s)->text(), u"Anagramma completo"_s);
    // The line taken enters the phrase as separate words, so both sides are compared joined by
    // single spaces.
    const QString anagram = (QStringList{u"nome"_s, u"rosa"_s} + line.split(u' ')).join(u' ');
    QCOMPARE(items(w, u"FraseAG"_s).join(u' '), anagram);

    press(Qt::Key_O, Qt::AltModifier);
    QCOMPARE(lines(w, u"ConservatiAG"_s), QStringList{anagram});
    // Kept once: a second "Conserva" says so.
    press(Qt::Key_O, Qt::AltModifier);
    QCOMPARE(lines(w, u"ConservatiAG"_s), QStringList{anagram});
    QVERIFY(child<QLabel>(w, u"NotaAG"_s)->text().contains(u"gi\u00E0"_s));
    press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // Trimmed, so that a line end around the copied text does not matter.
    QCOMPARE(m_dialogs->clipboard.trimmed(), anagram);
}

void TestGuidedAnagramPage::phraseOfMoreThan26LettersIsRefused()
{
    QWidget *w = openTab();
    auto *edit = child<QLineEdit>(w, u"EditFraseAG"_s);
    // The comma and the space do not count as letters: 13 before them and 12 after them.
    type(u"abcdefghijklm, nopqrstuvwxy"_s); // 25 letters
    type(u"zz"_s);
    // The first z is the 26th letter and goes in; the second would be the 27th and is refused,
    // with the text before it untouched.
    QCOMPARE(edit->text(), u"abcdefghijklm, nopqrstuvwxyz"_s);
    QVERIFY2(child<QLabel>(w, u"NotaAG"_s)->text().contains(u"26"_s),
             qPrintable(child<QLabel>(w, u"NotaAG"_s)->text()));
    QCOMPARE(child<QLabel>(w, u"RimanentiAG"_s)->text().right(4), u"(26)"_s);
    // 60 characters at most, however few letters.
    edit->clear();
    // Spaces leave the letter limit out of play: of these 72 characters the first 60 stay, and
    // "ab" never gets in.
    type(QString(70, u' ') + u"ab"_s);
    QCOMPARE(edit->text().size(), 60);
}

void TestGuidedAnagramPage::wordsOnOfferFollowTheFilter()
{
    QWidget *w = openTab();
    child<QComboBox>(w, u"TipoVocAG"_s)->setCurrentIndex(1); // Completo
    type(kRose);
    const WordList &complete = m_lexicon->complete();
    // The expected words are worked out here letter by letter, apart from the page's own code, so
    // the two check each other.
    const QStringList all = fitting(complete, GuidedAnagram::lettersOf(kRose));
    auto *order = child<QComboBox>(w, u"OrdineAG"_s);
    order->setCurrentIndex(2); // in ordine alfabetico
    // The fixture's vocabulary is in alphabetical order already, so the expected list needs no
    // sorting.
    QCOMPARE(lines(w, u"ParoleAG"_s), all);
    // Two words known to fit keep the comparison from passing on a pair of empty lists.
    QVERIFY(all.contains(u"mondo"_s));
    QVERIFY(all.contains(u"della"_s));

    // By commonness, the most common first, each word's rank in its tooltip.
    order->setCurrentIndex(0);
    const QStringList byRank = lines(w, u"ParoleAG"_s);
    QCOMPARE(byRank.mid(0, 4), (QStringList{u"e"_s, u"il"_s, u"la"_s, u"a"_s}));
    const QModelIndex first = child<QListView>(w, u"ParoleAG"_s)->model()->index(0, 0);
    QVERIFY2(first.data(Qt::ToolTipRole).toString().contains(u'1'),
             qPrintable(first.data(Qt::ToolTipRole).toString()));
    order->setCurrentIndex(1); // per lunghezza: shortest first, ties as found
    QStringList byLength = all;
    // The sort has to be stable: words of equal length keep the alphabetical order they have in
    // the fixture.
    std::stable_sort(byLength.begin(), byLength.end(),
                     [](const QString &a, const QString &b) { return a.size() < b.size(); });
    QCOMPARE(lines(w, u"ParoleAG"_s), byLength);

    // Back to alphabetical order, so that the filtered lists can be compared with subsets of "all"
    // in the same order.
    order->setCurrentIndex(2);
    typeText(child<QLineEdit>(w, u"FiltroAG"_s), u"*a"_s);
    QStringList endingInA;
    for (const QString &word : all) {
        if (word.endsWith(u'a'))
            endingInA.append(word);
    }
    QCOMPARE(lines(w, u"ParoleAG"_s), endingInA);
    // The minimum length works together with the pattern still in the filter: "a" and "la" end in
    // a but are too short.
    child<QSpinBox>(w, u"MinLenAG"_s)->setValue(4);
    QCOMPARE(lines(w, u"ParoleAG"_s),
             (QStringList{u"alla"_s, u"della"_s, u"mela"_s, u"moda"_s, u"orma"_s, u"rosa"_s}));
    // A query that cannot be read lists nothing and says why.
    child<QLineEdit>(w, u"FiltroAG"_s)->setText(u"[ab"_s);
    QCOMPARE(lines(w, u"ParoleAG"_s), QStringList());
    QVERIFY(!child<QLabel>(w, u"NotaFiltroAG"_s)->text().isEmpty());
    // The pattern and the minimum length are cleared, so that only the commonness threshold
    // narrows the next list.
    child<QLineEdit>(w, u"FiltroAG"_s)->clear();
    child<QSpinBox>(w, u"MinLenAG"_s)->setValue(0);
    child<QCheckBox>(w, u"SoloComuniAG"_s)->setChecked(true);
    child<QSpinBox>(w, u"SogliaAG"_s)->setValue(5);
    // The four words that lead the commonness order and "di", now listed alphabetically because
    // the order box still says so.
    QCOMPARE(lines(w, u"ParoleAG"_s), (QStringList{u"a"_s, u"di"_s, u"e"_s, u"il"_s, u"la"_s}));
    // The second number counts the words that fit the letters before the threshold is applied.
    QCOMPARE(child<QLabel>(w, u"TotaleParoleAG"_s)->text(), u"Totale: 5 di %1"_s.arg(all.size()));

    // A word taken, another vocabulary: the working phrase stays, the list follows both.
    child<QCheckBox>(w, u"SoloComuniAG"_s)->setChecked(false);
    auto *view = child<QListView>(w, u"ParoleAG"_s);
    view->setFocus();
    // With no filter left and the alphabetical order on, a word's place in "all" is also its row
    // in the view.
    view->setCurrentIndex(view->model()->index(int(all.indexOf(u"rosa"_s)), 0));
    press(Qt::Key_Return);
    child<QComboBox>(w, u"TipoVocAG"_s)->setCurrentIndex(0); // Ridotto
    QCOMPARE(items(w, u"FraseAG"_s), QStringList{u"rosa"_s});
    QString rest = GuidedAnagram::lettersOf(kRose);
    for (const QChar c : u"rosa"_s)
        rest.remove(rest.indexOf(c), 1);
    // The vocabulary and the letters have both changed: the reduced list is matched against the 11
    // letters left after "rosa".
    QCOMPARE(lines(w, u"ParoleAG"_s), fitting(m_lexicon->reduced(), rest));
}

void TestGuidedAnagramPage::completeListsTheEnginesAnagrams_data()
{
    // Each row gives the words already in the phrase and the largest number of words a completion
    // may add.
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<int>("words");
    QTest::newRow("after rosa, up to 3") << QStringList{u"rosa"_s} << 3;
    QTest::newRow("after rosa, up to 5") << QStringList{u"rosa"_s} << 5;
    // Leaves the seven letters "adeilll", enough for "della il" in two words.
    QTest::newRow("after nome, 2 words") << QStringList{u"nome"_s, u"rosa"_s} << 2;
    QTest::newRow("nothing chosen, up to 4") << QStringList() << 4;
}

void TestGuidedAnagramPage::completeListsTheEnginesAnagrams()
{
    QFETCH(QStringList, chosen);
    QFETCH(int, words);
    QWidget *w = openTab();
    child<QComboBox>(w, u"TipoVocAG"_s)->setCurrentIndex(1);
    type(kRose);
    for (const QString &word : chosen)
        addByFilter(word);
    child<QSpinBox>(w, u"NumeroParoleAG"_s)->setValue(words);
    QTest::mouseClick(child<QPushButton>(w, u"CompletaAG"_s), Qt::LeftButton);

    // The engine on the remaining letters, ranked by its rarest word, the last blank line off.
    QString rest = GuidedAnagram::lettersOf(kRose);
    for (const QString &word : chosen) {
        for (const QChar c : word)
            rest.remove(rest.indexOf(c), 1);
    }
    AnagramSearch::WordCounts counts{};
    // One flag for each number of words, counted from index 0: a limit of 3 sets the first three,
    // for one, two and three words.
    for (int k = 0; k < words; ++k)
        counts[std::size_t(k)] = true;
    AnagramSearch search(m_lexicon->complete(), rest, counts);
    // The run receives this list to work with, and the format made afterwards shares it to turn
    // the rows back into text.
    auto included = std::make_shared<WordList>();
    RowList includedRows, rows;
    RowListSink includedSink(includedRows), sink(rows);
    search.run(*included, includedSink, sink);
    // The emptiness check comes first, since without rows there is no last one to ask about.
    if (!rows.isEmpty() && rows.kindAt(rows.count() - 1) == ResultRow::Kind::Blank)
        rows.removeLast();
    const WordsFormat format({WordSource{included, {}}});
    const RowRanks ranks(format, m_lexicon->ranks());
    RowView view;
    view.shape(rows, format, &ranks, {RowView::Order::Commonness, false, 0});
    QStringList expected;
    ResultRow row;
    for (qsizetype i = 0; i < view.count(); ++i) {
        // The view only reorders: each shown position leads back to a row of the unsorted result,
        // and that row gives the text.
        rows.read(view.rowAt(i), row);
        expected.append(format.text(row));
    }
    QCOMPARE(lines(w, u"CompletamentiAG"_s), expected);
    // Guards against a match between two empty lists.
    QVERIFY(search.count() > 0);
    // The total counts anagrams, not lines, as the list also holds blank and dashed ones.
    QCOMPARE(child<QLabel>(w, u"TotaleCompletaAG"_s)->text(), u"Totale: %1"_s.arg(search.count()));

    // A double-click on the last anagram takes it whole: nothing remains.
    int lastLine = int(expected.size()) - 1;
    // Walks back from the end to a line that is an anagram, past blank lines and lines with a
    // dash.
    while (lastLine >= 0 && (expected[lastLine].isEmpty() || expected[lastLine].startsWith(u'-')))
        --lastLine;
    QVERIFY(lastLine >= 0);
    auto *list = child<QListView>(w, u"CompletamentiAG"_s);
    const QModelIndex last = list->model()->index(lastLine, 0);
    // The row has to be in sight before its rectangle is used, or the click would land outside the
    // viewport.
    list->scrollTo(last);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(last).center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(last).center());
    QCOMPARE(child<QLabel>(w, u"RimanentiAG"_s)->text(), u"Anagramma completo"_s);
    QCOMPARE(items(w, u"FraseAG"_s), chosen + expected[lastLine].split(u' '));
}

void TestGuidedAnagramPage::completionThatSpellsTheLettersIsListed()
{
    // The letters left, in order, read "amo": a word of the list, which the anagram page would
    // leave out as the typed text itself; here nothing was typed that way, so it is listed.
    QWidget *w = openTab();
    child<QComboBox>(w, u"TipoVocAG"_s)->setCurrentIndex(1);
    // Capitals, the comma, the space and the exclamation mark do not count, so the letters left
    // are a, m and o.
    type(u"O, ma!"_s);
    QTest::mouseClick(child<QPushButton>(w, u"CompletaAG"_s), Qt::LeftButton);
    QVERIFY2(lines(w, u"CompletamentiAG"_s).contains(u"amo"_s),
             qPrintable(lines(w, u"CompletamentiAG"_s).join(u'|')));
}

void TestGuidedAnagramPage::movesUndoAndHistory()
{
    QWidget *w = openTab();
    type(kRose);
    addByFilter(u"rosa"_s);
    addByFilter(u"nome"_s);
    addByFilter(u"il"_s);
    // The history starts with a step for the empty phrase, so three words make four steps.
    QCOMPARE(items(w, u"PassiAG"_s), (QStringList{u"1. (nessuna parola)"_s, u"2. rosa"_s,
                                                  u"3. rosa nome"_s, u"4. rosa nome il"_s}));
    // The buttons do what the keys do.
    auto *work = child<QListWidget>(w, u"FraseAG"_s);
    // Selects "rosa", which keeps the selection through the three clicks and moves one place at
    // each of the first two.
    work->setCurrentRow(0);
    QTest::mouseClick(child<QPushButton>(w, u"DestraAG"_s), Qt::LeftButton);
    QCOMPARE(items(w, u"FraseAG"_s), (QStringList{u"nome"_s, u"rosa"_s, u"il"_s}));
    QTest::mouseClick(child<QPushButton>(w, u"DestraAG"_s), Qt::LeftButton);
    QCOMPARE(items(w, u"FraseAG"_s), (QStringList{u"nome"_s, u"il"_s, u"rosa"_s}));
    QTest::mouseClick(child<QPushButton>(w, u"DestraAG"_s), Qt::LeftButton); // at the end
    // Four steps and two moves make six: the third click, with the word already last, records
    // nothing.
    QCOMPARE(items(w, u"PassiAG"_s).size(), 6);

    // One click on a step shows it; the steps after it stay until the next change.
    auto *history = child<QListWidget>(w, u"PassiAG"_s);
    // Steps are counted from 0 here and from 1 in the list, so clickStep(1) goes to "2. rosa".
    const auto clickStep = [history](int step) {
        history->scrollToItem(history->item(step));
        QTest::mouseClick(history->viewport(), Qt::LeftButton, {},
                          history->visualItemRect(history->item(step)).center());
    };
    // The filter still holds "il" from the last addByFilter(), which would hide "nome" from the
    // list checked below.
    child<QLineEdit>(w, u"FiltroAG"_s)->clear();
    clickStep(1);
    QCOMPARE(items(w, u"FraseAG"_s), QStringList{u"rosa"_s});
    QCOMPARE(history->count(), 6);
    QCOMPARE(lines(w, u"ParoleAG"_s).contains(u"rosa"_s), false);
    QVERIFY(lines(w, u"ParoleAG"_s).contains(u"nome"_s));
    // The last step can still be reached after going back, because looking at a step does not cut
    // the history.
    clickStep(5);
    QCOMPARE(items(w, u"FraseAG"_s), (QStringList{u"nome"_s, u"il"_s, u"rosa"_s}));
    // A word added from the third step drops the three steps that followed it, and the new one
    // becomes the fourth.
    clickStep(2);
    addByFilter(u"della"_s);
    QCOMPARE(items(w, u"PassiAG"_s), (QStringList{u"1. (nessuna parola)"_s, u"2. rosa"_s,
                                                  u"3. rosa nome"_s, u"4. rosa nome della"_s}));
    QTest::mouseClick(child<QPushButton>(w, u"AnnullaAG"_s), Qt::LeftButton);
    QCOMPARE(items(w, u"FraseAG"_s), (QStringList{u"rosa"_s, u"nome"_s}));
    // Undo removes the step it leaves, four becoming three, unlike a click on an earlier step.
    QCOMPARE(history->count(), 3);
    work->setCurrentRow(0);
    QTest::mouseClick(child<QPushButton>(w, u"TogliAG"_s), Qt::LeftButton);
    QCOMPARE(items(w, u"FraseAG"_s), QStringList{u"nome"_s});
    // A new phrase starts over.
    auto *edit = child<QLineEdit>(w, u"EditFraseAG"_s);
    edit->setText(u"la rosa"_s);
    QCOMPARE(items(w, u"FraseAG"_s), QStringList());
    QCOMPARE(history->count(), 1);
    // Nothing is chosen yet and letters remain, so there is no whole anagram to keep.
    QVERIFY(!child<QPushButton>(w, u"ConservaAG"_s)->isEnabled());
}

void TestGuidedAnagramPage::keptListGoesToAfaBoardAndFile()
{
    QWidget *w = openTab();
    type(kRose);
    const QStringList anagrams = {u"rosa nome della il"_s, u"rosa nome il della"_s};
    for (const QString &anagram : anagrams) {
        // Undoes word by word until the phrase is empty, so the letters are free for the next
        // anagram. The first time round there is nothing to undo; the second takes four clicks.
        while (!items(w, u"FraseAG"_s).isEmpty())
            QTest::mouseClick(child<QPushButton>(w, u"AnnullaAG"_s), Qt::LeftButton);
        for (const QString &word : anagram.split(u' '))
            addByFilter(word);
        QVERIFY(child<QPushButton>(w, u"ConservaAG"_s)->isEnabled());
        QTest::mouseClick(child<QPushButton>(w, u"ConservaAG"_s), Qt::LeftButton);
    }
    QCOMPARE(lines(w, u"ConservatiAG"_s), anagrams);

    // One AFA window, the phrase as its base and the kept anagrams as its rows, analysed.
    QString base;
    QStringList rows;
    QString verdict;
    // Set before the click, because the click does not return while the modal window is open: the
    // timer fires inside that window's event loop, reads its fields and closes it. Without the
    // close the test would hang. If another window is found, the strings stay empty and the
    // comparisons below fail.
    QTimer::singleShot(0, w, [&] {
        QWidget *afa = QApplication::activeModalWidget();
        if (!afa || afa->objectName() != u"fAfa"_s)
            return;
        base = afa->findChild<QLineEdit *>(u"editFraseBase"_s)->text();
        auto *grid = afa->findChild<QTableWidget *>(u"grdFrasiAnagrammate"_s);
        // The grid may have more rows than anagrams, so reading stops at the first empty one.
        for (int r = 0; r < grid->rowCount() && !grid->item(r, 0)->text().isEmpty(); ++r)
            rows.append(grid->item(r, 0)->text());
        verdict = grid->item(0, 1)->text();
        afa->close();
    });
    QTest::mouseClick(child<QPushButton>(w, u"AfaAG"_s), Qt::LeftButton);
    QCOMPARE(base, u"IL NOME DELLA ROSA"_s);
    QCOMPARE(rows, (QStringList{u"ROSA NOME DELLA IL"_s, u"ROSA NOME IL DELLA"_s}));
    QVERIFY(!verdict.isEmpty());

    // "Usa la lavagna" hands the chosen kept anagram to the main window.
    QSignalSpy board(m_window.get(), &AdvancedSearchWindow::boardRequested);
    auto *kept = child<QListView>(w, u"ConservatiAG"_s);
    // The second anagram is chosen, so that handing over the first by default would not pass.
    kept->setCurrentIndex(kept->model()->index(1, 0));
    QTest::mouseClick(child<QPushButton>(w, u"LavagnaAG"_s), Qt::LeftButton);
    QCOMPARE(board.size(), 1);
    QCOMPARE(board.first().first().toString(), anagrams[1]);

    // "Salva" writes the kept list.
    m_dialogs->saveName = m_home->filePath(u"conservati.txt"_s);
    // The recording dialogs answer with saveName in place of a file dialog, so it must be set
    // before this click.
    QTest::mouseClick(child<QPushButton>(w, u"SalvaAG"_s), Qt::LeftButton);
    QFile file(m_dialogs->saveName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Opened without text mode, so the CR LF after each line, the last included, is seen as
    // written.
    QCOMPARE(file.readAll(), QByteArray("rosa nome della il\r\nrosa nome il della\r\n"));

    // The kept list of the main window stays when the window goes.
    QStringList session;
    // From here the page shows and fills the caller's list, which is empty, so the two anagrams
    // kept before are no longer shown.
    m_window->guidedAnagramPage()->setKeptAnagrams(&session);
    QCOMPARE(lines(w, u"ConservatiAG"_s), QStringList());
    QTest::mouseClick(child<QPushButton>(w, u"ConservaAG"_s), Qt::LeftButton);
    // The phrase still holds the second anagram, and keeping it writes straight into the outside
    // list.
    QCOMPARE(session, QStringList{anagrams[1]});
}

QTEST_MAIN(TestGuidedAnagramPage)
#include "tst_guidedanagrampage.moc"
