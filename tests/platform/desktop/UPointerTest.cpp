#include "platform/desktop/UPointer.h"

#include <atomic>
#include <thread>
#include <vector>

#include "support/UTestDisplay.h"
#include "support/UTestWindow.h"

TEST(FitPointerShape, PadsSmallPointersAndShrinksOnlyLargeInk) {
    const struct {
        int imageSide, inkSide;
        int fittedInkSide;
        QPoint hotspot;
    } cases[] = {{16, 16, 16, {8, 12}}, {64, 20, 20, {8, 12}}, {96, 64, 32, {4, 6}}};
    for (const auto& [imageSide, inkSide, fittedInkSide, hotspot] : cases) {
        QImage image(imageSide, imageSide, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter(&image).fillRect(0, 0, inkSide, inkSide, Qt::white);

        const TPointerShape fitted = FitPointerShape({image, {8, 12}}, 32);

        ASSERT_EQ(fitted.Image.size(), QSize(32, 32));
        EXPECT_EQ(fitted.Hotspot, hotspot) << imageSide;
        for (int i = 0; i < 32; ++i) EXPECT_EQ(qAlpha(fitted.Image.pixel(i, i)), i < fittedInkSide ? 255 : 0) << i;
    }
}

TEST(PointerOnDisplay, TheProbeSeesPlaceShapeAndHiding) {
    TTestWindow window({100, 100, 200, 200}, kWhite, Qt::BypassWindowManagerHint);
    const TPointerProbe probe;
    XDoTool("mousemove 150 160");
    EXPECT_EQ(probe.Position(), QPoint(150, 160));
    EXPECT_FALSE(probe.AreButtonsSwapped());

    QPixmap square(10, 10);
    square.fill(Qt::red);
    window.setCursor(QCursor(square, 3, 4));
    ASSERT_TRUE(WaitUntil([&] { return probe.Shape() && probe.Shape()->Hotspot == QPoint(3, 4); }));
    EXPECT_EQ(ColorAt(probe.Shape()->Image, 5, 5), kRed);

    window.setCursor(Qt::BlankCursor);
    EXPECT_TRUE(WaitUntil([&] { return !probe.Shape(); }));
}

TEST(PointerOnDisplay, TheWatcherHearsTheTwoButtonsButNotTheWheel) {
    using TClick = std::pair<TPhysicalButton, QPoint>;
    const TTestWindow window({100, 100, 200, 200}, kWhite, Qt::BypassWindowManagerHint);
    std::mutex mutex;
    std::vector<TClick> clicks;
    const auto heard = [&] {
        const std::scoped_lock lock(mutex);
        return clicks;
    };
    const TClickWatcher watcher([&](TPhysicalButton button, QPoint position) {
        const std::scoped_lock lock(mutex);
        clicks.emplace_back(button, position);
    });

    XDoTool("mousemove 120 130 click 4 click 2 click 1");
    ASSERT_TRUE(WaitUntil([&] { return heard().size() == 1; }));
    XDoTool("mousemove 220 230 click 3");
    ASSERT_TRUE(WaitUntil([&] { return heard().size() == 2; }));

    EXPECT_THAT(heard(), testing::ElementsAre(TClick(TPhysicalButton::Left, {120, 130}),
                                              TClick(TPhysicalButton::Right, {220, 230})));
}

TEST(PointerOnDisplay, ProbesOnSeveralThreadsConnectAtOnce) {
    // As the recorder's capture threads do, each with its own connection.
    std::vector<std::jthread> threads;
    std::atomic<int> seen = 0;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&seen] {
            const TPointerProbe probe;
            if (probe.Position()) ++seen;
        });
    }
    threads.clear();
    EXPECT_EQ(seen, 4);
}
