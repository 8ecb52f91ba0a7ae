// The recorder's settings, read from "recorder.cfg" on first use and written back when the program ends.
#pragma once

#include <QRect>
#include <QString>
#include <vector>

class TDocument;

namespace recorder {

constexpr int kMinFrameRate = 1;
constexpr int kMaxDesktopFrameRate = 60;
constexpr int kMaxWebcamFrameRate = 30;

/// The choices and their defaults. A format is a file extension, and reaches the file names in its own letter case.
struct TRecordSettings {
    bool RecordDesktop = true;
    int RecordDesktopFrameRate = 30;
    QString RecordDesktopFormat = "wmv";
    bool RecordDesktopCursors = true;

    bool RecordWebcam = false;
    int RecordWebcamFrameRate = 30;
    QString RecordWebcamFormat = "wmv";
    /// Empty when there is no camera.
    QString RecordWebcamDevice;

    bool RecordMicrophone = false;
    QString RecordMicrophoneFormat = "flac";
    /// Empty when there is no microphone.
    QString RecordMicrophoneDevice;

    bool RecordComputerSound = false;
    QString RecordComputerSoundFormat = "flac";

    bool MinimizeOnRecord = false;
    bool DisplayCountdown = false;
};

class TVConfig : public TRecordSettings {
public:
    /// A stored device that is gone gives way to the first one found.
    TVConfig();
    /// Saves; a failure is only logged.
    ~TVConfig();
    TVConfig(const TVConfig&) = delete;
    TVConfig& operator=(const TVConfig&) = delete;

    /// False for a missing or damaged file.
    bool Load();
    /// Throws `EFileError`.
    void Save() const;
    /// Keeps the recent areas.
    void Reset();

    bool HasMicrophone() const { return !RecordMicrophoneDevice.isEmpty(); }
    /// Whether the computer's sound could be found at the start, as the devices are: not without a sound server.
    bool HasComputerSound() const { return FHasComputerSound; }

    /// Newest first, in the screen's own pixels.
    const std::vector<QRect>& RecentAreas() const { return FRecentAreas; }
    void PushRecentArea(const QRect& rect);

private:
    void Open(const TDocument& doc);

    std::vector<QRect> FRecentAreas;
    bool FHasComputerSound = false;
};

TVConfig& VConfig();

}  // namespace recorder
