// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The "Ricerca avanzata" window driven as a user drives it, offscreen, on a small fixture with
// commonness ranks and a personal word file in a temporary folder.
#include "FailingIo.h"
#include "GuiTyping.h"
#include "RecordingDialogs.h"
#include "io/RegularFile.h"
#include "lexicon/CommonnessRanks.h"
#include "lexicon/Lexicon.h"
#include "ui/AdvancedSearchWindow.h"
#include "widgets/ResultListModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// The fixture is only read from; whatever the tests write goes to a temporary folder.
const QString kData = QStringLiteral(VERBIX_TEST_DATA "/query");

// A wrong name or type ends the whole run through qFatal, so callers can use the result without a
// null check.
template <typename W> W *child(QWidget *window, const QString &name)
{
    W *widget = window->findChild<W *>(name);
    if (!widget)
        qFatal("no widget %s", qPrintable(name));
    return widget;
}

// Reads the lines as the user sees them, a word with its length, such as "casa (4)". The view must
// hold the ResultListModel itself: with a proxy model in between the cast would give null.
QStringList lines(QWidget *window, const QString &view)
{
    const auto *model =
        qobject_cast<const ResultListModel *>(child<QListView>(window, view)->model());
    return model->shownLines();
}

// Empties the box and then types, so the window reacts as it does to a user's keys. An empty text
// just leaves the box empty.
void setText(QWidget *window, const QString &name, const QString &text)
{
    QLineEdit *edit = child<QLineEdit>(window, name);
    edit->clear();
    typeText(edit, text);
}

} // namespace

// Before each test init() makes a new lexicon, recorder and temporary folder and opens a window on
// them, so no test sees the words or messages of another. A test that needs other data on disk
// prepares it and calls open() again, which replaces the window.
class TestAdvancedSearchWindow final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void queryWithSets();
    void malformedQueryRunsNothing();
    void rangeFollowsTheQuery();
    void commonWordsByCommonness();
    void constrainedAnagrams();
    void personalVocabulary();
    void personalListThatCannotBeSaved_data();
    void personalListThatCannotBeSaved();
    void personalListThatCannotBeRead();
    void importThatCannotBeRead();
    void missingRanksGiveANote();
    void categoriesFilterTheWords();
    void categoriesThatAreNotThere_data();
    void categoriesThatAreNotThere();
    void opensReadyToType();
    void keysAndHelpOfItsPages();
    void ctrlTabGoesThroughEveryTab();

private:
    // The window is built on the three members above it. Members are destroyed in reverse order,
    // so m_window must stay the last of them.
    std::unique_ptr<Lexicon> m_lexicon;
    std::unique_ptr<RecordingDialogs> m_dialogs;
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<AdvancedSearchWindow> m_window;

    void open(const QString &frequencyFile);
};

// The old window goes first, so that none is open on the lexicon while its ranks file changes. The
// new one reads the personal list from the temporary folder, so a test that wants words in it
// writes that file before calling this.
void TestAdvancedSearchWindow::open(const QString &frequencyFile)
{
    m_window.reset();
    m_lexicon->setRanksFile(frequencyFile);
    m_window = std::make_unique<AdvancedSearchWindow>(*m_lexicon, *m_dialogs,
                                                      m_home->filePath(u"parole-personali.txt"_s));
    m_window->show();
}

void TestAdvancedSearchWindow::init()
{
    // Replacing the lexicon here is sound only because cleanup() has already closed the window of
    // the test before.
    m_lexicon = std::make_unique<Lexicon>();
    QVERIFY(m_lexicon->load({kData}));
    m_dialogs = std::make_unique<RecordingDialogs>();
    m_home = std::make_unique<QTemporaryDir>();
    open(kData + u'/' + CommonnessRanks::kFileName);
}

// Only the window has to go now; the other members are replaced by the next init(), which must not
// happen under an open window.
void TestAdvancedSearchWindow::cleanup()
{
    m_window.reset();
}

