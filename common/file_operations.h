// common: deleting to the recycle bin and setting file times, the two file services the batch
// job uses on its sources and targets.
#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>

// Moves a file or folder to the trash. The path is taken from the current folder when relative;
// one trailing "/" is dropped, so "folder/" names the folder itself. Several paths may be given
// separated by null characters. There is no dialog on Linux, so silent changes nothing. A file
// that cannot go to the trash stays where it is: it is never deleted instead.
// Result: 0 when every path went to the trash, 1 when any did not, -1 for an empty path.
int32_t DeleteFileToRecycleBin(const QString &path, bool silent);

// Sets the times of a file or folder chosen by mask (1 creation, 2 last access, 4 last write) to
// the instant dateTime, cut to its whole second. A mask of 0 means 4 and is written back as 4.
// The creation time cannot be set on Linux: bit 1 is ignored. True when the times were set; false
// for a missing path, an invalid date, or a mask that chooses no time Linux can set.
bool SetFileDateTime(const QString &fileName, const QDateTime &dateTime, int32_t &mask);
