// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
// The desktop's own dialogs, answered as a user answers them.
#include "widgets/QtDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Runs step on the modal dialog that the next call opens.
template <typename Dialog, typename Step> void whenShown(Step step)
{
    // The zero timer fires once an event loop runs, and here that is the loop the dialog's own
    // blocking call starts. So the step is armed first and the call that opens the dialog comes
    // after it. The step is copied into the lambda because whenShown has returned by the time it
    // runs; locals a step captures by reference must outlive the dialog call.
    QTimer::singleShot(0, qApp, [step] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        // The cast gives null when no modal widget is up or it is of another type. QVERIFY then
        // records the failure and leaves this lambda only, not the test that armed it.
        QVERIFY(dialog);
        step(dialog);
    });
}

} // namespace

class TestQtDialogs final : public QObject
{
    Q_OBJECT

private slots:
    // The steps need Qt's own widgets: whenShown casts to their classes, and the printer test
    // looks up their children by name.
    void initTestCase() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    void messagesShowTheirIcon_data()
    {
        QTest::addColumn<Dialogs::Icon>("icon");
        QTest::addColumn<QMessageBox::Icon>("shown");
        QTest::newRow("plain") << Dialogs::Icon::None << QMessageBox::NoIcon;
        QTest::newRow("information") << Dialogs::Icon::Information << QMessageBox::Information;
        QTest::newRow("error") << Dialogs::Icon::Error << QMessageBox::Critical;
    }
    void messagesShowTheirIcon()
    {
        QFETCH(Dialogs::Icon, icon);
        QFETCH(QMessageBox::Icon, shown);
        QtDialogs dialogs;
        // No row expects Question, so a step that never ran cannot pass for a match.
        QMessageBox::Icon seen = QMessageBox::Question;
        QString text;
        whenShown<QMessageBox>([&](QMessageBox *box) {
            seen = box->icon();
            text = box->text();
            box->accept();
        });
        // The call blocks until the step accepts the box, so seen and text are filled when it
        // returns. The carriage return between uno and due must reach the box as a line feed.
        dialogs.message(u"uno\rdue"_s, icon);
        QCOMPARE(seen, shown);
        QCOMPARE(text, u"uno\ndue"_s);
    }

    // The message stays the text; what failed and why are the box's details.
    void detailsGoUnderTheMessage()
    {
        QtDialogs dialogs;
        QString text;
        QString details;
        // Differs from the Critical expected below, so the check fails if the step never runs.
        QMessageBox::Icon seen = QMessageBox::NoIcon;
        whenShown<QMessageBox>([&](QMessageBox *box) {
            text = box->text();
            details = box->detailedText();
            seen = box->icon();
            box->accept();
        });
        dialogs.detailedMessage(u"Errore nel caricamento del vocabolario."_s,
                                u"/dati/verbix2.voc: No such file or directory"_s,
                                Dialogs::Icon::Error);
        QCOMPARE(text, u"Errore nel caricamento del vocabolario."_s);
        QCOMPARE(details, u"/dati/verbix2.voc: No such file or directory"_s);
        QCOMPARE(seen, QMessageBox::Critical);
    }

    void aFailedSaveReopensInTheLastFolderThatWorked()
    {
        QTemporaryDir good;
        QTemporaryDir other;
        QVERIFY(good.isValid() && other.isValid());
        QtDialogs dialogs;
        // Arms the answer to one save dialog. The path is captured by value since the step runs
        // after answer has returned.
        const auto answer = [](const QString &path) {
            whenShown<QFileDialog>([path](QFileDialog *dialog) {
                dialog->selectFile(path);
                // QFileDialog::accept is protected; through the public virtual QDialog::accept the
                // file dialog's own version still runs.
                static_cast<QDialog *>(dialog)->accept();
            });
        };

        answer(good.filePath(u"lista.txt"_s));
        const QString first = dialogs.saveFileName();
        QCOMPARE(first, good.filePath(u"lista.txt"_s));
        // saveFileName only picks a name; the outcome is reported here, and success makes this
        // folder the one to come back to.
        dialogs.saveFinished(first, true);

        answer(other.filePath(u"sola lettura.txt"_s));
        const QString failed = dialogs.saveFileName();
        QCOMPARE(failed, other.filePath(u"sola lettura.txt"_s));
        // A failure keeps the typed name but not its folder, so the next offer mixes the two
        // answers: the folder of lista.txt with the name sola lettura.txt.
        dialogs.saveFinished(failed, false);

        // The next dialog opens where saving worked, with the name that was typed.
        QString folder;
        QStringList offered;
        whenShown<QFileDialog>([&](QFileDialog *dialog) {
            folder = dialog->directory().absolutePath();
            offered = dialog->selectedFiles();
            dialog->reject();
        });
        // The step rejects the dialog, which gives an empty name; folder and offered were read
        // before that.
        QCOMPARE(dialogs.saveFileName(), QString());
        QCOMPARE(folder, QDir(good.path()).absolutePath());
        QCOMPARE(offered, QStringList{good.filePath(u"sola lettura.txt"_s)});
    }

