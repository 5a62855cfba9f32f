// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "SettingsFile.h"

#include "RegularFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <string>

namespace {

// The group a file lists its keys without a group under, as the desktop's settings files do.
const QString kGeneral = QStringLiteral("General");

// ASCII ranges are spelled out because QChar's own letter and digit tests would also take accented
// letters. Blanks, "/", "=" and brackets stay out, as parse() and serialize() give them a meaning
// of their own.
bool isKeyCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'_' || c == u'.' || c == u'-';
}

// The check for emptiness is needed because all_of is true of an empty range: "ui/" or "/width"
// would otherwise pass as keys.
bool isKeyPart(QStringView part)
{
    return !part.isEmpty() && std::all_of(part.begin(), part.end(), isKeyCharacter);
}

// Gives -1 for anything else, which is also what ends the run of digits after "\x" in unescaped().
int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// The value after "=": nothing when it is a list (an unquoted ","), which no setting is.
std::optional<QString> unescaped(QStringView raw)
{
    qsizetype i = 0;
    while (i < raw.size() && (raw[i] == u' ' || raw[i] == u'\t'))
        ++i;
    QString value(QLatin1StringView(""));
    qsizetype kept = 0; // the length without the unquoted blanks at its end
    bool quoted = false;
    for (; i < raw.size(); ++i) {
        const QChar c = raw[i];
        // Quotes are dropped and may open or close anywhere: a"b c"d gives ab cd. Setting kept
        // here also saves blanks that stand before a quote.
        if (c == u'"') {
            quoted = !quoted;
            kept = value.size();
            continue;
        }
        // A backslash that ends the line has nothing to escape and is stored as itself further
        // down.
        if (c == u'\\' && i + 1 < raw.size()) {
            const QChar e = raw[++i];
            // The C escapes of control characters, "\x" with up to four hex digits, "\" with up
            // to three octal ones; any other character stands for itself.
            static constexpr char16_t kNamed[] = u"abfnrtv";
            static constexpr char16_t kControls[] = u"\a\b\f\n\r\t\v";
            int code = e.unicode();
            // Both tables share one order: "n" is found at index 3, where kControls holds the line
            // feed. The length 7 leaves the closing null out of the search.
            if (const char16_t *named = std::char_traits<char16_t>::find(kNamed, 7, e.unicode())) {
                code = kControls[named - kNamed];
            } else if (e == u'x') {
                int digits = 0;
                // Stops at the first character that is no hex digit, so "\x41g" gives "A" and
                // leaves the "g". Four digits at most keep code within 0xFFFF, one UTF-16 unit.
                for (code = 0; digits < 4 && i + 1 < raw.size() && hexDigit(raw[i + 1]) >= 0;
                     ++digits)
                    code = code * 16 + hexDigit(raw[++i]);
                if (digits == 0)
                    code = 'x';
            } else if (e >= u'0' && e <= u'7') {
                code = e.unicode() - u'0';
                // Counts from 1 because the first digit is already in code: "\101" goes 1, 8, 65,
                // which is "A".
                for (int digits = 1;
                     digits < 3 && i + 1 < raw.size() && raw[i + 1] >= u'0' && raw[i + 1] <= u'7';
                     ++digits)
                    code = code * 8 + (raw[++i].unicode() - u'0');
            }
            value.append(QChar(char16_t(code)));
            // A blank written as an escape counts as text, so it survives the truncation below
            // even at the end.
            kept = value.size();
            continue;
        }
        if (!quoted && c == u';')
            break; // a comment
        if (!quoted && c == u',')
            return std::nullopt;
        value.append(c);
        // An unquoted blank is appended but not yet counted; it stays only if something to keep
        // follows it.
        if (quoted || !c.isSpace())
            kept = value.size();
    }
    // For "ab  ; note" the loop stops with two blanks after "ab" and kept at 2, so "ab" is left.
    value.truncate(kept);
    return value;
}

// A value as it reads back: bare when that is plain, else quoted with its escapes.
QString escaped(const QString &value)
{
    // Blanks at either end need quotes, as unescaped() would drop them, and so do ";" and ",",
    // which it would take for a comment or a list. Text beyond ASCII is quoted too, but its
    // characters are mostly written as they are.
    const bool bare =
        !value.isEmpty() && value.front() != u' ' && value.back() != u' ' &&
        std::all_of(value.begin(), value.end(), [](QChar c) {
            return c >= u' ' && c <= u'~' && c != u'"' && c != u'\\' && c != u';' && c != u',';
        });
    if (bare || value.isEmpty())
        return value;
    QString text(1, u'"');
    // The hex form has four digits, the most unescaped() takes, so a hex digit that follows is not
    // drawn in: a line feed and "a" become "\x000aa" and read back as two characters.
    for (const QChar c : value) {
        if (c == u'"' || c == u'\\') {
            text += u'\\';
            text += c;
        } else if (c < u' ' || c == QChar(0x7F) || c.isSurrogate()) {
            // A surrogate too: a lone one has no UTF-8, and a pair reads back the same either way.
            text += QStringLiteral("\\x%1").arg(uint(c.unicode()), 4, 16, QLatin1Char('0'));
        } else {
            text += c;
        }
    }
    return text + u'"';
}

} // namespace

// Reads nothing. Until load() runs the state is Missing, so a save() before it would replace an
// existing file with just the values set so far.
SettingsFile::SettingsFile(QString path, SafeFileWriter::Io io)
    : m_path(std::move(path)), m_io(std::move(io))
{
}

