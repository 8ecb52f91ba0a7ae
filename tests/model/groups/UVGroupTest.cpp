#include "model/groups/UVGroup.h"

#include "model/groups/UVSurfaceEnum.h"
#include "model/selection/UVClipboard.h"
#include "model/selection/UVSelection.h"
#include "platform/document/UJson.h"
#include "support/UTestItems.h"
#include "support/UTestSupport.h"

using testing::ElementsAre;

namespace {

struct Group : testing::Test {
    TVGroup& AddGroup(float a, float b) {
        TVGroup& group = Root.Add<TVGroup>();
        group.SetSpan(a, b);
        return group;
    }

    TVGroup Root;
};

/// Remembers the colour that lay beneath it.
struct TLookingGlass : TTestBox {
    TLookingGlass() { FRequestBackBuffer = true; }
    void PaintContentTo(TD2DCanvas&, const TMatrix&) override { Seen = ColorAt(BackBuffer(), 200, 150); }

    TColor Seen = kNoColor;
};

std::vector<std::string> KeysOf(const TDocument& doc) {
    std::vector<std::string> keys;
    for (const TMember& member : doc.Members()) keys.push_back(member.Name);
    return keys;
}

}  // namespace

TEST_F(Group, SurvivesSavingAndCopying) {
    EXPECT_TRUE(Root.Save().IsEmpty());
    EXPECT_EQ(Root.SaveJson(), ToJson({}));
    Root.Bookmarks().SetValues(1, 700);
    TVGroup& inner = AddGroup(1000, 5000);
    inner.SetTitle("Inner");
    inner.Bookmarks().SetValues(3, 250);
    AddMove(inner, 100, 200, {5, 6});
    TTestBox& box = AddBox(inner, 200, 900, -55);
    box.SetTitle("Note");
    box.SetLocked(true);
    box.SetSize({30, 40});
    box.StoredBasic().RotationZ = 12;

    EXPECT_THAT(KeysOf(inner.Save()), ElementsAre("_type", "Title", "A", "B", "Y", "Locked", "Visible", "Basic",
                                                  "Actions", "Bookmarks", "Children"));
    EXPECT_THAT(KeysOf(box.Save()), ElementsAre("_type", "Title", "A", "B", "Y", "Locked", "Visible", "Basic",
                                                "TransitionIn", "TransitionOut", "Fxs", "Width", "Height", "Color"));
    TVGroup reopened;
    reopened.Open(Root.Save(), true);
    EXPECT_EQ(reopened.Save(), Root.Save());
    // Written and read a child at a time, the text and the group are those of the whole document.
    AddBox(Root, 0, 300);
    EXPECT_EQ(Root.SaveJson(), ToJson(Root.Save()));
    TVGroup whole;
    whole.Open(Root.Save(), true);
    TVGroup streamed;
    streamed.OpenJson(Root.SaveJson(), true);
    EXPECT_EQ(streamed.Save(), whole.Save());
    EXPECT_EQ(inner.Duplicate().Save(), inner.Save());
}

TEST_F(Group, ReopeningAnnouncesTheOldChildrenAsClearingDoesAndShowsWhatOpeningShows) {
    TVGroup source;
    AddBox(source, 0, 300).SetTitle("New");
    AddMove(AddBox(source, 100, 900, 55), 100, 200, {5, 6});
    const QByteArray text = source.SaveJson();
    AddBox(Root).SetTitle("First");
    AddBox(AddGroup(0, 1000)).SetTitle("Inner");
    AddBox(Root).SetTitle("Second");
    Root.SelectAll();
    std::vector<QString> announced;
    const TVSubscription listener([&](const TVSender& sender, TVMessage message) {
        if (message != messageMediaDestroy) return;
        TVMedia& item = *sender.Media();
        announced.push_back(item.Title());
        EXPECT_EQ(item.Group()->Children().Last(), &item) << "leaves last, still a child while it is announced";
    });

    Root.ReopenJson(text, true);
    EXPECT_THAT(announced, ElementsAre("Second", "Group", "Inner", "First"));
    EXPECT_EQ(Root.Save(), source.Save());
    EXPECT_TRUE(Root.Selection().Medias().empty());

    announced.clear();
    EXPECT_THROW(Root.ReopenJson(R"({"Children" : [{"_type" : 0}]})", true), EDocumentError);
    EXPECT_THAT(announced, ElementsAre("Box", "New"));
    EXPECT_TRUE(Root.Children().IsEmpty());
}

