// Test helper: a status sink that keeps every line.
#pragma once

#include "app/status_sink.h"

#include <QList>
#include <QString>

// One recorded call. The defaulted == compares text, kind and tag, so tests can compare whole
// lists of lines.
struct RecordedStatusLine
{
    QString text;
    int32_t kind = 0;
    QString tag;

    bool operator==(const RecordedStatusLine &) const = default;
};

class StatusRecorder : public StatusSink
{
public:
    void AddStatusLine(const QString &text, int32_t kind, const QString &tag) override
    {
        // Keeps each call in order; nothing is merged or dropped.
        lines.append({text, kind, tag});
    }

    QList<RecordedStatusLine> lines;
};

// Printer hook for gtest, so a failure shows a line as {"text", kind, "tag"}.
inline void PrintTo(const RecordedStatusLine &line, std::ostream *os)
{
    *os << "{\"" << line.text.toStdString() << "\", " << line.kind << ", \""
        << line.tag.toStdString() << "\"}";
}
