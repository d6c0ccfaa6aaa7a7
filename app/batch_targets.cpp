/*
 * Decides whether a batch image may write its target by keeping two views of the batch's sources
 * and of the targets it has written: file identities, for files that exist, and cleaned absolute
 * paths. setSources fills the source sets and empties the written ones, addWritten adds to the
 * written sets after each image, and refusalFor checks a target against all four sets.
 */
#include "app/batch_targets.h"

#include <QDir>
#include <QFileInfo>

#include <optional>


namespace {

// Turns a path into the form kept in the path sets, so "a/./b" and "a/x/../b" give the same key;
// an empty path stays empty, so it is never resolved to the working directory.
QString cleanedPath(const QString &path)
{
    if (path.isEmpty())
        return QString();
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

void BatchTargets::setSources(const QStringList &sources)
{
    sourceFiles_.clear();
    sourcePaths_.clear();
    writtenFiles_.clear();
    writtenPaths_.clear();
    // A source that exists goes into both sets; one that is already gone still reserves its path,
    // and an empty entry reserves nothing.
    for (const QString &source : sources) {
        if (const auto identity = os::fileIdentity(source))
            sourceFiles_.insert(*identity);
        if (!source.isEmpty())
            sourcePaths_.insert(cleanedPath(source));
    }
}

TargetRefusal BatchTargets::refusalFor(const QString &source, const QString &target) const
{
    const QString targetPath = cleanedPath(target);
    const QString sourcePath = cleanedPath(source);
    // Identity checks run only when the target exists; comparing with the source's identity first
    // lets a hard link or differently cased name of the image's own source through here.
    if (const auto targetFile = os::fileIdentity(target)) {
        if (targetFile == os::fileIdentity(source))
            return TargetRefusal::None;
        if (sourceFiles_.count(*targetFile) != 0)
            return TargetRefusal::OtherSource;
        if (writtenFiles_.count(*targetFile) != 0)
            return TargetRefusal::WrittenInThisBatch;
    }
    // A listed source that is gone meanwhile still owns its name for this batch.
    if (targetPath != sourcePath && sourcePaths_.contains(targetPath))
        return TargetRefusal::OtherSource;
    if (writtenPaths_.contains(targetPath))
        return TargetRefusal::WrittenInThisBatch;
    return TargetRefusal::None;
}

// Both forms are kept: the identity catches later targets that reach the same file by another
// name, and the path catches a written file that is deleted before a later image.
void BatchTargets::addWritten(const QString &target)
{
    if (const auto identity = os::fileIdentity(target))
        writtenFiles_.insert(*identity);
    writtenPaths_.insert(cleanedPath(target));
}

QString TargetRefusalText(TargetRefusal refusal)
{
    switch (refusal) {
    case TargetRefusal::OtherSource:
        return QStringLiteral("Zieldatei ist eine andere Quelldatei");
    case TargetRefusal::WrittenInThisBatch:
        return QStringLiteral("Zieldatei wurde in diesem Lauf schon geschrieben");
    case TargetRefusal::None:
        break;
    }
    return QString();
}
