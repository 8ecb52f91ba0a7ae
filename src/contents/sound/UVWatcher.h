// The mixer of playback and export: collects the audible items of a group and adds up their sound.
#pragma once

#include <mutex>
#include <span>
#include <vector>

#include "foundation/bus/UUtilsBroadcast.h"

class TVGroup;

/// Made and destroyed on the main thread, as it listens to the bus: an item that is deleted leaves the mix.
/// `Playback` may run on any thread, and waits for the files when that thread's rendering mode is export.
class TVWatcher {
public:
    explicit TVWatcher(TVGroup& group);
    /// Stops the buffering.
    ~TVWatcher();

    /// Lists the visible clips, at any depth, that end after the group's playhead, seeks them there and starts their
    /// buffering. False when there are none.
    bool StartBuffering();
    /// The items stay listed.
    void StopBuffering();
    /// Brings every listed item to the group's playhead, and with `buffer` starts its buffering.
    void Seek(bool buffer);
    int Count() const;

    /// Fills `stream`, interleaved stereo, with the sound from `audioClock` ms after the playhead at `StartBuffering`.
    /// An item is heard in the part of the block that lies inside its span.
    void Playback(std::span<float> stream, float audioClock, float chunkDuration);

private:
    struct TWatchItem {
        TVMedia* Media;
        /// In the watched group's time.
        float A, B;
    };

    void Collect(const TVGroup& group, float offset);
    void MessageListener(const TVSender& sender, TVMessage message);

    TVGroup& FGroup;
    mutable std::mutex FMutex;
    std::vector<TWatchItem> FList;
    float FStart = 0;
    TVSubscription FSubscription;
};
