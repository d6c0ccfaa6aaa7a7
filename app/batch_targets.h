// app: which files a batch must not write. A target never replaces another source listed in the
// same batch (it would be gone before its own turn, and from the trash too), and never a target
// that an earlier image of the same batch wrote (two pictures would become one). Targets left by
// earlier batches are replaced as usual.
//
// Files are compared as the file system sees them: a path that exists by its device and inode,
// so links and case-folding file systems count; one that does not exist by its absolute path with
// "." and ".." resolved, compared exactly, as Linux names differ by case.
#pragma once

#include "platform/os/file_identity.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <set>
#include <utility>

enum class TargetRefusal {
    None,
    OtherSource,        // the target is another source of this batch
    WrittenInThisBatch, // an earlier image of this batch wrote the target
};

class BatchTargets
{
public:
    // The sources of the batch, taken before the first image; forgets every written target.
    void setSources(const QStringList &sources);

    // Why the image of source must not write target, or None. A target that is the image's own
    // source is not judged here: the conversion refuses it with its own line.
    TargetRefusal refusalFor(const QString &source, const QString &target) const;

    // After an image's last write of target (a rewrite for the Exif block gives a new file).
    void addWritten(const QString &target);

private:
    std::set<os::FileIdentity> sourceFiles_;
    QSet<QString> sourcePaths_;
    std::set<os::FileIdentity> writtenFiles_;
    QSet<QString> writtenPaths_;
};

// The text of a refusal's status line; "" for None.
QString TargetRefusalText(TargetRefusal refusal);
