// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The VerBix developers
#include "Lexicon.h"

#include "BisensiMeanings.h"
#include "CommonnessRanks.h"
#include "WordCategories.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

// Picks the folder of the word files, checks those files, and manages the data that goes with
// them. load() settles the folder first, and the paths of the optional files follow from it. The
// ranks are created in ranks() on first use and kept in mutable members, so const calls can fill
// them. listRanks() builds on that: it gives nothing until ranks() has read the file, then makes
// one vector of ranks for each vocabulary and shares it. The static functions at the end do the
// folder search and use no state of the object.
Lexicon::Lexicon() = default;
// Defined here, where CommonnessRanks is a complete type, which deleting it through the unique_ptr
// requires.
Lexicon::~Lexicon() = default;

void Lexicon::setRanksFile(const QString &path)
{
    m_ranksFile = path;
    // The rank vectors were made from the old file and must go with it. A caller that still holds
    // one keeps it alive through its shared_ptr.
    m_ranks.reset();
    m_completeRanks.reset();
    m_reducedRanks.reset();
}

QString Lexicon::ranksFile() const
{
    return m_ranksFile.isEmpty() ? QDir(m_folder).filePath(CommonnessRanks::kFileName)
                                 : m_ranksFile;
}

bool Lexicon::ranksMissing() const
{
    // Ranks already in memory stay usable when the file has since been removed, so they are not
    // reported as missing.
    if (m_ranks && m_ranks->ensureLoaded())
        return false;
    return !QFileInfo::exists(ranksFile()) && !QFileInfo(ranksFile()).isSymLink();
}

const CommonnessRanks *Lexicon::ranks() const
{
    // The path is fixed when the object is made; setRanksFile() drops the object so that the next
    // call takes the new path. A failed read is remembered inside it and not repeated here.
    if (!m_ranks)
        m_ranks = std::make_unique<CommonnessRanks>(ranksFile());
    return m_ranks->ensureLoaded() ? m_ranks.get() : nullptr;
}

QString Lexicon::ranksNote() const
{
    return m_ranks ? m_ranks->note() : QString();
}

bool Lexicon::ranksFailed() const
{
    return m_ranks && m_ranks->failed();
}

std::shared_ptr<const std::vector<std::uint32_t>> Lexicon::listRanks(const WordList &list) const
{
    if (!m_ranks || !m_ranks->available())
        return {};
    // Only a list already decoded can be the one asked about.
    const bool isComplete = m_complete.isDecoded() && &list == &m_complete.list();
    if (!isComplete && !(m_reduced.isDecoded() && &list == &m_reduced.list()))
        return {};
    auto &made = isComplete ? m_completeRanks : m_reducedRanks;
    if (!made)
        made = std::make_shared<const std::vector<std::uint32_t>>(m_ranks->ranksOf(list));
    return made;
}

const WordCategories *Lexicon::categories() const
{
    return m_categories.get();
}

const BisensiMeanings *Lexicon::meanings() const
{
    return m_meanings.get();
}

bool Lexicon::load(const QStringList &folders)
{
    m_folder = dataFolder(folders);
    m_failure.clear();
    // The optional files are read from beside the word files, when first needed.
    m_categories.setPath(QDir(m_folder).filePath(WordCategories::kFileName));
    m_meanings.setPath(QDir(m_folder).filePath(BisensiMeanings::kFileName));
    const std::pair<WordFile *, QLatin1StringView> files[] = {
        {&m_complete, kCompleteFile}, {&m_reduced, kReducedFile}, {&m_bisensi, kBisensiFile}};
    // The order of the array is the order of the checks, and the first failure ends them, so
    // m_failure names the earliest bad file.
    for (const auto &[file, name] : files) {
        if (!file->check(locate(name, folders))) {
            m_failure = file->checkFailure();
            return false;
        }
    }
    return true;
}

QStringList Lexicon::infoLines() const
{
    return {
        QStringLiteral("Vocabolario completo: %1 parole.").arg(m_complete.count()),
        QStringLiteral("Vocabolario ridotto: %1 parole.").arg(m_reduced.count()),
        QStringLiteral("Vocabolario bisensi: %1 parole.").arg(m_bisensi.count()),
    };
}

namespace {

bool isWordFile(const QString &name)
{
    return name == Lexicon::kCompleteFile || name == Lexicon::kReducedFile ||
           name == Lexicon::kBisensiFile;
}

QString firstOrCurrent(const QStringList &folders)
{
    return folders.isEmpty() ? QDir::currentPath() : folders.first();
}

} // namespace

QString Lexicon::dataFolder(const QStringList &folders)
{
    // One folder must hold all three: if the first has two of them and the second all three, the
    // second is taken for the whole set.
    for (const QString &folder : folders) {
        const QDir dir(folder);
        if (QFileInfo(dir.filePath(kCompleteFile)).isFile() &&
            QFileInfo(dir.filePath(kReducedFile)).isFile() &&
            QFileInfo(dir.filePath(kBisensiFile)).isFile())
            return folder;
    }
    return firstOrCurrent(folders);
}

QString Lexicon::locate(const QString &name, const QStringList &folders)
{
    // A word file goes through dataFolder() even when an earlier folder has a file of that name,
    // which keeps the three together.
    if (isWordFile(name))
        return QDir(dataFolder(folders)).filePath(name);
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo(path).isFile())
            return path;
    }
    return QDir(firstOrCurrent(folders)).filePath(name);
}

QStringList Lexicon::defaultFolders(const QString &applicationDir)
{
    QStringList folders{QDir::currentPath()};
    const auto add = [&folders](const QString &folder) {
        // Paths are cleaned before they are compared, so "/usr/share" and "/usr/share/" in
        // XDG_DATA_DIRS add one folder. The first occurrence keeps its place, and with it its
        // precedence.
        const QString clean = QDir::cleanPath(folder);
        if (!folders.contains(clean))
            folders.append(clean);
    };
    if (!applicationDir.isEmpty())
        add(QDir(applicationDir).filePath(QStringLiteral(VERBIX_DATADIR_FROM_BINDIR)));
    QString xdgDataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (xdgDataDirs.isEmpty())
        xdgDataDirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString &base : xdgDataDirs.split(u':', Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(base))
            add(QDir(base).filePath(QStringLiteral("verbix")));
    }
    return folders;
}