void TestAdvancedSearchWindow::queryWithSets()
{
    QWidget *w = m_window.get();
    // Each set stands for one letter and case does not matter: two choices for the second letter
    // and two for the fourth give the four words below.
    setText(w, u"EditQuery"_s, u"C[AO]s[ae]"_s);
    QTest::mouseClick(child<QPushButton>(w, u"RicercaQ"_s), Qt::LeftButton);
    QCOMPARE(lines(w, u"ListBoxQ"_s),
             (QStringList{u"casa (4)"_s, u"case (4)"_s, u"cosa (4)"_s, u"cose (4)"_s}));
    QCOMPARE(child<QLabel>(w, u"TotaleQ"_s)->text(), u"Totale: 4"_s);
    QVERIFY(!child<QLabel>(w, u"BarTimeRA"_s)->text().isEmpty());

    // Solo lettere with ripetibili, Esclude: still on the same page.
    setText(w, u"EditQuery"_s, u"*"_s);
    setText(w, u"EditSoloLettere"_s, u"sacr"_s);
    // With repeats allowed, casa may use its a twice and cassa its s and a twice although each
    // letter is given once. Excluding r then drops ara and sacra, which the four letters alone
    // would let through.
    child<QCheckBox>(w, u"Ripetibili"_s)->setChecked(true);
    setText(w, u"EditEsclude"_s, u"r"_s);
    QTest::mouseClick(child<QPushButton>(w, u"RicercaQ"_s), Qt::LeftButton);
    QCOMPARE(lines(w, u"ListBoxQ"_s), (QStringList{u"a (1)"_s, u"casa (4)"_s, u"cassa (5)"_s}));
    QTest::mouseClick(child<QPushButton>(w, u"CopiaQ"_s), Qt::LeftButton);
    QVERIFY2(m_dialogs->clipboard.contains(u"cassa (5)"_s), qPrintable(m_dialogs->clipboard));
}

void TestAdvancedSearchWindow::malformedQueryRunsNothing()
{
    QWidget *w = m_window.get();
    setText(w, u"EditQuery"_s, u"casa"_s);
    QTest::mouseClick(child<QPushButton>(w, u"RicercaQ"_s), Qt::LeftButton);
    QCOMPARE(lines(w, u"ListBoxQ"_s), QStringList{u"casa (4)"_s});
    // The set is never closed. Positions count from 1, so the plus sign, the first character that
    // cannot belong to the set, is at 4.
    setText(w, u"EditQuery"_s, u"c[a+"_s);
    QTest::mouseClick(child<QPushButton>(w, u"RicercaQ"_s), Qt::LeftButton);
    QCOMPARE(m_dialogs->messages.size(), 1);
    QVERIFY2(m_dialogs->messages[0].contains(u"posizione 4"_s), qPrintable(m_dialogs->messages[0]));
    QCOMPARE(lines(w, u"ListBoxQ"_s), QStringList{u"casa (4)"_s}); // the last run's lines stay
}

void TestAdvancedSearchWindow::rangeFollowsTheQuery()
{
    QWidget *w = m_window.get();
    QSpinBox *min = child<QSpinBox>(w, u"EditMinQ"_s);
    // With an empty query there is no range to choose, so the box starts disabled.
    QVERIFY(!min->isEnabled());
    setText(w, u"EditQuery"_s, u"c[aeiou]*"_s);
    QVERIFY(min->isEnabled());
    // The c and the set take one letter each and the star may stand for none, so the shortest
    // match has 2 letters; the star leaves the upper end open and the box shows 26.
    QCOMPARE(min->value(), 2);
    QCOMPARE(child<QSpinBox>(w, u"EditMaxQ"_s)->value(), 26);
}

void TestAdvancedSearchWindow::commonWordsByCommonness()
{
    QWidget *w = m_window.get();
    setText(w, u"EditQuery"_s, u"*"_s);
    child<QComboBox>(w, u"OrdineQ"_s)->setCurrentIndex(1);
    child<QCheckBox>(w, u"SoloComuniQ"_s)->setChecked(true);
    // The limit of 3 leaves three words, and se comes before casa, which shows that the order is
    // by commonness and not by alphabet.
    child<QSpinBox>(w, u"SogliaComuniQ"_s)->setValue(3);
    QTest::mouseClick(child<QPushButton>(w, u"RicercaQ"_s), Qt::LeftButton);
    QCOMPARE(lines(w, u"ListBoxQ"_s), (QStringList{u"se (2)"_s, u"casa (4)"_s, u"rosa (4)"_s}));
    QVERIFY(m_dialogs->messages.isEmpty());
}

