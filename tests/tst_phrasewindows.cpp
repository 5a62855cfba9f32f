// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The three phrase-check windows driven as a user drives them: typing, pasting, closing.
#include "GuiTyping.h"
#include "RecordingDialogs.h"
#include "tools/CernitaWindow.h"
#include "tools/PalindromeWindow.h"
#include "tools/PhraseAnagramWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Stops the program with the missing name instead of returning null, so callers can use the result
// unchecked. The window must be given because names such as Edit3 occur in more than one window.
template <typename W> W *child(const QWidget *window, const QString &name)
{
    W *widget = window->findChild<W *>(name);
    if (!widget)
        qFatal("no widget %s", qPrintable(name));
    return widget;
}

QLineEdit *box(const QWidget *window, const QString &name)
{
    return child<QLineEdit>(window, name);
}

QString status(const QWidget *window)
{
    return child<QLabel>(window, u"lblStato"_s)->text();
}

// Types text into an empty box, or clears the box when text is empty, as keystrokes.
void retype(QLineEdit *edit, const QString &text)
{
    // Selecting everything and pressing Delete removes the old phrase in one change; the new one
    // then arrives by keystrokes. With an empty text nothing follows, and the box stays cleared.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    typeText(edit, text);
}

// Waits until the window is exposed and makes it active, as the focus and key tests need. QVERIFY
// returns from this helper alone on failure, so the calling test goes on, though it is marked as
// failed.
template <typename Window> void showWindow(Window &window)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
}

} // namespace

class TestPhraseWindows : public QObject
{
    Q_OBJECT

private slots:
    void windowsStartEmpty()
    {
        // Declared before the windows, which are given a reference to it, so that it is destroyed
        // after them.
        RecordingDialogs dialogs;
        PalindromeWindow palindromo(dialogs);
        CernitaWindow cct(dialogs);
        PhraseAnagramWindow cfa(dialogs);
        QCOMPARE(palindromo.windowTitle(), u"Controllo frase palindroma"_s);
        QCOMPARE(cct.windowTitle(), u"Controllo cernita totale"_s);
        QCOMPARE(cfa.windowTitle(), u"Controllo frase anagrammata"_s);
        QCOMPARE(child<QLabel>(&palindromo, u"Label1"_s)->text(), u"Frase da controllare"_s);
        QCOMPARE(child<QLabel>(&cct, u"Label1"_s)->text(), u"Frase da controllare"_s);
        QCOMPARE(child<QLabel>(&cct, u"Label2"_s)->text(), u"Lettere in eccesso"_s);
        QCOMPARE(child<QLabel>(&cfa, u"Label1"_s)->text(), u"Frasi anagrammate da controllare"_s);
        QCOMPARE(child<QLabel>(&cfa, u"Label2"_s)->text(), u"Lettere in eccesso"_s);
        // The list type is spelled out because the three pointers have different types and need
        // QDialog as their common base.
        for (const QDialog *window :
             std::initializer_list<const QDialog *>{&palindromo, &cct, &cfa}) {
            // No verdict is shown before the first change of the text. This differs from a box
            // that has been emptied again, which does show one.
            QCOMPARE(status(window), QString());
            QCOMPARE(child<QPushButton>(window, u"Button1"_s)->text(), u"Chiudi"_s);
            QCOMPARE(window->minimumWidth(), 378);
            QCOMPARE(window->maximumHeight(), 216);
            QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
            QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
        }
        QVERIFY(dialogs.messages.isEmpty());
    }

