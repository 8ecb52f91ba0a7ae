// What sound can be captured from: the microphones, and the output that the computer plays through.
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "platform/sound/USoundFormat.h"

class TPulseConnection;

struct TSoundDevice {
    QString FriendlyName;
    QString DeviceId;
    /// Always 16-bit, at the device's own rate and channel count.
    TSoundFormat Format;
    /// An output, which is captured through its monitor.
    bool IsOutput = false;
    /// The sound server's name for what is captured: the microphone itself or the output's monitor.
    QByteArray Source;
    /// The speaker position to capture in each channel, as the sound server numbers them.
    std::vector<int> Positions;
};

/// Without a sound server there are no devices.
class TSoundDevices {
public:
    TSoundDevices();
    ~TSoundDevices();

    std::vector<TSoundDevice> Microphones();
    std::optional<TSoundDevice> DefaultOutput();

    /// From 0 to 1, on the scale of the desktop's own volume sliders. 0 for a device that is gone.
    float Volume(const TSoundDevice& device);
    /// Keeps the balance between the channels.
    void SetVolume(const TSoundDevice& device, float volume);

private:
    std::unique_ptr<TPulseConnection> FConnection;
};
