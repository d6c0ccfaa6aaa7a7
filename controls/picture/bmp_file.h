// controls/picture: saving a picture as a Windows BMP file with the imaging engine's own encoder.
#pragma once

#include <QImage>
#include <QString>

// Writes the image as a 24-bit BMP file through a temporary file in the same folder, renamed into
// place. True only when the file was written and renamed; on failure an existing file stays.
bool writeBmpFile(const QString &fileName, const QImage &image);