void TestAdvancedSearchWindow::constrainedAnagrams()
{
    QWidget *w = m_window.get();
    child<QTabWidget>(w, u"TabsRA"_s)->setCurrentIndex(1);
    setText(w, u"EditAnagrammaRA"_s, u"rosacasa"_s);
    child<QComboBox>(w, u"TipoVocRA"_s)->setCurrentIndex(1);
    QPushButton *search = child<QPushButton>(w, u"RicercaRA"_s);
    QTest::mouseClick(search, Qt::LeftButton);
    // Each number of words has its own section under a heading. No single word uses all eight
    // letters, so the first section has only blank lines below its heading; the second lists its
    // phrases after one blank line.
    QCOMPARE(lines(w, u"ListBoxRA"_s),
             (QStringList{u"--- 1 parola:"_s, QString(), QString(), u"--- 2 parole:"_s, QString(),
                          u"casa rosa"_s, u"osa sacra"_s}));
    // The word to include is typed with a capital and still matches; of the two phrases only the
    // one with rosa stays. The total then counts phrases, not headings or blank lines.
    setText(w, u"EditIncluse"_s, u"Rosa"_s);
    QTest::mouseClick(search, Qt::LeftButton);
    QCOMPARE(lines(w, u"ListBoxRA"_s),
             (QStringList{u"--- 1 parola:"_s, QString(), QString(), u"--- 2 parole:"_s, QString(),
                          u"casa rosa"_s}));
    QCOMPARE(child<QLabel>(w, u"TotaleRA"_s)->text(), u"Totale: 1"_s);
    // The included word must be cleared first, or the search would ask for rosa while excluding
    // casa, its only partner, and find nothing.
    setText(w, u"EditIncluse"_s, QString());
    setText(w, u"EditEscluse"_s, u"casa"_s);
    // Unticking the box for one word removes that whole section, heading included, instead of
    // leaving it empty.
    child<QCheckBox>(w, u"np1RA"_s)->setChecked(false);
    QTest::mouseClick(search, Qt::LeftButton);
    QCOMPARE(lines(w, u"ListBoxRA"_s),
             (QStringList{u"--- 2 parole:"_s, QString(), u"osa sacra"_s}));
    // zeta has letters that rosacasa lacks, so no phrase can contain it: the list shows its
    // no-result lines and the note must say something.
    setText(w, u"EditIncluse"_s, u"zeta"_s);
    QTest::mouseClick(search, Qt::LeftButton);
    QCOMPARE(lines(w, u"ListBoxRA"_s), (QStringList{QString(), u" Nessun anagramma trovato."_s}));
    QVERIFY(!child<QLabel>(w, u"NotaRA"_s)->text().isEmpty());
}

// Follows one personal list through adding, importing, searching and removing, and compares the
// bytes on disk after the word is added and after one is removed.
void TestAdvancedSearchWindow::personalVocabulary()
{
    QWidget *w = m_window.get();
    child<QTabWidget>(w, u"TabsRA"_s)->setCurrentIndex(2);
    setText(w, u"EditParola"_s, u"Totò"_s);
    QTest::mouseClick(child<QPushButton>(w, u"AggiungiParola"_s), Qt::LeftButton);
    QListWidget *list = child<QListWidget>(w, u"ListaPersonale"_s);
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), u"tot\u00F2"_s);
    QFile stored(m_home->filePath(u"parole-personali.txt"_s));
    QVERIFY(stored.open(QIODevice::ReadOnly));
    // The word is stored in lower case and in UTF-8, where its accented letter takes two bytes,
    // with a newline after it.
    QCOMPARE(stored.readAll(), QByteArray("tot\xC3\xB2\n"));
    stored.close();

    QFile import(m_home->filePath(u"nomi.txt"_s));
    QVERIFY(import.open(QIODevice::WriteOnly));
    import.write("Aosta\r\nsan marino\r\nTOT\xD2\r\n"); // Windows-1252
    import.close();
    m_dialogs->openName = import.fileName();
    QTest::mouseClick(child<QPushButton>(w, u"ImportaParole"_s), Qt::LeftButton);
    QCOMPARE(list->count(), 2);
    const QString note = child<QLabel>(w, u"NotePersonale"_s)->text();
    QVERIFY2(note.contains(u"Riga 2"_s) && note.contains(u"Parole aggiunte: 1"_s),
             qPrintable(note));

    // The user's words alone, and merged into the complete list.
    child<QTabWidget>(w, u"TabsRA"_s)->setCurrentIndex(0);
    setText(w, u"EditQuery"_s, u"*"_s);
    child<QComboBox>(w, u"TipoVocQ"_s)->setCurrentIndex(2);
    QTest::mouseClick(child<QPushButton>(w, u"RicercaQ"_s), Qt::LeftButton);
    QCOMPARE(lines(w, u"ListBoxQ"_s), (QStringList{u"aosta (5)"_s, u"tot\u00F2 (4)"_s}));
    setText(w, u"EditQuery"_s, u"a*"_s);
    child<QComboBox>(w, u"TipoVocQ"_s)->setCurrentIndex(3);
    QTest::mouseClick(child<QPushButton>(w, u"RicercaQ"_s), Qt::LeftButton);
    // aosta comes from the personal list and takes its alphabetical place between two words of the
    // main one.
    QCOMPARE(lines(w, u"ListBoxQ"_s), (QStringList{u"a (1)"_s, u"aosta (5)"_s, u"ara (3)"_s}));

    // Removing a word writes the file again.
    child<QTabWidget>(w, u"TabsRA"_s)->setCurrentIndex(2);
    // The list is kept sorted, so row 0 is aosta although it was added after the other word.
    list->item(0)->setSelected(true);
    QTest::mouseClick(child<QPushButton>(w, u"RimuoviParola"_s), Qt::LeftButton);
    QCOMPARE(list->count(), 1);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll(), QByteArray("tot\xC3\xB2\n"));
}

