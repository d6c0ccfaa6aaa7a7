/*
 * Checks that FileErrorText gives fixed German texts for the errno codes of missing permission, a
 * full disk, a folder as target and a too long name. It also checks that 0 gives an empty text and
 * that other codes give the system's own strerror text.
 */
#include "common/file_error_text.h"

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

namespace {

TEST(FileErrorText, CommonCausesHaveGermanTexts)
{
    const struct
    {
        int error;
        const char *text;
    } cases[] = {
        {EACCES, "Keine Berechtigung zum Schreiben der Zieldatei"},
        {EPERM, "Keine Berechtigung zum Schreiben der Zieldatei"},
        {EROFS, "Keine Berechtigung zum Schreiben der Zieldatei"},
        {ENOSPC, "Kein Speicherplatz mehr frei"},
        {EDQUOT, "Kein Speicherplatz mehr frei"},
        {EISDIR, "Zieldatei ist ein Verzeichnis"},
        {ENAMETOOLONG, "Dateiname ist zu lang"},
        {0, ""},
    };
    for (const auto &item : cases)
        EXPECT_EQ(FileErrorText(item.error), QString::fromUtf8(item.text)) << item.error;
}

TEST(FileErrorText, OtherCausesInTheSystemsWords)
{
    for (const int error : {EFBIG, EIO, ENOENT, ETXTBSY}) {
        const QString text = FileErrorText(error);
        // strerror's text follows the locale's encoding, hence the fromLocal8Bit decoding.
        EXPECT_EQ(text, QString::fromLocal8Bit(std::strerror(error))) << error;
        EXPECT_FALSE(text.isEmpty());
    }
}

} // namespace
