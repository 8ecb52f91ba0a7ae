#include "foundation/settings/UVConfig.h"

#include <QGuiApplication>
#include <QScreen>

#include "foundation/settings/USettingsRules.h"
#include "foundation/settings/UVApp.h"
#include "platform/base/UNumbers.h"
#include "platform/base/UProcessWide.h"
#include "platform/document/UJson.h"

namespace editor {
namespace {

constexpr int kMaxRecentMovies = 10;
constexpr int kMaxRecentColors = 4;
constexpr int kDefaultTimelineHeight = 320;

}  // namespace

TVConfig& VConfig() {
    return ProcessWide<TVConfig>(TTeardown::Settings);
}

TVConfig::TVConfig() {
    if (!LoadFromFile()) SetDefaults();
    CheckMicrophoneDevice();
}

TVConfig::~TVConfig() {
    SaveSettingsAtExit([this] { SaveToFile(); });
}

bool TVConfig::LoadFromFile() {
    return ReadSettingsFile(VApp().EditorConfigFileName(), [this](const TDocument& doc) { Open(doc); });
}

void TVConfig::SaveToFile() const {
    SaveJsonFile(VApp().EditorConfigFileName(), Save());
}

void TVConfig::SetDefaults() {
    ResetWindow();
    FRecentMovies.clear();
    FRecentColors.clear();
    SurfaceSnap = SurfaceMeasure = TimelineSnap = TimelineMeasure = true;
    TimelineHeight = kDefaultTimelineHeight;
    DialogSummary = OpenLastMovie = CheckForUpdates = true;
    AutoSave = TransitionOpposite = false;
    RecordMicrophoneDevice.clear();
    TTSVoice.clear();
    Reset();
}

void TVConfig::Reset() {
    ResetFont();
    ResetTiming();
}

void TVConfig::ResetFont() {
    RecentFontName = "Segoe UI";
    RecentFontSize = 14;
}

void TVConfig::ResetTiming() {
    ObjectDuration = 4000;
    TransitionInDuration = 500;
    ActionDuration = 400;
    TransitionOutDuration = 500;
}

void TVConfig::ResetWindow() {
    const QSize workArea = QGuiApplication::primaryScreen()->availableSize();
    WindowWidth = Round(workArea.width() * 2 / 3.0);
    WindowHeight = Round(workArea.height() * 4 / 5.0);
    WindowLeft = (workArea.width() - WindowWidth) / 2;
    WindowTop = (workArea.height() - WindowHeight) / 2;
    WindowState = TWindowState::Maximized;
}

bool TVConfig::IsWindowOnScreen() const {
    // A stored position can be anything, so the sum is taken where it cannot overflow, in whole pixels.
    const auto middle = [](int start, int length) {
        const int half = length / 2;
        return Trunc(static_cast<double>(start) + half);
    };
    const QPoint center(middle(WindowLeft, WindowWidth), middle(WindowTop, WindowHeight));
    return std::ranges::any_of(QGuiApplication::screens(),
                               [center](const QScreen* screen) { return screen->geometry().contains(center); });
}

void TVConfig::CheckMicrophoneDevice() {
    if (ListMicrophones) RecordMicrophoneDevice = PresentDevice(RecordMicrophoneDevice, ListMicrophones());
}

void TVConfig::PushRecentMovie(const QString& filename) {
    PushRecent(FRecentMovies, filename, kMaxRecentMovies);
}

void TVConfig::PushRecentColor(TColor color) {
    PushRecent(FRecentColors, color, kMaxRecentColors);
}

void TVConfig::Open(const TDocument& doc) {
    SetDefaults();
    OpenWindow(doc["Window"].AsDocument());
    for (const TValue& movie : doc["RecentMovies"].AsArray()) FRecentMovies.append(movie.AsString());
    for (const TValue& color : doc["RecentColors"].AsArray()) FRecentColors.push_back(color.AsInteger());

    // The editor cannot work with a font called "null" or a length of 0, so these keep their defaults when absent.
    RecentFontName = doc["RecentFontName"].ToString(RecentFontName);
    RecentFontSize = doc["RecentFontSize"].ToInteger(RecentFontSize);
    TimelineHeight = doc["TimelineHeight"].ToInteger(TimelineHeight);
    ObjectDuration = doc["ObjectDuration"].ToInteger(ObjectDuration);
    TransitionInDuration = doc["TransitionInDuration"].ToInteger(TransitionInDuration);
    ActionDuration = doc["ActionDuration"].ToInteger(ActionDuration);
    TransitionOutDuration = doc["TransitionOutDuration"].ToInteger(TransitionOutDuration);

    SurfaceSnap = doc["SurfaceSnap"].ToBoolean();
    SurfaceMeasure = doc["SurfaceMeasure"].ToBoolean();
    TimelineSnap = doc["TimelineSnap"].ToBoolean();
    TimelineMeasure = doc["TimelineMeasure"].ToBoolean();
    AutoSave = doc["AutoSave"].ToBoolean();
    DialogSummary = doc["DialogSummary"].ToBoolean();
    OpenLastMovie = doc["OpenLastMovie"].ToBoolean();
    CheckForUpdates = doc["CheckForUpdates"].ToBoolean();
    TransitionOpposite = doc["TransitionOpposite"].ToBoolean();
    RecordMicrophoneDevice = doc["RecordMicrophoneDevice"].ToString();
    TTSVoice = doc["TTSVoice"].ToString();
}

void TVConfig::OpenWindow(const TDocument& doc) {
    WindowLeft = doc["Left"].ToInteger();
    WindowTop = doc["Top"].ToInteger();
    WindowWidth = doc["Width"].ToInteger();
    WindowHeight = doc["Height"].ToInteger();
    WindowState = EnumFromOrdinal(doc["State"].AsInteger(), TWindowState::Maximized, TWindowState::Maximized);
    if (!IsWindowOnScreen()) ResetWindow();
}

TDocument TVConfig::Save() const {
    const TDocument window{{"Left", WindowLeft},
                           {"Top", WindowTop},
                           {"Width", WindowWidth},
                           {"Height", WindowHeight},
                           {"State", WindowState}};
    return {{"Window", window},
            {"RecentFontName", RecentFontName},
            {"RecentFontSize", RecentFontSize},
            {"RecentMovies", TArray(FRecentMovies.begin(), FRecentMovies.end())},
            {"RecentColors", TArray(FRecentColors.begin(), FRecentColors.end())},
            {"SurfaceSnap", SurfaceSnap},
            {"SurfaceMeasure", SurfaceMeasure},
            {"TimelineSnap", TimelineSnap},
            {"TimelineMeasure", TimelineMeasure},
            {"TimelineHeight", TimelineHeight},
            {"AutoSave", AutoSave},
            {"DialogSummary", DialogSummary},
            {"OpenLastMovie", OpenLastMovie},
            {"CheckForUpdates", CheckForUpdates},
            {"RecordMicrophoneDevice", RecordMicrophoneDevice},
            {"ObjectDuration", ObjectDuration},
            {"TransitionInDuration", TransitionInDuration},
            {"ActionDuration", ActionDuration},
            {"TransitionOutDuration", TransitionOutDuration},
            {"TransitionOpposite", TransitionOpposite},
            {"TTSVoice", TTSVoice}};
}

}  // namespace editor
