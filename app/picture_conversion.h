// app: converting one image file into one target file: measure the source, compute the target
// size, then copy the source unchanged (already the right size and format) or draw it resized
// onto an off-screen surface and save that as JPEG or PNG. Every step reports a status line to a
// StatusSink; no widget is involved, so the batch and its tests run without a window.
#pragma once

#include "imaging/gdip.h"
#include "platform/forms/surface.h"

#include <QString>

#include <cstdint>

class BatchTargets;
class DecodeAhead;
class StatusSink;

// How the last conversion ended; the batch decides on deleting the source and on file dates
// from this, never from whether a target file happens to exist.
enum class ConversionOutcome {
    None,           // nothing converted yet
    Converted,      // drawn resized and saved
    Copied,         // the source already had the target size and format and was copied
    Failed,         // no target written (the status lines say why)
    TargetIsSource, // refused: the target is the source file itself
};

// What the main window reads from its controls and the program's start-up once per batch.
struct ConversionSettings
{
    QString iniFile;      // section JPG is read from here for every image
    QString targetFolder; // every target must lie below it; "" leaves that check out
};

// The pixel size of an image file as "1024 x 768", or "" when it cannot be read as an image
// (after the engine's box naming the file, unless quiet).
QString GetImageSizeText(const QString &fileName, GdipFileErrors errors = GdipFileErrors::ShowBox);

class PictureConversion
{
public:
    explicit PictureConversion(StatusSink &sink, ConversionSettings settings = {});

    const ConversionSettings &settings() const { return settings_; }
    void setSettings(const ConversionSettings &settings) { settings_ = settings; }

    // While a batch runs: the files its targets must not replace. Null outside a batch.
    void setBatchTargets(const BatchTargets *targets) { batchTargets_ = targets; }
    // While a batch runs: pictures decoded before their turn. A drawn conversion takes the
    // source's decode from here when it fits and reads the file itself otherwise. Null: always
    // reads the file.
    void setDecodeAhead(DecodeAhead *decodeAhead) { decodeAhead_ = decodeAhead; }

    // Converts fnsrc into fndst (whose folders exist). wd and hg are pixels or percent by wu and
    // hu, typ is the ResizeMode, picfmt "J" (JPEG) or "P" (PNG), either case. True only when the
    // target was really written (copied or saved, through a temporary file and a rename). It is
    // false, after an explanatory line of kind 3, for an unreadable or damaged source (also
    // one whose header reads but whose data does not decode), a target name that
    // is empty or lies outside the target folder, a target that is the source itself, another
    // source of the running batch or a target it wrote already, a target that cannot be written,
    // and a target size outside 1..65535 per side or above 2^28 pixels; false without a further
    // line when no target size results or the format letter is neither J nor P. Unreadable
    // sources and failed writes show no message box: the status line says it.
    bool ConvertPicture(const QString &fnsrc, const QString &fndst, int32_t wd, int32_t hg,
                        int32_t wu, int32_t hu, int32_t typ,
                        const QString &picfmt = QStringLiteral("J"));

    ConversionOutcome lastOutcome() const { return outcome_; }

    // The off-screen surface of the last drawn conversion, kept until the next one.
    const forms::Surface &surface() const { return pTmp_; }

private:
    bool isUsableTarget(const QString &fndst) const;
    void addError(const QString &text);

    StatusSink &sink_;
    ConversionSettings settings_;
    const BatchTargets *batchTargets_ = nullptr;
    DecodeAhead *decodeAhead_ = nullptr;
    forms::Surface pTmp_;
    ConversionOutcome outcome_ = ConversionOutcome::None;
};
