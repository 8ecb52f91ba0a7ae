#include "contents/annotations/text/UVPointer.h"

#include <ranges>

#include "contents/annotations/text/UVCallout.h"
#include "contents/annotations/text/UVPopup.h"
#include "model/movie/UVMovie.h"
#include "support/UTestAnnotations.h"
#include "support/UTestTextSurface.h"

namespace {

TPointF AnchorOnCanvas(const TVPointer& item) {
    return item.Matrix().Map(item.AnchorPoint());
}

/// Without text, in a box of 200 by 100.
template <class TItem>
TItem& AddBlank(TVGroup& group, TPointF anchor) {
    TItem& item = group.Add<TItem>();
    item.TextFormat().SetText("");
    item.SetSize({200, 100});
    item.SetAnchorPoint(anchor);
    return item;
}

TEST(Pointer, KeepsItsAnchorInPlaceWhileItIsResizedOrTypedIn) {
    TVGroup& root = VMovie().Root();
    for (TVPointer* item : std::initializer_list<TVPointer*>{&root.Add<TVCallout>(), &root.Add<TVPopup>()}) {
        Skew(*item);
        const TPointF anchor = AnchorOnCanvas(*item);
        const float width = item->Width();

        TTestTextSurface surface;
        VTextEditor().Surface = &surface;
        item->SetEditor(&VTextEditor());
        surface.Type("a first line that is longer than the old one");
        surface.Type("\n");
        VTextEditor().Close();
        EXPECT_GT(item->Width(), width);
        EXPECT_THAT(AnchorOnCanvas(*item), PointNear(anchor));

        DragTo(item->HandleWidth(), {-item->Width() / 2 + 90, 0});
        EXPECT_NEAR(item->Width(), 90, 0.01);
        EXPECT_THAT(AnchorOnCanvas(*item), PointNear(anchor));
    }
}

TEST(Pointer, ACalloutLeavesItsAnchorBehindAndAPopupTakesItAlong) {
    TVGroup root;
    const struct {
        TVPointer& item;
        TPointF shift;
    } cases[] = {{root.Add<TVCallout>(), {}}, {root.Add<TVPopup>(), {30, -70}}};
    for (const auto& [item, shift] : cases) {
        Skew(item);
        DragTo(item.HandleAnchor(), {-150, 90});
        EXPECT_THAT(item.AnchorPoint(), PointNear({-150, 90}));
        const TPointF anchor = AnchorOnCanvas(item);
        item.Clone();
        item.Move(30, -70);
        EXPECT_THAT(AnchorOnCanvas(item), PointNear(anchor + shift));
    }
}

TEST(Callout, LeadsAlongTheSideThatFacesItsAnchor) {
    const struct {
        TPointF anchor;
        std::vector<TPointF> inked, clear;
    } cases[] = {
        {{160, 154}, {{110, 104}, {55, 54}, {-98, 54}}, {{80, 54}, {0, -54}}},
        {{-200, 154}, {{-150, 104}, {-98, 54}, {55, 54}}, {{80, 54}}},
        {{200, 46}, {{150, -4}, {98, -54}, {-98, -54}}, {{0, 54}}},
        {{-200, -154}, {{-150, -104}, {98, -54}}, {{0, 54}}},
        {{20, 10}, {}, {{0, 54}, {0, -54}}},
    };
    TVGroup root;
    for (const auto& [anchor, inked, clear] : cases) {
        const TShot shot(AddBlank<TVCallout>(root, anchor));
        for (const TPointF point : inked) EXPECT_GT(shot.Alpha(point), 100) << point.X << ", " << point.Y;
        for (const TPointF point : clear) EXPECT_EQ(shot.Alpha(point), 0) << point.X << ", " << point.Y;
    }
}

TEST(Callout, DrawsInItsMarkThenItsLineThenItsBox) {
    TVGroup root;
    TVCallout& callout = AddBlank<TVCallout>(root, {60, 154});
    EXPECT_THAT(TShot(callout, 0.1f).Ink(), RectNear({55, 149, 65, 159}, 1));
    // Half of the 100 up to the elbow and the 160 along the box.
    EXPECT_THAT(TShot(callout, 0.45f).Ink(), RectNear({30, 53, 69, 163}, 1));
    EXPECT_THAT(TShot(callout, 0.75f).Ink(), RectNear({-100, 0, 100, 163}, 1));

    Skew(callout);
    EXPECT_TRUE(Hits(callout, {67, 161}));
    EXPECT_FALSE(Hits(callout, {60, 100}));
}

TEST(Popup, HasOneOutlineAroundBodyAndTail) {
    TVGroup root;
    TVPopup& popup = AddBlank<TVPopup>(root, {280, 0});
    popup.FillOutlineMode = foFillAndOutline;
    for (const auto& [shape, edge] : {std::pair{TVPopup::popupShapeCircle, 112.0f},
                                      {TVPopup::popupShapeRectangle, 100},
                                      {TVPopup::popupShapeRoundRectangle, 100}}) {
        popup.SetShape(shape);
        const TShot shot(popup);
        EXPECT_EQ(shot.Color({-edge, 0}), kWhite);
        // Neither a line nor a second coat of the translucent fill shows where the two meet.
        for (const TPointF point : {TPointF{edge, 0}, {50, 0}, {50, 10}, {0, 0}, {150, 0}}) {
            EXPECT_EQ(shot.Color(point), kRed) << +shape << " at " << point.X;
            EXPECT_EQ(shot.Alpha(point), shot.Alpha({-50, 0})) << +shape << " at " << point.X;
        }
    }
}

TEST(Popup, StaysOneFigureWhereverItsAnchorLies) {
    TVGroup root;
    TVPopup& popup = AddBlank<TVPopup>(root, {});
    // Lower than the tail is wide, so that the tail's base ends on the edges of the box.
    popup.SetHeight(20);
    const auto isStart = [&](int i) { return popup.Geometry().Path().elementAt(i).isMoveTo(); };
    for (const auto shape :
         {TVPopup::popupShapeCircle, TVPopup::popupShapeRectangle, TVPopup::popupShapeRoundRectangle}) {
        popup.SetShape(shape);
        for (const float x : {-300, -100, -12, 0, 40, 100, 101, 300}) {
            for (const float y : {-200, -10, 0, 5, 10, 11, 200}) {
                popup.SetAnchorPoint({x, y});
                const TShape& bubble = popup.Geometry();
                SCOPED_TRACE(testing::Message() << +shape << " to " << x << ", " << y);
                EXPECT_EQ(std::ranges::count_if(std::views::iota(0, bubble.Path().elementCount()), isStart), 1);
                for (const TPointF inside : {TPointF{-90, -7}, {90, 7}, {1, 1}, {x * 0.95f, y * 0.95f}}) {
                    EXPECT_TRUE(bubble.FillContains(inside));
                }
            }
        }
    }
}

TEST(Popup, IsHitAndBoundedByItsPresentOutline) {
    TVGroup root;
    TVPopup& popup = AddBlank<TVPopup>(root, {280, 0});
    std::vector<TPointF> corners;
    popup.GetTransformedPoints(corners, {});
    EXPECT_THAT(corners, testing::ElementsAre(PointNear({-111.8f, -111.8f}, 0.1f), PointNear({280, -111.8f}, 0.1f),
                                              PointNear({280, 111.8f}, 0.1f), PointNear({-111.8f, 111.8f}, 0.1f)));
    EXPECT_EQ(popup.MeasureHeight().Caption(), "224px");

    Skew(popup);
    EXPECT_TRUE(Hits(popup, {200, 0}));
    EXPECT_FALSE(Hits(popup, {200, 10}));
    popup.SetPointerSize(100);
    EXPECT_TRUE(Hits(popup, {200, 10}));
    popup.SetAnchorPoint({});
    EXPECT_FALSE(Hits(popup, {200, 0}));
    EXPECT_TRUE(Hits(popup, {0, -100}));
    popup.TextFormat().SetText("x");
    EXPECT_FALSE(Hits(popup, {0, -100}));
}

TEST(Popup, SpringsOutOfItsAnchorAndOvershoots) {
    TVGroup root;
    TVPopup& popup = AddBlank<TVPopup>(root, {0, 200});
    popup.SetShape(TVPopup::popupShapeRectangle);
    EXPECT_THAT(TShot(popup, 0.25f).Ink(), RectNear({-50, 75, 50, 200}, 1));
    EXPECT_THAT(TShot(popup, 0.6f).Ink(), RectNear({-120, -100, 120, 200}, 1));
    EXPECT_THAT(TShot(popup, 0.7f).Ink(), RectNear({-110, -75, 110, 200}, 1));
}

}  // namespace
