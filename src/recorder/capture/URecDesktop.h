// The source that copies a rectangle of the screen, without the pointer, on every tick.
#pragma once

#include <optional>

#include "platform/desktop/UScreenGrabber.h"
#include "recorder/capture/URec.h"

namespace recorder {

class TRecDesktop : public TRecRect {
public:
    /// Readies the next run for `Rect`, so that a screen that cannot be captured is known before anything starts.
    /// Throws `EDesktopError`.
    void Initialize();

protected:
    explicit TRecDesktop(TGrabMethod method) : FMethod(method) {}

private:
    void CaptureBegin() override;
    void Capture() override;
    void CaptureEnd() override;

    const TGrabMethod FMethod;
    std::optional<TScreenGrabber> FGrabber;
};

/// The X server writes each picture straight into memory that the encoder reads.
class TRecDesktopDeskDupl : public TRecDesktop {
public:
    TRecDesktopDeskDupl() : TRecDesktop(TGrabMethod::SharedMemory) {}
    ~TRecDesktopDeskDupl() override { Stop(); }
};

/// For a server that cannot share memory.
class TRecDesktopBitBlt : public TRecDesktop {
public:
    TRecDesktopBitBlt() : TRecDesktop(TGrabMethod::ImageRequests) {}
    ~TRecDesktopBitBlt() override { Stop(); }
};

/// Of the faster class that works on this display.
TRecDesktop& RecDesktop();

}  // namespace recorder
