// imaging: pictures from the bytes of a whole image file held in memory (the BMP results of the
// picture operations, pictures decoded from Base64).
#pragma once

#include "platform/forms/picture.h"

#include <QByteArray>

// The picture that the bytes encode, in any format the Qt image readers know (BMP with or
// without a colour table, JPEG, PNG, GIF, ...); a null picture for no bytes, bytes that are no
// image, and images beyond the drawing limit of 2^28 pixels, which are refused before any pixel
// memory is allocated.
forms::Picture LoadPictureFromString(const QByteArray &bytes);
