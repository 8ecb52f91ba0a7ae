// A video file with a reading position of its own, and the means to scrub through it without blocking the editor.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "media/reader/UFFmpegReader.h"
#include "media/resources/UVResource.h"
#include "platform/base/UMainThread.h"

/// Keeps a handler bound to a video resource. Either of the two may die first.
using TVFrameBinding = std::shared_ptr<const std::function<void()>>;

class TVResourceVideo : public TVResource {
public:
    explicit TVResourceVideo(TVResourceCollection& collection) : TVResource(collection, resourceVideo) {}
    ~TVResourceVideo() override;

    TFFmpegReader& Reader() { return FReader; }
    const TFFmpegReader& Reader() const { return FReader; }

    /// Names who takes the frames that `Seek` brings, in place of any earlier taker, for as long as the result is kept.
    [[nodiscard]] TVFrameBinding BindUpdateBitmap(std::function<void()> updateBitmap);

    /// Brings the frame of `target` (ms) on a thread of its own; a newer target replaces one that still waits. For each
    /// new frame the main thread sets `Tag`, runs the bound handler and broadcasts `messageUpdateSurface`.
    /// Asking for the frame that is already there does nothing.
    void Seek(std::int64_t target);
    /// Ends the seeking, so that the caller can seek the reader itself. A frame that has not reached the main thread
    /// yet goes to the bound handler at once, on the caller's thread; nothing is announced after that.
    void StopSeeking();
    /// A target is being sought, or its frame is on its way to the main thread.
    bool Seeking() const;

    /// 1 once `Seek` has brought a frame; its taker sets it back to 0.
    int Tag = 0;

private:
    bool Open(const QString& fileName) override;
    void SeekTargets();
    std::optional<std::int64_t> TakeTarget();
    void EndThread();
    void FrameArrived();
    void UpdateBitmap() const;

    TFFmpegReader FReader;
    TVFrameBinding::weak_type FUpdateBitmap;
    TMainThreadInbox FInbox;
    std::atomic<bool> FFrameOnItsWay = false;

    mutable std::mutex FTargetMutex;
    std::optional<std::int64_t> FTarget;
    bool FRunning = false;
    std::jthread FThread;
};
