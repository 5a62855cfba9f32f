// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The main window driven as a user drives it: typing, clicking, switching pages.
#include "lexicon/Lexicon.h"
#include "search/RunTexts.h"
#include "ui/Dialogs.h"
#include "ui/TfMain.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

class RecordingDialogs final : public Dialogs
{
public:
    void message(const QString &text) override { messages.append(text); }
    QStringList messages;
};

QStringList rows(const QListView *view)
{
    QStringList lines;
    const QAbstractItemModel *model = view->model();
    for (int r = 0; r < model->rowCount(); ++r)
        lines.append(model->index(r, 0).data().toString());
    return lines;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_lexicon = std::make_unique<Lexicon>();
        QVERIFY(m_lexicon->load({QStringLiteral(VERBIX_TEST_DATA "/cli")}));
        m_dialogs = std::make_unique<RecordingDialogs>();
        m_window = std::make_unique<TfMain>(*m_lexicon, *m_dialogs);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup()
    {
        m_window.reset();
        m_dialogs.reset();
        m_lexicon.reset();
    }

    void startsOnTheVocabularyPage()
    {
        QCOMPARE(m_window->windowTitle(), u"Verbix 2.9.5"_s);
        QVERIFY(label(u"BarComment"_s)->text().startsWith(u"Verbix 2.9.5 - "_s));
        QCOMPARE(label(u"BarTime"_s)->text(), u"Tempo: 0.000"_s);
        QVERIFY(!child<QPushButton>(u"Stop"_s)->isVisible());
        QVERIFY(!child<QSpinBox>(u"EditMin"_s)->isEnabled());
        QVERIFY(!child<QSpinBox>(u"EditMax"_s)->isEnabled());
        QVERIFY(radio(u"TipoVocV"_s, u"Completo"_s)->isChecked());
        QCOMPARE(label(u"TotaleV"_s)->text(), u"Totale: 0"_s);
        QCOMPARE(m_window->searchKind(), SearchKind::Vocabolario);
        QVERIFY(child<QLineEdit>(u"EditRicerca"_s)->hasFocus());
        auto *tabs = child<QTabWidget>(u"PageControl1"_s);
        QVERIFY(!tabs->isTabVisible(tabs->indexOf(child<QWidget>(u"Cruciverba"_s))));
    }

    void theRangeFollowsThePattern()
    {
        auto *edit = child<QLineEdit>(u"EditRicerca"_s);
        auto *min = child<QSpinBox>(u"EditMin"_s);
        auto *max = child<QSpinBox>(u"EditMax"_s);
        QTest::keyClicks(edit, u"c*a"_s);
        QVERIFY(min->isEnabled() && max->isEnabled());
        QCOMPARE(min->value(), 2);
        QCOMPARE(min->minimum(), 2);
        QCOMPARE(max->value(), 26);
        edit->setCursorPosition(2);
        QTest::keyClicks(edit, u"s"_s);
        QCOMPARE(edit->text(), u"c*sa"_s);
        QCOMPARE(min->value(), 3);
        edit->setCursorPosition(2);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QVERIFY(!min->isEnabled() && !max->isEnabled());
    }

    void searchListsTheMatches()
    {
        QTest::keyClicks(child<QLineEdit>(u"EditRicerca"_s), u"C+S+"_s);
        QTest::mouseClick(child<QPushButton>(u"RicercaV"_s), Qt::LeftButton);
        QCOMPARE(rows(child<QListView>(u"ListBoxV"_s)),
                 (QStringList{u"casa (4)"_s, u"cosa (4)"_s}));
        QCOMPARE(label(u"TotaleV"_s)->text(), u"Totale: 2"_s);
        QCOMPARE(label(u"BarComment"_s)->text(), u"2 parole trovate."_s);
        QVERIFY(label(u"BarTime"_s)->text().startsWith(u"Tempo: "_s));
        QVERIFY(!child<QPushButton>(u"Stop"_s)->isVisible());
        QVERIFY(child<QTabWidget>(u"PageControl1"_s)->isEnabled());

        // Enter in the box starts the search too; the reduced vocabulary holds only casa, cosa.
        radio(u"TipoVocV"_s, u"Ridotto"_s)->click();
        auto *edit = child<QLineEdit>(u"EditRicerca"_s);
        edit->clear();
        QTest::keyClicks(edit, u"c*"_s);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(rows(child<QListView>(u"ListBoxV"_s)),
                 (QStringList{u"casa (4)"_s, u"cosa (4)"_s}));
    }

    void nothingFoundShowsTheNoResultLines()
    {
        QTest::keyClicks(child<QLineEdit>(u"EditRicerca"_s), u"zzz"_s);
        QTest::mouseClick(child<QPushButton>(u"RicercaV"_s), Qt::LeftButton);
        QCOMPARE(rows(child<QListView>(u"ListBoxV"_s)),
                 (QStringList{QString(), u" Nessuna parola trovata."_s}));
        QCOMPARE(label(u"TotaleV"_s)->text(), u"Totale: 0"_s);
        QCOMPARE(label(u"BarComment"_s)->text(), u"Nessuna parola trovata."_s);
    }

    void anEmptyPatternChangesNothing()
    {
        QTest::mouseClick(child<QToolButton>(u"SpeedButton1"_s), Qt::LeftButton);
        QCOMPARE(rows(child<QListView>(u"ListBoxV"_s)).size(), 7);
        const QString comment = label(u"BarComment"_s)->text();
        QTest::mouseClick(child<QPushButton>(u"RicercaV"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->messages, QStringList{u"Niente da cercare!"_s});
        QCOMPARE(rows(child<QListView>(u"ListBoxV"_s)).size(), 7);
        QCOMPARE(label(u"BarComment"_s)->text(), comment);
        QCOMPARE(label(u"BarTime"_s)->text(), u"Tempo: 0.000"_s);
    }

    void stopEndsTheRun()
    {
        // Stop is pressed while the search lets events run before its first word.
        QTimer::singleShot(0, m_window.get(), [this] {
            auto *stop = child<QPushButton>(u"Stop"_s);
            QVERIFY(stop->isVisible());
            QVERIFY(!child<QTabWidget>(u"PageControl1"_s)->isEnabled());
            stop->click();
        });
        QTest::keyClicks(child<QLineEdit>(u"EditRicerca"_s), u"*"_s);
        QTest::mouseClick(child<QPushButton>(u"RicercaV"_s), Qt::LeftButton);
        QCOMPARE(rows(child<QListView>(u"ListBoxV"_s)),
                 (QStringList{QString(), u" Nessuna parola trovata."_s}));
        QCOMPARE(label(u"BarComment"_s)->text(), u"Nessuna parola trovata."_s);
        QVERIFY(child<QTabWidget>(u"PageControl1"_s)->isEnabled());
        QVERIFY(!child<QPushButton>(u"Stop"_s)->isVisible());
    }

    void aFullListEndsWithTheMessage()
    {
        m_window->setResultLimit(3);
        QTest::keyClicks(child<QLineEdit>(u"EditRicerca"_s), u"*"_s);
        QTest::mouseClick(child<QPushButton>(u"RicercaV"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs->messages, QStringList{RunTexts::outOfResources()});
        QCOMPARE(rows(child<QListView>(u"ListBoxV"_s)),
                 (QStringList{u"a (1)"_s, u"ca (2)"_s, u"casa (4)"_s}));
        QCOMPARE(label(u"TotaleV"_s)->text(), u"Totale: 3"_s);
    }

    void pageSwitchesSetTheSearchKind()
    {
        auto *tabs = child<QTabWidget>(u"PageControl1"_s);
        auto select = [&](const QString &page) { tabs->setCurrentWidget(child<QWidget>(page)); };
        select(u"Lavagna"_s);
        QCOMPARE(m_window->searchKind(), SearchKind::Vocabolario);
        select(u"Giochi"_s);
        QCOMPARE(m_window->searchKind(), SearchKind::Giochi);
        select(u"Lavagna"_s);
        QCOMPARE(m_window->searchKind(), SearchKind::Giochi);
        select(u"Bisensi"_s);
        QCOMPARE(m_window->searchKind(), SearchKind::Bisensi);
        select(u"Vocabolario"_s);
        QCOMPARE(m_window->searchKind(), SearchKind::Vocabolario);
    }

private:
    template <typename W> W *child(const QString &name) const
    {
        W *widget = m_window->findChild<W *>(name);
        if (!widget)
            qFatal("no widget %s", qPrintable(name));
        return widget;
    }
    QLabel *label(const QString &name) const { return child<QLabel>(name); }
    QRadioButton *radio(const QString &group, const QString &caption) const
    {
        for (QRadioButton *button : child<QWidget>(group)->findChildren<QRadioButton *>()) {
            if (button->text() == caption)
                return button;
        }
        qFatal("no radio button %s", qPrintable(caption));
    }

    std::unique_ptr<Lexicon> m_lexicon;
    std::unique_ptr<RecordingDialogs> m_dialogs;
    std::unique_ptr<TfMain> m_window;
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
