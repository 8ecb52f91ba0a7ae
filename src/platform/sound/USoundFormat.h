// The shape of uncompressed sound, whose channels are always interleaved.
#pragma once

enum class TSampleFormat { Int16, Float };

struct TSoundFormat {
    int SampleRate = 0;
    int Channels = 0;
    TSampleFormat SampleFormat = TSampleFormat::Int16;

    /// The bytes of one sample of every channel.
    int BlockAlign() const { return Channels * (SampleFormat == TSampleFormat::Int16 ? 2 : 4); }
    int BytesPerSec() const { return SampleRate * BlockAlign(); }
};
