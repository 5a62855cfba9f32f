// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "UserWords.h"

#include "CodePage.h"
#include "Collation.h"
#include "WordList.h"

#include "io/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

void UserWords::setApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VerBix"));
    QCoreApplication::setApplicationName(QStringLiteral("verbix"));
}

QString UserWords::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/' + kFileName;
}

QStringList UserWords::ImportReport::problemLines() const
{
    QStringList lines;
    for (const Problem &p : problems) {
        lines.append(QStringLiteral("Riga %1: \u00AB%2\u00BB non \u00E8 una parola (%3).")
                         .arg(p.line)
                         .arg(p.text, p.reason));
    }
    return lines;
}

QString UserWords::normalize(QStringView text, QString *reason)
{
    const auto refuse = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return QString();
    };
    const QStringView word = text.trimmed();
    if (word.isEmpty())
        return refuse(QStringLiteral("riga vuota"));
    if (word.size() > kMaxWordLength)
        return refuse(QStringLiteral("pi\u00F9 di %1 lettere").arg(kMaxWordLength));
    QString lower = word.toString().toLower();
    for (const QChar c : lower) {
        if (c.isSpace())
            return refuse(QStringLiteral("pi\u00F9 di una parola"));
        if (!c.isLetter())
            return refuse(QStringLiteral("contiene caratteri che non sono lettere"));
        // The word files' code page must hold it, or no search could tell it apart.
        if (CodePage::fromUnicode(c.unicode()) == '?')
            return refuse(QStringLiteral("contiene lettere che il vocabolario non conosce"));
    }
    return lower;
}

qsizetype UserWords::insertionPoint(QStringView word) const
{
    // After every word that sorts before or equal to it.
    qsizetype low = 0;
    qsizetype high = m_words.size();
    while (low < high) {
        const qsizetype mid = (low + high) / 2;
        if (Collation::compare(m_words[mid], word) <= 0)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

bool UserWords::contains(QStringView word) const
{
    // The words that compare equal sit just before the insertion point.
    for (qsizetype i = insertionPoint(word) - 1; i >= 0; --i) {
        if (m_words[i] == word)
            return true;
        if (Collation::compare(m_words[i], word) != 0)
            break;
    }
    return false;
}

bool UserWords::add(QStringView text, QString *reason)
{
    const QString word = normalize(text, reason);
    if (word.isNull())
        return false;
    if (contains(word)) {
        if (reason)
            *reason = QStringLiteral("gi\u00E0 presente");
        return false;
    }
    m_words.insert(insertionPoint(word), word);
    return true;
}

bool UserWords::remove(QStringView text)
{
    const QString word = normalize(text);
    if (word.isNull())
        return false;
    for (qsizetype i = insertionPoint(word) - 1; i >= 0; --i) {
        if (m_words[i] == word) {
            m_words.removeAt(i);
            return true;
        }
        if (Collation::compare(m_words[i], word) != 0)
            break;
    }
    return false;
}

QString UserWords::decodeText(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return CodePage::decode(bytes);
}

UserWords::ImportReport UserWords::importText(QByteArrayView bytes)
{
    ImportReport report;
    const QString text = decodeText(bytes);
    int number = 0;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        ++number;
        QStringView content = line;
        if (content.endsWith(u'\r'))
            content.chop(1);
        if (content.trimmed().isEmpty()) {
            // A final line break adds no line of its own.
            report.blank += !(number > 1 && line.isEmpty() && line.end() == text.cend());
            continue;
        }
        QString reason;
        const QString word = normalize(content, &reason);
        if (word.isNull()) {
            QString shown = content.trimmed().toString();
            if (shown.size() > 40)
                shown = shown.left(40) + QStringLiteral("\u2026");
            report.problems.append(Problem{number, shown, reason});
            continue;
        }
        if (contains(word)) {
            ++report.duplicates;
            continue;
        }
        m_words.insert(insertionPoint(word), word);
        ++report.added;
    }
    return report;
}

std::optional<QByteArray> UserWords::readFile(const QString &path, QString *message)
{
    QString reason;
    std::optional<QByteArray> bytes = RegularFile::readFile(path, kMaxFileSize, &reason);
    if (!bytes && message)
        *message = QStringLiteral("Impossibile leggere il file %1.\r%2").arg(path, reason);
    return bytes;
}

bool UserWords::load(const QString &path, QString *message)
{
    m_words.clear();
    // A missing file is an empty list; a link to nothing is not missing but broken.
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    const std::optional<QByteArray> bytes = readFile(path, message);
    if (!bytes)
        return false;
    importText(*bytes); // lines edited by hand that are not words are passed over
    return true;
}

bool UserWords::save(const QString &path, QString *message, const SafeFileWriter::Io &io) const
{
    QString reason;
    QByteArray bytes;
    for (const QString &word : m_words)
        bytes += word.toUtf8() + '\n';
    // The folder is made on the first save (when it cannot be, the writer says why); the list
    // is written aside and renamed into place, so a failed save leaves the file as it was.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (SafeFileWriter::save(path, bytes, reason, io))
        return true;
    if (message)
        *message = QStringLiteral("Impossibile scrivere il file %1.\r%2").arg(path, reason);
    return false;
}

WordList UserWords::toWordList() const
{
    return WordList::fromStrings(m_words);
}