namespace {

// The marker for a file that cannot be opened differs from an empty result, so a comparison with
// the expected bytes fails visibly in both cases.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A failed check leaves only this helper: the test is marked as failed but its caller goes on. The
// file is closed on return, so the bytes are on disk for whoever reads them next.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// A save that fails (the disk full at any byte, fsync, close, rename) leaves the list on disk
// byte for byte, says why, and the window shows that list, not one that was never written.
void TestAdvancedSearchWindow::personalListThatCannotBeSaved_data()
{
    QTest::addColumn<QString>("action");
    // The kind of failure travels as an int and is cast back to Failure in the test.
    QTest::addColumn<int>("failure");
    QTest::addColumn<qsizetype>("atByte");
    QTest::addColumn<int>("error");
    // Three actions with four failures each, plus the single rename row below, make 13 rows.
    for (const QString &action : {u"add"_s, u"remove"_s, u"import"_s}) {
        QTest::addRow("%s, disk full at the first byte", qPrintable(action))
            << action << int(Failure::FirstByte) << qsizetype(0) << ENOSPC;
        // Byte 5 falls inside the new contents for each action: even the shortest, what is left
        // after the removal, is "aosta" and its newline, 6 bytes.
        QTest::addRow("%s, disk full at byte 5", qPrintable(action))
            << action << int(Failure::Middle) << qsizetype(5) << ENOSPC;
        QTest::addRow("%s, fsync", qPrintable(action))
            << action << int(Failure::Fsync) << qsizetype(0) << EIO;
        // Some file systems report an exceeded quota only when the file is closed, so a save
        // cannot count as done before that call succeeds.
        QTest::addRow("%s, close", qPrintable(action))
            << action << int(Failure::Close) << qsizetype(0) << EDQUOT;
    }
    QTest::addRow("add, rename") << u"add"_s << int(Failure::Rename) << qsizetype(0) << EXDEV;
}

void TestAdvancedSearchWindow::personalListThatCannotBeSaved()
{
    QFETCH(QString, action);
    QFETCH(int, failure);
    QFETCH(qsizetype, atByte);
    QFETCH(int, error);
    const QString path = m_home->filePath(u"parole-personali.txt"_s);
    const QByteArray old("aosta\nroma\n");
    writeFile(path, old);
    // The window from init() was opened when there was no list, so a new one is needed to read the
    // two words just written.
    open(kData + u'/' + CommonnessRanks::kFileName);
    QWidget *w = m_window.get();
    // The failing calls are put in after the window has read its list, so only the save is hit.
    m_window->setUserWordsIo(failing(Failure(failure), atByte));
    child<QTabWidget>(w, u"TabsRA"_s)->setCurrentIndex(2);
    QListWidget *list = child<QListWidget>(w, u"ListaPersonale"_s);
    QCOMPARE(list->count(), 2);

    if (action == u"add"_s) {
        setText(w, u"EditParola"_s, u"Totò"_s);
        QTest::mouseClick(child<QPushButton>(w, u"AggiungiParola"_s), Qt::LeftButton);
        // The word stays in the box, to be added again once the disk has room.
        QCOMPARE(child<QLineEdit>(w, u"EditParola"_s)->text(), u"Totò"_s);
    } else if (action == u"remove"_s) {
        // Removing roma would leave aosta alone, so a window that kept the failed change would
        // show one row instead of two.
        list->item(1)->setSelected(true);
        QTest::mouseClick(child<QPushButton>(w, u"RimuoviParola"_s), Qt::LeftButton);
    } else {
        const QString import = m_home->filePath(u"nomi.txt"_s);
        // Both words are new and well formed, so the one message expected below can come only from
        // the failed save.
        writeFile(import, "siena\ntrento\n");
        m_dialogs->openName = import;
        QTest::mouseClick(child<QPushButton>(w, u"ImportaParole"_s), Qt::LeftButton);
    }
    QCOMPARE(contents(path), old);
    QCOMPARE(m_dialogs->messages.size(), 1);
    const QString message = m_dialogs->messages.first();
    // The message must name the file and give the system's own text for the error code of this
    // row.
    QVERIFY2(message.contains(path) && message.contains(qt_error_string(error)),
             qPrintable(message));
    QCOMPARE(m_dialogs->icons.first(), Dialogs::Icon::Error);
    // The same two rows are expected after each action: the word added, removed or imported in
    // memory has to be taken back once the save fails.
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), u"aosta"_s);
    QCOMPARE(list->item(1)->text(), u"roma"_s);

    // The list the searches see is the one on disk too.
    child<QTabWidget>(w, u"TabsRA"_s)->setCurrentIndex(0);
    setText(w, u"EditQuery"_s, u"*"_s);
    // This choice searches the personal words alone, so the result is exactly the list that the
    // searches hold.
    child<QComboBox>(w, u"TipoVocQ"_s)->setCurrentIndex(2);
    QTest::mouseClick(child<QPushButton>(w, u"RicercaQ"_s), Qt::LeftButton);
    QCOMPARE(lines(w, u"ListBoxQ"_s), (QStringList{u"aosta (5)"_s, u"roma (4)"_s}));

    // With the disk mended, the same change goes through.
    m_window->setUserWordsIo(SafeFileWriter::systemIo());
    // The message of the failed save is dropped, so the check after the retry sees only new ones.
    m_dialogs->messages.clear();
    child<QTabWidget>(w, u"TabsRA"_s)->setCurrentIndex(2);
    setText(w, u"EditParola"_s, u"Totò"_s);
    QTest::mouseClick(child<QPushButton>(w, u"AggiungiParola"_s), Qt::LeftButton);
    QVERIFY(m_dialogs->messages.isEmpty());
    // Whatever the row's action was, the retry adds one word. Finding just the two old words and
    // that one shows that nothing of the failed change, such as an imported siena, came along with
    // the later save.
    QCOMPARE(contents(path), QByteArray("aosta\nroma\ntot\xC3\xB2\n"));
}

