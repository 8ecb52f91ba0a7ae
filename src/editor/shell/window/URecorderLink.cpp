#include "editor/shell/window/URecorderLink.h"

#include <QCoreApplication>

#include "foundation/settings/UVApp.h"
#include "media/resources/UUtilsFile.h"

namespace {

constexpr int kScreenshotFunctionKey = 2;

}  // namespace

TRecorderLink::TRecorderLink()
    : FServer([this](const QString& path, THandOffAnswer answer) {
          if (IsRecordInfoFile(path)) OnRecording(path, std::move(answer));
      }) {
    UpdateHotKey();
}

void TRecorderLink::StartRecorder() {
    const TProcessId recorder =
        StartProgram(VApp().RecorderFileName(), {QString::number(QCoreApplication::applicationPid())});
    FRecorders.try_emplace(recorder, recorder, [this, recorder] {
        FRecorders.erase(recorder);
        UpdateHotKey();
    });
    UpdateHotKey();
}

void TRecorderLink::UpdateHotKey() {
    FHotkey.reset();
    if (FRecorders.empty()) FHotkey.emplace(kScreenshotFunctionKey, [this] { OnHotKey(); });
}
