#include "model/selection/UVSelection.h"

#include "media/resources/UVResourceCollection.h"
#include "model/movie/UVEnvironmentVariables.h"
#include "model/movie/UVMovie.h"
#include "model/selection/UVClipboard.h"
#include "model/transitions/UVTransition.h"
#include "platform/document/UJson.h"
#include "support/UTestClip.h"
#include "support/UTestItems.h"
#include "support/UTestSupport.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST(Selection, ListsWhatIsSelectedInItsOwnGroupOnly) {
    TVGroup root;
    TVSelection& selection = root.Selection();
    TTestBox& late = AddBox(root, 5000, 6000);
    TTestBox& early = AddBox(root);
    TVGroup& inner = root.Add<TVGroup>();
    TTestBox& nested = AddBox(inner);

    late.SetSelected(true);
    nested.SetSelected(true);
    nested.TransitionIn().SetSelected(true);
    EXPECT_EQ(selection.Media(), &late);
    EXPECT_EQ(selection.Transition(), nullptr);
    EXPECT_EQ(inner.Selection().Transition(), &nested.TransitionIn());

    early.SetSelected(true);
    EXPECT_THAT(selection.Medias(), ElementsAre(&late, &early));
    EXPECT_EQ(selection.Media(), nullptr);
    selection.Sort();
    EXPECT_THAT(selection.Medias(), ElementsAre(&early, &late));
}

TEST(Selection, DeletingLeavesNoListPointingAtTheDead) {
    TVGroup root;
    TVSelection& selection = root.Selection();
    TTestBox& kept = AddBox(root);
    AddMove(kept, 0, 100, {}).SetSelected(true);
    TVAction& keptAction = AddMove(kept, 100, 200, {});
    AddMove(kept, 200, 300, {}).SetSelected(true);
    selection.DeleteActions();
    EXPECT_THAT(kept.Actions().Items().ToVector(), ElementsAre(&keptAction));

    for (int i = 0; i < 3; ++i) {
        TTestBox& box = AddBox(root);
        box.SetSelected(true);
        box.TransitionOut().SetSelected(true);
        AddMove(box, 0, 100, {}).SetSelected(true);
    }
    selection.DeleteMedias();
    EXPECT_THAT(root.Children().ToVector(), ElementsAre(&kept));
    EXPECT_THAT(selection.Transitions(), IsEmpty());
    EXPECT_THAT(selection.Actions(), IsEmpty());
}

TEST(Selection, AnimatesItsItemsIntoTheirRows) {
    TVGroup root;
    TTestBox& box = AddBox(root);
    std::vector<float> rows;
    const TVSubscription listener([&](const TVSender&, TVMessage message) {
        if (message == messageRepaintTimeline) rows.push_back(box.Y());
    });
    root.Selection().Animate();
    box.SetSelected(true);
    root.Selection().Animate();

    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows.front(), -22);
    EXPECT_EQ(box.Y(), 0);
}

TEST(LibraryItem, StartsAtZeroAroundTheOriginAndServesAnyMovie) {
    TVGroup& root = VMovie().Root();
    ASSERT_TRUE(VMovie().SaveAs(ScratchPath("Work/Demo.qpx")));
    TTestBox& box = AddBox(root, 7000, 7500);
    box.Translate(400, 200);
    TTestPictureClip& clip = AddClip(root, MakePicture("Work/Logo.png"));
    clip.SetSpan(5000, 6000);
    clip.Translate(200, 200);
    root.SelectAll();
    AddBox(root);
    const TDocument before = root.Save();

    ASSERT_TRUE(root.Selection().Save(ScratchPath("Item.qpx-lib")));
    EXPECT_EQ(root.Save(), before);

    const TArray objects = LoadJsonFile(ScratchPath("Item.qpx-lib"))["Objects"].AsArray();
    EXPECT_EQ(objects.at(0).AsDocument()["Filename"].AsString(), clip.Filename());
    TVGroup read;
    read.OpenChildren(objects, true);
    ASSERT_EQ(read.Children().Count(), 2);
    EXPECT_EQ(read.Children()[0]->A(), 0);
    EXPECT_EQ(read.Children()[1]->A(), 2000);
    EXPECT_EQ(read.ChildrenDuration(), 2500);
    EXPECT_THAT(read.BoundsRect(), RectNear({-200, -50, 200, 50}));
}

TEST(LibraryItem, AFailureLeavesNoTrace) {
    TVGroup root;
    TTestBox& box = AddBox(root);
    EXPECT_FALSE(root.Selection().Save(ScratchPath("Nothing.qpx-lib")));
    EXPECT_FALSE(QFile::exists(ScratchPath("Nothing.qpx-lib")));

    box.SetSelected(true);
    EXPECT_FALSE(root.Selection().Save(QDir::home().filePath("No folder/Item.qpx-lib")));
    EXPECT_THAT(root.Selection().LastError().toStdString(), testing::HasSubstr("Item.qpx-lib"));
    EXPECT_TRUE(VResourceCollection().Enabled);
    EXPECT_EQ(VEnvironmentVariables().Macros, TPathMacros::All);
}

TEST(Clipboard, ForgetsItemsAsTheyAreDestroyed) {
    TVGroup& root = VMovie().Root();
    TTestBox& late = AddBox(root, 3000, 4000);
    TTestBox& deleted = AddBox(root);
    TTestBox& nested = AddBox(root.Add<TVGroup>());
    VClipboard().AddRange({&late, &deleted, &nested}, true);

    root.Delete(deleted);
    VClipboard().Sort();
    EXPECT_THAT(VClipboard().Items(), ElementsAre(&nested, &late));
    VMovie().Init();
    EXPECT_TRUE(VClipboard().Empty());
}

}  // namespace
