#include "editor/views/overlay/UD2DControlsBox.h"

#include "support/widgets/UTestWindow.h"

namespace {

/// Records what reaches it past the buttons.
class TBox final : public TD2DControlsBox {
public:
    using TD2DControlsBox::TD2DControlsBox;

    std::vector<QString> Seen;

private:
    void D2DPaint() override {
        D2DCanvas().Clear(ToColorF(kWhite));
        TD2DControlsBox::D2DPaint();
    }
    bool D2DMouseDown(TShiftState shift, float x, float y) override {
        return TD2DControlsBox::D2DMouseDown(shift, x, y) || Record("down");
    }
    bool D2DMouseDrag(TShiftState shift, float x, float y) override {
        return TD2DControlsBox::D2DMouseDrag(shift, x, y) || Record("drag");
    }
    bool D2DMouseUp(TShiftState shift, float x, float y) override {
        return TD2DControlsBox::D2DMouseUp(shift, x, y) || Record("up");
    }
    bool Record(const QString& what) {
        Seen.push_back(what);
        return true;
    }
};

class ControlsBox : public TWindowTest {
protected:
    ControlsBox() {
        box.setParent(&window);
        box.setGeometry(0, 0, 300, 200);
        box.show();
    }

    TD2DControl& Button(TRectF bounds, TColor color, int& clicks) {
        return box.AddControl({
            .GetterRect = [bounds] { return bounds; },
            .Painter =
                [color](TD2DCanvas& canvas, const TRectF& rect, bool hovered) {
                    canvas.SetBrush(hovered ? kYellow : color);
                    canvas.FillRectangle(rect);
                },
            .Clicker = CountInto(clicks),
        });
    }

    TBox box{nullptr, "Box"};
};

TEST_F(ControlsBox, TheLaterOfTwoOverlappingButtonsLiesOnTopAndActsOnThePress) {
    int lower = 0;
    int upper = 0;
    Button({10, 10, 110, 60}, kRed, lower);
    Button({60, 10, 160, 60}, kGreen, upper);
    EXPECT_EQ(ColorAt(box, QPoint(80, 30)), kGreen);
    EXPECT_EQ(ColorAt(box, QPoint(30, 30)), kRed);

    Press(box, QPoint(80, 30));
    EXPECT_EQ(upper, 1);
    Hover(box, QPoint(200, 150));
    Release(box, QPoint(200, 150));
    EXPECT_EQ(lower, 0);
    EXPECT_TRUE(box.Seen.empty());

    // The half-open bounds leave the right edge to the view.
    Click(box, QPoint(160, 30));
    Click(box, QPoint(30, 30));
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(box.Seen, (std::vector<QString>{"down", "up"}));
}

TEST_F(ControlsBox, ShowsTheHoveredButtonAndHidesAndSkipsAnInvisibleOne) {
    int clicks = 0;
    TD2DControl& button = Button({10, 10, 110, 60}, kRed, clicks);
    Hover(box, QPoint(30, 30));
    EXPECT_EQ(ColorAt(box, QPoint(30, 30)), kYellow);
    HoverAway();
    EXPECT_EQ(ColorAt(box, QPoint(30, 30)), kRed);

    button.Visible = false;
    box.update();
    EXPECT_EQ(ColorAt(box, QPoint(30, 30)), kWhite);
    Click(box, QPoint(30, 30));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(box.Seen, (std::vector<QString>{"down", "up"}));

    // Without bounds a button is never hit.
    box.AddControl({.Clicker = CountInto(clicks)});
    Click(box, QPoint(0, 0));
    EXPECT_EQ(clicks, 0);
}

}  // namespace
