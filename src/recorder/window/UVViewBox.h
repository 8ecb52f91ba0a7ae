// The live preview under the recorder's switches: the camera's picture and the level graphs of both sounds.
#pragma once

#include <QImage>
#include <QTimer>
#include <array>

#include "controls/canvas/UD2DPaintBox.h"
#include "platform/base/UEvent.h"

class TWASAudioRecorder;

namespace recorder {

/// The history of one sound's level, oldest first, and where it comes from.
struct TLevelGraph {
    static constexpr int kLength = 238;

    explicit TLevelGraph(TWASAudioRecorder& capture) : Capture(capture) {}

    TWASAudioRecorder& Capture;
    std::array<float, kLength> Levels{};
    float Level = 0;
};

/// Everything it keeps is touched on the main thread only.
class TVViewBox : public TD2DPaintBox {
public:
    /// Repaints per second.
    static constexpr int kFrameRate = 30;

    explicit TVViewBox(QWidget* parent);
    ~TVViewBox() override;

    const QImage& WebcamPicture() const { return FWebcamPicture; }
    const TLevelGraph& MicrophoneGraph() const { return FMicrophone; }

    /// Moves each history on by one place, the latest level entering at its end.
    void UpdateLevels();

    /// The closed outline of a graph in a box of that size. A level of 1 reaches half its height.
    static TShape LevelShape(const std::array<float, TLevelGraph::kLength>& levels, TSizeF size);

private:
    void Hook(TLevelGraph& graph);
    void Unhook(TLevelGraph& graph);
    void D2DPaint() override;
    void PaintGraph(const TLevelGraph& graph, TColor color);

    TLevelGraph FMicrophone;
    TLevelGraph FComputerSound;
    QImage FWebcamPicture;
    /// Paces the repaints; the shift of the histories and the painting run on the main thread with it.
    QTimer FTimer;
};

}  // namespace recorder