// A list that is there but cannot be read is reported and never written over.
void TestAdvancedSearchWindow::personalListThatCannotBeRead()
{
    const QString path = m_home->filePath(u"parole-personali.txt"_s);
    const QByteArray old("aosta\nroma\n");
    writeFile(path, old);
    // The replaced read function is shared by the whole process. It must be in place while open()
    // builds the window, which is when the list is read, and be taken off straight after, so that
    // later reads work.
    RegularFile::setReadFunction(failingRead(0, EIO));
    open(kData + u'/' + CommonnessRanks::kFileName);
    RegularFile::setReadFunction({});
    QWidget *w = m_window.get();
    child<QTabWidget>(w, u"TabsRA"_s)->setCurrentIndex(2);
    const QString note = child<QLabel>(w, u"NotePersonale"_s)->text();
    // Here the reason is shown in the page's own note, and the controls that would add words are
    // off, because a save from an empty list would replace words that could not be read.
    QVERIFY2(note.contains(path) && note.contains(qt_error_string(EIO)), qPrintable(note));
    QVERIFY(!child<QPushButton>(w, u"AggiungiParola"_s)->isEnabled());
    QVERIFY(!child<QPushButton>(w, u"ImportaParole"_s)->isEnabled());
    QVERIFY(!child<QLineEdit>(w, u"EditParola"_s)->isEnabled());
    // The window is closed before the comparison, so a write made on closing would be caught too.
    m_window.reset();
    QCOMPARE(contents(path), old);
}

