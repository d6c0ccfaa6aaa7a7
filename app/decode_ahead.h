// app: decoding the next pictures of a batch on worker threads while the window thread still
// finishes the current one (saving, Exif, status lines), so the decodes of several pictures
// overlap. Only what does not depend on the user's later changes is done ahead: the decode is
// keyed by the file's identity (size, modification time, inode) and by the decode the drawing
// asks for, and a decode whose file or request changed by the picture's turn is dropped; the
// conversion then reads the file itself as it always did.
//
// Used from one thread (the window thread); the workers only see their own copies.
#pragma once

#include "platform/gfx/image_file.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <vector>

// The step-2 values a decode ahead is computed from, as read when it starts.
struct DecodeAheadParameters
{
    int32_t width = 0;
    int32_t height = 0;
    int32_t widthUnit = 0;
    int32_t heightUnit = 0;
    int32_t mode = -1; // ResizeMode
    int32_t interpolation = 0;
};

// What identifies a file's contents without reading them.
struct FileStamp
{
    bool exists = false;
    int64_t size = 0;
    int64_t modifiedNanoseconds = 0;
    uint64_t inode = 0;
    uint64_t device = 0;

    bool operator==(const FileStamp &) const = default;
};
FileStamp StampOfFile(const QString &fileName);

class DecodeAhead
{
public:
    // At most `limit` pictures are held or decoded at a time, each as its reduced decode.
    explicit DecodeAhead(int limit);
    // Waits for the running decodes; nothing is left running.
    ~DecodeAhead();

    DecodeAhead(const DecodeAhead &) = delete;
    DecodeAhead &operator=(const DecodeAhead &) = delete;

    // Starts decoding the source on a worker, unless it is already held or the limit is reached.
    void start(const QString &source, const DecodeAheadParameters &parameters);
    // The source's decode when it was made with `request` from the file as it is now; waits for
    // a decode still running. The source is no longer held either way.
    std::optional<gfx::DecodedImage> take(const QString &source, const gfx::DecodeRequest &request);
    // Drops the source's decode (waiting for it when it runs).
    void discard(const QString &source);
    // Drops every decode of a source not named (the list was reordered meanwhile).
    void keepOnly(const QStringList &sources);
    // Waits until no decode runs any more; the finished ones stay held.
    void waitForRunning();

    int held() const { return int(entries_.size()); }
    // Decodes drawn, and decodes dropped at their turn because file or request had changed.
    int used() const { return used_; }
    int dropped() const { return dropped_; }

    struct Result
    {
        bool decoded = false;
        FileStamp stamp;
        gfx::DecodeRequest request;
        gfx::DecodedImage image;
    };

private:
    struct Entry
    {
        QString source;
        std::future<Result> result;
    };
    std::vector<Entry>::iterator find(const QString &source);

    int limit_;
    std::vector<Entry> entries_;
    std::shared_ptr<std::atomic<bool>> stopping_;
    int used_ = 0;
    int dropped_ = 0;
};
