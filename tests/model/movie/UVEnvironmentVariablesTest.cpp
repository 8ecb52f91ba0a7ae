#include "model/movie/UVEnvironmentVariables.h"

#include "foundation/settings/UVApp.h"
#include "model/movie/UVMovie.h"
#include "platform/base/UFiles.h"
#include "support/UTestSupport.h"

namespace {

TEST(PathMacros, StandForTheirFoldersAndKeepTheCase) {
    ASSERT_TRUE(VMovie().SaveAs(ScratchPath("Work/Demo.qpx")));
    const struct {
        QString real, stored;
    } cases[] = {
        {VApp().DirLibrary() + "Music/Song.MP3", "%lib%Music/Song.MP3"},
        {VApp().DirTools() + "A.png", "%tools%A.png"},
        {ScratchPath("Work/Media/Clip.mp4"), "%root%Media/Clip.mp4"},
        {ScratchPath("work/Clip.mp4"), ScratchPath("work/Clip.mp4")},
        {ScratchPath("Workshop/Clip.mp4"), ScratchPath("Workshop/Clip.mp4")},
        {"", ""},
    };
    for (const auto& [real, stored] : cases) {
        EXPECT_EQ(VEnvironmentVariables().ReplaceSave(real), stored);
        EXPECT_EQ(VEnvironmentVariables().ReplaceOpen(stored), real);
    }
}

TEST(PathMacros, AMovieThatWasNeverSavedHasNoRoot) {
    const QString beside = VApp().DirMyMovies() + "Clip.mp4";
    EXPECT_EQ(VEnvironmentVariables().ReplaceSave(beside), beside);
    EXPECT_EQ(VEnvironmentVariables().ReplaceOpen("%root%Clip.mp4"), "%root%Clip.mp4");
}

TEST(PathMacros, ALowerCasedPathWithBackslashesFindsItsFile) {
    ASSERT_TRUE(VMovie().SaveAs(ScratchPath("Work/Demo.qpx")));
    const QString clip = ScratchPath("Work/My Media/Été.MP4");
    ReplaceFile(clip, "x");
    ReplaceFile(ScratchPath("Work/my media/another.mp4"), "x");

    EXPECT_EQ(VEnvironmentVariables().ReplaceOpen("%ROOT%my media\\été.mp4"), clip);
    EXPECT_EQ(VEnvironmentVariables().ReplaceOpen(clip.toLower()), clip);
    EXPECT_EQ(VEnvironmentVariables().ReplaceOpen("c:\\gone\\a.mp4"), "c:\\gone\\a.mp4");
}

}  // namespace
