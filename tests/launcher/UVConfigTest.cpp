#include "launcher/UVConfig.h"

#include "foundation/settings/UVApp.h"
#include "platform/base/UFiles.h"
#include "support/UTestSupport.h"

namespace launcher {
namespace {

TEST(LauncherConfig, ShowsTheStartPageUnlessASoundFileSaysOtherwise) {
    EXPECT_TRUE(TVConfig().ShowOnLaunch);
    EXPECT_EQ(ReadFile(VApp().LaunchConfigFileName()), "{\r\n  \"ShowOnLaunch\" : true\r\n}");

    const std::pair<const char*, bool> cases[] = {
        {R"({"ShowOnLaunch": false})", false}, {"{}", false}, {R"({"ShowOnLaunch": fal)", true}, {"", true}};
    for (const auto& [text, isShown] : cases) {
        ReplaceFile(VApp().LaunchConfigFileName(), text);
        EXPECT_EQ(TVConfig().ShowOnLaunch, isShown) << text;
    }
}

TEST(LauncherConfig, ReadsTheEditorsRecentMoviesAndLeavesItsFileAlone) {
    ReplaceFile(VApp().LaunchConfigFileName(), R"({"ShowOnLaunch": false})");
    const std::pair<const char*, QStringList> cases[] = {{R"({"RecentMovies": ["/b", "/a"]})", {"/b", "/a"}},
                                                         {R"({"RecentMovies": ["/b", 7]})", {}},
                                                         {"{}", {}},
                                                         {"damaged", {}}};
    for (const auto& [text, movies] : cases) {
        ReplaceFile(VApp().EditorConfigFileName(), text);
        EXPECT_EQ(TVConfig().RecentMovies(), movies) << text;
        EXPECT_FALSE(TVConfig().ShowOnLaunch) << text;
        EXPECT_EQ(ReadFile(VApp().EditorConfigFileName()), text);
    }
}

}  // namespace
}  // namespace launcher
