// Writing a video or audio file whose container and codecs follow from its extension.
#pragma once

#include <QString>
#include <memory>

#include "media/UFFmpegTypes.h"
#include "media/writers/UFFmpegWritterStreams.h"

/// Writes one file: set up the streams, `Initialize`, `WriteFrame` again and again, `Commit`. One thread uses it at a
/// time. Encoding runs behind the writes on threads of its own, so a failure shows a few calls late, at the latest in
/// `Commit`. After a failure every call gives False and `LastError` keeps the first cause.
class TFFmpegWritter {
public:
    TFFmpegWritter();
    /// Without `Commit`, the file stays unfinished.
    ~TFFmpegWritter();
    TFFmpegWritter(const TFFmpegWritter&) = delete;
    TFFmpegWritter& operator=(const TFFmpegWritter&) = delete;

    TFFmpegWritterVideo& Video() { return FVideo; }
    TFFmpegWritterAudio& Audio() { return FAudio; }
    const QString& Filename() const { return FFilename; }
    const QString& LastError() const { return FLastError; }

    /// Creates the file with those of the channels that its container can hold.
    bool Initialize(const QString& filename, TFFmpegChannels channels);

    /// One picture, after as many blocks of sound as bring the sound level with it. Without video, one block.
    bool WriteFrame();
    /// One picture or one block of sound, for a producer that keeps the two in step itself.
    bool WriteStream(TFFmpegWritterStream& stream);
    /// Whether the file has both streams and the sound ends before the next picture starts.
    bool IsAudioBehind() const;

    /// Drains the encoders; nothing can be written afterwards.
    bool Flush();
    /// Flushes and finishes the file. Also after a failure, it saves what can be saved.
    bool Commit();

private:
    bool IsWriting() const { return FMuxer && FLastError.isEmpty(); }
    bool Has(const TFFmpegWritterStream& stream) const;
    void Open(TFFmpegChannels channels);
    void Close();

    QString FFilename;
    TFFmpegWritterVideo FVideo;
    TFFmpegWritterAudio FAudio;
    std::unique_ptr<TMuxer> FMuxer;
    QString FLastError;
};