    // The rows are typed in lower case and still match, because the box turns them into upper case
    // before the check. For example, anó na becomes ANNA once the blank and the Ó are dropped.
    void palindrome_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("verdict");
        const QString yes = u"E' una frase palindroma."_s;
        const QString no = u"Non è una frase palindroma."_s;
        QTest::newRow("blanks, apostrophe, punctuation dropped")
            << u"i topi non avevano nipoti!"_s << yes;
        // The letters left are ASAASA, which reads the same both ways.
        QTest::newRow("accented vowels folded") << u"à sa... a's a"_s << yes;
        QTest::newRow("accented letter outside the fold table dropped") << u"anó na"_s << yes;
        QTest::newRow("digits and punctuation only") << u"12, 3!"_s << yes;
        QTest::newRow("not a palindrome") << u"roma"_s << no;
        QTest::newRow("one letter off") << u"anna b"_s << no;
    }
    void palindrome()
    {
        QFETCH(QString, typed);
        QFETCH(QString, verdict);
        RecordingDialogs dialogs;
        PalindromeWindow window(dialogs);
        showWindow(window);
        // No button is pressed after the typing: the verdict must follow from the change of the
        // text alone.
        typeText(box(&window, u"editFrase"_s), typed);
        QCOMPARE(status(&window), verdict);
    }

    void palindromeFollowsEveryKeystroke()
    {
        RecordingDialogs dialogs;
        PalindromeWindow window(dialogs);
        showWindow(window);
        QLineEdit *edit = box(&window, u"editFrase"_s);
        typeText(edit, u"ab"_s);
        QCOMPARE(status(&window), u"Non è una frase palindroma."_s);
        // The new letter is added at the end, so AB becomes ABA and the verdict turns. Backspace
        // takes it away again and the verdict must turn back.
        typeText(edit, u"a"_s);
        QCOMPARE(status(&window), u"E' una frase palindroma."_s);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(status(&window), u"Non è una frase palindroma."_s);
        // An emptied box is a palindrome again.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QString());
        QCOMPARE(status(&window), u"E' una frase palindroma."_s);
    }

    void boxesTakeUpperCaseAndAtMost500Characters()
    {
        RecordingDialogs dialogs;
        PalindromeWindow palindromo(dialogs);
        PhraseAnagramWindow cfa(dialogs);
        showWindow(palindromo);
        QLineEdit *edit = box(&palindromo, u"editFrase"_s);
        typeText(edit, u"àèé ìòù, l'ab"_s);
        QCOMPARE(edit->text(), u"ÀÈÉ ÌÒÙ, L'AB"_s);

        // Pasted text is upper-cased too, and cut at 500 characters.
        QApplication::clipboard()->setText(u"ç"_s.repeated(300) + u"x"_s.repeated(300));
        // The box must be empty before the paste, or the earlier phrase would use up part of the
        // 500 characters. The 300 Ç's then fit whole, and 200 of the 300 X's.
        retype(edit, QString());
        edit->paste();
        QCOMPARE(edit->text(), u"Ç"_s.repeated(300) + u"X"_s.repeated(200));
        // The box is full, so further typing must be refused rather than push out other
        // characters.
        typeText(edit, u"yz"_s);
        QCOMPARE(edit->text().size(), 500);

        showWindow(cfa);
        for (const auto &name : {u"Edit1"_s, u"Edit2"_s}) {
            QLineEdit *phrase = box(&cfa, name);
            QCOMPARE(phrase->maxLength(), 500);
            typeText(phrase, u"Però"_s);
            QCOMPARE(phrase->text(), u"PERÒ"_s);
        }
    }

    void cernita_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("excess");
        QTest::addColumn<QString>("verdict");
        const QString yes = u"E' una cernita totale."_s;
        const QString no = u"Non è una cernita totale."_s;
        QTest::newRow("every letter twice") << u"otto, atta"_s << QString() << yes;
        // In upper case this is AXBACA. The first two A's cancel, leaving X, B, C and the third A,
        // in phrase order.
        QTest::newRow("three times: the third occurrence") << u"aXbaCa"_s << u"XBCA"_s << no;
        QTest::newRow("in phrase order, not sorted") << u"zebra"_s << u"ZEBRA"_s << no;
        QTest::newRow("accented vowels folded") << u"è e"_s << QString() << yes;
        QTest::newRow("letter outside the fold table dropped") << u"aóa"_s << QString() << yes;
        QTest::newRow("empty") << QString() << QString() << yes;
    }
    void cernita()
    {
        QFETCH(QString, typed);
        QFETCH(QString, excess);
        QFETCH(QString, verdict);
        RecordingDialogs dialogs;
        CernitaWindow window(dialogs);
        showWindow(window);
        // Typed over an earlier phrase, so the empty row shows the boxes cleared again.
        retype(box(&window, u"editFrase"_s), u"abc"_s);
        // Checks that the earlier phrase really left an excess; without it, the empty rows could
        // pass on a box that was never filled.
        QCOMPARE(box(&window, u"Edit3"_s)->text(), u"ABC"_s);
        retype(box(&window, u"editFrase"_s), typed);
        QCOMPARE(box(&window, u"Edit3"_s)->text(), excess);
        QCOMPARE(status(&window), verdict);
    }

    void anagram_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("firstExcess");
        QTest::addColumn<QString>("secondExcess");
        QTest::addColumn<QString>("verdict");
        const QString yes = u"Le frasi coincidono."_s;
        const QString no = u"Le frasi non coincidono."_s;
        QTest::newRow("blanks placed differently")
            << u"roma amor"_s << u" r o m a amor "_s << QString() << QString() << yes;
        QTest::newRow("apostrophe in one phrase")
            << u"l'ora"_s << u"lora"_s << QString() << QString() << yes;
        QTest::newRow("accented vowel is its plain vowel")
            << u"però"_s << u"pero"_s << QString() << QString() << yes;
        QTest::newRow("a phrase as people write it")
            << u"l'ala, perché?"_s << u"alla perche"_s << QString() << QString() << yes;
        // With the second box left empty, each letter of the first is excess, without its blanks
        // and comma.
        QTest::newRow("only the first phrase")
            << u"a b, c"_s << QString() << u"ABC"_s << QString() << no;
        // The X and the first A find partners, so the last A is left.
        QTest::newRow("the later occurrence is the excess")
            << u"axa"_s << u"xa"_s << u"A"_s << QString() << no;
        QTest::newRow("digits do not count") << u"a1"_s << u"a2"_s << QString() << QString() << yes;
        QTest::newRow("letters only in the excess")
            << u"È l'ora 12"_s << u"lo re!"_s << u"A"_s << QString() << no;
    }
    void anagram()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, firstExcess);
        QFETCH(QString, secondExcess);
        QFETCH(QString, verdict);
        RecordingDialogs dialogs;
        PhraseAnagramWindow window(dialogs);
        showWindow(window);
        typeText(box(&window, u"Edit1"_s), first);
        typeText(box(&window, u"Edit2"_s), second);
        // Edit3 holds what the first phrase has too many of, and Edit4 the same for the second.
        QCOMPARE(box(&window, u"Edit3"_s)->text(), firstExcess);
        QCOMPARE(box(&window, u"Edit4"_s)->text(), secondExcess);
        QCOMPARE(status(&window), verdict);
    }

    void anagramFollowsEitherBox()
    {
        RecordingDialogs dialogs;
        PhraseAnagramWindow window(dialogs);
        showWindow(window);
        // The second box is filled first on purpose: a change in either box must bring both excess
        // boxes and the verdict up to date.
        typeText(box(&window, u"Edit2"_s), u"ab"_s);
        QCOMPARE(box(&window, u"Edit4"_s)->text(), u"AB"_s);
        QCOMPARE(status(&window), u"Le frasi non coincidono."_s);
        typeText(box(&window, u"Edit1"_s), u"ba"_s);
        QCOMPARE(box(&window, u"Edit4"_s)->text(), QString());
        QCOMPARE(status(&window), u"Le frasi coincidono."_s);
        // Typed after BA, the C has no partner in AB, so it shows up on the first side.
        typeText(box(&window, u"Edit1"_s), u"c"_s);
        QCOMPARE(box(&window, u"Edit3"_s)->text(), u"C"_s);
        // Both boxes cleared: nothing is left over and the phrases coincide.
        retype(box(&window, u"Edit1"_s), QString());
        retype(box(&window, u"Edit2"_s), QString());
        QCOMPARE(box(&window, u"Edit3"_s)->text(), QString());
        QCOMPARE(box(&window, u"Edit4"_s)->text(), QString());
        QCOMPARE(status(&window), u"Le frasi coincidono."_s);
    }

    void excessBoxesAreReadOnlyPaleYellowAndSkippedByTab()
    {
        RecordingDialogs dialogs;
        CernitaWindow cct(dialogs);
        PhraseAnagramWindow cfa(dialogs);
        for (QLineEdit *excess :
             {box(&cct, u"Edit3"_s), box(&cfa, u"Edit3"_s), box(&cfa, u"Edit4"_s)}) {
            QVERIFY(excess->isReadOnly());
            // The colour is compared with the palette's tooltip role, not with a fixed value, so
            // the test holds under other themes.
            QCOMPARE(excess->palette().color(QPalette::Base),
                     excess->palette().color(QPalette::ToolTipBase));
        }

        showWindow(cct);
        QLineEdit *phrase = box(&cct, u"editFrase"_s);
        // Tab must pass over the read-only excess box and land on the button. The same is checked
        // below with two phrase boxes in front of it.
        phrase->setFocus();
        QTest::keyClick(phrase, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child<QPushButton>(&cct, u"Button1"_s));
        // Closed before the next window is shown, so the two do not compete for the focus.
        cct.close();

        showWindow(cfa);
        box(&cfa, u"Edit1"_s)->setFocus();
        QTest::keyClick(box(&cfa, u"Edit1"_s), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box(&cfa, u"Edit2"_s));
        QTest::keyClick(box(&cfa, u"Edit2"_s), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child<QPushButton>(&cfa, u"Button1"_s));
    }

    // The window is chosen by number because the test function has to build it itself. ANNA is
    // typed in each case: a palindrome, a total cernita, and no anagram of the other, empty box.
    void enterKeepsTheWindowAndItsPhrase_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("PalindromeWindow") << 0 << u"editFrase"_s << u"E' una frase palindroma."_s;
        QTest::newRow("CernitaWindow") << 1 << u"editFrase"_s << u"E' una cernita totale."_s;
        QTest::newRow("PhraseAnagramWindow Edit1")
            << 2 << u"Edit1"_s << u"Le frasi non coincidono."_s;
        QTest::newRow("PhraseAnagramWindow Edit2")
            << 2 << u"Edit2"_s << u"Le frasi non coincidono."_s;
    }
    void enterKeepsTheWindowAndItsPhrase()
    {
        QFETCH(int, kind);
        QFETCH(QString, boxName);
        QFETCH(QString, verdict);
        RecordingDialogs dialogs;
        std::unique_ptr<QDialog> window;
        if (kind == 0)
            window = std::make_unique<PalindromeWindow>(dialogs);
        else if (kind == 1)
            window = std::make_unique<CernitaWindow>(dialogs);
        else
            window = std::make_unique<PhraseAnagramWindow>(dialogs);
        // Shown modally, as the Strumenti menu shows it; Enter and the keypad's Enter in the box.
        bool stayed = false;
        // The findings are stored here and checked after exec() has returned. A failed check
        // inside the lambda would leave it before the click that closes the window, and exec()
        // would go on waiting.
        QString kept;
        QString shown;
        // Queued before exec(), which blocks: the lambda runs once the dialog's own event loop has
        // started. The window is its context object, so it is not called after the window is gone.
        QTimer::singleShot(0, window.get(), [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            QLineEdit *edit = box(modal, boxName);
            retype(edit, u"ANNA"_s);
            // In a QDialog, Enter can press a default button, and the one button here closes the
            // window. Both keys are tried because they have different key codes.
            QTest::keyClick(edit, Qt::Key_Return);
            QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
            stayed = modal->isVisible();
            kept = edit->text();
            shown = status(modal);
            // The click ends exec(). It is skipped if Enter has already closed the window, a case
            // that the check on stayed then reports.
            if (modal->isVisible())
                QTest::mouseClick(child<QPushButton>(modal, u"Button1"_s), Qt::LeftButton);
        });
        window->exec();
        QVERIFY2(stayed, "Enter closed the window");
        QCOMPARE(kept, u"ANNA"_s);
        QCOMPARE(shown, verdict);
    }

    void chiudiEndsTheModalWindow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("PalindromeWindow") << 0;
        QTest::newRow("CernitaWindow") << 1;
        QTest::newRow("PhraseAnagramWindow") << 2;
    }
    // As above, the click is queued first and then delivered inside the modal loop. That exec()
    // returns at all shows that the button ended it.
    void chiudiEndsTheModalWindow()
    {
        QFETCH(int, kind);
        RecordingDialogs dialogs;
        std::unique_ptr<QDialog> window;
        if (kind == 0)
            window = std::make_unique<PalindromeWindow>(dialogs);
        else if (kind == 1)
            window = std::make_unique<CernitaWindow>(dialogs);
        else
            window = std::make_unique<PhraseAnagramWindow>(dialogs);
        bool clicked = false;
        QTimer::singleShot(0, window.get(), [&clicked] {
            QWidget *modal = QApplication::activeModalWidget();
            QVERIFY(modal);
            QTest::mouseClick(child<QPushButton>(modal, u"Button1"_s), Qt::LeftButton);
            // Set last, so it is true just when the lambda found the modal window and got past the
            // click.
            clicked = true;
        });
        window->exec();
        QVERIFY(clicked);
        QVERIFY(!window->isVisible());
    }
};

// Creates the QApplication that widgets, focus and clipboard need.
QTEST_MAIN(TestPhraseWindows)
#include "tst_phrasewindows.moc"
