// common: why a file could not be written.
#include "common/file_error_text.h"

#include <cerrno>

QString FileErrorText(int systemError)
{
    switch (systemError) {
    // A code of 0 means nothing failed, so the caller gets an empty text.
    case 0:
        return QString();
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("Keine Berechtigung zum Schreiben der Zieldatei");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Kein Speicherplatz mehr frei");
    case EISDIR:
        return QStringLiteral("Zieldatei ist ein Verzeichnis");
    case ENAMETOOLONG:
        return QStringLiteral("Dateiname ist zu lang");
    default:
        // Every other errno falls back to the system's own message text as Qt reports it.
        return qt_error_string(systemError);
    }
}
