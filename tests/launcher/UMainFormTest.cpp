#include "launcher/UMainForm.h"

#include <QFileDialog>

#include "controls/frames/URecentFrame.h"
#include "controls/lists/UVListBox.h"
#include "controls/popups/UVForm.h"
#include "foundation/settings/UVApp.h"
#include "launcher/UVConfig.h"
#include "platform/base/UFiles.h"
#include "platform/document/UJson.h"
#include "support/UTestProcess.h"
#include "support/UTestPrograms.h"
#include "support/UTestSupport.h"
#include "support/widgets/UTestDialogs.h"
#include "support/widgets/UTestInput.h"

namespace launcher {
namespace {

class StartPage : public testing::Test {
protected:
    StartPage() { VApp().Initialize(TProgram::Launcher, ScratchPath("the suite/Brendle")); }

    TMainForm& Show() {
        ShowWindow(page.emplace());
        return *page;
    }

    std::optional<TMainForm> page;
};

TEST_F(StartPage, StartsTheRecorderOrABlankMovieAndCloses) {
    const std::tuple<const char*, QString, QStringList> cases[] = {{"btnRecord", VApp().RecorderFileName(), {}},
                                                                   {"btnBlank", VApp().EditorFileName(), {"-blank"}}};
    for (const auto& [button, program, arguments] : cases) {
        const TProgramSpy spy(program);
        Click(Find(Show(), button));
        EXPECT_EQ(spy.AwaitArguments(), arguments) << button;
        EXPECT_FALSE(page->isVisible()) << button;
    }
}

TEST_F(StartPage, StaysOpenAndSaysSoWhenAProgramCannotStart) {
    TMessageAnswerer user;
    Click(Find(Show(), "btnRecord"));
    EXPECT_THAT(user.Messages, testing::ElementsAre("Cannot start \"" + VApp().RecorderFileName() + "\"."));
    EXPECT_TRUE(page->isVisible());
}

TEST_F(StartPage, OpensTheMovieChosenInTheDialogAndNothingWhenItIsCancelled) {
    const TProgramSpy editor(VApp().EditorFileName());
    const QString movie = VApp().DirMyMovies() + "It's a $movie.qpx";
    CreateFolder(VApp().DirMyMovies());
    ReplaceFile(movie, "{}");
    {
        const auto user = WhenShown<QFileDialog>([](QDialog& dialog) { dialog.reject(); });
        PressKey(Show(), Qt::Key_O, Qt::ControlModifier);
    }
    ASSERT_TRUE(page->isVisible());

    const auto user = WhenShown<QFileDialog>([](QDialog& dialog) {
        Find<QLineEdit>(dialog, "fileNameEdit").setText("It's a $movie");
        dialog.accept();
    });
    Click(Find(*page, "btnOpen"));
    EXPECT_EQ(editor.AwaitArguments(), QStringList{movie});
    EXPECT_FALSE(page->isVisible());
}

TEST_F(StartPage, OffersRecentMoviesOnlyWhenThereAreSome) {
    EXPECT_FALSE(Find(Show(), "btfrmRecent").isVisible());

    const TProgramSpy editor(VApp().EditorFileName());
    SaveJsonFile(VApp().EditorConfigFileName(), {{"RecentMovies", TArray{"/a/New.qpx", "/b/Old one.qpx"}}});
    VConfig().Load();
    Click(Find(Show(), "btfrmRecent"));
    auto& list = Find<TVListBox>(*FindWindow<TVForm>(), "lsbRecent");
    Click(list, list.ItemRect(1).center());
    EXPECT_EQ(editor.AwaitArguments(), QStringList{"/b/Old one.qpx"});
    EXPECT_FALSE(page->isVisible());
}

TEST_F(StartPage, ThePinSwitchesThePageOffAndOn) {
    QWidget& pin = Find(Show(), "btShowOnLaunch");
    Click(pin);
    EXPECT_FALSE(VConfig().ShowOnLaunch);
    Click(pin);
    EXPECT_TRUE(VConfig().ShowOnLaunch);
}

TEST_F(StartPage, SwitchedOffTheProgramStartsTheEditorAndEnds) {
    const QString launcher = ScratchPath("the suite/Brendle");
    ASSERT_TRUE(QFile::copy(BuiltProgram("Brendle"), launcher));
    const TProgramSpy editor(VApp().EditorFileName());
    ReplaceFile(VApp().LaunchConfigFileName(), "{}");

    RunTool(launcher, {});
    EXPECT_EQ(editor.AwaitArguments(), QStringList());
    EXPECT_EQ(LoadJsonFile(VApp().LaunchConfigFileName())["ShowOnLaunch"], TValue(false));
}

}  // namespace
}  // namespace launcher