    void printerSetupChoosesAPdfFileForTheLaterJobs()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString pdf = dir.filePath(u"risultati.pdf"_s);
        QtDialogs dialogs;
        // A QVERIFY that fails inside the step leaves only the step. This flag turns true once the
        // printer and the file name are both set, so the check after printerSetup stops the test
        // otherwise.
        bool chosen = false;
        whenShown<QPrintDialog>([&](QPrintDialog *dialog) {
            // Qt's own print dialog: its printer list offers a PDF file; its file box takes
            // the name.
            auto *printers = dialog->findChild<QComboBox *>(u"printers"_s);
            QVERIFY(printers);
            // Any entry with PDF in its label will do; findText gives -1 when there is none.
            const int file = printers->findText(u"PDF"_s, Qt::MatchContains);
            QVERIFY2(file >= 0, "the print dialog offers no PDF file");
            printers->setCurrentIndex(file);
            auto *name = dialog->findChild<QLineEdit *>(u"filename"_s);
            QVERIFY(name);
            name->setText(pdf);
            chosen = true;
            static_cast<QDialog *>(dialog)->accept();
        });
        dialogs.printerSetup();
        QVERIFY(chosen);
        QVERIFY2(!QFile::exists(pdf), "the printer setup printed something");

        const PrintJob job{u"Verbix 2.9.5"_s,
                           u"Lettere"_s,
                           u"oca"_s,
                           {u"casolare (8) [+slare]"_s, u"oca (3) [+]"_s},
                           PrintJob::Layout::Extended};
        // No step is armed, so print must go straight to the PDF file chosen in the setup, without
        // asking.
        QVERIFY(dialogs.print(job));
        QVERIFY(QFile::exists(pdf));
        QProcess text;
        // The dash sends the text to standard output. If pdftotext cannot start, waitForFinished
        // returns false and the test stops there.
        text.start(u"pdftotext"_s, {pdf, u"-"_s});
        QVERIFY(text.waitForFinished(60000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        // The line feed in the searched text demands that the two rows stand one right under the
        // other, in the job's order.
        QVERIFY2(printed.contains(u"casolare (8) [+slare]\noca (3) [+]"_s), qPrintable(printed));

        // The PDF file is saved as every file is: a FIFO in its place is refused at once, with
        // a message, instead of holding the program until something reads it.
        QVERIFY(QFile::remove(pdf));
        QCOMPARE(::mkfifo(QFile::encodeName(pdf).constData(), 0600), 0);
        QString said;
        whenShown<QMessageBox>([&](QMessageBox *box) {
            said = box->text();
            box->accept();
        });
        // print returns true here too: the refusal reaches the user through the box, not through
        // the return value.
        QVERIFY(dialogs.print(job));
        QVERIFY2(said.startsWith(u"Impossibile salvare il file "_s + pdf), qPrintable(said));
        struct stat status;
        // lstat looks at the path itself without following a link, so the FIFO must still be
        // there, not replaced by a regular file.
        QCOMPARE(::lstat(QFile::encodeName(pdf).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
    }
};

QTEST_MAIN(TestQtDialogs)
#include "tst_qtdialogs.moc"
