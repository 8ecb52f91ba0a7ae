// Carrying captured sound from its ring buffer into a writer, whole and in step with the recording's clock.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <optional>

class TFFmpegWritter;
class TRingBuffer;

/// Clocks are milliseconds since `zero`. Failures show in the writer's `LastError`.
class TSoundFeeder {
public:
    using TTime = std::chrono::steady_clock::time_point;

    /// The file begins at `origin`: earlier sound is left out. The sound is placed at the moment that its first bytes
    /// were captured, so silence comes before sound that begins later, and sound captured before `zero` is dropped.
    TSoundFeeder(TRingBuffer& ringBuffer, TFFmpegWritter& writter, std::int64_t origin, TTime zero);

    /// Writes all that waits, as far as the end. Where the device stopped delivering, silence takes the place of what
    /// it missed, so that the sound after the gap keeps its time. Sound that only comes late is waited for. A device
    /// whose clock runs apart from ours is followed by the moments its blocks were captured: a little silence is added
    /// where its sound falls behind them, and a little left out where it runs ahead.
    void Feed(std::int64_t clock) { Feed(clock, false); }
    /// The file ends with the block that holds `clock`, and nothing after that block is written. The sound of the last
    /// moments is still on its way then, so feeding goes on until `HasEnded`.
    void End(std::int64_t clock) { FEnd = clock; }
    /// Whether the last block is written.
    bool HasEnded() const { return FEnd && FPosition >= EndOfLastBlock(); }
    /// The last call. Silence fills the last block, as far as the device has not.
    void Finish(std::int64_t clock);
    /// `End`, then feeding for a while until `HasEnded`, then `Finish`: the sound of the last moments is waited for,
    /// but not for long from a device that stopped delivering, and not at all once `isLost` tells that the capture has
    /// ended, all it captured being in the ring buffer then. `now` reads the clock.
    void FinishAt(std::int64_t end, const std::function<std::int64_t()>& now, const std::function<bool()>& isLost);

private:
    enum class TContent { Captured, Silence };
    /// A block's first byte, counted as `FTaken` counts, and when it was captured.
    struct TMark {
        std::int64_t Byte = 0;
        TTime Captured;
    };
    /// Where in the file a block's moments say that the ring buffer's bytes go: its place less its first byte.
    struct TWantedShift {
        std::int64_t Byte = 0;
        std::int64_t Shift = 0;
    };

    void Feed(std::int64_t clock, bool isLast);
    /// Once the sound's beginning is known, it decides where in the file the sound goes.
    void Place();
    void WatchDevice(std::int64_t clock, int waiting, std::int64_t missing);
    /// The silence that stands for a gap after which the clock says that `missing` bytes lack: as far as the moment
    /// of the sound that waits, when it has one.
    std::int64_t Gap(std::int64_t missing) const;
    void TakeMarks();
    /// Writes at most `available` bytes of the ring buffer as far as the end, following the moments of their blocks.
    /// The bytes taken from the ring buffer.
    std::int64_t Take(std::int64_t available);
    /// At the blocks that begin with the next byte, moves the sound a step nearer to their moments when it has
    /// strayed from them.
    void Follow();
    void ForgetMoments();
    void Append(std::int64_t bytes, TContent content);
    void LeaveOut(std::int64_t bytes);
    std::int64_t BytesIn(std::int64_t ms) const;
    /// In bytes since clock 0.
    std::int64_t PositionAt(TTime moment) const;
    /// In bytes since clock 0. Without an end, the sound goes on.
    std::int64_t EndOfLastBlock() const;
    std::int64_t Room() const { return FEnd ? EndOfLastBlock() - FPosition : std::numeric_limits<std::int64_t>::max(); }

    TRingBuffer& FRingBuffer;
    TFFmpegWritter& FWritter;
    // In bytes of sound since clock 0.
    const std::int64_t FOrigin;
    const TTime FZero;
    /// Whether the ring buffer's sound has its place in the file yet.
    bool FIsPlaced = false;
    /// Below 0 while sound that was captured before clock 0 is dropped.
    std::int64_t FPosition = 0;
    /// The bytes in the writer's buffer that do not yet make a block.
    int FFilled = 0;

    /// The bytes that the last call left in the ring buffer.
    int FHeld = 0;
    std::int64_t FLastDelivery = 0;
    std::optional<std::int64_t> FStalledAt;
    std::optional<std::int64_t> FEnd;

    /// The bytes read from the ring buffer, or left out, so far. The next one goes to `FPosition`.
    std::int64_t FTaken = 0;
    /// Of the blocks not yet taken.
    std::deque<TMark> FMarks;
    /// Of the blocks of about the last second.
    std::deque<TWantedShift> FRecent;
    std::int64_t FRecentSum = 0;
    /// In bytes, how far the sound lay from its blocks' moments once they first spanned a second. A gap that silence
    /// filled leaves it as it was.
    std::optional<double> FSettledError;
    /// Counted as `FTaken` counts, where the sound was last moved.
    std::optional<std::int64_t> FLastStep;
    /// Of the ring buffer's next bytes, those still to be left out.
    std::int64_t FLeftOut = 0;
};
