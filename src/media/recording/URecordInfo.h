// "record.info": the description of a recording that the recorder writes and the editor imports.
#pragma once

#include <QStringList>
#include <cstdint>
#include <vector>

constexpr const char* kRecordInfoFileName = "record.info";

/// What was recorded between a start or resume and the next pause or stop.
struct TRecordedSession {
    /// In milliseconds.
    std::int64_t Duration = 0;
    /// Absolute paths; none for a session that failed to start.
    QStringList Files;

    bool operator==(const TRecordedSession&) const = default;
};

using TRecordInfo = std::vector<TRecordedSession>;

/// Throws `EFileError` or `EDocumentError`.
TRecordInfo LoadRecordInfo(const QString& fileName);

/// Replaces the file atomically. Throws `EFileError`.
void SaveRecordInfo(const QString& fileName, const TRecordInfo& sessions);
