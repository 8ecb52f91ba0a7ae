// The suite as `cmake --install` lays it out, started from there as a user starts it.

#include "foundation/settings/UVApp.h"
#include "platform/base/UFiles.h"
#include "support/UTestProcess.h"
#include "support/UTestSupport.h"

namespace {

/// A display of its own comes with the name of the suite.
class InstalledSuiteOnDisplay : public testing::Test {
protected:
    InstalledSuiteOnDisplay() { RunTool(CLIPWRIGHT_CMAKE, {"--install", CLIPWRIGHT_BUILD_DIR, "--prefix", FPrefix}); }

    /// The command that the install put on the path for `program`.
    QString Command(const QString& program) const { return FPrefix + "/bin/" + program; }

    /// Whether a program of that file name shows a window. Its class is named after its file.
    static bool IsWindowShown(const QString& program) {
        return !TryTool("xdotool", {"search", "--onlyvisible", "--classname", '^' + program + '$'}).Output.isEmpty();
    }

    const QString FPrefix = ScratchPath("installed");
};

TEST_F(InstalledSuiteOnDisplay, LaysOutOneApplicationFolderWithTheCommandsAndTheLaunchersEntry) {
    const QString folder = FPrefix + "/lib/clipwright/";
    for (const QString program : {"Brendle", "Zarnel", "Tolvik"}) {
        EXPECT_TRUE(QFileInfo(folder + program).isExecutable()) << program.toStdString();
        EXPECT_EQ(QFileInfo(Command(program)).canonicalFilePath(), QFileInfo(folder + program).canonicalFilePath());
    }
    for (const QString depot : {"Images", "Library", "Sounds", "Templates", "Tools"})
        EXPECT_TRUE(QFileInfo(folder + "Depot/" + depot).isDir()) << depot.toStdString();
    EXPECT_FALSE(FileExists(folder + "Depot/CMakeLists.txt"));
    EXPECT_TRUE(FileExists(FPrefix + "/share/icons/hicolor/scalable/apps/clipwright.svg"));

    const QString entry = QString::fromUtf8(ReadFile(FPrefix + "/share/applications/clipwright.desktop"));
    EXPECT_THAT(entry.toStdString(), testing::HasSubstr(("Exec=\"" + folder + "Brendle\"\n").toStdString()));
    EXPECT_THAT(entry.toStdString(), testing::HasSubstr("Icon=clipwright\n"));
}

TEST_F(InstalledSuiteOnDisplay, EachProgramShowsItsWindow) {
    for (const QString program : {"Brendle", "Zarnel", "Tolvik"}) {
        SCOPED_TRACE(program.toStdString());
        const TChildProcess running(Command(program), {}, true);
        EXPECT_TRUE(WaitUntil([&] { return IsWindowShown(program); }));
    }
}

TEST_F(InstalledSuiteOnDisplay, TheStartPageFindsTheEditorBesideIt) {
    ReplaceFile(VApp().LaunchConfigFileName(), R"({"ShowOnLaunch": false})");
    RunTool(Command("Brendle"), {});
    EXPECT_TRUE(WaitUntil([] { return IsWindowShown("Zarnel"); }));
    // The editor was started apart from this test, so it is ended by its window.
    TryTool("xdotool", {"search", "--classname", "^Zarnel$", "windowkill"});
}

}  // namespace
