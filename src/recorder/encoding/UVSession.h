// The sessions of the current recording, the folder their files lie in, and the "record.info" that lists them.
#pragma once

#include <memory>

#include "media/recording/URecordInfo.h"
#include "platform/base/UOwnedList.h"

namespace recorder {

class TDiskReserve;
class TVSessionCollection;

/// Its `Duration` and `Files` are filled in when it stops.
class TVSession : public TRecordedSession {
public:
    explicit TVSession(const TVSessionCollection& collection) : FCollection(collection) {}

    int Index() const;
    /// "desktop.wmv" in the first session, "desktop-2.wmv" in the second, in the recording's folder.
    QString GetFilename(const QString& name, const QString& ext) const;

private:
    const TVSessionCollection& FCollection;
};

class TVSessionCollection {
public:
    TVSessionCollection();
    /// Removes the folder if it is empty.
    ~TVSessionCollection();

    /// Ends in "/". It is chosen and made when it is first needed, by `Add` or `Save`, and then stays the same.
    const QString& Dir() const { return FDir; }
    QString Filename() const { return FDir + kRecordInfoFileName; }
    const TOwnedList<TVSession>& Items() const { return FItems; }
    /// Of all sessions, in milliseconds.
    std::int64_t Duration() const;

    /// Throws `EFileError` when the folder cannot be made; the session is listed all the same.
    TVSession& Add();
    void Clear() { FItems.Clear(); }

    /// Writes "record.info". Throws `EFileError`.
    void Save();
    /// Deletes every file that it can and empties the list. Then throws `EFileError`, naming the files that stayed.
    void DeleteAll();

private:
    static QString GetRecordingDir();
    void CreateDir();

    TOwnedList<TVSession> FItems;
    QString FDir;
    std::unique_ptr<TDiskReserve> FInfoReserve;
};

}  // namespace recorder
