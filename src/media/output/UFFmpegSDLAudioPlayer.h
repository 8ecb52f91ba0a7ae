// Plays one sound file through the editor's sound device, for previews.
#pragma once

#include <QString>
#include <atomic>
#include <memory>
#include <span>

#include "platform/base/UEvent.h"
#include "platform/base/UMainThread.h"

class TFFmpegReader;

/// Used on the main thread, where its events fire too.
class TFFmpegSDLAudioPlayer {
public:
    TFFmpegSDLAudioPlayer();
    ~TFFmpegSDLAudioPlayer();

    /// False while running, without a device and for a file without sound. `progress` rises from 0 to 1.
    /// `completed` fires at most once, when the player has stopped, so it may start the next file.
    bool Start(const QString& fileName, float volume, TEvent<float> progress = {}, TEvent<> completed = {});
    /// Neither event fires afterwards.
    void Stop();
    /// Stops as at the end of the file, so that whoever started it learns of it.
    void Finish();

    bool Running() const { return FReader != nullptr; }
    /// Empty unless running.
    QString Filename() const;

    /// May change while running. `Stop` puts it back to 1.
    std::atomic<float> Volume = 1;
    /// Fires before `Start` opens the device, for whoever else is playing to give it up.
    TEvent<> OnClaimDevice;

private:
    void Callback(std::span<float> stream, float clock);

    std::unique_ptr<TFFmpegReader> FReader;
    TEvent<float> FProgress;
    TEvent<> FCompleted;
    TMainThreadInbox FInbox;
};

TFFmpegSDLAudioPlayer& FFmpegSDLAudioPlayer();