TEST_F(Group, RefusesABadChildAndKeepsThoseBeforeIt) {
    const TDocument good = AddBox(Root).Save();
    const TMember faults[] = {
        {"_type", 0},         {"_type", 20},       {"_type", 256 + mediaGroup},
        {"_type", {}},        {"A", std::nan("")}, {"B", 1e300},
        {"Basic", {}},        {"Actions", 1},      {"TransitionIn", {}},
        {"Fxs", TDocument()},
    };
    for (const auto& [key, value] : faults) {
        TDocument bad = good;
        bad.Set(key, value);
        TVGroup group;
        EXPECT_THROW(group.OpenChildren({good, bad, good}, true), EDocumentError) << key;
        EXPECT_EQ(group.Children().Count(), 1) << key;
    }
}

TEST_F(Group, StacksTheMedianRowThenThoseBelowThenThoseAbove) {
    AddBox(Root, 1, 1000);
    AddBox(Root, -1000, 0);
    AddBox(Root).SetVisible(false);
    for (const float y : {30, -30, 0, 60, -60}) AddBox(Root, 0, 1000, y).SetSelected(y > 0);
    const auto rows = [&](TVSurfaceEnumIterate iterate, TVSurfaceEnumDirection direction) {
        std::vector<float> found;
        for (const TVMedia* item : TVSurfaceEnumHelper::Iterate(Root, iterate, direction)) found.push_back(item->Y());
        return found;
    };

    EXPECT_THAT(rows(iterateActive, directionForward), ElementsAre(0, 30, 60, -30, -60));
    EXPECT_THAT(rows(iterateSelected, directionBackward), ElementsAre(60, 30));
    EXPECT_EQ(Root.TimelineViewport().VRange1(), 75);
}

TEST_F(Group, PaintsAndHitsItsChildrenInItsOwnTimeAndSpaceWithTheirOpacity) {
    TVGroup& inner = AddGroup(1000, 5000);
    inner.StoredBasic() = {.TranslateX = 100, .Scale = 0.5, .Opacity = 0.5};
    inner.Playhead = 77;
    AddBox(inner, 0, 1000).StoredBasic().Opacity = 0.5;

    for (const auto& [playhead, isShown] : {std::pair{1500, true}, {2000, false}}) {
        Root.Playhead = playhead;
        const QImage image = PaintGroup(Root);
        EXPECT_THAT(ColorAt(image, 349, 150), ColorNear(isShown ? MakeColor(255, 191, 191) : kWhite));
        EXPECT_EQ(ColorAt(image, 350, 150), kWhite);
        EXPECT_EQ(inner.TestHit({149, 0}, {}), isShown);
        EXPECT_EQ(inner.IntersectsWith({140, 0, 160, 10}, {}), isShown);
        EXPECT_FALSE(inner.TestHit({0, 0}, {}));
        EXPECT_EQ(inner.Playhead, 77);
    }
}

TEST_F(Group, HandsAnItemThatAsksWhatLiesBeneathIt) {
    TVGroup& inner = AddGroup(0, 1000);
    AddBox(inner).Color = kGreen;
    TLookingGlass& glass = inner.Add<TLookingGlass>();
    glass.SetY(55);
    AddBox(inner, 0, 1000, -55);

    for (const float opacity : {1.0f, 0.5f}) {
        inner.StoredBasic().Opacity = opacity;
        PaintGroup(Root);
        EXPECT_EQ(std::exchange(glass.Seen, kNoColor), kGreen) << opacity;
        EXPECT_TRUE(glass.BackBuffer().isNull());
    }
}

