// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The main window's choices, place and size outlive it, in a throwaway settings file.
#include "FailingIo.h"
#include "RecordingDialogs.h"
#include "io/SettingsFile.h"
#include "lexicon/Lexicon.h"
#include "ui/MainWindow.h"
#include "widgets/RadioGroup.h"
#include "widgets/WindowSettings.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Drives real main windows and settings objects against a settings file in a temporary folder,
// checking what survives from one window to the next. The usual path is to restore into a new
// window, change its controls, save, and then restore into another window and compare a map of all
// the listed choices. That map is first taken from an untouched window, and it serves as the
// baseline for missing, damaged, unreadable or reset files. The remaining tests look at the file
// system: failed saves, links, and paths that lead to no regular file. The tests share one folder,
// so what a test leaves at the settings path is removed after it.
const QStringList kGroups{u"TipoVocV"_s, u"TipoVocA"_s, u"TipoVocL"_s, u"TipoVocG"_s,
                          u"TipoStampa"_s};
// A choice missing from these lists is not compared by any test that uses choices(), so a newly
// remembered control belongs here too.
const QStringList kBoxes{
    u"np1"_s,          u"np2"_s,      u"np3"_s,       u"np4"_s,       u"np5"_s,
    u"chkCambi"_s,     u"chkZeppe"_s, u"chkScarti"_s, u"chkScambi"_s, u"chkSpostamenti"_s,
    u"chkPalindromi"_s};

// Every remembered choice of a window, by objectName.
QMap<QString, int> choices(const QWidget *window)
{
    QMap<QString, int> state;
    for (const QString &name : kGroups) {
        const auto *group = window->findChild<RadioGroup *>(name);
        // -2 marks a control that was not found. It cannot be mistaken for the 0 or 1 of a check
        // box, and initTestCase() rejects it in the baseline.
        state.insert(name, group ? group->itemIndex() : -2);
    }
    for (const QString &name : kBoxes) {
        const auto *box = window->findChild<QCheckBox *>(name);
        state.insert(name, box ? int(box->isChecked()) : -2);
    }
    return state;
}

// Clicks the radio button with the caption in the named group, as a user does.
void clickRadio(QWidget *window, const QString &group, const QString &caption)
{
    // The group must be on the visible tab page, since the click goes to a position on the screen
    // and not straight to the button.
    auto *box = window->findChild<RadioGroup *>(group);
    QVERIFY2(box, qPrintable(group));
    for (QRadioButton *button : box->findChildren<QRadioButton *>()) {
        if (button->text() == caption) {
            // A radio button reacts only over its indicator and caption. A point 4 pixels from the
            // left, at half height, hits the indicator even when the layout has stretched the
            // button.
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
            QVERIFY(button->isChecked());
            return;
        }
    }
    // Reached only when no button of the group has the caption, since a match returns from inside
    // the loop.
    QFAIL(qPrintable(u"no %1 in %2"_s.arg(caption, group)));
}

// Toggles the box by a click near its left edge and checks that the state really turned over. A
// hidden or disabled box would keep its state and fail here.
void clickBox(QWidget *window, const QString &name)
{
    auto *box = window->findChild<QCheckBox *>(name);
    QVERIFY2(box, qPrintable(name));
    const bool was = box->isChecked();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    QCOMPARE(box->isChecked(), !was);
}

} // namespace

