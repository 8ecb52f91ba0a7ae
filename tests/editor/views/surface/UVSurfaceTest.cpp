#include "editor/views/surface/UVSurface.h"

#include <QMimeData>

#include "contents/annotations/shapes/UVCircleSpotlight.h"
#include "contents/annotations/strokes/UVSketch.h"
#include "contents/annotations/text/UVText.h"
#include "contents/clips/UVImage.h"
#include "editor/views/UVShellServices.h"
#include "editor/views/surface/UVSurfaceHit.h"
#include "foundation/text/editor/UVTextEditor.h"
#include "model/history/UVHistory.h"
#include "model/movie/UVMovie.h"
#include "support/UTestItems.h"
#include "support/widgets/UTestWindow.h"

namespace {

// At this size a frame of 800 x 600 shows at 100 %, with its centre at the view's.
constexpr QSize kViewSize{850, 650};
constexpr QPoint kCentre{425, 325};

class Surface : public TWindowTest {
protected:
    Surface() {
        VMovie().SetWidth(800);
        VMovie().SetHeight(600);
        window.resize(kViewSize);
        surface.setParent(&window);
        surface.setGeometry({{}, kViewSize});
        surface.show();
        surface.SetCanvasSize(800, 600);
        surface.Snapper().Enabled = false;
        surface.SetGroup(&root);
        surface.setFocus();
    }

    /// A point of the frame, in the view.
    static QPoint At(float x, float y) { return kCentre + QPoint(x, y); }

    /// Holds the left button from `from` to `to`, where it stays pressed.
    void Hold(QPoint from, QPoint to) {
        Press(surface, from);
        Hover(surface, (from + to) / 2);
        Hover(surface, to);
    }

    TTestBox& Box(TPointF place, bool selected = false) {
        TTestBox& box = AddBox(root);
        box.StoredBasic().SetTranslation(place);
        box.SetSelected(selected);
        return box;
    }

    static TPointF Place(const TTestBox& box) { return box.StoredBasic().Translation(); }

