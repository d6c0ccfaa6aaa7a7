// Test helper: a batch host that records what the batch shows and lets a test act at a yield.
#pragma once

#include "app/batch_job.h"

#include <QList>
#include <QStringList>

#include <functional>

// Stands in for the batch's host. A test fills sources, batch, image, title and the stop and
// windowGone flags before a run, and afterwards reads the lists and counters that each override
// appends to or raises. yield counts every call, hands the new count to onYield so a test can
// change image or set stop in the middle of a run, and returns false once windowGone is set.
class FakeBatchHost : public BatchHost
{
public:
    int32_t sourceCount() const override { return int32_t(sources.size()); }
    // Indexes are 1-based, so index 1 gives the first source; an index of 0 or past the end gives
    // an empty path, because QStringList::value returns a default string for out-of-range indexes.
    QString sourcePath(int32_t index) const override { return sources.value(index - 1); }
    BatchParameters readBatchParameters() override
    {
        ++batchParameterReads;
        return batch;
    }
    ImageParameters readImageParameters() override
    {
        ++imageParameterReads;
        return image;
    }
    QString appTitle() const override { return title; }
    void setCaption(const QString &caption) override { captions.append(caption); }
    void showCountText(const QString &text) override { countTexts.append(text); }
    void setProgress(int32_t value) override { progress.append(value); }
    void showPreview(const QString &fileName) override { previews.append(fileName); }
    void clearStatusLines() override { ++statusClears; }
    bool yield() override
    {
        ++yields;
        if (onYield)
            onYield(yields);
        return !windowGone;
    }
    bool stopRequested() const override { return stop; }
    void UpdateImageCountLabel() override
    {
        captions.append(title);
        ++countLabelUpdates;
    }

    QStringList sources;
    BatchParameters batch;
    ImageParameters image;
    QString title = QStringLiteral("Tamberlo");
    std::function<void(int)> onYield;
    bool stop = false;
    bool windowGone = false;

    QStringList captions;
    QStringList countTexts;
    QList<int32_t> progress;
    QStringList previews;
    int yields = 0;
    int statusClears = 0;
    int countLabelUpdates = 0;
    int batchParameterReads = 0;
    int imageParameterReads = 0;
};
