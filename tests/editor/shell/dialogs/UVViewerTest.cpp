#include "editor/shell/dialogs/media/UVViewer.h"

#include "support/widgets/UTestWindow.h"

namespace {

using THitTest = TVViewer::THitTest;

/// The left half red, the right half blue.
QImage HalvesPicture(QSize size) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::blue);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width() / 2; ++x) picture.setPixel(x, y, qRgb(255, 0, 0));
    }
    return picture;
}

class Viewer : public TWindowTest {
protected:
    /// A 400 x 300 picture at scale 1 in a 440 x 340 box, so that a point of the picture is 20 px right and down.
    TVViewer& AddViewer(bool cropped = true) {
        TVViewer& viewer = Add<TVViewer>({0, 0});
        viewer.resize(440, 340);
        viewer.LoadImage(HalvesPicture({400, 300}));
        viewer.SetCropped(cropped);
        viewer.setFocus();
        return viewer;
    }

    static QPoint InBox(TPointF picture) { return QPoint(int(picture.X) + 20, int(picture.Y) + 20); }
};

TEST_F(Viewer, FitsThePictureWithoutEverEnlargingIt) {
    const struct {
        QSize box, picture;
        double scale;
    } cases[] = {{{820, 560}, {4000, 3000}, 520.0 / 3000}, {{820, 560}, {100, 100}, 1}, {{440, 340}, {400, 300}, 1}};
    for (const auto& [box, picture, scale] : cases) {
        TVViewer& viewer = Add<TVViewer>({0, 0});
        viewer.resize(box);
        viewer.LoadImage(HalvesPicture(picture));
        EXPECT_NEAR(viewer.ViewMatrix().M11, scale, 1e-6) << picture.width();
        EXPECT_THAT(viewer.ViewMatrix().Map({picture.width() / 2.0f, picture.height() / 2.0f}),
                    PointNear({box.width() / 2.0f, box.height() / 2.0f}));
    }
}

TEST_F(Viewer, FindsTheCornersBeforeTheEdgesAndOnlyWhileCropping) {
    TVViewer& viewer = AddViewer();
    viewer.SetCropRect({100, 100, 300, 200});
    const struct {
        TPointF point;
        THitTest part;
    } cases[] = {{{127, 127}, THitTest::hitLeftTop},     {{313, 113}, THitTest::hitRightTop},
                 {{320, 220}, THitTest::hitRightBottom}, {{120, 227}, THitTest::hitLeftBottom},
                 {{113, 170}, THitTest::hitLeft},        {{200, 127}, THitTest::hitTop},
                 {{327, 170}, THitTest::hitRight},       {{200, 213}, THitTest::hitBottom},
                 {{200, 170}, THitTest::hitInside},      {{60, 60}, THitTest::hitNone}};
    for (const auto& [point, part] : cases) EXPECT_EQ(viewer.HitTest(point), part) << point.X << "," << point.Y;
    Hover(viewer, QPoint(320, 220));
    EXPECT_EQ(viewer.HoverTest(), THitTest::hitRightBottom);
    EXPECT_EQ(viewer.cursor().shape(), Qt::SizeFDiagCursor);
    Hover(viewer, QPoint(220, 120));
    EXPECT_EQ(viewer.cursor().shape(), Qt::SizeVerCursor);
    viewer.SetCropped(false);
    EXPECT_EQ(viewer.HitTest({200, 170}), THitTest::hitNone);
    EXPECT_EQ(viewer.CropRect(), (TRectF{0, 0, 400, 300}));
}

TEST_F(Viewer, MouseKeepsTheCropInsideThePictureAndAtLeastTwentyPixels) {
    TVViewer& viewer = AddViewer();
    const struct {
        TPointF from, to;
        TRectF crop;
    } cases[] = {
        // The right-bottom corner dragged past the left-top one.
        {{300, 200}, {10, 10}, {100, 100, 120, 120}},
        // The inside dragged far right and down keeps its size against the picture's edges.
        {{200, 150}, {900, 900}, {200, 200, 400, 300}},
        {{200, 150}, {-500, 150}, {0, 100, 200, 200}},
        // A side stops at the edge of the picture.
        {{100, 150}, {-300, 150}, {0, 100, 300, 200}},
        {{200, 200}, {200, 290}, {100, 100, 300, 290}},
    };
    for (const auto& [from, to, crop] : cases) {
        viewer.SetCropRect({100, 100, 300, 200});
        Drag(viewer, InBox(from), InBox(to));
        EXPECT_EQ(viewer.CropRect(), crop) << from.X << "," << from.Y;
    }
}

TEST_F(Viewer, ArrowKeysResizeAndMoveWithinThePictureAndNeverEmpty) {
    TVViewer& viewer = AddViewer();
    const struct {
        TRectF start;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        TRectF crop;
    } cases[] = {
        {{10, 10, 100, 100}, Qt::Key_Right, {}, {10, 10, 101, 100}},
        {{10, 10, 100, 100}, Qt::Key_Up, {}, {10, 10, 100, 99}},
        {{10, 10, 400, 300}, Qt::Key_Right, {}, {10, 10, 400, 300}},
        {{10, 10, 400, 300}, Qt::Key_Down, {}, {10, 10, 400, 300}},
        {{10, 10, 30, 30}, Qt::Key_Left, {}, {10, 10, 30, 30}},
        {{10, 10, 30, 30}, Qt::Key_Up, {}, {10, 10, 30, 30}},
        {{10, 10, 100, 100}, Qt::Key_Left, Qt::ControlModifier, {9, 10, 99, 100}},
        {{10, 10, 100, 100}, Qt::Key_Down, Qt::ControlModifier, {10, 11, 100, 101}},
        {{0, 0, 100, 100}, Qt::Key_Left, Qt::ControlModifier, {0, 0, 100, 100}},
        {{300, 200, 400, 300}, Qt::Key_Down, Qt::ControlModifier, {300, 200, 400, 300}},
    };
    for (const auto& [start, key, modifiers, crop] : cases) {
        viewer.SetCropRect(start);
        PressKey(viewer, key, modifiers);
        EXPECT_EQ(viewer.CropRect(), crop) << start.Left << "," << start.Right << " " << key;
    }
    viewer.SetCropRect({10, 10, 100, 100});
    viewer.SetCropped(false);
    PressKey(viewer, Qt::Key_Right);
    viewer.SetCropped(true);
    EXPECT_EQ(viewer.CropRect(), (TRectF{10, 10, 100, 100}));
}

TEST_F(Viewer, ShowsTheCropInColourAndTheRestDarkAlsoWhenMirrored) {
    TVViewer& viewer = AddViewer();
    // The left half of the picture as shown.
    viewer.SetCropRect({0, 0, 200, 300});
    const QPoint inside = InBox({100, 150});
    const QPoint outside = InBox({300, 150});
    EXPECT_THAT(ColorAt(viewer, inside), ColorNear(kRed, 8));
    EXPECT_LT(qGray(ColorAt(viewer, outside)), 40);

    viewer.SetFlipH(true);
    EXPECT_THAT(ColorAt(viewer, inside), ColorNear(0xFF0000, 8));
    EXPECT_LT(qGray(ColorAt(viewer, outside)), 40);
    EXPECT_EQ(viewer.CropRect(), (TRectF{0, 0, 200, 300}));

    viewer.SetCropped(false);
    EXPECT_THAT(ColorAt(viewer, outside), ColorNear(kRed, 8));
}

}  // namespace