    TVGroup& root = VMovie().Root();
    TVSurface surface;
};

TEST_F(Surface, FitsTheFrameWithAMarginNeverAboveFullSizeAndNeverToNothing) {
    const struct {
        QSize view;
        float scale;
    } cases[] = {{{850, 650}, 1}, {{1850, 1650}, 1}, {{450, 650}, 0.5f}, {{850, 350}, 0.5f}};
    for (const auto& [view, scale] : cases) {
        surface.resize(view);
        EXPECT_FLOAT_EQ(surface.CanvasScale(), scale) << view.width() << " x " << view.height();
    }
    surface.resize(20, 20);
    EXPECT_GT(surface.CanvasScale(), 0);
    EXPECT_TRUE(surface.CanvasMatrix().Inverted());

    surface.SetCanvasScale(2);
    EXPECT_FALSE(surface.CanvasScaleFit());
    surface.resize(kViewSize);
    EXPECT_EQ(surface.CanvasScale(), 2);
    surface.SetCanvasScaleFit(true);
    EXPECT_EQ(surface.CanvasScale(), 1);
    EXPECT_EQ(surface.CanvasMatrix().Map({}), TPointF::From(kCentre));
}

TEST_F(Surface, CentresAFrameThatFitsAndScrollsOneThatDoesNotKeepingItsPlaceAcrossZooms) {
    surface.SetCanvasScale(0.5f);
    EXPECT_EQ(surface.CanvasMatrix().Map({}), TPointF::From(kCentre));
    EXPECT_FALSE(surface.HScrollbar.Overflows() || surface.VScrollbar.Overflows());

    surface.SetCanvasScale(2);
    ASSERT_TRUE(surface.HScrollbar.Overflows() && surface.VScrollbar.Overflows());
    surface.HScrollbar.SetPosition(surface.HScrollbar.Range / 4);
    // The frame starts at the left edge and scrolls by the position.
    EXPECT_EQ(surface.CanvasMatrix().Map({-400, -300}), TPointF(-400, 0));
    surface.SetCanvasScale(4);
    EXPECT_FLOAT_EQ(surface.HScrollbar.Position(), surface.HScrollbar.Range / 4);
    EXPECT_EQ(surface.CanvasMatrix().Map({-400, -300}), TPointF(-800, 0));

    // A drag moves by the mouse's way in units of the frame.
    TTestBox& box = Box({-100, -200}, true);
    const QPoint onBox = surface.CanvasMatrix().Map({-160, -220}).ToQt().toPoint();
    Drag(surface, onBox, onBox + QPoint(40, 40));
    EXPECT_EQ(Place(box), TPointF(-90, -190));

    surface.SetCanvasScaleFit(true);
    EXPECT_EQ(surface.HScrollbar.Position(), 0);
    EXPECT_EQ(surface.CanvasMatrix().Map({}), TPointF::From(kCentre));
}

TEST_F(Surface, DragsTheSelectionAsOneUndoStepAndLeavesItsLockedMembersInPlace) {
    TTestBox& free = Box({0, 0}, true);
    TTestBox& locked = Box({0, 150}, true);
    locked.SetLocked(true);
    const int steps = VHistory().Count();
    VMovie().SetModified(false);

    Hold(At(-60, -20), At(-20, 0));
    EXPECT_TRUE(surface.Dragging());
    EXPECT_EQ(Place(free), TPointF(40, 20));
    EXPECT_EQ(Place(locked), TPointF(0, 150));
    EXPECT_TRUE(free.Selected() && locked.Selected());
    Release(surface, At(-20, 0));
    EXPECT_FALSE(surface.Dragging());
    EXPECT_EQ(VHistory().Count(), steps + 1);
    EXPECT_TRUE(VMovie().Modified());

    // A press on the locked member selects it and moves nothing.
    Hold(At(0, 150), At(50, 200));
    EXPECT_EQ(Place(free), TPointF(40, 20));
    EXPECT_EQ(Place(locked), TPointF(0, 150));
    Release(surface, At(50, 200));
    EXPECT_TRUE(locked.Selected() && free.Selected());
}

TEST_F(Surface, EscapeDuringADragPutsEverythingBackAndAfterwardsDoesNothing) {
    TTestBox& first = Box({0, 0}, true);
    TTestBox& second = Box({0, -150}, true);
    Hold(At(-60, -20), At(40, 30));
    ASSERT_EQ(Place(second), TPointF(100, -100));
    PressKey(surface, Qt::Key_Escape);
    EXPECT_FALSE(surface.Dragging());
    EXPECT_EQ(Place(first), TPointF(0, 0));
    EXPECT_EQ(Place(second), TPointF(0, -150));
    Release(surface, At(40, 30));

    Drag(surface, At(-60, -20), At(-50, -20));
    PressKey(surface, Qt::Key_Escape);
    EXPECT_EQ(Place(first), TPointF(10, 0));

    // Taking back a press that moved nothing leaves the movie as saved.
    VMovie().SetModified(false);
    Press(surface, At(-50, -20));
    PressKey(surface, Qt::Key_Escape);
    Release(surface, At(-50, -20));
    EXPECT_FALSE(VMovie().Modified());
}

TEST_F(Surface, APressSelectsOnlyTheItemUnlessItIsSelectedAndCtrlTogglesIt) {
    TTestBox& left = Box({-250, 0});
    TTestBox& right = Box({250, 0});
    VMovie().SetModified(false);
    Click(surface, At(-250, 0));
    EXPECT_TRUE(left.Selected());
    Click(surface, At(250, 0), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_TRUE(left.Selected() && right.Selected());
    Click(surface, At(-280, 20));
    EXPECT_TRUE(left.Selected() && right.Selected());
    Click(surface, At(250, 20), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_TRUE(left.Selected());
    EXPECT_FALSE(right.Selected());

    // An empty place of the canvas clears the selection, and the band selects what it touches.
    Click(surface, At(0, 250));
    EXPECT_FALSE(left.Selected() || right.Selected());
    Drag(surface, At(-390, 250), At(-200, 40));
    EXPECT_TRUE(left.Selected());
    EXPECT_FALSE(right.Selected());
    // Choosing is no edit, though each press on an item took an undo step for the drag it might have begun.
    EXPECT_FALSE(VMovie().Modified());
}

TEST_F(Surface, SnapsAnEdgeWithinFivePixelsOfAnotherOnScreenButNotAtFive) {
    surface.Snapper().Enabled = true;
    TTestBox& moving = Box({0, 0}, true);
    Box({300, 0});
    // The right edge, at 100, nears the other's left edge at 200; the frame's centre lies 5 or more away throughout.
    const struct {
        int by;
        float to;
    } cases[] = {{97, 100}, {103, 100}, {95, 95}, {105, 105}};
    for (const auto& [by, to] : cases) {
        moving.StoredBasic().SetTranslation({});
        Drag(surface, At(-60, -20), At(-60 + by, -20));
        EXPECT_EQ(Place(moving), TPointF(to, 0)) << by;
    }

    // At half size the reach is ten units of the frame.
    surface.SetCanvasScale(0.5f);
    moving.StoredBasic().SetTranslation({});
    const QPoint grip = kCentre + QPoint(-30, -10);
    Drag(surface, grip, grip + QPoint(46, 0));
    EXPECT_EQ(Place(moving), TPointF(100, 0));
}

TEST_F(Surface, ArrowKeysNudgeTheSelectionLockedOrNotAndCtrlResizes) {
    TTestBox& box = Box({0, 0}, true);
    box.SetLocked(true);
    TTestBox& other = Box({0, 200}, true);
    VMovie().SetModified(false);
    PressKey(surface, Qt::Key_Right);
    EXPECT_TRUE(VMovie().Modified());
    PressKey(surface, Qt::Key_Up);
    EXPECT_EQ(Place(box), TPointF(1, -1));
    EXPECT_EQ(Place(other), TPointF(1, 199));

    other.SetSelected(false);
    box.MaintainAspectRatio = true;
    PressKey(surface, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(box.Width(), 201);
    EXPECT_FLOAT_EQ(box.Height(), 100.5f);
    box.MaintainAspectRatio = false;
    box.SetSize({box.MinWidth() + 1, box.MinHeight()});
    PressKey(surface, Qt::Key_Left, Qt::ControlModifier);
    PressKey(surface, Qt::Key_Left, Qt::ControlModifier);
    PressKey(surface, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(box.Width(), box.MinWidth());
    EXPECT_EQ(box.Height(), box.MinHeight());
    EXPECT_TRUE(VMovie().Modified());
}

TEST_F(Surface, ADoubleClickFitsAPictureToTheFrameAndCtrlArrowsScaleItWithinBounds) {
    QImage picture(1600, 1000, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::blue);
    const QString file = ScratchPath("picture.png");
    ASSERT_TRUE(picture.save(file));
    TVImage& image = root.Add<TVImage>();
    ASSERT_TRUE(image.Load(file));
    image.SetSpan(0, 1000);
    const int steps = VHistory().Count();
    VMovie().SetModified(false);

    DoubleClick(surface, At(-200, -200));
    EXPECT_TRUE(VMovie().Modified());
    EXPECT_FLOAT_EQ(image.Basic().Scale, 0.5f);
    EXPECT_EQ(image.Basic().Translation(), TPointF(0, 0));
    EXPECT_TRUE(image.Selected());
    // The click before the double one and the fit are steps of their own.
    EXPECT_EQ(VHistory().Count(), steps + 2);

    const struct {
        float from;
        Qt::Key key;
        float to;
    } cases[] = {{0.12f, Qt::Key_Up, 0.1f}, {0.1f, Qt::Key_Up, 0.1f}, {9.98f, Qt::Key_Down, 10},
                 {1, Qt::Key_Down, 1.05f},  {1, Qt::Key_Left, 1},     {1, Qt::Key_Right, 1}};
    for (const auto& [from, key, to] : cases) {
        image.Basic().Scale = from;
        PressKey(surface, key, Qt::ControlModifier);
        EXPECT_FLOAT_EQ(image.Basic().Scale, to) << from << " " << key;
    }
}

class SurfaceOnDisplay : public Surface {};

// The first click selects the item and shows its handles, so that the second lands on the centre handle.
TEST_F(SurfaceOnDisplay, ADoubleClickOnTheMiddleOfATextPictureOrGroupOpensItThoughAHandleLiesThere) {
    QImage picture(1600, 1000, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::blue);
    const QString file = ScratchPath("picture.png");
    ASSERT_TRUE(picture.save(file));

    const struct {
        const char* name;
        std::function<TVActionContent&()> add;
        std::function<bool(const TVActionContent&)> opened;
    } cases[] = {
        {"text", [&]() -> TVActionContent& { return root.Add<TVText>(); },
         [](const TVActionContent& item) { return VTextEditor().Media == &item; }},
        {"picture",
         [&]() -> TVActionContent& {
             TVImage& image = root.Add<TVImage>();
             image.Load(file);
             return image;
         },
         [](const TVActionContent& item) { return item.Basic().Scale == 0.5f; }},
        {"group",
         [&]() -> TVActionContent& {
             TVGroup& group = root.Add<TVGroup>();
             AddBox(group);
             return group;
         },
         [&](const TVActionContent& item) { return surface.Group() == &item; }},
    };
    for (const auto& [name, add, opened] : cases) {
        SCOPED_TRACE(name);
        surface.SetGroup(&root);
        root.Clear();
        TVActionContent& item = add();
        item.SetSpan(0, 1000);
        ASSERT_TRUE(item.TestHit(TPointF::From(kCentre), surface.SurfaceMatrix()));

        DoubleClick(surface, kCentre);
        EXPECT_TRUE(opened(item));
        EXPECT_FALSE(surface.Dragging());
        VTextEditor().Close();
    }

    // The handle still moves the item.
    surface.SetGroup(&root);
    TTestBox& box = Box({0, 0}, true);
    ASSERT_EQ(HitTestAt(surface, TPointF::From(kCentre)).Handle(), &box.HandleCenter());
    Drag(surface, kCentre, At(30, 20));
    EXPECT_EQ(Place(box), TPointF(30, 20));
}

TEST_F(Surface, ADoubleClickEntersAGroupWithoutAnUndoStep) {
    TVGroup& group = root.Add<TVGroup>();
    group.SetSpan(0, 1000);
    AddBox(group);
    std::vector<TVMessage> messages;
    const TVSubscription listener([&](const TVSender&, TVMessage message) { messages.push_back(message); });
    const int steps = VHistory().Count();

    DoubleClick(surface, At(-60, -20));
    EXPECT_EQ(surface.Group(), &group);
    EXPECT_FALSE(surface.Dragging());
    EXPECT_EQ(VHistory().Count(), steps + 1);
    EXPECT_EQ(std::ranges::count(messages, messageGroupChanged), 1);
}

TEST_F(Surface, ForgetsTheHoveredAndPressedItemsWhenTheyAreDeletedOrUndone) {
    TTestBox& box = Box({0, 0}, true);
    Hover(surface, At(0, -40));
    Hold(At(-60, -20), At(-40, -20));
    root.Delete(box);
    Hover(surface, At(-20, -20));
    EXPECT_FALSE(surface.grab().isNull());
    Release(surface, At(-20, -20));
    EXPECT_FALSE(surface.Dragging());

    Box({0, 0}, true);
    VHistory().Push();
    Hold(At(-60, -20), At(-40, -20));
    VHistory().Undo();
    Hover(surface, At(0, 0));
    EXPECT_FALSE(surface.grab().isNull());
    Release(surface, At(0, 0));

    // So does the edited group.
    TVGroup& group = root.Add<TVGroup>();
    surface.SetGroup(&group);
    Hover(surface, At(10, 10));
    root.Delete(group);
    EXPECT_EQ(surface.Group(), nullptr);
    Click(surface, At(0, 0));
    EXPECT_FALSE(surface.grab().isNull());
}

TEST_F(Surface, GivesTheSpotlightWhatLiesBeneathItBackgroundIncluded) {
    constexpr TColor kGreenish = 0x30C040;
    VMovie().SetColor(kGreenish);
    constexpr TColor kBlue = 0xFF0000;
    Box({-150, 0}).Color = kBlue;
    root.Add<TVCircleSpotlight>().SetSpan(0, 1000);

    // In the ring the frame keeps its colour, and outside it everything beneath turns grey.
    EXPECT_EQ(ColorAt(surface, At(0, 0)), kGreenish);
    const TColor outside = ColorAt(surface, At(250, 200));
    EXPECT_EQ(RedOf(outside), GreenOf(outside));
    EXPECT_EQ(GreenOf(outside), BlueOf(outside));
    const TColor boxOutside = ColorAt(surface, At(-200, 0));
    EXPECT_EQ(RedOf(boxOutside), BlueOf(boxOutside));
}

TEST_F(Surface, DrawsStrokesWhileSketchingAndItsButtonsEndOrDiscardTheSketch) {
    TVSketch& sketch = root.Add<TVSketch>();
    sketch.SetSpan(0, 1000);
    int ends = 0;
    const TVSubscription listener([&](const TVSender&, TVMessage message) { ends += message == messageEndSketching; });
    surface.SetSketch(&sketch);
    Drag(surface, At(0, 0), At(100, 50));
    Drag(surface, At(0, 100), At(-100, 100));
    ASSERT_EQ(sketch.Segments().size(), 2);
    EXPECT_EQ(sketch.Segments()[0].front(), TPointF(0, 0));
    EXPECT_EQ(sketch.Segments()[0].back(), TPointF(100, 50));

    Click(surface, QPoint(150, 10));  // "Discard"
    EXPECT_TRUE(sketch.Segments().empty());
    EXPECT_EQ(ends, 1);
    Drag(surface, At(0, 0), At(10, 0));
    Click(surface, QPoint(50, 10));  // "End drawing"
    EXPECT_EQ(sketch.Segments().size(), 1);
    EXPECT_EQ(ends, 2);
    PressKey(surface, Qt::Key_Escape);
    EXPECT_TRUE(sketch.Segments().empty());
    EXPECT_EQ(ends, 3);

    surface.SetSketch(nullptr);
    Click(surface, QPoint(50, 10));
    EXPECT_EQ(ends, 3);
}

/// Keeps what the canvas asks to import.
class TImportRecorder final : public TVShellServices {
public:
    std::vector<std::pair<QStringList, TPointF>> Imports;

    void ImportFiles(const QStringList& fileNames, TPointF point) override { Imports.emplace_back(fileNames, point); }
    void ImportSpeech(const QString&, const QString&) override {}
    bool CropImage(const QString&, TVCropAndFlip&) override { return false; }
    bool CropVideo(const QString&, float, TVCropAndFlip&) override { return false; }
    bool CropScreen(const QString&, float, TVCropAndFlip&) override { return false; }
    void ReconvertSpeech(TVAudio&) override {}
};

TEST_F(Surface, ImportsDroppedFilesInTheirOrderAtTheDropPointAndTakesOnlyFilesAndLibraryTiles) {
    TImportRecorder shell;
    surface.Shell = &shell;
    const auto accepts = [&](QMimeData& data) {
        QDragEnterEvent enter(At(100, 50), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&surface, &enter);
        return enter.isAccepted() && enter.dropAction() == Qt::CopyAction;
    };
    const auto drop = [&](QMimeData& data) {
        QDropEvent event(At(100, 50), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&surface, &event);
    };

    QMimeData files;
    files.setUrls({QUrl::fromLocalFile("/b/second.png"), QUrl::fromLocalFile("/a/first.png")});
    EXPECT_TRUE(accepts(files));
    drop(files);
    // One import for the whole drop, so that what fails of it is told at once.
    using TImport = std::pair<QStringList, TPointF>;
    EXPECT_EQ(shell.Imports, (std::vector<TImport>{{{"/b/second.png", "/a/first.png"}, {100, 50}}}));

    QMimeData tile;
    tile.setData(kLibraryDragFormat, QStringLiteral("/library/clip.mp4").toUtf8());
    EXPECT_TRUE(accepts(tile));
    drop(tile);
    EXPECT_EQ(shell.Imports.back(), (TImport{{"/library/clip.mp4"}, {100, 50}}));

    QMimeData text;
    text.setText("not a file");
    text.setUrls({QUrl("https://example.com/picture.png")});
    EXPECT_FALSE(accepts(text));
    drop(text);
    EXPECT_EQ(shell.Imports.size(), 2);
}

TEST_F(Surface, PaintsNothingWithoutAGroupAndAnnouncesNone) {
    int announced = 0;
    const TVSubscription listener(
        [&](const TVSender&, TVMessage message) { announced += message == messageGroupChanged; });
    surface.SetGroup(nullptr);
    EXPECT_EQ(announced, 0);
    const TColor plain = ColorAt(surface, QPoint(5, 5));
    EXPECT_EQ(ColorAt(surface, kCentre), plain);
    EXPECT_EQ(ColorAt(surface, QPoint(kViewSize.width() - 20, kViewSize.height() - 8)), plain);
}

}  // namespace
