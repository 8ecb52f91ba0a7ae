#include "recorder/window/URegionForm.h"

#include <QScreen>

#include "controls/buttons/UVButton.h"
#include "controls/buttons/UVFormButton.h"
#include "controls/lists/UVListBox.h"
#include "controls/popups/UVForm.h"
#include "controls/values/UVLabel.h"
#include "foundation/settings/UVApp.h"
#include "recorder/settings/UVConfig.h"
#include "recorder/window/URegionFrames.h"
#include "support/UTestDisplay.h"
#include "support/UTestWindow.h"
#include "support/widgets/UTestInput.h"
#include "support/widgets/UTestWidgets.h"

namespace recorder {
namespace {

class RegionFormOnDisplay : public testing::Test {
protected:
    RegionFormOnDisplay() {
        VApp().Initialize(TProgram::Recorder, ScratchPath("the suite/Tolvik"));
        ShowWindow(region);
    }

    /// Opens the drop-down of one of the panel's buttons and chooses that row of its list.
    void Choose(TVFormButton& button, const QString& list, int row, const QString& inner = {}) {
        Click(button);
        TVForm* form = FindWindow<TVForm>();
        ASSERT_TRUE(form);
        if (!inner.isEmpty()) {
            Click(Find(*form, inner));
            form = nullptr;
            ASSERT_TRUE(WaitUntil([&] {
                for (QWidget* window : QApplication::topLevelWidgets()) {
                    if (window->isVisible() && window->findChild<QWidget*>(list)) form = static_cast<TVForm*>(window);
                }
                return form != nullptr;
            }));
        }
        auto& items = Find<TVListBox>(*form, list);
        Click(items, items.ItemRect(row).center());
        FlushEvents();
    }

    TRegionForm region;
};

TEST_F(RegionFormOnDisplay, StartsAt854By480AndKeepsTheSizeEvenAndThePanelInside) {
    EXPECT_EQ(region.CaptureRect().size(), QSize(854, 480));
    EXPECT_EQ(region.SizeButton().Caption(), "854 x 480");
    EXPECT_EQ(region.geometry().marginsRemoved({3, 3, 3, 3}), region.CaptureRect());

    EXPECT_EQ(region.SetCaptureBoundsRect({100, 80, 801, 601}), QRect(100, 80, 802, 602));
    EXPECT_EQ(region.SizeButton().Caption(), "802 x 602");
    const QRect smallest = region.SetCaptureSize(1, 1);
    EXPECT_EQ(smallest.topLeft(), QPoint(100, 80));
    const QWidget& panel = Find(region, "Panel");
    EXPECT_TRUE(region.rect().contains(panel.geometry().adjusted(-8, -8, 8, 8)));
    EXPECT_EQ(smallest.width() % 2 + smallest.height() % 2, 0);
}

TEST_F(RegionFormOnDisplay, WithoutRecentAreasTheirListShowsNoRow) {
    Click(region.SizeButton());
    TVForm* size = FindWindow<TVForm>();
    ASSERT_TRUE(size);
    Click(Find(*size, "btnRecentAreas"));
    TVListBox* list = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && !list) list = window->findChild<TVListBox*>("lsbRecent");
        }
        return list != nullptr;
    }));
    EXPECT_EQ(list->ItemCount(), 0);
    // The pop-up takes the height of its rows once it has been laid out.
    EXPECT_TRUE(WaitUntil([&] { return list->window()->height() < list->ItemHeight(); })) << list->window()->height();
}

TEST_F(RegionFormOnDisplay, PresetsAndRecentAreasSetTheSize) {
    Choose(region.SizeButton(), "lsbPreset", 6, "btnStandards");
    EXPECT_EQ(region.CaptureRect().size(), QSize(3860, 2160));
    Choose(region.SizeButton(), "lsbPreset", 0, "btnStandards");
    EXPECT_EQ(region.CaptureRect().size(), QSize(352, 240));

    VConfig().PushRecentArea({40, 30, 500, 400});
    VConfig().PushRecentArea({10, 20, 300, 200});
    Choose(region.SizeButton(), "lsbRecent", 1, "btnRecentAreas");
    EXPECT_EQ(region.CaptureRect(), QRect(40, 30, 500, 400));
}

TEST_F(RegionFormOnDisplay, TheSizeFrameShowsTheAreaAndAppliesAnEditAsTheFrameAllowsIt) {
    region.SetCaptureBoundsRect({100, 80, 400, 300});
    Click(region.SizeButton());
    TVForm* form = FindWindow<TVForm>();
    ASSERT_TRUE(form);
    const auto value = [&](const char* name) -> TVLabel& { return Find<TVLabel>(*form, name); };
    EXPECT_EQ(value("lbLeft").Caption(), "100");
    EXPECT_EQ(value("lbTop").Caption(), "80");
    EXPECT_EQ(value("lbWidth").Caption(), "400");
    EXPECT_EQ(value("lbHeight").Caption(), "300");

    // Every label counts, and an odd size comes back even.
    value("lbLeft").SetCaption("120");
    value("lbWidth").SetCaption("501");
    value("lbWidth").OnEdit();
    EXPECT_EQ(region.CaptureRect(), QRect(120, 80, 502, 300));
    EXPECT_EQ(value("lbWidth").Caption(), "502");
    EXPECT_EQ(region.SizeButton().Caption(), "502 x 300");
}

TEST_F(RegionFormOnDisplay, FullScreenFillsTheMonitorUnderThePanel) {
    const QRect work = region.screen()->availableGeometry();
    Click(region.FullScreenButton());
    EXPECT_EQ(region.CaptureRect(), QRect(work.topLeft(), QSize(work.width() / 2 * 2, work.height() / 2 * 2)));
    Click(region.FullScreenButton());
    EXPECT_EQ(region.CaptureRect(), region.screen()->geometry());
}

