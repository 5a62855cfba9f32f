// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "ui/UiLanguage.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// Checks that text produced by Qt itself comes out in Italian once the translation is installed on
// the application: standard buttons, system error strings and the file dialog. The installation
// happens once, before the first test, and the other tests rely on that shared state. None of them
// changes the language back, so their order does not matter.
class TestUiLanguage final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(UiLanguage::useItalian(*qApp)); }

    void standardButtonsSpeakItalian()
    {
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                 QDialogButtonBox::Save);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), u"Annulla"_s);
        QVERIFY(!buttons.button(QDialogButtonBox::Save)->text().contains(u"Save"_s));
    }

    void fileErrorsSpeakItalian()
    {
        // A save into a folder that is gone, as a user meets it.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The subfolder is never created, so the open fails and errorString() carries the system's
        // reason for a missing path.
        QFile file(dir.filePath(u"manca/lista.txt"_s));
        QVERIFY(!file.open(QIODevice::WriteOnly));
        const QString reason = file.errorString();
        QVERIFY2(!reason.contains(u"No such file"_s), qPrintable(reason));
        QVERIFY2(reason.contains(u"file"_s, Qt::CaseInsensitive) ||
                     reason.contains(u"cartella"_s, Qt::CaseInsensitive),
                 qPrintable(reason));
    }

    void fileDialogIsQtsOwnAndItalian()
    {
        QVERIFY(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
        QFileDialog dialog;
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        QStringList texts;
        // exec() blocks in an event loop of its own. The zero timer fires inside that loop,
        // collects the captions and rejects the dialog; without the reject, exec() would wait for
        // a user.
        QTimer::singleShot(0, &dialog, [&] {
            // Qt's own dialog is made of widgets; a native one would have none of these.
            if (auto *box = dialog.findChild<QDialogButtonBox *>()) {
                for (QAbstractButton *button : box->buttons())
                    texts.append(button->text());
            }
            dialog.reject();
        });
        dialog.exec();
        QVERIFY2(texts.contains(u"Annulla"_s), qPrintable(texts.join(u", "_s)));
        // The ampersand only marks the shortcut letter, so both spellings pass.
        QVERIFY2(texts.contains(u"&Salva"_s) || texts.contains(u"Salva"_s),
                 qPrintable(texts.join(u", "_s)));
    }
};

QTEST_MAIN(TestUiLanguage)
#include "tst_uilanguage.moc"
