#include "platform/desktop/UDesktopWindows.h"

#include <QIcon>
#include <QScreen>

#include "support/UTestWindow.h"

using testing::ElementsAre;
using testing::FieldsAre;

TEST(DesktopWindowsOnDisplay, ListsWindowsAndTheirRectanglesTopmostFirst) {
    const TDesktopWindows desktop;
    TTestWindow below({100, 100, 300, 200}, kRed);
    TTestWindow above({200, 200, 300, 200}, kTeal);
    below.setTitle("Caf\xC3\xA9");
    above.setTitle("Fixed");
    above.setMinimumSize(above.size());
    above.setMaximumSize(above.size());
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    below.setIcon(icon);

    const auto expected =
        ElementsAre(FieldsAre(above.Id(), "Fixed", false), FieldsAre(below.Id(), "Caf\xC3\xA9", true));
    ASSERT_TRUE(WaitUntil([&] { return testing::Value(desktop.List(), expected); }));
    EXPECT_TRUE(WaitUntil([&] { return ColorAt(desktop.Icon(below.Id(), 16), 8, 8) == kRed; }));

    const std::vector<QRect> rects = desktop.VisibleRects();
    ASSERT_GE(rects.size(), 4u);
    EXPECT_EQ(rects[0], above.geometry());
    EXPECT_EQ(rects[1], desktop.FrameBounds(above.Id()));
    EXPECT_TRUE(rects[1].contains(rects[0], true));
    EXPECT_EQ(rects[2], below.geometry());

    desktop.Activate(below.Id());
    EXPECT_TRUE(WaitUntil([&] { return desktop.List().front().Id == below.Id(); }));
}

TEST(DesktopWindowsOnDisplay, FitsTheFrameOfEvenAMaximizedWindow) {
    const TDesktopWindows desktop;
    TTestWindow window({100, 100, 300, 200}, kRed);
    window.showMaximized();
    ASSERT_TRUE(WaitUntil([&] { return window.width() > 1000; }));

    const QRect area(51, 61, 802, 600);
    desktop.SetFrameBounds(window.Id(), area);
    EXPECT_TRUE(WaitUntil([&] { return desktop.FrameBounds(window.Id()) == area; }));

    const TWindowId gone = window.Id();
    window.destroy();
    EXPECT_TRUE(WaitUntil([&] { return !desktop.FrameBounds(gone); }));
}

TEST(DesktopOnDisplayAtScale2, LogicalPixelsAreTwoOfTheScreens) {
    const TTestWindow window({10, 20, 30, 40}, kRed, Qt::BypassWindowManagerHint);
    const QScreen& screen = ScreenNearDevicePixel({-5, 9000});

    EXPECT_EQ(TDesktopWindows().FrameBounds(window.Id()), ToDevicePixels(window.geometry(), screen));
    EXPECT_EQ(ToLogicalPixels({21, 40, 60, 80}, screen), QRect(10, 20, 31, 40));
}
