// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The main window's choices, place and size outlive it, in a throwaway settings file.
#include "RecordingDialogs.h"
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
#include <QScreen>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QStringList kGroups{u"TipoVocV"_s, u"TipoVocA"_s, u"TipoVocL"_s, u"TipoVocG"_s,
                          u"TipoStampa"_s};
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
    auto *box = window->findChild<RadioGroup *>(group);
    QVERIFY2(box, qPrintable(group));
    for (QRadioButton *button : box->findChildren<QRadioButton *>()) {
        if (button->text() == caption) {
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
            QVERIFY(button->isChecked());
            return;
        }
    }
    QFAIL(qPrintable(u"no %1 in %2"_s.arg(caption, group)));
}

void clickBox(QWidget *window, const QString &name)
{
    auto *box = window->findChild<QCheckBox *>(name);
    QVERIFY2(box, qPrintable(name));
    const bool was = box->isChecked();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    QCOMPARE(box->isChecked(), !was);
}

} // namespace

class TestWindowSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_lexicon.load({QStringLiteral(VERBIX_TEST_DATA "/cli")}));
        // What a window shows when nothing is remembered: its start-up defaults.
        MainWindow fresh(m_lexicon, m_dialogs);
        m_defaults = choices(&fresh);
        QCOMPARE(m_defaults.value(u"TipoVocV"_s), 1);
        QCOMPARE(m_defaults.value(u"TipoVocA"_s), 0);
        QCOMPARE(m_defaults.value(u"np2"_s), 1);
        QCOMPARE(m_defaults.value(u"np3"_s), 0);
        QVERIFY(!m_defaults.values().contains(-2)); // every remembered control exists
    }

    void init() { QVERIFY(m_dir.isValid()); }

    void fitToScreen_data()
    {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("fitted");
        const QRect screen(0, 0, 1024, 768);
        QTest::newRow("inside stays")
            << QRect(100, 50, 600, 520) << screen << QRect(100, 50, 600, 520);
        QTest::newRow("past the right edge")
            << QRect(900, 50, 600, 520) << screen << QRect(424, 50, 600, 520);
        QTest::newRow("past the bottom and left")
            << QRect(-300, 700, 600, 520) << screen << QRect(0, 248, 600, 520);
        QTest::newRow("on a screen that is gone")
            << QRect(3000, 2000, 600, 520) << screen << QRect(424, 248, 600, 520);
        QTest::newRow("larger than the screen")
            << QRect(10, 10, 2000, 900) << screen << QRect(0, 0, 1024, 768);
        QTest::newRow("a panel at the top")
            << QRect(100, 0, 600, 520) << QRect(0, 32, 1024, 736) << QRect(100, 32, 600, 520);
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
        QVERIFY(available.contains(fitted));
    }

    void aFirstStartGivesTheDefaults()
    {
        QSettings store(path(), QSettings::IniFormat);
        WindowSettings settings(store);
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
            QSettings store(path(), QSettings::IniFormat);
            WindowSettings settings(store);
            MainWindow window(m_lexicon, m_dialogs);
            settings.restore(&window);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            auto *pages = window.findChild<QTabWidget *>(u"PageControl1"_s);
            clickRadio(&window, u"TipoVocV"_s, u"Ridotto"_s);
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
            place = window.pos();
            settings.setSaveFolder(m_dir.path());
            changed = choices(&window);
            QVERIFY(changed != m_defaults);
            window.close();
            settings.save(&window);
        }
        QSettings store(path(), QSettings::IniFormat);
        WindowSettings settings(store);
        MainWindow again(m_lexicon, m_dialogs);
        settings.restore(&again);
        QCOMPARE(choices(&again), changed);
        QCOMPARE(again.pos(), place);
        QCOMPARE(settings.saveFolder(), m_dir.path());
    }

    void aMinimisedWindowKeepsItsLastPlace()
    {
        {
            QSettings store(path(), QSettings::IniFormat);
            store.setValue(u"window/geometry"_s, QRect(60, 20, 600, 520));
        }
        QSettings store(path(), QSettings::IniFormat);
        WindowSettings settings(store);
        MainWindow window(m_lexicon, m_dialogs);
        settings.restore(&window);
        window.move(0, 0);
        window.setWindowState(Qt::WindowMinimized);
        settings.save(&window);
        QCOMPARE(store.value(u"window/geometry"_s).toRect().topLeft(), QPoint(60, 20));
    }

    void aResetGivesTheDefaults()
    {
        saveChangedWindow();
        {
            QSettings store(path(), QSettings::IniFormat);
            WindowSettings settings(store);
            QVERIFY(!settings.saveFolder().isEmpty());
            settings.reset();
            QVERIFY(settings.saveFolder().isEmpty());
        }
        QSettings store(path(), QSettings::IniFormat);
        QVERIFY(store.allKeys().isEmpty());
        WindowSettings settings(store);
        MainWindow window(m_lexicon, m_dialogs);
        settings.restore(&window);
        QCOMPARE(choices(&window), m_defaults);
        QVERIFY(settings.saveFolder().isEmpty());
    }

    void aWindowOffTheScreenComesBack()
    {
        {
            QSettings store(path(), QSettings::IniFormat);
            store.setValue(u"window/geometry"_s, QRect(5000, -4000, 600, 520));
        }
        QSettings store(path(), QSettings::IniFormat);
        WindowSettings settings(store);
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
        QTest::newRow("bytes that are not text") << QByteArray("\x00\xff\xfe[\x01=\x02\n\x80", 9);
        QTest::newRow("values of the wrong kind")
            << QByteArray("[choices]\nTipoVocV=7\nTipoVocA=Ridotto\nTipoVocL=-1\nTipoStampa=\n"
                          "np1=maybe\nnp3=2\nchkCambi=@Rect(1 2 3 4)\n"
                          "[window]\ngeometry=@Rect(-1 -1 -5 -5)\n"
                          "[files]\nsaveFolder=/no/such/folder/anywhere\n");
        QTest::newRow("half a file") << QByteArray("[choices]\nTipoVocV=");
        QTest::newRow("a section that never ends") << QByteArray("[choices\nTipoVocV=0\n");
    }

    void aDamagedStoreGivesTheDefaults()
    {
        QFETCH(QByteArray, content);
        writeFile(path(), content);
        {
            QSettings store(path(), QSettings::IniFormat);
            WindowSettings settings(store);
            MainWindow window(m_lexicon, m_dialogs);
            settings.restore(&window);
            QCOMPARE(choices(&window), m_defaults);
            QVERIFY(settings.saveFolder().isEmpty());
            // The next save writes a store that reads back.
            window.findChild<RadioGroup *>(u"TipoVocA"_s)->setItemIndex(1);
            settings.save(&window);
        }
        QSettings store(path(), QSettings::IniFormat);
        QCOMPARE(store.status(), QSettings::NoError);
        WindowSettings settings(store);
        MainWindow window(m_lexicon, m_dialogs);
        settings.restore(&window);
        QCOMPARE(window.findChild<RadioGroup *>(u"TipoVocA"_s)->itemIndex(), 1);
    }

    void anUnreadableStoreGivesTheDefaults()
    {
        saveChangedWindow();
        // A folder where the file should be cannot be read as one (permissions would not stop
        // a test run as root).
        QVERIFY(QFile::remove(path()));
        QVERIFY(QDir().mkpath(path()));
        QSettings store(path(), QSettings::IniFormat);
        WindowSettings settings(store);
        MainWindow window(m_lexicon, m_dialogs);
        settings.restore(&window);
        QCOMPARE(choices(&window), m_defaults);
        settings.save(&window); // fails quietly
        QVERIFY(QFileInfo(path()).isDir());
    }

    void cleanup()
    {
        QDir(path()).removeRecursively();
        QFile::remove(path());
    }

private:
    QString path() const { return m_dir.filePath(u"verbix.conf"_s); }

    static void writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    void saveChangedWindow()
    {
        QSettings store(path(), QSettings::IniFormat);
        WindowSettings settings(store);
        MainWindow window(m_lexicon, m_dialogs);
        window.findChild<RadioGroup *>(u"TipoVocV"_s)->setItemIndex(0);
        window.findChild<QCheckBox *>(u"np5"_s)->setChecked(true);
        settings.setSaveFolder(m_dir.path());
        settings.save(&window);
        QVERIFY(choices(&window) != m_defaults);
    }

    Lexicon m_lexicon;
    RecordingDialogs m_dialogs;
    QMap<QString, int> m_defaults;
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestWindowSettings)
#include "tst_windowsettings.moc"