// The lexicon, the dialogs and the baseline are set up once and shared, while each test builds its
// own windows and settings.
class TestWindowSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_lexicon.load({QStringLiteral(VERBIX_TEST_DATA "/cli")}));
        // What a window shows when nothing is remembered: its start-up defaults.
        MainWindow fresh(m_lexicon, m_dialogs);
        // Taken before anything is restored, so the map holds the window's own start values. The
        // checks that follow pin a few of them, so that a changed default is noticed here first.
        m_defaults = choices(&fresh);
        QCOMPARE(m_defaults.value(u"TipoVocV"_s), 1);
        QCOMPARE(m_defaults.value(u"TipoVocA"_s), 0);
        QCOMPARE(m_defaults.value(u"np2"_s), 1);
        QCOMPARE(m_defaults.value(u"np3"_s), 0);
        QVERIFY(!m_defaults.values().contains(-2)); // every remembered control exists
    }

    // Runs before each test and each data row; without the temporary folder the settings path
    // would lead nowhere useful.
    void init() { QVERIFY(m_dir.isValid()); }

    void fitToScreen_data()
    {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("fitted");
        const QRect screen(0, 0, 1024, 768);
        QTest::newRow("inside stays")
            << QRect(100, 50, 600, 520) << screen << QRect(100, 50, 600, 520);
        // The size is kept and the window moves left until its right edge fits: 1024 - 600 = 424.
        QTest::newRow("past the right edge")
            << QRect(900, 50, 600, 520) << screen << QRect(424, 50, 600, 520);
        // The axes are handled separately: x rises from -300 to 0, and y drops from 700 to 768 -
        // 520 = 248.
        QTest::newRow("past the bottom and left")
            << QRect(-300, 700, 600, 520) << screen << QRect(0, 248, 600, 520);
        // However far away the saved place is, the window lands at the nearest corner, here the
        // lower right one.
        QTest::newRow("on a screen that is gone")
            << QRect(3000, 2000, 600, 520) << screen << QRect(424, 248, 600, 520);
        // A window that cannot fit is cut down to the available size and placed at its origin.
        QTest::newRow("larger than the screen")
            << QRect(10, 10, 2000, 900) << screen << QRect(0, 0, 1024, 768);
        // The available area starts at y = 32, below the panel, so a window saved at y = 0 moves
        // down by 32.
        QTest::newRow("a panel at the top")
            << QRect(100, 0, 600, 520) << QRect(0, 32, 1024, 736) << QRect(100, 32, 600, 520);
        // The area need not start at 0: the left edge moves from 1000 to 1024, where this screen
        // begins.
        QTest::newRow("a second screen to the right")
            << QRect(1000, 100, 600, 520) << QRect(1024, 0, 1280, 1024)
            << QRect(1024, 100, 600, 520);
    }

    void fitToScreen()
    {
        QFETCH(QRect, saved);
        QFETCH(QRect, available);
        QFETCH(QRect, fitted);
        QCOMPARE(WindowSettings::fitToScreen(saved, available), fitted);
        // Holds for each row whatever its expected value, and so also guards the table against a
        // mistyped rectangle.
        QVERIFY(available.contains(fitted));
    }

    void aFirstStartGivesTheDefaults()
    {
        // No file exists at the path yet, and restoring must treat that as nothing remembered.
        WindowSettings settings(path(), nullptr);
        MainWindow window(m_lexicon, m_dialogs);
        settings.restore(&window);
        QCOMPARE(choices(&window), m_defaults);
        QVERIFY(settings.saveFolder().isEmpty());
    }

    void choicesOutliveTheWindow()
    {
        QMap<QString, int> changed;
        QPoint place;
        {
            // The inner block destroys the first window and its settings, so the second pair can
            // only learn the choices from the file.
            WindowSettings settings(path(), nullptr);
            MainWindow window(m_lexicon, m_dialogs);
            settings.restore(&window);
            window.show();
            // Simulated clicks need a window that is on the screen, so the test waits for it
            // before the first one.
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            auto *pages = window.findChild<QTabWidget *>(u"PageControl1"_s);
            clickRadio(&window, u"TipoVocV"_s, u"Ridotto"_s);
            // The page has to be turned before its controls are clicked; TipoVocV needed no turn
            // because its page shows at the start.
            pages->setCurrentIndex(1);
            clickRadio(&window, u"TipoVocA"_s, u"Completo"_s);
            clickBox(&window, u"np1"_s);
            clickBox(&window, u"np4"_s);
            pages->setCurrentIndex(3);
            clickRadio(&window, u"TipoVocL"_s, u"Ridotto"_s);
            pages->setCurrentIndex(4);
            clickRadio(&window, u"TipoVocG"_s, u"Ridotto"_s);
            clickBox(&window, u"chkZeppe"_s);
            clickBox(&window, u"chkPalindromi"_s);
            window.findChild<RadioGroup *>(u"TipoStampa"_s)->setItemIndex(1);
            window.move(40, 30);
            // The place is read back instead of assumed, since the window system may put the
            // window somewhere other than asked.
            place = window.pos();
            settings.setSaveFolder(m_dir.path());
            changed = choices(&window);
            // Without a real change the comparison at the end would pass even if nothing had been
            // saved.
            QVERIFY(changed != m_defaults);
            window.close();
            // The window is already closed at this point, so saving must work on a hidden window
            // and still find its place and choices.
            settings.save(&window);
        }
        WindowSettings settings(path(), nullptr);
        MainWindow again(m_lexicon, m_dialogs);
        settings.restore(&again);
        QCOMPARE(choices(&again), changed);
        QCOMPARE(again.pos(), place);
        QCOMPARE(settings.saveFolder(), m_dir.path());
    }

    void aMinimisedWindowKeepsItsLastPlace()
    {
        writeFile(path(), "[window]\ngeometry=@Rect(60 20 600 520)\n");
        WindowSettings settings(path(), nullptr);
        MainWindow window(m_lexicon, m_dialogs);
        settings.restore(&window);
        // The move makes the current place differ from the one in the file. Saving while minimised
        // must keep 60, 20 and not write 0, 0.
        window.move(0, 0);
        window.setWindowState(Qt::WindowMinimized);
        QVERIFY(settings.save(&window));
        SettingsFile file(path());
        QCOMPARE(file.load(), SettingsFile::State::Read);
        // The raw text is compared, so this also fixes the form in which a rectangle is stored: x,
        // y, width, height.
        QCOMPARE(file.value(u"window/geometry"_s), u"@Rect(60 20 600 520)"_s);
    }

    void aResetGivesTheDefaults()
    {
        saveChangedWindow();
        {
            WindowSettings settings(path(), nullptr);
            QVERIFY(!settings.saveFolder().isEmpty());
            // The reset acts on the file and on the object in memory, as the empty save folder in
            // the next line shows.
            settings.reset();
            QVERIFY(settings.saveFolder().isEmpty());
        }
        SettingsFile file(path());
        // After a reset the file is still there and readable, but it holds no keys.
        QCOMPARE(file.load(), SettingsFile::State::Read);
        QVERIFY(file.keys().isEmpty());
        // A new object is needed to show that the defaults come from the file and not from what
        // the first one had in memory.
        WindowSettings settings(path(), nullptr);
        MainWindow window(m_lexicon, m_dialogs);
        settings.restore(&window);
        QCOMPARE(choices(&window), m_defaults);
        QVERIFY(settings.saveFolder().isEmpty());
    }

    void aWindowOffTheScreenComesBack()
    {
        // Far to the right and far above the screen, so both axes have to be corrected.
        writeFile(path(), "[window]\ngeometry=@Rect(5000 -4000 600 520)\n");
        WindowSettings settings(path(), nullptr);
        MainWindow window(m_lexicon, m_dialogs);
        settings.restore(&window);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(available.contains(QRect(window.pos(), window.size())),
                 qPrintable(u"%1,%2"_s.arg(window.x()).arg(window.y())));
    }

    // Whatever the file holds, the window starts, with the defaults for what it cannot use.
    void aDamagedStoreGivesTheDefaults_data()
    {
        QTest::addColumn<QByteArray>("content");
        // The length 9 is given because the first byte is zero; without it the array would end
        // there and be empty.
        QTest::newRow("bytes that are not text") << QByteArray("\x00\xff\xfe[\x01=\x02\n\x80", 9);
        // Each line fails differently: an index out of range, a word where a number belongs, a
        // negative index, an empty value, a box that is neither on nor off, a rectangle of
        // negative size, and a folder that does not exist.
        QTest::newRow("values of the wrong kind")
            << QByteArray("[choices]\nTipoVocV=7\nTipoVocA=Ridotto\nTipoVocL=-1\nTipoStampa=\n"
                          "np1=maybe\nnp3=2\nchkCambi=@Rect(1 2 3 4)\n"
                          "[window]\ngeometry=@Rect(-1 -1 -5 -5)\n"
                          "[files]\nsaveFolder=/no/such/folder/anywhere\n");
        // The text stops right after the equals sign, as when writing was cut short.
        QTest::newRow("half a file") << QByteArray("[choices]\nTipoVocV=");
        QTest::newRow("a section that never ends") << QByteArray("[choices\nTipoVocV=0\n");
    }

    void aDamagedStoreGivesTheDefaults()
    {
        QFETCH(QByteArray, content);
        writeFile(path(), content);
        {
            WindowSettings settings(path(), nullptr);
            MainWindow window(m_lexicon, m_dialogs);
            settings.restore(&window);
            QCOMPARE(choices(&window), m_defaults);
            // For the row that names a missing folder this shows that a stored folder is dropped
            // when it does not exist.
            QVERIFY(settings.saveFolder().isEmpty());
            // The next save writes a store that reads back.
            window.findChild<RadioGroup *>(u"TipoVocA"_s)->setItemIndex(1);
            settings.save(&window);
        }
        SettingsFile file(path());
        // The damaged content has been replaced by something that parses, so damage does not
        // outlast one save.
        QCOMPARE(file.load(), SettingsFile::State::Read);
        WindowSettings settings(path(), nullptr);
        MainWindow window(m_lexicon, m_dialogs);
        settings.restore(&window);
        QCOMPARE(window.findChild<RadioGroup *>(u"TipoVocA"_s)->itemIndex(), 1);
    }

    void anUnreadableStoreGivesTheDefaults()
    {
        // A good file with changed choices comes first, so that getting the defaults later shows
        // the path was really unreadable.
        saveChangedWindow();
        // A folder where the file should be cannot be read as one (permissions would not stop
        // a test run as root).
        QVERIFY(QFile::remove(path()));
        QVERIFY(QDir().mkpath(path()));
        WindowSettings settings(path(), nullptr);
        MainWindow window(m_lexicon, m_dialogs);
        settings.restore(&window);
        QCOMPARE(choices(&window), m_defaults);
        settings.save(&window); // fails quietly
        // The failed save must not have replaced the folder by a file.
        QVERIFY(QFileInfo(path()).isDir());
    }

    // A verbix.conf that is no regular file, found where the program looks (through
    // $XDG_CONFIG_HOME, or $HOME without it): the window opens with the defaults, the node is
    // neither read nor written, and stderr says so once.
    void nodesThatAreNoFileAreLeftAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("throughHome");
        // Five kinds, each reached in two ways, give ten rows.
        for (const char *kind : {"fifo", "device", "dangling", "folder", "fifo-link"}) {
            QTest::addRow("%s, $XDG_CONFIG_HOME", kind) << QString::fromLatin1(kind) << false;
            QTest::addRow("%s, $HOME", kind) << QString::fromLatin1(kind) << true;
        }
    }

    void nodesThatAreNoFileAreLeftAlone()
    {
        QFETCH(QString, kind);
        QFETCH(bool, throughHome);
        // Both variables are read before either is changed, because the guard needs the original
        // values.
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        // The guard runs on any way out, including the return of a failed check, so later tests
        // find the environment as it was. A null value means the variable was not set, and it is
        // then removed again rather than set to an empty text.
        const auto restoreEnvironment = qScopeGuard([&] {
            qputenv("HOME", oldHome);
            if (oldConfig.isNull())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", oldConfig);
        });
        QString folder;
        if (throughHome) {
            qputenv("HOME", QFile::encodeName(m_dir.path()));
            // $XDG_CONFIG_HOME has to be unset here, since it takes precedence over the .config
            // folder below $HOME.
            qunsetenv("XDG_CONFIG_HOME");
            folder = m_dir.filePath(u".config/VerBix"_s);
        } else {
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(u"config"_s)));
            folder = m_dir.filePath(u"config/VerBix"_s);
        }
        const QString conf = folder + u"/verbix.conf"_s;
        // Confirms that the program looks at the node this test is about to create; otherwise the
        // remaining checks would watch the wrong place.
        QCOMPARE(SettingsFile::defaultPath(), conf);
        QDir(folder).removeRecursively(); // what the row before left
        QVERIFY(QDir().mkpath(folder));
        const QByteArray node = QFile::encodeName(conf);
        QString target;
        if (kind == u"fifo"_s) {
            QCOMPARE(::mkfifo(node.constData(), 0600), 0);
        } else if (kind == u"device"_s) {
            target = u"/dev/null"_s; // read-only use: nothing is ever written to it
        } else if (kind == u"dangling"_s) {
            // The target is never created here, so its appearance later would mean that a save had
            // followed the link.
            target = folder + u"/altrove.conf"_s;
        } else if (kind == u"folder"_s) {
            QVERIFY(QDir().mkdir(conf));
        } else {
            // The FIFO gets a name of its own and the settings path becomes a link to it, so the
            // check has to look at what the link leads to.
            target = folder + u"/coda"_s;
            QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
        }
        // Only the kinds that use a link have set a target; the FIFO and the folder already stand
        // at the path itself.
        if (!target.isEmpty())
            QVERIFY(QFile::link(target, conf));
        struct stat before;
        // lstat() examines the link itself rather than its target, and it opens nothing, so a FIFO
        // cannot block the test.
        QCOMPARE(::lstat(node.constData(), &before), 0);
        // QDir::System is needed for FIFOs and broken links to be listed.
        const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                           QDir::System | QDir::NoDotAndDotDot);

        std::FILE *notes = std::tmpfile();
        {
            // What the program's main() does with its settings around the window.
            WindowSettings settings(SettingsFile::defaultPath(), notes);
            MainWindow window(m_lexicon, m_dialogs);
            settings.restore(&window);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QCOMPARE(choices(&window), m_defaults);
            // With a changed choice and a save folder there is something to write, so leaving the
            // node alone is a decision and not for want of data.
            window.findChild<RadioGroup *>(u"TipoVocA"_s)->setItemIndex(1);
            settings.setSaveFolder(m_dir.path());
            window.close();
            // Both calls report failure, because a path that could not be read as a settings file
            // is not written either.
            QVERIFY(!settings.save(&window));
            QVERIFY(!settings.reset());
        }
        struct stat after;
        QCOMPARE(::lstat(node.constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode);
        // A file moved over the path would bring a new inode number, even if it looked the same
        // otherwise.
        QCOMPARE(after.st_ino, before.st_ino);
        // Seconds and nanoseconds are both compared, since a write soon after creation could fall
        // within the same second.
        QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        if (!target.isEmpty())
            QCOMPARE(QFile::symLinkTarget(conf), target);
        // No temporary file and no newly created link target may have appeared beside the node.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                        QDir::NoDotAndDotDot),
                 entries);
        if (kind == u"folder"_s)
            QVERIFY(QDir(conf).isEmpty());

        const QString said = QString::fromUtf8(contents(notes));
        // Restoring, saving and resetting all met the same bad node, yet only one line may come
        // out.
        QCOMPARE(said.count(u'\n'), 1);
        QVERIFY2(said.startsWith(u"verbix: impostazioni non lette da "_s + conf), qPrintable(said));
    }

    // A save that fails anywhere leaves the old file byte for byte and says why.
    void aSaveThatFailsKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<qsizetype>("atByte");
        QTest::addColumn<int>("error");
        QTest::newRow("disk full at the first byte")
            << int(Failure::FirstByte) << qsizetype(0) << ENOSPC;
        // Five bytes in, part of the new text has been written, which a save directly over the old
        // file could not undo.
        QTest::newRow("disk full at byte 5") << int(Failure::Middle) << qsizetype(5) << ENOSPC;
        QTest::newRow("fsync") << int(Failure::Fsync) << qsizetype(0) << EIO;
        QTest::newRow("close") << int(Failure::Close) << qsizetype(0) << EDQUOT;
        QTest::newRow("rename") << int(Failure::Rename) << qsizetype(0) << EXDEV;
    }

    void aSaveThatFailsKeepsTheOldFile()
    {
        QFETCH(int, failure);
        QFETCH(qsizetype, atByte);
        QFETCH(int, error);
        // Writes the valid file that has to survive, with TipoVocV at 0.
        saveChangedWindow();
        const QByteArray old = fileBytes(path());
        QVERIFY(!old.isEmpty());
        std::FILE *notes = std::tmpfile();
        {
            // The third argument replaces the file operations by ones that fail at the chosen
            // step; the restore before the save still works.
            WindowSettings settings(path(), notes, failing(Failure(failure), atByte));
            MainWindow window(m_lexicon, m_dialogs);
            settings.restore(&window);
            // The stored value is 0, so this makes the new text differ from the old.
            window.findChild<RadioGroup *>(u"TipoVocV"_s)->setItemIndex(1);
            window.findChild<QCheckBox *>(u"chkCambi"_s)->setChecked(false);
            QVERIFY(!settings.save(&window));
        }
        QCOMPARE(fileBytes(path()), old);
        // Neither visible nor hidden leftovers of the failed save may stay. The folder is shared,
        // so this also relies on earlier tests having cleared their files.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{u"verbix.conf"_s});
        const QString said = QString::fromUtf8(contents(notes));
        QVERIFY2(said.startsWith(u"verbix: impostazioni non salvate in "_s + path()) &&
                     said.contains(qt_error_string(error)),
                 qPrintable(said));
    }

    // A link to a regular file is followed: the file is updated, the link stays.
    void aLinkToAFileIsFollowed()
    {
        const QString real = m_dir.filePath(u"vere-impostazioni.conf"_s);
        writeFile(real, "[choices]\nTipoVocV=0\n");
        QVERIFY(QFile::link(real, path()));
        {
            WindowSettings settings(path(), nullptr);
            MainWindow window(m_lexicon, m_dialogs);
            settings.restore(&window);
            QCOMPARE(window.findChild<RadioGroup *>(u"TipoVocV"_s)->itemIndex(), 0);
            window.findChild<RadioGroup *>(u"TipoVocA"_s)->setItemIndex(1);
            QVERIFY(settings.save(&window));
        }
        // A save that moved a new file over the path would have replaced the link.
        QCOMPARE(QFile::symLinkTarget(path()), real);
        SettingsFile file(real);
        QCOMPARE(file.load(), SettingsFile::State::Read);
        // Values are read from the real file, which shows that the save went through the link; the
        // untouched TipoVocV has to survive it as well.
        QCOMPARE(file.value(u"choices/TipoVocA"_s), u"1"_s);
        QCOMPARE(file.value(u"choices/TipoVocV"_s), u"0"_s);
        // cleanup() removes only the settings path, so the target has to be deleted here to keep
        // the shared folder clear for other tests.
        QFile::remove(real);
    }

    // The file earlier versions wrote with the desktop's own settings class reads as it was.
    void aFileOfEarlierVersionsReads()
    {
        {
            // The block matters: QSettings writes its pending values to the file when it is
            // destroyed, before the new reader opens it.
            QSettings store(path(), QSettings::IniFormat);
            store.setValue(u"choices/TipoVocV"_s, 0);
            store.setValue(u"choices/np5"_s, true);
            store.setValue(u"choices/np2"_s, false);
            store.setValue(u"window/geometry"_s, QRect(70, 40, 600, 520));
            store.setValue(u"files/saveFolder"_s, m_dir.path());
        }
        WindowSettings settings(path(), nullptr);
        MainWindow window(m_lexicon, m_dialogs);
        settings.restore(&window);
        // Starting from the defaults and changing three entries shows that keys absent from the
        // file keep their defaults.
        QMap<QString, int> expected = m_defaults;
        expected[u"TipoVocV"_s] = 0;
        expected[u"np5"_s] = 1;
        expected[u"np2"_s] = 0;
        QCOMPARE(choices(&window), expected);
        QCOMPARE(window.pos(), QPoint(70, 40));
        QCOMPARE(settings.saveFolder(), m_dir.path());
    }

    void cleanup()
    {
        // The path may hold a folder, a file or a link, depending on the test. The first call
        // deals with a folder, the second with the others, and the call that does not apply does
        // no harm.
        QDir(path()).removeRecursively();
        QFile::remove(path());
    }

