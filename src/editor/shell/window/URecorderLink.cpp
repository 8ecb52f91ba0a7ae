#include "editor/shell/window/URecorderLink.h"

#include <QCoreApplication>

#include "controls/dialogs/UVMessageBox.h"
#include "foundation/settings/UVApp.h"
#include "media/resources/UUtilsFile.h"
#include "platform/base/UAttempt.h"

namespace {

constexpr int kScreenshotFunctionKey = 2;

}  // namespace

TRecorderLink::TRecorderLink()
    : FServer([this](const QString& path, THandOffAnswer answer) {
          if (IsRecordInfoFile(path)) OnRecording(path, std::move(answer));
      }) {
    UpdateHotKey();
}

bool TRecorderLink::StartRecorder() {
    TProcessId recorder = 0;
    const auto start = [&] {
        recorder = StartProgram(VApp().RecorderFileName(), {QString::number(QCoreApplication::applicationPid())});
    };
    if (QString error; !Attempt(error, start)) {
        TVMessageBox::Execute(error, TMessageType::Error);
        return false;
    }
    FRecorders.try_emplace(recorder, recorder, [this, recorder] {
        FRecorders.erase(recorder);
        UpdateHotKey();
        if (FRecorders.empty()) OnRecordersEnded();
    });
    UpdateHotKey();
    return true;
}

void TRecorderLink::UpdateHotKey() {
    FHotkey.reset();
    if (FRecorders.empty()) FHotkey.emplace(kScreenshotFunctionKey, [this] { OnHotKey(); });
}
