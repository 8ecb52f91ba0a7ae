// A sound device that plays into a file, in real time: SDL's "disk" driver.
#pragma once

#include "media/USamples.h"
#include "platform/base/UFiles.h"
#include "support/UTestSupport.h"

/// Made before the first use of the device.
class TTestSoundFile {
public:
    TTestSoundFile() {
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", FFile.toUtf8());
    }
    ~TTestSoundFile() { qunsetenv("SDL_AUDIODRIVER"); }

    /// Since the device was last opened. It must have been closed.
    float PeakPlayed() const {
        const QByteArray bytes = ReadFile(FFile);
        return PeakOf({reinterpret_cast<const float*>(bytes.data()), bytes.size() / sizeof(float)});
    }

private:
    const QString FFile = ScratchPath("played.raw");
};