// "Importa..." reads the chosen file the checked way: a read error or a FIFO is reported, and
// the list and its file stay as they were.
void TestAdvancedSearchWindow::importThatCannotBeRead()
{
    QWidget *w = m_window.get();
    child<QTabWidget>(w, u"TabsRA"_s)->setCurrentIndex(2);
    const QString import = m_home->filePath(u"nomi.txt"_s);
    writeFile(import, "siena\ntrento\n");
    m_dialogs->openName = import;
    // The failing read is removed right after the click; left in place, it could hide the reason
    // for which the FIFO below is refused.
    RegularFile::setReadFunction(failingRead(4, EIO));
    QTest::mouseClick(child<QPushButton>(w, u"ImportaParole"_s), Qt::LeftButton);
    RegularFile::setReadFunction({});
    const QString fifo = m_home->filePath(u"coda.txt"_s);
    // Opening a FIFO for reading normally blocks until something writes to it, so an import that
    // did not check the file type first could hang here. The mode lets the owner read it, so the
    // refusal is about its type and not its permissions.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    m_dialogs->openName = fifo;
    QTest::mouseClick(child<QPushButton>(w, u"ImportaParole"_s), Qt::LeftButton);

    QCOMPARE(m_dialogs->messages.size(), 2);
    QVERIFY2(m_dialogs->messages[0].contains(import) &&
                 m_dialogs->messages[0].contains(qt_error_string(EIO)),
             qPrintable(m_dialogs->messages[0]));
    QVERIFY2(m_dialogs->messages[1].contains(fifo) &&
                 m_dialogs->messages[1].contains(u"non è un file normale"_s, Qt::CaseInsensitive),
             qPrintable(m_dialogs->messages[1]));
    QCOMPARE(child<QListWidget>(w, u"ListaPersonale"_s)->count(), 0);
    // The temporary folder starts without a personal list, so a file here would mean that a failed
    // import had saved something.
    QVERIFY(!QFileInfo::exists(m_home->filePath(u"parole-personali.txt"_s)));
}

void TestAdvancedSearchWindow::missingRanksGiveANote()
{
    // The temporary folder is new, so this ranks file does not exist.
    open(m_home->filePath(u"assente.frq"_s));
    QWidget *w = m_window.get();
    setText(w, u"EditQuery"_s, u"*sa"_s);
    child<QComboBox>(w, u"OrdineQ"_s)->setCurrentIndex(1);
    QTest::mouseClick(child<QPushButton>(w, u"RicercaQ"_s), Qt::LeftButton);
    // Comparing the whole list also checks that the note is given once, not once for each word
    // that has no rank.
    QCOMPARE(m_dialogs->messages, QStringList{CommonnessRanks::missingNote()});
    // The search still runs, in alphabetical order.
    QCOMPARE(lines(w, u"ListBoxQ"_s).first(), u"casa (4)"_s);
}

