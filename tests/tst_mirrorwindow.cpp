// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The mirror window driven as a user drives it: typing, loading and saving both memos.
#include "GuiTyping.h"
#include "RecordingDialogs.h"
#include "tools/MirrorWindow.h"
#include "widgets/UiTexts.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

// Drives a real window through key presses and mouse clicks, while RecordingDialogs stands in for
// the file dialogs: a test sets the name to answer with, clicks a button, then reads the recorded
// messages and the file on disk. Saved bytes are compared as well as the shown text, because the
// memos do not show which characters make up a line break.
class TestMirrorWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so none of them sees the files, text or
    // messages of another.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // Must exist before the window, which receives it by reference.
        m_dialogs = std::make_unique<RecordingDialogs>();
        m_window = std::make_unique<MirrorWindow>(*m_dialogs);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QApplication::setActiveWindow(m_window.get());
        m_left = m_window->findChild<QPlainTextEdit *>(u"Memo1"_s);
        m_right = m_window->findChild<QPlainTextEdit *>(u"Memo2"_s);
        // findChild returns null for an unknown object name. Stopping here keeps the tests from
        // using a null memo.
        QVERIFY(m_left && m_right);
        m_left->setFocus();
    }
    void cleanup()
    {
        // The window goes first because it was given a reference to the dialogs. m_left and
        // m_right point into it and stay dangling until the next init().
        m_window.reset();
        m_dialogs.reset();
        m_dir.reset();
    }

    void startsEmpty()
    {
        QCOMPARE(m_window->windowTitle(), u"Specchio"_s);
        QCOMPARE(button(u"BitBtn1"_s)->text(), u"Apri"_s);
        QCOMPARE(button(u"BitBtn2"_s)->text(), u"Salva"_s);
        QCOMPARE(button(u"BitBtn4"_s)->text(), u"Salva"_s);
        QCOMPARE(m_window->minimumSize(), QSize(342, 126));
        QVERIFY(!(m_window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(m_left->toPlainText(), QString());
        QCOMPARE(m_right->toPlainText(), QString());
        // The right memo has the background of a tooltip. Both colours come from its own palette,
        // so the check holds under any theme.
        QCOMPARE(m_right->palette().color(QPalette::Base),
                 m_right->palette().color(QPalette::ToolTipBase));
    }

    void typingMirrorsEveryChange()
    {
        typeText(m_left, u"x"_s);
        QCOMPARE(m_right->toPlainText(), u"xx"_s);
        // The mirror is rebuilt from the whole left text, not extended: "xyè" followed by "èyx".
        typeText(m_left, u"yè"_s);
        QCOMPARE(m_right->toPlainText(), u"xyèèyx"_s);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(m_left, Qt::Key_Backspace);
        QCOMPARE(m_right->toPlainText(), QString());
        // An empty file must really be written: had the button done nothing, read() would return
        // "(missing)" instead of no bytes.
        QCOMPARE(saved(u"BitBtn4"_s), QByteArray());
    }

    void twoLinesSaveWithTheirBreaks()
    {
        typeText(m_left, u"ab"_s);
        QTest::keyClick(m_left, Qt::Key_Return);
        typeText(m_left, u"cd"_s);
        // Shown one line per line; saved as built, the reversed break as LF CR.
        QCOMPARE(m_right->toPlainText(), u"ab\ncddc\nba"_s);
        // The left text is "ab", CR LF, "cd". Its reverse is "dc", LF CR, "ba", and the two are
        // joined without a break, hence "cddc" on one line.
        QCOMPARE(saved(u"BitBtn4"_s), QByteArray("ab\r\ncddc\n\rba"));
        QCOMPARE(saved(u"BitBtn2"_s), QByteArray("ab\r\ncd"));
        QVERIFY(m_dialogs->messages.isEmpty());
    }

    void loadingFillsBothMemos_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("mirror");
        // The final break is mirrored too, so CR LF and LF CR meet in the middle of the saved
        // text.
        QTest::newRow("UTF-8, LF breaks") << QByteArray("\xc3\xa0"
                                                        "b\ncd\n")
                                          << QByteArray("\xc3\xa0"
                                                        "b\r\ncd\r\n")
                                          << QByteArray("\xc3\xa0"
                                                        "b\r\ncd\r\n\n\rdc\n\rb\xc3\xa0");
        QTest::newRow("CR breaks")
            << QByteArray("a\rb") << QByteArray("a\r\nb") << QByteArray("a\r\nbb\n\ra");
        // Mirror::loadText() keeps the mark as U+FEFF, while loading through the window drops it
        // before the text is mirrored.
        QTest::newRow("byte-order mark dropped")
            << QByteArray("\xef\xbb\xbfxy") << QByteArray("xy") << QByteArray("xyyx");
        // E0 followed by "b" is not valid UTF-8, so the whole file is read in the code page: E0
        // becomes "à" and 80 becomes "€". Saving writes UTF-8, which is why the expected bytes are
        // longer than the input.
        QTest::newRow("not UTF-8: the single-byte code page")
            << QByteArray("\xe0"
                          "b\r\x80")
            << QByteArray("\xc3\xa0"
                          "b\r\n\xe2\x82\xac")
            << QByteArray("\xc3\xa0"
                          "b\r\n\xe2\x82\xac\xe2\x82\xac\n\rb\xc3\xa0");
        // toPlainText() turns U+00A0 into an ordinary space, so a save built on it alone would
        // lose the character.
        QTest::newRow("no-break space kept") << QByteArray("a\xc2\xa0") << QByteArray("a\xc2\xa0")
                                             << QByteArray("a\xc2\xa0\xc2\xa0"
                                                           "a");
    }
    void loadingFillsBothMemos()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, mirror);
        m_dialogs->openName = write(u"in.txt"_s, bytes);
        QTest::mouseClick(button(u"BitBtn1"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->openAsked, 1);
        // Compared through the save buttons, because toPlainText() gives a bare LF for a break and
        // would hide a wrong one.
        QCOMPARE(saved(u"BitBtn2"_s), text);
        QCOMPARE(saved(u"BitBtn4"_s), mirror);
        QVERIFY(m_dialogs->messages.isEmpty());
    }

    void loadingReplacesWhatWasTyped()
    {
        typeText(m_left, u"old"_s);
        m_dialogs->openName = write(u"in.txt"_s, "new");
        QTest::mouseClick(button(u"BitBtn1"_s), Qt::LeftButton);
        QCOMPARE(m_left->toPlainText(), u"new"_s);
        QCOMPARE(m_right->toPlainText(), u"newwen"_s);
    }

    void cancelledOrFailedLoadsChangeNothing()
    {
        typeText(m_left, u"ab"_s);
        // No name has been set, which counts as a cancelled dialog: it was asked once, and neither
        // a message nor a change follows.
        QTest::mouseClick(button(u"BitBtn1"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->openAsked, 1);
        QVERIFY(m_dialogs->messages.isEmpty());

        const QString missing = m_dir->filePath(u"missing.txt"_s);
        m_dialogs->openName = missing;
        QTest::mouseClick(button(u"BitBtn1"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->messages.size(), 1);
        // The expected text is built with an empty reason and compared as a prefix, so the
        // system's own wording may follow it.
        QVERIFY(m_dialogs->messages.first().startsWith(UiTexts::fileNotOpened(missing, QString())));
        QCOMPARE(m_left->toPlainText(), u"ab"_s);
        QCOMPARE(m_right->toPlainText(), u"abba"_s);

        // A FIFO is refused at once: opened for reading as it stood, it would hold the window
        // until something wrote to it.
        const QString fifo = m_dir->filePath(u"coda.txt"_s);
        // mkfifo takes a path in the file system's encoding, hence encodeName().
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        m_dialogs->openName = fifo;
        QTest::mouseClick(button(u"BitBtn1"_s), Qt::LeftButton);
        // Messages add up within a test: the missing file gave the first, the FIFO gives the
        // second.
        QCOMPARE(m_dialogs->messages.size(), 2);
        QVERIFY2(
            m_dialogs->messages.last().contains(u"non è un file normale"_s, Qt::CaseInsensitive),
            qPrintable(m_dialogs->messages.last()));
        QCOMPARE(m_left->toPlainText(), u"ab"_s);
    }

    void savingReplacesAnOldFile()
    {
        typeText(m_left, u"ab"_s);
        // The old content is longer than the new "abba", so a save that overwrote without
        // truncating would leave a tail behind.
        const QString path = write(u"out.txt"_s, "a much longer old text\r\n");
        m_dialogs->saveName = path;
        QTest::mouseClick(button(u"BitBtn4"_s), Qt::LeftButton);
        QCOMPARE(read(path), QByteArray("abba"));
    }

    void cancelledOrFailedSavesWriteNothing()
    {
        typeText(m_left, u"ab"_s);
        QTest::mouseClick(button(u"BitBtn2"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->saveAsked, 1);
        QVERIFY(m_dialogs->messages.isEmpty());
        // The folder is still empty, so a cancelled save leaves no temporary file either.
        QVERIFY(QDir(m_dir->path()).isEmpty());

        // A folder stands where the file should go: the save fails, says so, and the folder
        // with its contents stays.
        const QString blocked = m_dir->filePath(u"blocked.txt"_s);
        QVERIFY(QDir().mkdir(blocked));
        // The file inside proves that the folder was neither removed nor replaced by the failed
        // save.
        write(u"blocked.txt/keep"_s, "kept");
        m_dialogs->saveName = blocked;
        QTest::mouseClick(button(u"BitBtn2"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->messages.size(), 1);
        QVERIFY(m_dialogs->messages.first().startsWith(UiTexts::fileNotSaved(blocked, QString())));
        QCOMPARE(read(m_dir->filePath(u"blocked.txt/keep"_s)), QByteArray("kept"));

        // So is a FIFO: it stays a FIFO, and the message says why.
        const QString fifo = m_dir->filePath(u"coda"_s);
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        m_dialogs->saveName = fifo;
        QTest::mouseClick(button(u"BitBtn4"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->messages.size(), 2);
        QVERIFY(m_dialogs->messages.last().startsWith(UiTexts::fileNotSaved(fifo, QString())));
        QVERIFY(
            m_dialogs->messages.last().contains(u"non è un file normale"_s, Qt::CaseInsensitive));
        // Existing but not a regular file: the save has not put an ordinary file in the FIFO's
        // place.
        QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
    }

    void editsOfTheRightMemoLastUntilTheNextChange()
    {
        typeText(m_left, u"ab"_s);
        m_right->setFocus();
        // Moves to the end of the whole text, so that "!" lands after the mirror.
        QTest::keyClick(m_right, Qt::Key_End, Qt::ControlModifier);
        typeText(m_right, u"!"_s);
        QCOMPARE(saved(u"BitBtn4"_s), QByteArray("abba!"));
        // A change on the left rebuilds the right memo from the left text alone, so the "!" typed
        // there is gone.
        typeText(m_left, u"c"_s);
        QCOMPARE(m_right->toPlainText(), u"abccba"_s);
        QCOMPARE(saved(u"BitBtn4"_s), QByteArray("abccba"));
    }

private:
    QPushButton *button(const QString &name) const
    {
        return m_window->findChild<QPushButton *>(name);
    }
    // Ends the whole run on failure, since QVERIFY returns without a value and cannot be used in a
    // function that returns a path. The file is closed on return, so its bytes are on disk before
    // the window opens it. A folder within the name must already exist.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir->filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    // The marker text tells an absent file from an empty one, which would otherwise both read as
    // no bytes.
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return "(missing)";
        return file.readAll();
    }
    // What the save button writes to a fresh file.
    QByteArray saved(const QString &saveButton)
    {
        // A new number for each save, so read() cannot pick up the result of an earlier click. The
        // name stays set in the dialogs afterwards.
        const QString path = m_dir->filePath(u"saved%1.txt"_s.arg(++m_saves));
        m_dialogs->saveName = path;
        QTest::mouseClick(button(saveButton), Qt::LeftButton);
        return read(path);
    }

    // Members are destroyed in reverse order, so the window would go before the dialogs it refers
    // to even without cleanup().
    std::unique_ptr<QTemporaryDir> m_dir;
    // Not reset between tests. That does no harm, as each test has its own folder and the number
    // need only be new within it.
    int m_saves = 0;
    std::unique_ptr<RecordingDialogs> m_dialogs;
    std::unique_ptr<MirrorWindow> m_window;
    // Owned by the window and looked up again by each init().
    QPlainTextEdit *m_left = nullptr;
    QPlainTextEdit *m_right = nullptr;
};

// Widgets need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(TestMirrorWindow)
#include "tst_mirrorwindow.moc"
