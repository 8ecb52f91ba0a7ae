#include "recorder/encoding/UVSession.h"

#include <QDir>

#include "foundation/settings/UVApp.h"
#include "platform/base/UFiles.h"
#include "support/UTestSupport.h"

namespace recorder {
namespace {

class Sessions : public testing::Test {
protected:
    Sessions() { VApp().Initialize(TProgram::Recorder, ScratchPath("the suite/Tolvik")); }

    static QString DatedFolder(const QString& tail = {}) {
        return VApp().DirRecordings() + TVApp::Today() + tail + '/';
    }
};

TEST_F(Sessions, ARecordingTakesTheFirstDatedFolderThatHoldsNothingAndLeavesNoEmptyOne) {
    auto first = std::make_unique<TVSessionCollection>();
    TVSession& session = first->Add();
    ASSERT_EQ(first->Dir(), DatedFolder());
    EXPECT_EQ(session.GetFilename("desktop", "WMV"), DatedFolder() + "desktop.WMV");
    EXPECT_EQ(first->Add().GetFilename("microphone", "flac"), DatedFolder() + "microphone-2.flac");
    EXPECT_EQ(first->Add().Index(), 2);
    ReplaceFile(session.GetFilename("desktop", "WMV"), "pictures");
    first.reset();
    ASSERT_TRUE(QFileInfo::exists(DatedFolder()));

    // An empty folder left behind is taken again, and given back when nothing was recorded into it.
    CreateFolder(DatedFolder("-1"));
    auto second = std::make_unique<TVSessionCollection>();
    second->Add();
    EXPECT_EQ(second->Dir(), DatedFolder("-1"));
    second.reset();
    EXPECT_FALSE(QFileInfo::exists(DatedFolder("-1")));
    EXPECT_TRUE(QFileInfo::exists(DatedFolder()));
}

TEST_F(Sessions, DeleteTriesEveryFileCountsAMissingOneAsDeletedAndNamesWhatStayed) {
    TVSessionCollection sessions;
    TVSession& first = sessions.Add();
    const QString track = first.GetFilename("desktop", "cursors");
    const QString video = first.GetFilename("desktop", "wmv");
    ReplaceFile(track, "track");
    first.Files = {track, video};
    first.Duration = 1200;
    // A folder in the place of a file cannot be deleted as one, even by an administrator.
    TVSession& second = sessions.Add();
    const QString stuck = second.GetFilename("microphone", "flac");
    CreateFolder(stuck);
    ReplaceFile(stuck + "/inside", "kept");
    const QString sound = second.GetFilename("computersound", "flac");
    ReplaceFile(sound, "sound");
    second.Files = {stuck, sound};
    EXPECT_EQ(sessions.Duration(), 1200);
    sessions.Save();
    ASSERT_TRUE(QFileInfo::exists(sessions.Filename()));

    try {
        sessions.DeleteAll();
        ADD_FAILURE() << "A file that stayed was not reported.";
    } catch (const EFileError& error) {
        EXPECT_TRUE(MessageOf(error).contains(stuck)) << error.what();
        EXPECT_FALSE(MessageOf(error).contains(video));
    }
    EXPECT_EQ(sessions.Items().Count(), 0);
    for (const QString& file : {track, sound, sessions.Filename()}) EXPECT_FALSE(QFileInfo::exists(file)) << file;

    // The next recording of the run starts from the first session again, in the same folder.
    EXPECT_EQ(sessions.Add().GetFilename("desktop", "wmv"), video);
}

}  // namespace
}  // namespace recorder