// " Categorie ": at least one of those ticked "sì", none of those ticked "no", as
// verbix-cli query --pos and --no-pos.
void TestAdvancedSearchWindow::categoriesFilterTheWords()
{
    QWidget *w = m_window.get();
    QVERIFY(child<QGroupBox>(w, u"CategorieQ"_s)->isEnabled());
    QVERIFY(!child<QLabel>(w, u"CategorieNoteQ"_s)->isVisible());
    setText(w, u"EditQuery"_s, u"*"_s);
    // The click lands near the left edge, on the tick mark itself, because the middle of a
    // stretched check box can lie beyond its text, where a click does nothing. A second call on
    // the same box takes its tick away.
    const auto tick = [w](const QString &name) {
        auto *box = child<QCheckBox>(w, name);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    };
    const auto search = [w] {
        QTest::mouseClick(child<QPushButton>(w, u"RicercaQ"_s), Qt::LeftButton);
        return lines(w, u"ListBoxQ"_s);
    };
    tick(u"CatSiQ_v"_s);
    QCOMPARE(search(), (QStringList{u"ara (3)"_s, u"osa (3)"_s, u"rosa (4)"_s}));
    // "no" on the same row takes back its "sì".
    tick(u"CatNoQ_v"_s);
    QVERIFY(!child<QCheckBox>(w, u"CatSiQ_v"_s)->isChecked());
    tick(u"CatSiQ_g"_s);
    tick(u"CatSiQ_p"_s);
    // One ticked "sì" is enough for a word to pass, but v is still ticked "no" from the step
    // before and keeps out the words that have it.
    QCOMPARE(search(), QStringList{u"sacra (5)"_s});
    // A word the file does not list has no category: "no" keeps it.
    tick(u"CatSiQ_g"_s);
    tick(u"CatSiQ_p"_s);
    tick(u"CatNoQ_s"_s);
    // The two "sì" ticks are gone again, so only the "no" ticks on v and s decide here.
    QCOMPARE(search(), (QStringList{u"a (1)"_s, u"sacra (5)"_s, u"se (2)"_s, u"sera (4)"_s}));
    // Nothing left: the no-result lines.
    tick(u"CatNoQ_b"_s);
    tick(u"CatSiQ_f"_s);
    // An empty result is two lines, a blank one and the message, and the message starts with a
    // space.
    QCOMPARE(search(), (QStringList{QString(), u" Nessuna parola trovata."_s}));
    QVERIFY(m_dialogs->messages.isEmpty());
}

void TestAdvancedSearchWindow::categoriesThatAreNotThere_data()
{
    QTest::addColumn<bool>("folder");
    // Both rows lack a readable file, but only the second has something under its name, so the
    // problem shows up at different times.
    QTest::newRow("missing") << false;
    QTest::newRow("a folder in its place") << true;
}

// Without verbix2.cat the box is off and says "dati non disponibili"; one that cannot be read
// is told when a search first needs it, and the search runs without the filter.
void TestAdvancedSearchWindow::categoriesThatAreNotThere()
{
    QFETCH(bool, folder);
    // A private copy of the fixture without its category file, so that the shared folder is left
    // alone.
    QTemporaryDir dir;
    for (const QString &name : {u"verbix2.voc"_s, u"verbix2.ana"_s, u"bisensi.txt"_s})
        QVERIFY(QFile::copy(kData + u'/' + name, dir.filePath(name)));
    if (folder)
        QVERIFY(QDir(dir.path()).mkdir(u"verbix2.cat"_s));
    // The window must go before the lexicon it was built on is replaced.
    m_window.reset();
    m_lexicon = std::make_unique<Lexicon>();
    QVERIFY(m_lexicon->load({dir.path()}));
    // The ranks still come from the fixture by their full path, so the categories are the only
    // data lacking.
    open(kData + u'/' + CommonnessRanks::kFileName);
    QWidget *w = m_window.get();
    auto *box = child<QGroupBox>(w, u"CategorieQ"_s);
    auto *note = child<QLabel>(w, u"CategorieNoteQ"_s);
    // Opening the window only finds out whether something has that name: with nothing there the
    // box is off at once, while a folder leaves it on until the file is read.
    QCOMPARE(box->isEnabled(), folder);
    if (folder) {
        // A tick is needed here, since the categories are read only when a search filters by them.
        // The failure then gives one message and turns the box off.
        child<QCheckBox>(w, u"CatSiQ_v"_s)->setChecked(true);
        setText(w, u"EditQuery"_s, u"*sa"_s);
        QTest::mouseClick(child<QPushButton>(w, u"RicercaQ"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->messages.size(), 1);
        QVERIFY2(m_dialogs->messages.constFirst().contains(dir.filePath(u"verbix2.cat"_s)),
                 qPrintable(m_dialogs->messages.constFirst()));
        QVERIFY(!box->isEnabled());
    } else {
        setText(w, u"EditQuery"_s, u"*sa"_s);
        QTest::mouseClick(child<QPushButton>(w, u"RicercaQ"_s), Qt::LeftButton);
        // The absence was already shown when the window opened, so the search does not report it
        // again.
        QVERIFY(m_dialogs->messages.isEmpty());
    }
    // From here on both rows must have reached the same state: note shown, tooltip naming the
    // file, and all the words ending in "sa" listed.
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), u"Categorie: dati non disponibili"_s);
    QVERIFY(box->toolTip().contains(u"verbix2.cat"_s));
    // Nothing filtered.
    QCOMPARE(lines(w, u"ListBoxQ"_s), (QStringList{u"casa (4)"_s, u"cassa (5)"_s, u"cosa (4)"_s,
                                                   u"osa (3)"_s, u"rosa (4)"_s}));
}

