#include "recorder/window/UVViewBox.h"

#include "media/capture/UWASAudioRecorder.h"
#include "recorder/capture/URecWebcam.h"

namespace recorder {
namespace {

constexpr TColor kComputerSoundColor = 0x808080;
constexpr float kGraphOpacity = 0.8f;

}  // namespace

TVViewBox::TVViewBox(QWidget* parent)
    : TD2DPaintBox(parent, "ViewBox"), FMicrophone(WASMicrophoneRecorder()), FComputerSound(WASLoopbackRecorder()) {
    TRecWebcam& webcam = RecWebcam();
    webcam.OnOpen = [this] { FWebcamPicture = {}; };
    webcam.OnClose = [this] { FWebcamPicture = {}; };
    webcam.OnPreview = [this](const QImage& picture) { FWebcamPicture = picture; };
    Hook(FMicrophone);
    Hook(FComputerSound);

    FTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&FTimer, &QTimer::timeout, this, [this] {
        UpdateLevels();
        update();
    });
    FTimer.start(1000 / kFrameRate);
}

TVViewBox::~TVViewBox() {
    FTimer.stop();
    TRecWebcam& webcam = RecWebcam();
    webcam.OnOpen = nullptr;
    webcam.OnClose = nullptr;
    webcam.OnPreview = nullptr;
    Unhook(FMicrophone);
    Unhook(FComputerSound);
}

void TVViewBox::Hook(TLevelGraph& graph) {
    graph.Capture.OnStart = [&graph] { graph.Level = 0; };
    graph.Capture.OnStop = [&graph] {
        graph.Level = 0;
        graph.Levels.fill(0);
    };
    // A lowered or muted input shows a lowered graph.
    graph.Capture.OnLevel = [&graph](float peak) { graph.Level = peak * graph.Capture.Volume(); };
}

void TVViewBox::Unhook(TLevelGraph& graph) {
    graph.Capture.OnStart = nullptr;
    graph.Capture.OnStop = nullptr;
    graph.Capture.OnLevel = nullptr;
}

void TVViewBox::UpdateLevels() {
    for (TLevelGraph* graph : {&FMicrophone, &FComputerSound}) {
        std::shift_left(graph->Levels.begin(), graph->Levels.end(), 1);
        graph->Levels.back() = graph->Level;
    }
}

TShape TVViewBox::LevelShape(const std::array<float, TLevelGraph::kLength>& levels, TSizeF size) {
    const float step = size.Width / TLevelGraph::kLength;
    TShape shape;
    shape.MoveTo({0, size.Height});
    for (int i = 0; i < TLevelGraph::kLength; ++i) {
        shape.LineTo({i * step, size.Height - size.Height / 2 * std::clamp(levels[i], 0.0f, 1.0f)});
    }
    shape.LineTo({size.Width, size.Height});
    return shape.Close();
}

void TVViewBox::D2DPaint() {
    TDeviceContext& context = D2DCanvas().DeviceContext();
    context.Clear(ToColorF(kWhite));
    if (!FWebcamPicture.isNull()) {
        // At the box's height, centred: the sides stay white.
        const float scale = static_cast<float>(height()) / FWebcamPicture.height();
        const float width = FWebcamPicture.width() * scale;
        context.DrawImage(FWebcamPicture,
                          TRectF::FromSize({(this->width() - width) / 2, 0}, {width, static_cast<float>(height())}));
    }
    if (FComputerSound.Capture.Running()) PaintGraph(FComputerSound, kComputerSoundColor);
    if (FMicrophone.Capture.Running()) PaintGraph(FMicrophone, kRed);
    TD2DPaintBox::D2DPaint();
}

void TVViewBox::PaintGraph(const TLevelGraph& graph, TColor color) {
    const TSizeF size{static_cast<float>(width()), static_cast<float>(height())};
    D2DCanvas().DeviceContext().Fill(LevelShape(graph.Levels, size), ToColorF(color, kGraphOpacity));
}

}  // namespace recorder
