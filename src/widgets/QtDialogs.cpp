// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "QtDialogs.h"

#include "FocusKeeper.h"
#include "UiTexts.h"
#include "io/SafeFileWriter.h"
#include "widgets/ResultPrinter.h"

#include <QBuffer>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

QtDialogs::QtDialogs(QWidget *parent) : m_parent(parent) {}

QtDialogs::~QtDialogs() = default;

void QtDialogs::message(const QString &text, Icon icon)
{
    detailedMessage(text, QString(), icon);
}

void QtDialogs::detailedMessage(const QString &text, const QString &details, Icon icon)
{
    const FocusKeeper focus; // back where the user was typing
    // Texts of several lines are joined by a lone CR, which a Qt label does not break on.
    QString shown = text;
    shown.replace(u'\r', u'\n');
    const QMessageBox::Icon picture = icon == Icon::Information ? QMessageBox::Information
                                      : icon == Icon::Error     ? QMessageBox::Critical
                                                                : QMessageBox::NoIcon;
    QMessageBox box(picture, UiTexts::applicationTitle(), shown, QMessageBox::Ok, m_parent);
    if (!details.isEmpty())
        box.setDetailedText(QString(details).replace(u'\r', u'\n'));
    box.exec();
}

bool QtDialogs::question(const QString &text)
{
    const FocusKeeper focus; // back where the user was typing
    QMessageBox box(QMessageBox::Question, UiTexts::applicationTitle(), text,
                    QMessageBox::Yes | QMessageBox::No, m_parent);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Sì"));
    box.button(QMessageBox::No)->setText(QStringLiteral("No"));
    // Enter alone must not throw work away: "No" is the default answer.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString QtDialogs::saveFileName()
{
    const FocusKeeper focus; // back where the user was typing
    QFileDialog dialog(m_parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(
        {QStringLiteral("File di testo (*.txt)"), QStringLiteral("Tutti i files (*)")});
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (!m_lastSaveName.isEmpty())
        dialog.selectFile(m_lastSaveName);
    else if (!m_lastGoodFolder.isEmpty())
        dialog.setDirectory(m_lastGoodFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    m_lastSaveName = dialog.selectedFiles().constFirst();
    return m_lastSaveName;
}

void QtDialogs::saveFinished(const QString &path, bool saved)
{
    const QFileInfo file(path);
    if (saved) {
        m_lastGoodFolder = file.absolutePath();
        return;
    }
    // The name typed stays; the folder goes back to one where saving worked (or the dialog's
    // own start folder when none has yet).
    m_lastSaveName = m_lastGoodFolder.isEmpty() ? file.fileName()
                                                : QDir(m_lastGoodFolder).filePath(file.fileName());
}

QString QtDialogs::openFileName()
{
    const FocusKeeper focus; // back where the user was typing
    QFileDialog dialog(m_parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(
        {QStringLiteral("File di testo (*.txt)"), QStringLiteral("Tutti i files (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void QtDialogs::setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

bool QtDialogs::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

QPrinter &QtDialogs::printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

bool QtDialogs::print(const PrintJob &job)
{
    return printOnPrinter(
        [&job](QPagedPaintDevice &device) { return ResultPrinter::print(device, job); });
}

bool QtDialogs::printOnPrinter(const std::function<bool(QPagedPaintDevice &)> &paint)
{
    QPrinter &target = printer();
    if (target.outputFormat() != QPrinter::PdfFormat || target.outputFileName().isEmpty())
        return paint(target);
    // A PDF file is made in memory with the printer's page and resolution, then saved as every
    // file is: whole or not at all, an old file left as it was. A file that cannot be written
    // is said in its own message, not as a printer that is missing.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QBuffer::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(target.resolution());
    pdf.setPageLayout(target.pageLayout());
    pdf.setCreator(target.creator());
    pdf.setTitle(target.docName());
    if (!paint(pdf))
        return false;
    buffer.close();
    const QString path = target.outputFileName();
    QString reason;
    if (!SafeFileWriter::save(path, bytes, reason))
        message(UiTexts::fileNotSaved(path, reason), Icon::Error);
    return true;
}

bool QtDialogs::printPages(const QString &title,
                           const std::function<bool(QPagedPaintDevice &)> &paint)
{
    {
        const FocusKeeper focus; // back where the user was typing
        QPrintDialog dialog(&printer(), m_parent);
        dialog.setOption(QAbstractPrintDialog::PrintToFile);
        dialog.setOption(QAbstractPrintDialog::PrintShowPageSize);
        if (dialog.exec() != QDialog::Accepted)
            return true;
    }
    printer().setDocName(title);
    return printOnPrinter(paint);
}

QString QtDialogs::saveFileNameFor(const QString &filter, const QString &suffix)
{
    const FocusKeeper focus; // back where the user was typing
    QFileDialog dialog(m_parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({filter, QStringLiteral("Tutti i files (*)")});
    dialog.setDefaultSuffix(suffix);
    if (!m_lastGoodFolder.isEmpty())
        dialog.setDirectory(m_lastGoodFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString QtDialogs::openFileNameFor(const QString &filter)
{
    const FocusKeeper focus; // back where the user was typing
    QFileDialog dialog(m_parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({filter, QStringLiteral("Tutti i files (*)")});
    if (!m_lastGoodFolder.isEmpty())
        dialog.setDirectory(m_lastGoodFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void QtDialogs::printerSetup()
{
    const FocusKeeper focus; // back where the user was typing
    // Qt's print dialog: the printer (a PDF file among them), paper and options. Its "Stampa"
    // only confirms the choices; the print jobs of the print dialog use them.
    QPrintDialog dialog(&printer(), m_parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile);
    dialog.setOption(QAbstractPrintDialog::PrintShowPageSize);
    dialog.exec();
}