void TestAdvancedSearchWindow::opensReadyToType()
{
    // No run yet: no Stop to hold the focus, which is in the first box of the first tab.
    QWidget *w = m_window.get();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(!child<QPushButton>(w, u"StopRA"_s)->isVisible());
    QCOMPARE(child<QLabel>(w, u"BarTimeRA"_s)->text(), u"Tempo: 0.000"_s);
    QCOMPARE(child<QTabWidget>(w, u"TabsRA"_s)->currentIndex(), 0);
    // The window is asked for its own focus widget, which it remembers even when it is not the
    // active window, so this does not depend on activation.
    QCOMPARE(w->focusWidget(), child<QLineEdit>(w, u"EditQuery"_s));
}

void TestAdvancedSearchWindow::keysAndHelpOfItsPages()
{
    QWidget *w = m_window.get();
    // Keyboard shortcuts work only in the active window, and showing it offscreen does not
    // guarantee that.
    QApplication::setActiveWindow(w);
    auto *query = child<QLineEdit>(w, u"EditQuery"_s);
    query->setFocus();
    setText(w, u"EditQuery"_s, u"c*"_s);
    QTest::keyClick(query, Qt::Key_Return);
    // The focus stays in the query box, so this checks that the copy shortcut works for the result
    // list from there.
    QTest::keyClick(query, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY2(m_dialogs->clipboard.contains(u"casa (4)"_s), qPrintable(m_dialogs->clipboard));

    // F1 opens the window's section of the help; without a browser, in a window of its own.
    QTest::keyClick(query, Qt::Key_F1);
    QCOMPARE(m_dialogs->opened.size(), 1);
    QCOMPARE(m_dialogs->opened.constLast().fragment(), u"ricerca-avanzata"_s);
    // From here the recorder answers that the address could not be opened, which is what makes the
    // help button fall back on a window of its own.
    m_dialogs->urlOpens = false;
    QTest::mouseClick(child<QPushButton>(w, u"AiutoQ"_s), Qt::LeftButton);
    auto *help = w->findChild<QDialog *>(u"HelpWindow"_s);
    QVERIFY(help && help->isVisible());
}

// Ctrl+Tab and Ctrl+Shift+Tab step through the tabs from whatever the focus is on, a list of
// choices included (it would take the key for its type-ahead).
void TestAdvancedSearchWindow::ctrlTabGoesThroughEveryTab()
{
    QWidget *w = m_window.get();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto *tabs = child<QTabWidget>(w, u"TabsRA"_s);
    const int count = tabs->count();
    QVERIFY(count >= 5);
    // The first tab is current at the start, so with five tabs the indexes go 1, 2, 3, 4 and then
    // 0: the last step checks the return to the first tab.
    for (int i = 1; i <= count; ++i) {
        // The focus is looked up again at each step, because changing tab moves it and the key
        // must go to the widget that has it now.
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), i % count);
        // Every tab's own widgets, a list of choices first where it has one.
        if (auto *combo = tabs->currentWidget()->findChild<QComboBox *>();
            combo && combo->isVisible()) {
            // The key of the next step is then sent to this list of choices, the widget most
            // likely to keep it for itself.
            combo->setFocus();
        }
    }
    // The loop above ended on the first tab, so the first step back must wrap round to the last
    // one and the final step returns to index 0.
    for (int i = count - 1; i >= 0; --i) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        // Qt reports Shift+Tab as a key of its own, Key_Backtab, so sending Key_Tab with Shift
        // would not be what a real keyboard produces.
        QTest::keyClick(focus, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tabs->currentIndex(), i);
        if (auto *combo = tabs->currentWidget()->findChild<QComboBox *>();
            combo && combo->isVisible()) {
            combo->setFocus();
        }
    }
}

// Makes the application object that widgets need and runs each test slot between init() and
// cleanup(). The class is declared in a .cpp file, so its generated .moc has to be included after
// it.
QTEST_MAIN(TestAdvancedSearchWindow)
#include "tst_advancedsearchwindow.moc"