QString SettingsFile::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/VerBix/verbix.conf");
}

bool SettingsFile::isValidKey(QStringView key)
{
    // Only the first "/" separates: in "a/b/c" the name part is "b/c", which isKeyPart() refuses.
    const qsizetype slash = key.indexOf(u'/');
    if (slash < 0)
        return isKeyPart(key);
    const QStringView group = key.first(slash);
    // A group named as the one of the keys without a group would read back without it.
    return isKeyPart(group) && group != kGeneral && isKeyPart(key.sliced(slash + 1));
}

SettingsFile::State SettingsFile::load()
{
    m_values.clear();
    m_problem.clear();
    const QFileInfo info(m_path);
    // exists() follows links, so it is false for a link to nothing as well; isSymLink() tells that
    // case from a path with no file, which save() may create.
    if (!info.exists() && !info.isSymLink())
        return m_state = State::Missing;
    if (!info.exists()) {
        m_problem = QStringLiteral("\u00C8 un collegamento a un file che non esiste.");
        return m_state = State::Refused;
    }
    QString reason;
    const std::optional<QByteArray> bytes = RegularFile::readFile(m_path, kMaxFileSize, &reason);
    if (!bytes) {
        m_problem = reason;
        return m_state = State::Refused;
    }
    std::optional<QMap<QString, QString>> values = parse(*bytes);
    if (!values) {
        m_problem = QStringLiteral("Il file non \u00E8 nel formato delle impostazioni.");
        return m_state = State::Malformed;
    }
    // Values are taken over only once the whole file has parsed; every other way out leaves the
    // map empty.
    m_values = std::move(*values);
    return m_state = State::Read;
}

// toInt() also fails on a missing key's null string, on trailing text as in "12px" and on a number
// outside the range of int.
std::optional<int> SettingsFile::number(const QString &key) const
{
    bool ok = false;
    const int value = this->value(key).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The match is exact, so "True" or "1" gives nothing, and a caller can tell an unset choice from a
// false one.
std::optional<bool> SettingsFile::flag(const QString &key) const
{
    const QString text = value(key);
    if (text == QStringLiteral("true"))
        return true;
    if (text == QStringLiteral("false"))
        return false;
    return std::nullopt;
}

void SettingsFile::setFlag(const QString &key, bool value)
{
    setValue(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void SettingsFile::setValue(const QString &key, const QString &value)
{
    // The assertion is compiled out under QT_NO_DEBUG, so the caller must keep to valid keys:
    // another kind would not read back as it was set.
    Q_ASSERT(isValidKey(key));
    m_values.insert(key, value);
}

bool SettingsFile::save(QString *error)
{
    QString reason;
    // Goes by what the last load() found. Malformed takes the other branch and is overwritten.
    if (m_state == State::Refused) {
        reason = m_problem;
    } else {
        // The folder is made on the first save; when it cannot be, the writer says why.
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        if (SafeFileWriter::save(m_path, serialize(m_values), reason, m_io))
            return true;
    }
    if (error)
        *error = reason;
    return false;
}

// A broken heading or a line without "=" fails the whole text, while an unusable key or value
// costs only its own line. Empty input parses to an empty map.
std::optional<QMap<QString, QString>> SettingsFile::parse(QByteArrayView bytes)
{
    QString text = QString::fromUtf8(bytes);
    // trimmed() does not take U+FEFF for a blank, so a mark left here would hide the "[" of a
    // first heading.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QMap<QString, QString> values;
    QString group;
    for (QStringView line : QStringView(text).split(u'\n')) {
        // This also takes off the CR of lines that end in CR LF.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            if (!line.endsWith(u']') || line.size() < 2)
                return std::nullopt;
            const QStringView name = line.sliced(1, line.size() - 2).trimmed();
            group = name == kGeneral ? QString() : name.toString();
            continue;
        }
        // The first "=" divides the line, so a value may hold others.
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            return std::nullopt;
        const QStringView name = line.first(equals).trimmed();
        const QString key = group.isEmpty() ? name.toString() : group + u'/' + name.toString();
        const std::optional<QString> value = unescaped(line.sliced(equals + 1));
        // For a key given twice the last usable line wins.
        if (value && isValidKey(key))
            values.insert(key, *value);
    }
    return values;
}

QByteArray SettingsFile::serialize(const QMap<QString, QString> &values)
{
    // The keys without a group first, then each group; the keys sorted within.
    QMap<QString, QStringList> groups;
    // "ui/width" with the value 80 becomes the line "width=80" under "ui". The map is walked in
    // key order, so equal settings give equal bytes.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const qsizetype slash = it.key().indexOf(u'/');
        const QString group = slash < 0 ? kGeneral : it.key().first(slash);
        const QString name = slash < 0 ? it.key() : it.key().sliced(slash + 1);
        groups[group].append(name + u'=' + escaped(it.value()));
    }
    QString text;
    const auto writeGroup = [&text](const QString &name, const QStringList &lines) {
        if (!text.isEmpty())
            text += u'\n';
        text += u'[' + name + QStringLiteral("]\n");
        for (const QString &line : lines)
            text += line + u'\n';
    };
    // take() removes the group, so the loop below does not write it a second time.
    if (groups.contains(kGeneral))
        writeGroup(kGeneral, groups.take(kGeneral));
    for (auto it = groups.cbegin(); it != groups.cend(); ++it)
        writeGroup(it.key(), it.value());
    return text.toUtf8();
}
