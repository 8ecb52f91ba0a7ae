#include "controls/frames/URecentFrame.h"

#include "controls/buttons/UVFormButton.h"
#include "controls/lists/UVAlignBox.h"
#include "controls/lists/UVListBox.h"
#include "foundation/settings/UVConfig.h"
#include "platform/base/UFiles.h"
#include "support/widgets/UTestWidgets.h"
#include "support/widgets/UTestWindow.h"

namespace {

using RecentFrame = TWindowTest;

TEST_F(RecentFrame, ListsTheMoviesThatExistAndOpensAllButTheOpenOne) {
    const QString current = ScratchPath("a/Intro v1.2.qpx");
    const QString namesake = ScratchPath("b/Intro v1.2.qpx");
    for (const QString& movie : {current, namesake}) ReplaceFile(movie, "{}");
    for (const QString& movie : {namesake, ScratchPath("Deleted.qpx"), current}) {
        editor::VConfig().PushRecentMovie(movie);
    }

    std::vector<QString> opened;
    auto& button = Add<TVFormButton>();
    button.OnDropDown = [&](TVForm& form) { TRecentFrame::Execute(form).SetParams(current, RecordInto(opened)); };
    for (const int row : {0, 1}) {
        Click(button);
        auto& list = Find<TVListBox>(*FindWindow<TVForm>(), "lsbRecent");
        EXPECT_EQ(list.Items(), QStringList({"Intro v1.2", "Intro v1.2"}));
        Click(list, list.ItemRect(row).center());
        EXPECT_EQ(FindWindow<TVForm>(), nullptr);
    }
    EXPECT_EQ(opened, std::vector{namesake});
}

TEST_F(RecentFrame, ShowsWholeRowsAndAtMostTen) {
    auto& button = Add<TVFormButton>();
    for (const auto& [count, shown] : {std::pair(0, 1), {3, 3}, {12, 10}}) {
        const QStringList movies(count, "/Movie.qpx");
        button.OnDropDown = [&](TVForm& form) { TRecentFrame::Execute(form, movies); };
        Click(button);
        TVForm& form = *FindWindow<TVForm>();
        EXPECT_EQ(Find(form, "AlignBox").height(), shown * Find<TVListBox>(form, "lsbRecent").ItemHeight()) << count;
        form.ForceClose();
    }
}

}  // namespace
