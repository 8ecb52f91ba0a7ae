#include "recorder/capture/UFFmpegGrabber.h"

#include "media/reader/UFFmpegFrameConverter.h"
#include "platform/base/UAttempt.h"
#include "recorder/capture/UFFmpegInput.h"

namespace recorder {
namespace {

TCamera FindCamera(const QString& name) {
    for (const TCamera& camera : TFFmpegGrabber::ListCameras()) {
        if (camera.Name.compare(name, Qt::CaseInsensitive) == 0) return camera;
    }
    throw EError("Could not open input: " + name);
}

}  // namespace

TFFmpegGrabber::TFFmpegGrabber() = default;

TFFmpegGrabber::~TFFmpegGrabber() = default;

bool TFFmpegGrabber::Open(const QString& device) {
    Close();
    return Attempt(FLastError, [&] {
        auto input = std::make_unique<TFFmpegInput>(FindCamera(device));
        Prepare(input->FrameSize());
        FInput = std::move(input);
    });
}

void TFFmpegGrabber::Close() {
    FInput.reset();
}

bool TFFmpegGrabber::Grab() {
    const AVFrame* frame = FInput ? FInput->ReadNewestFrame() : nullptr;
    return frame && Convert(*frame);
}

TFFmpegGrabberVideo::TFFmpegGrabberVideo() = default;

TFFmpegGrabberVideo::~TFFmpegGrabberVideo() = default;

QStringList TFFmpegGrabberVideo::GetDevices() {
    QStringList names;
    for (const TCamera& camera : ListCameras()) names += camera.Name;
    return names;
}

void TFFmpegGrabberVideo::Close() {
    FBuffer = {};
    FConverter.reset();
    TFFmpegGrabber::Close();
}

void TFFmpegGrabberVideo::Prepare(QSize frameSize) {
    FConverter = std::make_unique<TFFmpegFrameConverter>(frameSize);
    FSize = frameSize;
}

bool TFFmpegGrabberVideo::Convert(const AVFrame& frame) {
    FBuffer = FConverter->ToRGB32(frame);
    return !FBuffer.isNull();
}

}  // namespace recorder
