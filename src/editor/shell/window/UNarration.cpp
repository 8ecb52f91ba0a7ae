#include "editor/shell/window/UNarration.h"

#include "controls/dialogs/UVMessageBox.h"
#include "controls/gauges/UVMeter.h"
#include "controls/transport/UVButtonRec.h"
#include "editor/shell/import/UVImporter.h"
#include "editor/shell/window/UMovieFiles.h"
#include "editor/views/timeline/UVTimeline.h"
#include "foundation/settings/UVApp.h"
#include "foundation/settings/UVConfig.h"
#include "media/capture/UFFmpegWASAudioRecorder.h"
#include "media/capture/UWASAudioRecorder.h"
#include "model/groups/UVGroup.h"
#include "platform/base/UAttempt.h"
#include "platform/base/UNumbers.h"

TNarration::TNarration(TVButtonRec& button, TVMeter& meter) : FButton(button), FMeter(meter) {
    button.OnStart = [this] { Start(); };
    button.OnStop = [this] { Finish(); };
}

TNarration::~TNarration() {
    FButton.OnStop = nullptr;
    ShowMeter(false);
}

void TNarration::Stop() {
    FButton.SetRecording(false);
}

void TNarration::Start() {
    EndActivities();
    TFFmpegWASAudioRecorder& writer = FFmpegWASAudioRecorder();
    WASMicrophoneRecorder().SetDeviceName(editor::VConfig().RecordMicrophoneDevice);
    QString error;
    const bool isStarted = Attempt(error, [&] {
        writer.Filename = VApp().NewVoiceOverFileName();
        if (!writer.Start()) throw EError(writer.LastError());
    });
    if (!isStarted) {
        Stop();
        TVMessageBox::Execute(error, TMessageType::Error);
        return;
    }
    ShowMeter(true);
    // From the end of the movie on, there is nothing to play, and the user stops the recording.
    if (VTimeline().Playhead() < VTimeline().Group()->ChildrenDuration()) {
        VTimeline().Play(true, true, [this] { Stop(); });
    }
}

void TNarration::Finish() {
    TFFmpegWASAudioRecorder& writer = FFmpegWASAudioRecorder();
    if (!writer.Running()) return;
    ShowMeter(false);
    const bool isWhole = writer.Stop();
    VTimeline().Stop();
    ImportReporting([&] { return TVImporter::ImportAudio(writer.Filename); });
    if (!isWhole) TVMessageBox::Execute(writer.LastError(), TMessageType::Error);
}

void TNarration::ShowMeter(bool isShown) {
    TWASAudioRecorder& microphone = WASMicrophoneRecorder();
    microphone.OnLevel = nullptr;
    microphone.OnStop = nullptr;
    FMeter.SetValue(0);
    FMeter.setVisible(isShown);
    if (!isShown) return;
    microphone.OnLevel = [this](float level) { FMeter.SetValue(Round(level * 100)); };
    microphone.OnStop = [this] { Stop(); };
}
