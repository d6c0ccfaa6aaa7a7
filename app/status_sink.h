// app: where the conversion of one image reports what it does. The status list of the main
// window implements this; tests record the lines. Kept free of widgets so the batch core runs
// and is tested without a window.
#pragma once

#include <QString>

#include <cstdint>

// The kind of a status line; it chooses the line's icon. Any other number shows the empty icon.
enum StatusKind : int32_t {
    StatusKindPicture = 1, // an image is started ("PIC")
    StatusKindSuccess = 2, // an image succeeded ("POK")
    StatusKindError = 3,   // an image failed or is not a readable image ("ERR")
    StatusKindInfo = 4,    // information ("INF")
};

class StatusSink
{
public:
    virtual ~StatusSink();

    // Appends one line. tag is a full file path that a click on the line previews, or "".
    virtual void AddStatusLine(const QString &text, int32_t kind, const QString &tag) = 0;
};
