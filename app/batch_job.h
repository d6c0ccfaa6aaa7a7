// app: the batch of wizard step 3: every listed source is converted into the target folder with
// the options of step 2, reporting each step in the status list. It runs on the window thread
// and yields twice per image, so "Abbruch" and clicks on status lines are seen between images.
//
// The window is reached only through BatchHost, so the batch runs and is tested without one.
#pragma once

#include "app/batch_targets.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class DecodeAhead;
class PictureConversion;
class StatusSink;

// Read once, before the first image.
struct BatchParameters
{
    QString targetFolder;
    int32_t mode = -1; // ResizeMode
    QString commonRoot;
    bool keepDate = false;
    bool transferExif = false;
    QString searchText;
    QString replacement;
    QString formatLetter = QStringLiteral("J");
    bool keepPath = false;
};

// Read anew for every image: the user may change them while the batch yields.
struct ImageParameters
{
    int32_t width = 0;
    int32_t height = 0;
    int32_t widthUnit = 0;
    int32_t heightUnit = 0;
    bool deleteSource = false;
};

class BatchHost
{
public:
    virtual ~BatchHost();

    // The file list, 1-based, in its current order; the path is the entry's Tag.
    virtual int32_t sourceCount() const = 0;
    virtual QString sourcePath(int32_t index) const = 0;

    virtual BatchParameters readBatchParameters() = 0;
    virtual ImageParameters readImageParameters() = 0;

    // The window caption at start-up, the base of the progress caption.
    virtual QString appTitle() const = 0;
    virtual void setCaption(const QString &caption) = 0;
    virtual void showCountText(const QString &text) = 0;
    virtual void setProgress(int32_t value) = 0;
    // "" empties the preview.
    virtual void showPreview(const QString &fileName) = 0;
    virtual void clearStatusLines() = 0;
    // Processes pending window events. False when the window went meanwhile: the batch then
    // returns at once without touching it.
    virtual bool yield() = 0;
    virtual bool stopRequested() const = 0;
    // After the batch: the count label shows the list's count and the caption the title again.
    virtual void UpdateImageCountLabel() = 0;
};

// "Bearbeite n Bilder", "i von n...", and the caption percentage, as the batch shows them.
QString BatchCountText(int32_t index, int32_t count);
QString BatchCaption(const QString &appTitle, int32_t index, int32_t count);

class BatchJob
{
public:
    // conversion reports into the same sink.
    BatchJob(BatchHost &host, StatusSink &sink, PictureConversion &conversion, QString iniFile);
    ~BatchJob();

    // How the imaging engine is restarted: at the start, before every 15th image and at the end.
    // Tests count the calls.
    void setEngineRestart(std::function<bool()> restart) { restartEngine_ = std::move(restart); }

    // How many of the next pictures are read and decoded on worker threads while the current one
    // is converted (2 unless set); 0 converts one picture after the other. What the batch writes
    // and shows is the same either way.
    void setPicturesAhead(int count) { picturesAhead_ = count; }
    // The decodes of the last batch that were drawn, and those dropped at their picture's turn
    // because the file or the step-2 values had changed.
    int decodesUsedAhead() const { return decodesUsed_; }
    int decodesDroppedAhead() const { return decodesDropped_; }

    // The whole batch, from the first status line to the reset of caption, preview and progress.
    // False only when the window went during a yield (nothing was touched after that).
    bool RunBatchConversion();

private:
    enum class ImageResult { Done, Stopped, WindowGone };
    ImageResult runBatchLoop(int32_t count, const BatchParameters &parameters);
    ImageResult convertImage(int32_t index, const BatchParameters &parameters);
    void startDecodesAhead(int32_t index, const BatchParameters &parameters,
                           const ImageParameters &image);
    void finishWrittenImage(const QString &source, const QString &target,
                            const BatchParameters &parameters, const ImageParameters &image,
                            const QDateTime &sourceDate);
    bool transferExif(const QString &source, const QString &target);

    BatchHost &host_;
    StatusSink &sink_;
    PictureConversion &conversion_;
    QString iniFile_;
    std::function<bool()> restartEngine_;
    BatchTargets targets_;
    int picturesAhead_ = 2;
    std::unique_ptr<DecodeAhead> decodeAhead_;
    int decodesUsed_ = 0;
    int decodesDropped_ = 0;
};
