#include "platform/desktop/UWindowPlace.h"

#include "support/UTestDisplay.h"
#include "support/UTestDrawing.h"
#include "support/UTestWindow.h"

namespace {

// The window manager pushes a window that grows past the screen from a place partly off it back onto the screen, as
// when the capture area fills a whole monitor from its work area.
TEST(WindowPlaceOnDisplay, SettlesAWindowThatGrowsPastTheScreenWhereItWasAskedToGo) {
    TTestWindow window({-3, -3, 800, 600}, kTeal, Qt::FramelessWindowHint);
    const TWindowPlace place(window.Id());
    ASSERT_TRUE(WaitUntil([&] { return place.Rect() == QRect(-3, -3, 800, 600); }));
    EXPECT_EQ(place.Screen(), QRect(0, 0, TTestDisplay::kWidth, TTestDisplay::kHeight));

    const QRect wanted(-3, -3, TTestDisplay::kWidth + 6, TTestDisplay::kHeight + 6);
    window.setGeometry(wanted);
    EXPECT_EQ(place.Settle(wanted), wanted);
    EXPECT_EQ(ServerWindowRect(QString::number(window.Id())), wanted);

    window.destroy();
    EXPECT_TRUE(WaitUntil([&] { return !place.Rect(); }));
}

}  // namespace
