// The thread on which one stream is encoded, so that its producer can make the next frame meanwhile.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/mp4/UFFmpeg.h"

/// The first exception of `encode` ends the work, and is thrown by every later call.
class TEncodeThread {
public:
    TEncodeThread(std::size_t capacity, std::function<void(const AVFrame*)> encode);

    /// Waits while `capacity` frames are in hand, so a slow encoder holds its producer back.
    void Push(TFrame frame);
    /// Waits until every frame is encoded.
    void Wait() { WaitForFewerThan(1); }

private:
    void WaitForFewerThan(std::size_t count);
    void Run(const std::stop_token& stop);

    const std::size_t FCapacity;
    const std::function<void(const AVFrame*)> FEncode;
    std::mutex FMutex;
    std::condition_variable_any FChanged;
    /// The frame being encoded stays at the front until it is done.
    std::deque<TFrame> FFrames;
    std::exception_ptr FFailure;
    std::jthread FThread;
};
