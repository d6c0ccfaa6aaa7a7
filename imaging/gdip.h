// imaging: the GDI+-style layer. The one place where the program talks to the imaging engine:
// start-up and shut-down, measuring image files, drawing a file resized into a surface, loading
// a file as a picture, saving a picture as JPEG or PNG. Every engine status passes
// GdipCheckStatus, which shows the "GDI Error" box for any failure; a failure to read or write a
// file names that file in the box, or stays quiet for a caller that reports it itself.
//
// Module state (one thread, not locked): whether the engine was started here, and its token.
#pragma once

#include "platform/forms/picture.h"
#include "platform/forms/surface.h"
#include "platform/gfx/encoders.h"
#include "platform/gfx/image_file.h"

#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

// Start and shut-down.
bool GdipInit();
bool GdipIsStarted();
void GdipTerminate();
bool GdipRestart();
int32_t GdipStartupCall(int32_t version);
void GdipShutdownCall();
// The token of the last successful start-up (kept after shut-down, as it was handed out).
uint32_t GdipStartupToken();

// Status: returns the status unchanged; for a nonzero one first shows the "GDI Error" box.
int32_t GdipCheckStatus(int32_t status);
QString GdipStatusText(int32_t status);

// Whether reading or writing a file that fails shows the "GDI Error" box. Quiet is for a caller
// that reports the failure itself: the batch writes a status line for every image, and a box per
// damaged file would hold a batch of many files for as many clicks.
enum class GdipFileErrors { ShowBox, Quiet };

// GdipCheckStatus for a status the engine gave for one file: the box names the file below the
// status text, so the user knows which of many files it means. Quiet shows nothing.
int32_t GdipCheckFileStatus(int32_t status, const QString &fileName,
                            GdipFileErrors errors = GdipFileErrors::ShowBox);

// Images.
// False for a missing file (no box) and for a file whose size cannot be read (after the box
// naming it, unless quiet); width and height are only written on success.
bool GdipGetImageSize(const QString &fileName, int32_t &width, int32_t &height,
                      GdipFileErrors errors = GdipFileErrors::ShowBox);
// Draws the file into the surface at (x, y) with the size width x height in pixels; -1 for a
// size means the image's own. The five settings are the engine's enumeration values. Failures
// show the status box; a rejected setting leaves the engine's default and the drawing goes on.
// A file that cannot be loaded shows the box naming it, unless quiet. True when the image was
// loaded and drawn, so a caller never mistakes an undrawn surface (a damaged source) for the
// picture.
bool GdipDrawFileResized(const QString &fileName, forms::Surface &surface, float width,
                         float height, int32_t interpolation, int32_t smoothing,
                         int32_t pixelOffset, int32_t compositingQuality, int32_t compositingMode,
                         const int32_t &x, const int32_t &y,
                         GdipFileErrors errors = GdipFileErrors::ShowBox);
// The same drawing in two steps, for a caller that decodes a file before its turn (on another
// thread). The decode a drawing of width x height with the interpolation needs: a JPEG may
// arrive reduced to no less than that size. Needs the engine started.
gfx::DecodeRequest GdipDecodeRequest(int32_t interpolation, float width, float height);
// Decodes the file as the drawing would; safe on any thread that holds its own engine start-up,
// and never shows a box. The engine's status code.
int32_t GdipDecodeFile(const QString &fileName, const gfx::DecodeRequest &request,
                       gfx::DecodedImage &image);
// Draws an image decoded with `decodedWith` exactly as GdipDrawFileResized draws its file, with
// the same status boxes. False, without drawing, when `decodedWith` is not the request this
// drawing needs (the caller then draws the file).
bool GdipDrawImageResized(const gfx::DecodedImage &image, const gfx::DecodeRequest &decodedWith,
                          forms::Surface &surface, float width, float height,
                          int32_t interpolation, int32_t smoothing, int32_t pixelOffset,
                          int32_t compositingQuality, int32_t compositingMode, const int32_t &x,
                          const int32_t &y);
// A null picture for a missing file (no box) or a file that cannot be loaded (after the box
// naming it).
forms::Picture GdipLoadPictureFile(const QString &fileName);
// Starts the engine for this load when it is not running, and leaves it as it found it.
forms::Picture LoadPictureGdip(const QString &fileName);
// LoadPictureGdip for a picture that is shown smaller than it is: shownSize answers, for the
// file's own size, the size the picture will be shown at, and a JPEG then arrives reduced by its
// DCT scaling to no less than that (other formats, and a shown size that is empty, arrive whole).
// fileSize receives the file's own size, which the picture may be smaller than; it is left
// alone when nothing was loaded.
forms::Picture LoadPictureGdipForDisplay(const QString &fileName,
                                         const std::function<QSize(QSize fileSize)> &shownSize,
                                         QSize &fileSize);

// Encoding.
// The encoder for a MIME type compared without regard to case; the encoder is written only when
// one is found.
bool GdipGetEncoderClsid(const QString &mimeType, gfx::Encoder &encoder);
// Quality is clamped to 0-100. True only when the file was written and renamed into place.
// systemError (when given) receives the errno of the step that failed: 0 on success and when the
// failure was no system error.
// A failed write shows the box naming the file, unless quiet.
bool GdipSaveJpeg(const forms::Picture &picture, const QString &fileName, int32_t quality,
                  int *systemError = nullptr, GdipFileErrors errors = GdipFileErrors::ShowBox);
bool GdipSavePng(const forms::Picture &picture, const QString &fileName, int *systemError = nullptr,
                 GdipFileErrors errors = GdipFileErrors::ShowBox);

// The common path of both saves: the picture saved with the encoder for the MIME type, or the
// no-encoder box when there is none.
bool gdipSavePicture(const forms::Picture &picture, const QString &fileName,
                     const QString &mimeType, std::optional<int32_t> quality,
                     int *systemError = nullptr, GdipFileErrors errors = GdipFileErrors::ShowBox);
