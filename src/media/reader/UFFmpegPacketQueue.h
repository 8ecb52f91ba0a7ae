// The packets of one stream, on their way from the thread that reads the file to the one that decodes.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>

#include "platform/mp4/UFFmpeg.h"

class TFFmpegPacketQueue {
public:
    explicit TFFmpegPacketQueue(int sizeLimit) : FSizeLimit(sizeLimit) {}

    void Put(TPacket packet);
    /// Null when there is none. With `wait`, not before the input has ended or nobody fills the queue any more.
    TPacket Get(bool wait);
    /// Drops the packets and forgets the end of the input.
    void Flush();

    void SetEof();
    /// The input has ended and its last packet is taken.
    bool Exhausted() const;

    /// Whether a thread keeps the queue filled. Turning it off wakes everyone who waits.
    void SetFilling(bool filling);
    bool Filling() const;
    /// For that thread: waits until a packet is wanted. False once filling is off.
    bool WaitForRoom();

private:
    bool IsFull() const;

    const int FSizeLimit;
    mutable std::mutex FMutex;
    std::condition_variable FChanged;
    std::deque<TPacket> FPackets;
    std::int64_t FSize = 0;
    bool FEof = false;
    bool FFilling = false;
};