private:
    QString path() const { return m_dir.filePath(u"verbix.conf"_s); }

    // The marker keeps a missing file from being taken for an empty one when bytes are compared.
    static QByteArray fileBytes(const QString &name)
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    // Rewinds first, because the position stands behind the last text written. The stream is
    // closed at the end, so it can be read this way only once.
    static QByteArray contents(std::FILE *stream)
    {
        std::rewind(stream);
        QByteArray bytes;
        char buffer[256];
        // fread() returns 0 at the end of the stream, and a last part shorter than the buffer is
        // appended with its true length.
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, stream)) > 0;)
            bytes.append(buffer, qsizetype(got));
        std::fclose(stream);
        return bytes;
    }

    static void writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // Leaves a valid file that differs from the defaults. It restores nothing first, so the window
    // starts from its defaults, and TipoVocV goes from 1 to 0.
    void saveChangedWindow()
    {
        WindowSettings settings(path(), nullptr);
        MainWindow window(m_lexicon, m_dialogs);
        window.findChild<RadioGroup *>(u"TipoVocV"_s)->setItemIndex(0);
        window.findChild<QCheckBox *>(u"np5"_s)->setChecked(true);
        settings.setSaveFolder(m_dir.path());
        settings.save(&window);
        // Makes sure that the later comparisons with the defaults have something to detect.
        QVERIFY(choices(&window) != m_defaults);
    }

    Lexicon m_lexicon;
    RecordingDialogs m_dialogs;
    // Filled once in initTestCase() and only read afterwards; tests that need other values work on
    // a copy.
    QMap<QString, int> m_defaults;
    // One folder for the whole run, deleted with its contents when the test object goes.
    QTemporaryDir m_dir;
};

// Windows and widgets need an application object, which this macro creates before the tests run.
QTEST_MAIN(TestWindowSettings)
#include "tst_windowsettings.moc"
