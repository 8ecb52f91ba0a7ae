// Reading the pictures of a camera through one of FFmpeg's input devices.
#pragma once

#include <QImage>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/desktop/UCameras.h"

struct AVFrame;
class TFFmpegFrameConverter;

namespace recorder {

class TFFmpegInput;

/// The video stream of a device, decoded. One thread uses it at a time.
class TFFmpegGrabber {
public:
    /// Where the cameras come from. Any FFmpeg input can stand in for one.
    static inline std::function<std::vector<TCamera>()> ListCameras = ConnectedCameras;

    TFFmpegGrabber();
    virtual ~TFFmpegGrabber();

    /// Opens the first camera of that name, whatever its letter case. This can take seconds.
    bool Open(const QString& device);
    virtual void Close();
    const QString& LastError() const { return FLastError; }

    /// Converts the newest frame that the device holds, or waits briefly for its next one. False when none came.
    bool Grab();

protected:
    /// Called once the device is open. Throws `EError`.
    virtual void Prepare(QSize frameSize) = 0;
    virtual bool Convert(const AVFrame& frame) = 0;

private:
    std::unique_ptr<TFFmpegInput> FInput;
    QString FLastError;
};

class TFFmpegGrabberVideo : public TFFmpegGrabber {
public:
    TFFmpegGrabberVideo();
    ~TFFmpegGrabberVideo() override;

    /// The names of the cameras.
    static QStringList GetDevices();

    void Close() override;

    int Width() const { return FSize.width(); }
    int Height() const { return FSize.height(); }
    /// The picture of the last `Grab`, as premultiplied ARGB32. A copy of it keeps its pixels.
    const QImage& Buffer() const { return FBuffer; }

private:
    void Prepare(QSize frameSize) override;
    bool Convert(const AVFrame& frame) override;

    QSize FSize{0, 0};
    std::unique_ptr<TFFmpegFrameConverter> FConverter;
    QImage FBuffer;
};

}  // namespace recorder
