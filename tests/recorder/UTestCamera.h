// A camera made of an FFmpeg picture generator, and the only one listed for as long as the object lives.
#pragma once

#include "platform/base/UScope.h"
#include "recorder/capture/UFFmpegGrabber.h"

class TTestCamera {
public:
    static constexpr const char* kName = "Test Camera";
    static constexpr QSize kSize{160, 120};

    /// By default it sees pure blue. A `graph` that FFmpeg refuses gives a camera that cannot be opened.
    explicit TTestCamera(const QByteArray& graph = "color=blue:size=160x120:rate=30,format=yuyv422")
        : FList(recorder::TFFmpegGrabber::ListCameras, [graph] {
              return std::vector<TCamera>{{kName, "lavfi", graph}};
          }) {}

private:
    TScopedValue<std::function<std::vector<TCamera>()>> FList;
};
