// What the encoders of pictures and of sound share: a codec, its stream in the file, and the thread that runs it.
#pragma once

#include "platform/mp4/UEncodeError.h"
#include "platform/mp4/UEncodeThread.h"

class TMuxer;

/// Everything throws `EEncodeError`. The failure of a frame is thrown by one of the calls after it.
class TEncoder {
public:
    virtual ~TEncoder() = default;

    AVRational TimeBase() const { return FTimeBase; }

    /// Writes all that the encoder still holds, which ends the stream. A second call adds nothing.
    void Drain();

protected:
    /// `description` is the stream's name in messages. Up to `capacity` frames wait for the codec.
    TEncoder(TMuxer& muxer, AVCodecID codec, const char* description, std::size_t capacity);

    /// To be set up before `Open`, and left alone once frames are submitted.
    AVCodecContext& Context() { return *FContext; }
    void Open(AVRational timeBase, TFFmpegOptions& options);
    void Submit(TFrame frame) { FThread.Push(std::move(frame)); }
    /// Stamps every packet that much later than the codec does, in the codec's time base. Before the first frame.
    void DelayPackets(std::int64_t ticks) { FPacketDelay = ticks; }

private:
    /// Submits the input that is held back for want of a whole frame.
    virtual void SubmitRest() {}
    void Encode(const AVFrame* frame);

    TMuxer& FMuxer;
    const QString FDescription;
    AVStream* FStream = nullptr;
    TCodecContext FContext;
    AVRational FTimeBase{};
    std::int64_t FPacketDelay = 0;
    TPacket FPacket = MakePacket();
    bool FIsDrained = false;
    TEncodeThread FThread;
};