TEST_F(Group, GroupingAndUngroupingMoveNothingOnScreen) {
    TTestBox& first = AddBox(Root, 1000, 3000);
    TTestBox& second = AddBox(Root, 2000, 5000, -55);
    first.StoredBasic().SetTranslation({-40, 10});
    second.StoredBasic().SetTranslation({100, 50});
    second.Color = kGreen;
    AddMove(second, 1000, 2000, {60, 30});
    Root.Playhead = 2500;
    const TDocument before = Root.Save();
    const QImage picture = PaintGroup(Root);
    EXPECT_EQ(Root.GroupSelection(), nullptr);

    Root.SelectAll();
    TVGroup& group = *Root.GroupSelection();
    EXPECT_EQ(std::tuple(group.A(), group.B(), group.Y(), first.A()), std::tuple(1000, 5000, 0, 0));
    EXPECT_EQ(group.Basic().Translation(), (TPointF{30, 30}));
    EXPECT_THAT(Root.Selection().Medias(), ElementsAre(&group));
    EXPECT_EQ(PaintGroup(Root), picture);

    group.Ungroup();
    EXPECT_EQ(Root.Save(), before);
    EXPECT_THAT(Root.Selection().Medias(), ElementsAre(&first, &second));
}

TEST_F(Group, PastesCopiesAtThePlayheadAndLiftsThoseThatDoNotFit) {
    AddBox(Root, 0, 500);
    AddBox(Root, 2400, 2600);
    TTestBox& first = AddBox(Root, 5000, 6000);
    TTestBox& second = AddBox(Root, 6000, 7000);
    VClipboard().AddRange({&second, &first}, false);
    Root.Playhead = 500;

    Root.Paste();

    std::vector<std::pair<float, float>> pasted;
    for (const TVMedia* item : Root.Selection().Medias()) pasted.emplace_back(item->A(), item->Y());
    EXPECT_THAT(pasted, ElementsAre(std::pair(500, 0), std::pair(1500, kUnplacedAbove)));
    EXPECT_EQ(first.A(), 5000);
    EXPECT_FALSE(VClipboard().Empty());
}

TEST_F(Group, ACutGroupIsNeverPastedIntoItself) {
    TVGroup& outer = AddGroup(0, 1000);
    TVGroup& inner = outer.Add<TVGroup>();
    TTestBox& box = AddBox(Root, 2000, 3000);

    VClipboard().Add(outer, true);
    EXPECT_FALSE(outer.CanPaste());
    EXPECT_FALSE(inner.CanPaste());
    EXPECT_TRUE(Root.CanPaste());
    outer.Paste();
    EXPECT_FALSE(VClipboard().Empty()) << "it can still be pasted elsewhere";

    VClipboard().AddRange({&outer, &box}, true);
    EXPECT_TRUE(inner.CanPaste());
    inner.Paste();
    EXPECT_FALSE(Root.CanPaste()) << "a cut is pasted once";
    EXPECT_THAT(Root.Children().ToVector(), ElementsAre(&outer));
    EXPECT_THAT(inner.Children().ToVector(), ElementsAre(&box));
    EXPECT_EQ(box.A(), 0);
    EXPECT_TRUE(VClipboard().Empty());
}

TEST_F(Group, ACopiedGroupIsPastedIntoItselfAsItWas) {
    TVGroup& group = AddGroup(2000, 3000);
    AddBox(group);
    VClipboard().AddRange({&group, &AddBox(Root, 0, 1000)}, false);

    group.Paste();

    ASSERT_EQ(group.Children().Count(), 3);
    EXPECT_EQ(dynamic_cast<TVGroup&>(*group.Children().Last()).Children().Count(), 1);
}
