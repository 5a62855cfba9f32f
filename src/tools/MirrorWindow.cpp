// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "MirrorWindow.h"

#include "phrase/Mirror.h"
#include "io/RegularFile.h"
#include "lexicon/CodePage.h"
#include "widgets/Dialogs.h"
#include "widgets/ResultFile.h"
#include "widgets/ToolWidgets.h"
#include "widgets/UiTexts.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStringDecoder>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

using ToolWidgets::named;

namespace {

QPlainTextEdit *memo(QWidget *parent, const char *name)
{
    auto *edit = named(new QPlainTextEdit(parent), name);
    edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return edit;
}

// The memo's text with every line break as CR LF. The raw text, because the plain text would
// turn no-break spaces into spaces.
QString memoText(const QPlainTextEdit *memo)
{
    const QString raw = memo->document()->toRawText();
    QString text;
    text.reserve(raw.size() + raw.size() / 16);
    for (const QChar c : raw) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            text.append(QStringLiteral("\r\n"));
        else
            text.append(c);
    }
    return text;
}

// A file's text as the left memo takes it: UTF-8 when the bytes are valid UTF-8 (a byte-order
// mark only says so), else the single-byte code page of the word files; breaks as CR LF.
QString fileText(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = utf8.decode(bytes);
    return Mirror::withCrLf(utf8.hasError() ? CodePage::decode(bytes) : decoded);
}

} // namespace

MirrorWindow::MirrorWindow(Dialogs &dialogs, QWidget *parent) : QDialog(parent), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("fSpecchio"));
    m_buttonPanel = named(new QWidget(this), "Panel1");
    m_loadButton = named(new QPushButton(style()->standardIcon(QStyle::SP_DialogOpenButton),
                                         QStringLiteral("Apri"), m_buttonPanel),
                         "BitBtn1");
    m_saveButton = named(new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton),
                                         QStringLiteral("Salva"), m_buttonPanel),
                         "BitBtn2");
    m_saveMirrorButton = named(new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton),
                                               QStringLiteral("Salva"), m_buttonPanel),
                               "BitBtn4");
    for (QPushButton *button : {m_loadButton, m_saveButton, m_saveMirrorButton})
        button->setAutoDefault(false);
    auto *panelLayout = new QHBoxLayout(m_buttonPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(m_loadButton);
    panelLayout->addWidget(m_saveButton);
    panelLayout->addStretch(1);
    panelLayout->addWidget(m_saveMirrorButton);

    m_splitter = named(new QSplitter(Qt::Horizontal, this), "Splitter1");
    m_textEdit = memo(m_splitter, "Memo1");
    m_textEdit->setFrameShape(QFrame::NoFrame);
    m_mirrorEdit = memo(m_splitter, "Memo2");
    ToolWidgets::paintPaleYellow(m_mirrorEdit);
    m_splitter->addWidget(m_textEdit);
    m_splitter->addWidget(m_mirrorEdit);
    m_splitter->setChildrenCollapsible(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_buttonPanel);
    layout->addWidget(m_splitter, 1);

    setMinimumSize(342, 126);
    ToolWidgets::setUpWindow(this, QStringLiteral("Specchio"), {640, 420});
    setSizeGripEnabled(true);

    connect(m_textEdit, &QPlainTextEdit::textChanged, this, &MirrorWindow::rebuildMirror);
    connect(m_mirrorEdit, &QPlainTextEdit::textChanged, this, [this] { m_mirrorEdited = true; });
    connect(m_loadButton, &QPushButton::clicked, this, &MirrorWindow::loadText);
    connect(m_saveButton, &QPushButton::clicked, this, &MirrorWindow::saveOriginal);
    connect(m_saveMirrorButton, &QPushButton::clicked, this, &MirrorWindow::saveMirror);
}

void MirrorWindow::rebuildMirror()
{
    const QString text = memoText(m_textEdit);
    m_mirror = Mirror::mirrored(text);
    // A memo shows LF CR as two breaks; the reversed half is shown with one per line instead.
    QString shown = m_mirror.sliced(text.size());
    shown.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    const QSignalBlocker rebuilding(m_mirrorEdit);
    m_mirrorEdit->setPlainText(text + shown);
    m_mirrorEdited = false;
}

void MirrorWindow::loadText()
{
    const QString path = m_dialogs.openFileName();
    if (path.isEmpty())
        return;
    // A regular file only, read without blocking: a FIFO or a device would hold the window.
    QString reason;
    const std::optional<QByteArray> bytes = RegularFile::readFile(path, kMaxFileSize, &reason);
    if (!bytes) {
        m_dialogs.message(UiTexts::fileNotOpened(path, reason), Dialogs::Icon::Error);
        return;
    }
    m_textEdit->setPlainText(fileText(*bytes));
}

void MirrorWindow::saveOriginal()
{
    saveText(memoText(m_textEdit));
}

void MirrorWindow::saveMirror()
{
    // Typed into since the last rebuild: what it shows now, with the breaks it now has.
    saveText(m_mirrorEdited ? memoText(m_mirrorEdit) : m_mirror);
}

void MirrorWindow::saveText(const QString &text)
{
    ResultFile::save(m_dialogs, text.toUtf8());
}
