#include "foundation/settings/UVConfig.h"

#include <QScreen>

#include "foundation/settings/UVApp.h"
#include "platform/base/UFiles.h"
#include "platform/base/UScope.h"
#include "platform/document/UJson.h"
#include "support/UTestFilesBeside.h"
#include "support/UTestSupport.h"

using editor::TVConfig;

namespace {

TDocument SmallestSettings() {
    return {{"Window", TDocument{{"Left", 10}, {"Top", 20}, {"Width", 300}, {"Height", 200}, {"State", 0}}},
            {"RecentMovies", TArray{}},
            {"RecentColors", TArray{}}};
}

void StoreSettingsWith(const char* key, const TValue& value) {
    TDocument settings = SmallestSettings();
    settings.Set(key, value);
    SaveJsonFile(VApp().EditorConfigFileName(), settings);
}

}  // namespace

TEST(Config, WritesBackEverythingItRead) {
    const TDocument stored{
        {"Window", SmallestSettings()["Window"]},
        {"RecentFontName", "Serif"},
        {"RecentFontSize", 20},
        {"RecentMovies", TArray{"/a/Caf\xC3\xA9.qpx", "/b.qpx"}},
        {"RecentColors", TArray{255, -1}},
        {"SurfaceSnap", false},
        {"SurfaceMeasure", true},
        {"TimelineSnap", false},
        {"TimelineMeasure", true},
        {"TimelineHeight", 111},
        {"AutoSave", true},
        {"DialogSummary", false},
        {"OpenLastMovie", true},
        {"CheckForUpdates", false},
        {"RecordMicrophoneDevice", "Desk"},
        {"ObjectDuration", 1},
        {"TransitionInDuration", 2},
        {"ActionDuration", 3},
        {"TransitionOutDuration", 4},
        {"TransitionOpposite", true},
        {"TTSVoice", "Voice"},
    };
    SaveJsonFile(VApp().EditorConfigFileName(), stored);

    {
        const TVConfig config;
        QFile::remove(VApp().EditorConfigFileName());
    }

    EXPECT_EQ(LoadJsonFile(VApp().EditorConfigFileName()), stored);
}

TEST(Config, AbsentKeysReadAsNothingUnlessTheEditorNeedsThem) {
    SaveJsonFile(VApp().EditorConfigFileName(), SmallestSettings());
    const TVConfig config;

    EXPECT_FALSE(config.SurfaceSnap);
    EXPECT_EQ(config.TTSVoice, "null");
    EXPECT_EQ(config.RecentFontName, "Segoe UI");
    EXPECT_EQ(config.RecentFontSize, 14);
    EXPECT_EQ(config.TimelineHeight, 320);
    EXPECT_EQ(config.ObjectDuration, 4000);
}

TEST(Config, ADamagedFileGivesTheDefaults) {
    const auto expectDefaults = [] {
        const TVConfig config;
        EXPECT_TRUE(config.SurfaceSnap);
        EXPECT_TRUE(config.RecentMovies().isEmpty());
        EXPECT_EQ(config.WindowState, editor::TWindowState::Maximized);
    };
    ReplaceFile(VApp().EditorConfigFileName(), "{\"Window\" : {");
    expectDefaults();
    StoreSettingsWith("RecentMovies", TArray{"/a.qpx", 7});
    expectDefaults();
}

TEST(Config, AWindowOffEveryMonitorIsCentredAgain) {
    StoreSettingsWith("Window", TDocument{{"Left", 2147483647}, {"Top", 0}, {"Width", 300}, {"State", 0}});
    const TVConfig config;

    const QSize workArea = QGuiApplication::primaryScreen()->availableSize();
    EXPECT_NEAR(config.WindowWidth, workArea.width() * 2 / 3.0, 0.5);
    EXPECT_NEAR(config.WindowHeight, workArea.height() * 0.8, 0.5);
    EXPECT_EQ(config.WindowLeft, (workArea.width() - config.WindowWidth) / 2);
}

TEST(Config, RecentListsAreNewestFirstDistinctAndBounded) {
    TVConfig config;
    for (const char name : std::string("abcdefghijkAe")) config.PushRecentMovie(QChar(name));
    for (const TColor color : {1, 2, 3, 4, 5, 3}) config.PushRecentColor(color);

    EXPECT_EQ(config.RecentMovies().join(""), "eAkjihgfdc");
    EXPECT_THAT(config.RecentColors(), testing::ElementsAre(3, 5, 4, 2));
}

TEST(Config, AMissingMicrophoneGivesWayToTheFirst) {
    const struct {
        QString stored;
        QStringList devices;
        QString expected;
    } cases[] = {{"desk", {"Head", "Desk"}, "desk"},
                 {"Gone", {"Head", "Desk"}, "Head"},
                 {"", {"Head"}, "Head"},
                 {"Desk", {}, ""}};
    for (const auto& test : cases) {
        const TScopedValue lister(TVConfig::ListMicrophones, [&] { return test.devices; });
        StoreSettingsWith("RecordMicrophoneDevice", test.stored);
        EXPECT_EQ(TVConfig().RecordMicrophoneDevice, test.expected);
    }
}

TEST(Config, AFailedSaveDoesNotCrashTheExit) {
    QDir(VApp().DataDir()).removeRecursively();
    const TVConfig config;

    EXPECT_THROW(config.SaveToFile(), EFileError);
}

TEST(Config, SavingKeepsTheUsersFilesBesideTheSettings) {
    SaveJsonFile(VApp().EditorConfigFileName(), SmallestSettings());
    const TFilesBeside beside(VApp().EditorConfigFileName());

    TVConfig().SaveToFile();

    beside.ExpectKeptAndTidied();
}
