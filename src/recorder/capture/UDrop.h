// The mailbox through which pictures pass from a capture thread to an encoder thread.
#pragma once

#include <QImage>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>

namespace recorder {

struct TStampedPicture {
    /// Null for the end mark.
    QImage Image;
    /// Milliseconds since its source started.
    std::int64_t Clock = 0;
};

/// Holds one picture, so a slow encoder holds its source back. The pixels are shared, never copied.
class TDrop {
public:
    /// Waits while a picture is held.
    void Put(TStampedPicture picture);
    void PutEndMark() { Put({}); }

    /// Nothing when the mailbox stays empty for that long.
    std::optional<TStampedPicture> Take(std::chrono::milliseconds patience);

private:
    std::mutex FMutex;
    std::condition_variable FChanged;
    std::optional<TStampedPicture> FPicture;
};

}  // namespace recorder
