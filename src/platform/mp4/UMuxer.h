// A media file being written, with the encoders of its streams.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "platform/mp4/UEncoder.h"

/// Used in the order of its operations. Everything throws `EEncodeError`.
/// Destroyed before `Finish`, it leaves the file as far as it got.
class TMuxer {
public:
    /// Without the name of a format, the extension decides. The disk is not touched yet.
    explicit TMuxer(const QString& fileName, const char* format = nullptr);

    const AVOutputFormat& Format() const { return *FContext->oformat; }

    template <class TStreamEncoder, class... TArgs>
    TStreamEncoder& Add(TArgs&&... args) {
        auto encoder = std::make_unique<TStreamEncoder>(*this, std::forward<TArgs>(args)...);
        return static_cast<TStreamEncoder&>(*FEncoders.emplace_back(std::move(encoder)));
    }

    void OpenFile();
    void WriteHeader(TFFmpegOptions& options);
    /// Drains the encoders, writes the trailer and closes the file. Each step is tried whatever became of the ones
    /// before, to save what can be saved; the first failure is thrown.
    void Finish();

private:
    friend class TEncoder;

    AVStream* AddStream();
    /// Called on the encoders' threads.
    void WritePacket(AVPacket& packet);
    void CheckWritten(int result) const;

    const QString FFileName;
    TOutputContext FContext;
    std::mutex FWriteMutex;
    std::vector<std::unique_ptr<TEncoder>> FEncoders;
};