TEST_F(RegionFormOnDisplay, MovesAndResizesByItsFrameOnlyWhileUnlocked) {
    const int w = region.width();
    const int h = region.height();
    const struct {
        QPoint point;
        std::optional<Qt::Edges> edges;
    } cases[] = {{{1, 100}, Qt::LeftEdge},
                 {{100, 2}, Qt::TopEdge},
                 {{10, 10}, Qt::TopEdge | Qt::LeftEdge},
                 {{w - 1, 100}, Qt::RightEdge},
                 {{100, h - 1}, Qt::BottomEdge},
                 {{w - 5, h - 12}, Qt::BottomEdge | Qt::RightEdge},
                 {{w - 5, 12}, Qt::TopEdge | Qt::RightEdge},
                 {{12, h - 5}, Qt::BottomEdge | Qt::LeftEdge},
                 {{100, 100}, Qt::Edges()}};
    for (const auto& [point, edges] : cases) EXPECT_EQ(region.HitTest(point), edges) << point.x() << ',' << point.y();
    const QPoint grip(w - 5, h - 5);
    EXPECT_TRUE(region.FrameRegion().contains(grip));
    EXPECT_FALSE(region.FrameRegion().contains(QPoint(w / 2, h / 2)));

    Click(region.LockButton());
    EXPECT_TRUE(region.Locked());
    EXPECT_EQ(region.LockButton().Caption(), "S");
    EXPECT_EQ(region.Color(), kBlack);
    EXPECT_FALSE(region.FrameRegion().contains(grip));
    EXPECT_EQ(region.HitTest({1, 100}), std::nullopt);

    Click(region.LockButton());
    region.SetRecording(true);
    EXPECT_EQ(region.HitTest({1, 100}), std::nullopt);
    EXPECT_FALSE(region.FrameRegion().contains(QPoint(20, 20)));
    EXPECT_TRUE(region.FrameRegion().contains(QPoint(1, 100)));
}

TEST_F(RegionFormOnDisplay, SnapsToAWindowAndWidensItToAnEvenSizeOrFitsItWhenLocked) {
    const TDesktopWindows desktop;
    TTestWindow other({300, 200, 801, 600}, kTeal, Qt::FramelessWindowHint);
    other.setTitle("Other program");
    ASSERT_TRUE(WaitUntil([&] { return desktop.FrameBounds(other.Id()) == QRect(300, 200, 801, 600); }));

    region.FitToWindow(other.Id());
    EXPECT_EQ(region.CaptureRect(), QRect(300, 200, 802, 600));
    EXPECT_TRUE(WaitUntil([&] { return desktop.FrameBounds(other.Id()) == QRect(300, 200, 802, 600); }));

    region.SetLocked(true);
    region.SetCaptureBoundsRect({100, 100, 500, 400});
    region.FitToWindow(other.Id());
    EXPECT_EQ(region.CaptureRect(), QRect(100, 100, 500, 400));
    EXPECT_TRUE(WaitUntil([&] { return desktop.FrameBounds(other.Id()) == QRect(100, 100, 500, 400); }));
}

using RegionFormOnDisplayAtScale2 = RegionFormOnDisplay;

// The recording takes the screen's pixels, so the sizes shown and chosen count them too.
TEST_F(RegionFormOnDisplayAtScale2, ShowsAndTakesTheSizeInTheScreensPixels) {
    EXPECT_EQ(region.CaptureDeviceRect().size(), QSize(854, 480));
    EXPECT_EQ(region.CaptureRect().size(), QSize(427, 240));
    EXPECT_EQ(region.SizeButton().Caption(), "854 x 480");

    Choose(region.SizeButton(), "lsbPreset", 2, "btnStandards");
    EXPECT_EQ(region.CaptureDeviceRect().size(), QSize(858, 480));
    EXPECT_EQ(region.SizeButton().Caption(), "858 x 480");

    VConfig().PushRecentArea({40, 30, 500, 400});
    Choose(region.SizeButton(), "lsbRecent", 0, "btnRecentAreas");
    EXPECT_EQ(region.CaptureDeviceRect(), QRect(40, 30, 500, 400));

    const TDesktopWindows desktop;
    TTestWindow other({150, 100, 300, 200}, kTeal, Qt::FramelessWindowHint);
    other.setTitle("Other program");
    ASSERT_TRUE(WaitUntil([&] { return desktop.FrameBounds(other.Id()) == QRect(300, 200, 600, 400); }));
    region.FitToWindow(other.Id());
    EXPECT_EQ(region.CaptureDeviceRect(), QRect(300, 200, 600, 400));
}

TEST(RegionWindows, OffersTitledResizableWindowsOfOtherProgramsByTitle) {
    const std::vector<TDesktopWindow> windows{
        {1, "Record", true}, {2, "  zebra  ", true}, {3, "Fixed", false},          {4, "", true},
        {5, "Region", true}, {6, "Apple", true},     {7, "Program Manager", true}, {8, "apple", true}};
    std::vector<std::pair<TWindowId, QString>> kept;
    for (const TDesktopWindow& window : TRegionWindowsFrame::Candidates(windows))
        kept.emplace_back(window.Id, window.Title);
    EXPECT_THAT(kept,
                testing::ElementsAre(testing::Pair(6, "Apple"), testing::Pair(8, "apple"), testing::Pair(2, "zebra")));
}

}  // namespace
}  // namespace recorder
