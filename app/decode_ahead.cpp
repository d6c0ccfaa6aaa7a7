#include "app/decode_ahead.h"

#include "app/status_sink.h"
#include "app/target_size.h"
#include "imaging/gdip.h"
#include "platform/gfx/startup.h"

#include <QFile>

#include <sys/stat.h>

#include <algorithm>

namespace {

// The worker's size computation reports nothing: the conversion reports at the picture's turn.
class SilentSink : public StatusSink
{
public:
    void AddStatusLine(const QString &, int32_t, const QString &) override {}
};

// The engine stays started for the worker while it decodes, whatever the window thread does
// with its own start-up meanwhile (the batch restarts the engine every 15th picture).
class EngineClient
{
public:
    EngineClient() { started_ = gfx::startup(gfx::engineVersion, &token_) == gfx::Status::Ok; }
    ~EngineClient()
    {
        if (started_)
            gfx::shutdown(token_);
    }
    EngineClient(const EngineClient &) = delete;
    EngineClient &operator=(const EngineClient &) = delete;
    bool started() const { return started_; }

private:
    uint32_t token_ = 0;
    bool started_ = false;
};

DecodeAhead::Result decodeOnWorker(const QString &source, const DecodeAheadParameters &parameters,
                                   const std::atomic<bool> &stopping)
{
    DecodeAhead::Result result;
    const EngineClient engine;
    if (!engine.started() || stopping)
        return result;
    // Taken before the bytes are read: a file replaced while they are read is seen at its turn.
    result.stamp = StampOfFile(source);
    if (!result.stamp.exists)
        return result;
    int32_t sourceWidth = 0, sourceHeight = 0;
    if (!GdipGetImageSize(source, sourceWidth, sourceHeight, GdipFileErrors::Quiet))
        return result;
    SilentSink sink;
    int32_t targetWidth = 0, targetHeight = 0;
    if (!CalcTargetSize(parameters.width, parameters.height, parameters.widthUnit,
                        parameters.heightUnit, parameters.mode, targetWidth, targetHeight,
                        sourceWidth, sourceHeight, sink) ||
        !IsDrawableTargetSize(targetWidth, targetHeight))
        return result;
    // A picture of the target size is likely copied, not drawn.
    if (targetWidth == sourceWidth && targetHeight == sourceHeight)
        return result;
    // The conversion draws one pixel beyond each edge.
    result.request = GdipDecodeRequest(parameters.interpolation, float(targetWidth) + 2.0f,
                                       float(targetHeight) + 2.0f);
    if (stopping)
        return result;
    result.decoded = GdipDecodeFile(source, result.request, result.image) == 0;
    return result;
}

} // namespace

FileStamp StampOfFile(const QString &fileName)
{
    struct stat status {};
    if (fileName.isEmpty() || ::stat(QFile::encodeName(fileName).constData(), &status) != 0 ||
        !S_ISREG(status.st_mode))
        return {};
    FileStamp stamp;
    stamp.exists = true;
    stamp.size = int64_t(status.st_size);
    stamp.modifiedNanoseconds =
        int64_t(status.st_mtim.tv_sec) * 1000000000 + int64_t(status.st_mtim.tv_nsec);
    stamp.inode = uint64_t(status.st_ino);
    stamp.device = uint64_t(status.st_dev);
    return stamp;
}

DecodeAhead::DecodeAhead(int limit)
    : limit_(limit)
    , stopping_(std::make_shared<std::atomic<bool>>(false))
{}

DecodeAhead::~DecodeAhead()
{
    *stopping_ = true;
    // Each future of std::async waits for its worker when it goes.
    entries_.clear();
}

std::vector<DecodeAhead::Entry>::iterator DecodeAhead::find(const QString &source)
{
    return std::find_if(entries_.begin(), entries_.end(),
                        [&source](const Entry &entry) { return entry.source == source; });
}

void DecodeAhead::start(const QString &source, const DecodeAheadParameters &parameters)
{
    if (source.isEmpty() || held() >= limit_ || find(source) != entries_.end())
        return;
    Entry entry;
    entry.source = source;
    try {
        entry.result = std::async(std::launch::async,
                                  [source, parameters, stopping = stopping_] {
                                      return decodeOnWorker(source, parameters, *stopping);
                                  });
    } catch (const std::system_error &) {
        return; // no thread to be had: the picture is decoded at its turn
    }
    entries_.push_back(std::move(entry));
}

std::optional<gfx::DecodedImage> DecodeAhead::take(const QString &source,
                                                   const gfx::DecodeRequest &request)
{
    const auto found = find(source);
    if (found == entries_.end())
        return std::nullopt;
    Result result = found->result.get();
    entries_.erase(found);
    if (!result.decoded || result.request != request ||
        !(StampOfFile(source) == result.stamp)) {
        ++dropped_;
        return std::nullopt;
    }
    ++used_;
    return std::move(result.image);
}

void DecodeAhead::discard(const QString &source)
{
    const auto found = find(source);
    if (found != entries_.end())
        entries_.erase(found);
}

void DecodeAhead::keepOnly(const QStringList &sources)
{
    std::erase_if(entries_,
                  [&sources](const Entry &entry) { return !sources.contains(entry.source); });
}

void DecodeAhead::waitForRunning()
{
    for (Entry &entry : entries_)
        entry.result.wait();
}
