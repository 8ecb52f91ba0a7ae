#include "recorder/settings/UVConfig.h"

#include "foundation/settings/USettingsRules.h"
#include "foundation/settings/UVApp.h"
#include "media/capture/UWASAudioRecorder.h"
#include "platform/base/UNumbers.h"
#include "platform/base/UProcessWide.h"
#include "platform/document/UJson.h"
#include "recorder/capture/UFFmpegGrabber.h"

namespace recorder {
namespace {

constexpr int kMaxRecentAreas = 10;

void ReadFrameRate(const TValue& value, int highest, int& rate) {
    rate = Clamp(value.ToInteger(rate), kMinFrameRate, highest);
}

void ReadFormat(const TValue& value, QString& format) {
    if (const QString stored = value.ToString({}); !stored.isEmpty()) format = stored;
}

QRect OpenArea(const TDocument& doc) {
    // Screen coordinates have 16 bits.
    const auto edge = [&](const char* name) { return Trunc<std::int16_t>(doc[name].ToDouble()); };
    return {edge("Left"), edge("Top"), edge("Right") - edge("Left"), edge("Bottom") - edge("Top")};
}

TDocument SaveArea(const QRect& area) {
    const int right = area.x() + area.width();
    const int bottom = area.y() + area.height();
    return {{"Left", area.x()},
            {"Top", area.y()},
            {"Right", right},
            {"Bottom", bottom},
            {"TopLeft", TDocument{{"X", area.x()}, {"Y", area.y()}}},
            {"BottomRight", TDocument{{"X", right}, {"Y", bottom}}}};
}

}  // namespace

TVConfig& VConfig() {
    return ProcessWide<TVConfig>(TTeardown::Settings);
}

TVConfig::TVConfig() {
    if (!Load()) Reset();
    RecordWebcamDevice = PresentDevice(RecordWebcamDevice, TFFmpegGrabberVideo::GetDevices());
    RecordMicrophoneDevice = PresentDevice(RecordMicrophoneDevice, TWASAudioRecorder::GetDevices());
    FHasComputerSound = TWASAudioRecorder::HasOutput();
}

TVConfig::~TVConfig() {
    SaveSettingsAtExit([this] { Save(); });
}

void TVConfig::Reset() {
    static_cast<TRecordSettings&>(*this) = {};
}

void TVConfig::PushRecentArea(const QRect& rect) {
    PushRecent(FRecentAreas, rect, kMaxRecentAreas);
}

bool TVConfig::Load() {
    return ReadSettingsFile(VApp().RecorderConfigFileName(), [this](const TDocument& doc) { Open(doc); });
}

void TVConfig::Open(const TDocument& doc) {
    Reset();
    RecordDesktop = doc["RecordDesktop"].ToBoolean();
    ReadFrameRate(doc["RecordDesktopFrameRate"], kMaxDesktopFrameRate, RecordDesktopFrameRate);
    ReadFormat(doc["RecordDesktopFormat"], RecordDesktopFormat);
    RecordDesktopCursors = doc["RecordDesktopCursors"].ToBoolean();
    RecordWebcam = doc["RecordWebcam"].ToBoolean();
    ReadFrameRate(doc["RecordWebcamFrameRate"], kMaxWebcamFrameRate, RecordWebcamFrameRate);
    ReadFormat(doc["RecordWebcamFormat"], RecordWebcamFormat);
    RecordWebcamDevice = doc["RecordWebcamDevice"].ToString({});
    RecordMicrophone = doc["RecordMicrophone"].ToBoolean();
    ReadFormat(doc["RecordMicrophoneFormat"], RecordMicrophoneFormat);
    RecordMicrophoneDevice = doc["RecordMicrophoneDevice"].ToString({});
    RecordComputerSound = doc["RecordComputerSound"].ToBoolean();
    ReadFormat(doc["RecordComputerSoundFormat"], RecordComputerSoundFormat);
    MinimizeOnRecord = doc["MinimizeOnRecord"].ToBoolean();
    DisplayCountdown = doc["DisplayCountdown"].ToBoolean();

    std::vector<QRect> areas;
    if (const TValue& stored = doc["RecentAreas"]; stored.Is<TArray>()) {
        for (const TValue& area : stored.AsArray()) areas.push_back(OpenArea(area.AsDocument()));
    }
    FRecentAreas = std::move(areas);
}

void TVConfig::Save() const {
    TArray areas;
    for (const QRect& area : FRecentAreas) areas.emplace_back(SaveArea(area));
    const TDocument doc{{"RecordDesktop", RecordDesktop},
                        {"RecordDesktopFrameRate", RecordDesktopFrameRate},
                        {"RecordDesktopFormat", RecordDesktopFormat},
                        {"RecordDesktopCursors", RecordDesktopCursors},
                        {"RecordWebcam", RecordWebcam},
                        {"RecordWebcamFrameRate", RecordWebcamFrameRate},
                        {"RecordWebcamFormat", RecordWebcamFormat},
                        {"RecordWebcamDevice", RecordWebcamDevice},
                        {"RecordMicrophone", RecordMicrophone},
                        {"RecordMicrophoneFormat", RecordMicrophoneFormat},
                        {"RecordMicrophoneDevice", RecordMicrophoneDevice},
                        {"RecordComputerSound", RecordComputerSound},
                        {"RecordComputerSoundFormat", RecordComputerSoundFormat},
                        {"MinimizeOnRecord", MinimizeOnRecord},
                        {"DisplayCountdown", DisplayCountdown},
                        {"RecentAreas", std::move(areas)}};
    SaveJsonFile(VApp().RecorderConfigFileName(), doc);
}

}  // namespace recorder
