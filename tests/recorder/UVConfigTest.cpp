#include "recorder/settings/UVConfig.h"

#include "foundation/settings/UVApp.h"
#include "platform/base/UFiles.h"
#include "platform/document/UJson.h"
#include "support/UTestSupport.h"

namespace recorder {
namespace {

class RecorderSettings : public testing::Test {
protected:
    RecorderSettings() { VApp().Initialize(TProgram::Recorder, ScratchPath("the suite/Tolvik")); }

    /// Settings as the program reads them at its start.
    static std::unique_ptr<TVConfig> Read(const QByteArray& text) {
        ReplaceFile(VApp().RecorderConfigFileName(), text);
        return std::make_unique<TVConfig>();
    }
};

TEST_F(RecorderSettings, AbsentBooleansReadFalseAndMissingOrStrayNumbersAndTextsTheirDefaults) {
    const std::unique_ptr<TVConfig> config = Read(R"({"RecordMicrophone": true, "RecordDesktopFrameRate": 0,
                                        "RecordWebcamFrameRate": 99, "RecordDesktopFormat": "WMV",
                                        "RecordMicrophoneFormat": ""})");
    EXPECT_FALSE(config->RecordDesktop);
    EXPECT_FALSE(config->RecordDesktopCursors);
    EXPECT_TRUE(config->RecordMicrophone);
    EXPECT_EQ(config->RecordDesktopFrameRate, kMinFrameRate);
    EXPECT_EQ(config->RecordWebcamFrameRate, kMaxWebcamFrameRate);
    EXPECT_EQ(config->RecordDesktopFormat, "WMV");
    EXPECT_EQ(config->RecordMicrophoneFormat, "flac");
    EXPECT_EQ(config->RecordComputerSoundFormat, "flac");
    EXPECT_TRUE(config->RecentAreas().empty());
}

TEST_F(RecorderSettings, ADamagedFileGivesTheDefaults) {
    for (const QByteArray& text : {QByteArray("{\"RecordDesktop\": fals"), QByteArray("[1, 2]"), QByteArray("")}) {
        const std::unique_ptr<TVConfig> config = Read(text);
        EXPECT_TRUE(config->RecordDesktop) << text.constData();
        EXPECT_EQ(config->RecordDesktopFrameRate, 30) << text.constData();
    }
}

TEST_F(RecorderSettings, KeepsTenRecentAreasNewestFirstAndEachOnceThroughASaveAndLoad) {
    TVConfig& config = VConfig();
    for (int i = 0; i < 12; ++i) config.PushRecentArea({i, 2 * i, 100 + i, 50});
    config.PushRecentArea({5, 10, 105, 50});
    config.RecordWebcamFormat = "WMV";
    config.Save();
    config.PushRecentArea({1, 1, 1, 1});
    ASSERT_TRUE(config.Load());

    ASSERT_EQ(config.RecentAreas().size(), 10u);
    EXPECT_EQ(config.RecentAreas()[0], QRect(5, 10, 105, 50));
    EXPECT_EQ(config.RecentAreas()[1], QRect(11, 22, 111, 50));
    EXPECT_EQ(config.RecentAreas()[9], QRect(2, 4, 102, 50));
    EXPECT_EQ(config.RecordWebcamFormat, "WMV");
    const TDocument saved = ParseJson(ReadFile(VApp().RecorderConfigFileName()));
    EXPECT_EQ(saved["RecentAreas"].AsArray()[0].AsDocument()["Right"].ToInteger(), 110);
}

}  // namespace
}  // namespace recorder
