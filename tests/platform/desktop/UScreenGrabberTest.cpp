#include "platform/desktop/UScreenGrabber.h"

#include "support/UTestDisplay.h"
#include "support/UTestWindow.h"

namespace {

constexpr TColor kOrange = 0x1080F0;

bool ShowsAt(QPoint pixel, TColor color) {
    return WaitUntil([&] { return ColorAt(GrabScreen({pixel, QSize(1, 1)}), 0, 0) == color; });
}

}  // namespace

TEST(ScreenGrabberOnDisplay, WhatLiesOutsideTheScreenIsBlack) {
    const TTestWindow window({0, 0, 40, 30}, kOrange, Qt::BypassWindowManagerHint);
    ASSERT_TRUE(ShowsAt({0, 0}, kOrange));
    EXPECT_TRUE(TScreenGrabber::CanShareMemory());

    for (const TGrabMethod method : {TGrabMethod::SharedMemory, TGrabMethod::ImageRequests}) {
        const QImage picture = MakeOpaque(TScreenGrabber({-11, -5, 21, 20}, method).Grab());
        ASSERT_EQ(picture.size(), QSize(21, 20));
        EXPECT_EQ(picture.pixel(10, 19), qRgb(0, 0, 0));
        EXPECT_EQ(picture.pixel(20, 4), qRgb(0, 0, 0));
        EXPECT_EQ(picture.pixel(11, 5), ToQColor(kOrange).rgb());
        EXPECT_EQ(TScreenGrabber({TTestDisplay::kWidth, 0, 4, 4}, method).Grab().pixel(0, 0), qRgb(0, 0, 0));
    }
}

TEST(ScreenGrabberOnDisplay, AKeptPictureOutlivesLaterGrabsAndTheGrabber) {
    const TTestWindow below({0, 0, 40, 30}, kOrange, Qt::BypassWindowManagerHint);
    ASSERT_TRUE(ShowsAt({5, 5}, kOrange));
    auto grabber = std::make_unique<TScreenGrabber>(QRect(0, 0, 10, 10), TGrabMethod::SharedMemory);
    const QImage first = grabber->Grab();

    const TTestWindow above({0, 0, 40, 30}, kTeal, Qt::BypassWindowManagerHint);
    ASSERT_TRUE(ShowsAt({5, 5}, kTeal));
    const uchar* letGo = grabber->Grab().constBits();
    const QImage second = grabber->Grab();
    grabber.reset();

    EXPECT_EQ(ColorAt(MakeOpaque(first), 5, 5), kOrange);
    EXPECT_EQ(ColorAt(MakeOpaque(second), 5, 5), kTeal);
    EXPECT_EQ(second.constBits(), letGo);
}

TEST(ScreenGrabberOnDisplay, RefusesAWaylandSession) {
    qputenv("XDG_SESSION_TYPE", "wayland");
    EXPECT_THROW(GrabScreen({0, 0, 8, 8}), EDesktopError);
    qunsetenv("XDG_SESSION_TYPE");
}
