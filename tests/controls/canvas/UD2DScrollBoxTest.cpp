#include "controls/canvas/UD2DScrollBox.h"

#include "platform/drawing/UImaging.h"
#include "support/widgets/UTestWindow.h"

using testing::ElementsAre;

namespace {

/// A view that logs the mouse events which the scroll bars leave to it.
class TView : public TD2DScrollBox {
public:
    explicit TView(QWidget* parent) : TD2DScrollBox(parent) { resize(500, 300); }

    QStringList Log;
    std::vector<float> Scrolls;

private:
    void D2DPaint() override {
        PaintTexture();
        TD2DScrollBox::D2DPaint();
    }
    void HScrollbarChange() override { Scrolls.push_back(HScrollbar.Position()); }
    bool D2DMouseDown(TShiftState shift, float x, float y) override {
        return TD2DScrollBox::D2DMouseDown(shift, x, y) || Note(shift.Double ? "double" : "down");
    }
    bool D2DRightMouseDown(float, float) override { return Note("right"); }
    bool D2DMouseUp(TShiftState shift, float x, float y) override {
        return TD2DScrollBox::D2DMouseUp(shift, x, y) || Note("up");
    }
    bool Note(const QString& what) {
        Log << what;
        return true;
    }
};

class ScrollBox : public TWindowTest {
protected:
    ScrollBox() {
        view.HScrollbar.Range = 1000;
        view.HScrollbar.Window = 250;
    }

    /// Two pixels wide: red, then teal.
    static QString StripedTexture() {
        QImage stripes(2, 2, kImageFormat);
        stripes.fill(ToQColor(kTeal));
        for (const int y : {0, 1}) stripes.setPixelColor(0, y, ToQColor(kRed));
        SaveImage(ScratchPath("stripes.png"), stripes);
        return ScratchPath("stripes.png");
    }

    TView& view = Add<TView>({21, 20});
};

TEST_F(ScrollBox, RoutesEachButtonAndTakesTheFocus) {
    Click(view, {}, Qt::RightButton);
    EXPECT_TRUE(view.hasFocus());
    Click(view, {}, Qt::MiddleButton);
    DoubleClick(view);
    EXPECT_EQ(view.Log.join(' '), "right up down up down up double up");
}

TEST_F(ScrollBox, JumpsToAPressOnTheTrackAndDragsOnFromThere) {
    Press(view, QPoint(300, 295));
    for (const int x : {310, 450, 460, 200}) Hover(view, QPoint(x, 100));
    Release(view, QPoint(200, 100));
    Hover(view, QPoint(50, 100));
    EXPECT_THAT(view.Scrolls, ElementsAre(600, 620, 750, 400));
    EXPECT_EQ(view.HScrollbar.ThumbRect(), (TRectF{200, 292, 325, 300}));
    EXPECT_TRUE(view.Log.isEmpty());
}

TEST_F(ScrollBox, MeasuresAVerticalBarBetweenItsMargins) {
    view.VScrollbar.Margins = {.Top = 60, .Bottom = 40};
    view.VScrollbar.Range = 400;
    view.VScrollbar.Window = 100;
    Drag(view, {495, 70}, {495, 120});
    EXPECT_EQ(view.VScrollbar.Position(), 100);
    EXPECT_EQ(view.VScrollbar.ThumbRect(), (TRectF{492, 110, 500, 160}));
}

TEST_F(ScrollBox, IgnoresABarThatIsHiddenOrHasNothingToScroll) {
    view.HScrollbar.Visible = false;
    Click(view, QPoint(300, 295));
    view.HScrollbar.Visible = true;
    view.HScrollbar.Window = 1000;
    Click(view, QPoint(300, 295));
    view.HScrollbar.SetPosition(50);
    EXPECT_EQ(view.Log.join(' '), "down up down up");
    EXPECT_TRUE(view.Scrolls.empty());
}

TEST_F(ScrollBox, ThickensTheThumbOnlyUnderThePointer) {
    const QPoint upperHalf(60, 293);
    Hover(view, QPoint(300, 295));
    EXPECT_EQ(ColorAt(view, upperHalf), kWhite);
    Hover(view, upperHalf);
    EXPECT_EQ(ColorAt(view, upperHalf), view.HScrollbar.ThumbColor);
    HoverAway();
    EXPECT_EQ(ColorAt(view, upperHalf), kWhite);
}

TEST_F(ScrollBox, DropsItsTextureForAFileThatIsMissing) {
    view.SetTexture(StripedTexture());
    EXPECT_EQ(ColorAt(view, {101, 7}), kTeal);
    view.SetTexture(ScratchPath("missing.png"));
    EXPECT_EQ(ColorAt(view, {101, 7}), kWhite);
}

using ScrollBoxOnDisplayAtScale2 = ScrollBox;

TEST_F(ScrollBoxOnDisplayAtScale2, DrawsStraightIntoTheWindowYetSparesWhatCoversIt) {
    auto& cover = Add<TControl>({100, 100});
    cover.SetColor(kYellow);
    view.SetTexture(StripedTexture());
    qsizetype rowBytes = 0;
    view.OnPaint = [&] { rowBytes = view.D2DCanvas().DeviceContext().Target().bytesPerLine(); };

    const auto expectOnScreen = [&] {
        window.update(0, 0, 1, 1);
        FlushEvents();
        const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
        const std::pair<int, TColor> row[] = {{41, kWhite}, {42, kRed}, {43, kRed}, {44, kTeal}, {1042, kWhite}};
        for (const auto& [x, color] : row) EXPECT_EQ(ColorAt(shot, x, 41), color) << x;
        EXPECT_EQ(ColorAt(shot, 210, 210), kYellow);
    };
    view.repaint();
    EXPECT_EQ(rowBytes, 2 * 4 * window.width());
    expectOnScreen();
    // A repaint takes in what else is due, and a window that has just appeared has all of itself due more than once.
    ASSERT_TRUE(WaitUntil([&] {
        view.repaint(0, 0, 10, 10);
        return rowBytes == 2 * 4 * view.width();
    }));
    expectOnScreen();
}

}  // namespace
