#include <QLabel>

#include "controls/buttons/UVButton.h"
#include "controls/combo/UVComboBox.h"
#include "controls/pages/UVBulletNavigation.h"
#include "controls/values/UVLabel.h"
#include "editor/export/UVExporters.h"
#include "editor/shell/export/UExportOptionsForm.h"
#include "editor/shell/export/UVExporterSummaryForm.h"
#include "model/movie/UVMovie.h"
#include "support/UTestDesktopOpener.h"
#include "support/UTestItems.h"
#include "support/UTestWait.h"
#include "support/widgets/UTestDialogs.h"
#include "support/widgets/UTestInput.h"

namespace {

TEST(KeepAspectHeight, TakesTheRatioInSinglePrecision) {
    const struct { int width, height; } cases[] = {{1920, 1080}, {1000, 562}, {1001, 563}, {1280, 720}};
    for (const auto& [width, height] : cases) EXPECT_EQ(KeepAspectHeight(width, 1280, 720), height) << width;
}

TEST(ExportOptionsForm, KeepsWhatWasSetWhenClosedWithoutPublishing) {
    VMovie().Init();
    const auto user = WhenShown<TExportOptionsForm>([](TExportOptionsForm& form) {
        Find<TVComboBox>(form, "cbFormat").SetItemIndex(3);
        Find<TVLabel>(form, "lbGIFFrameRate").SetCaption("12");
        Find<TVComboBox>(form, "cbCustomDimensions").SetItemIndex(1);
        Find<TVBulletNavigation>(form, "Navigation").SetBulletIndex(2);
        Find<TVLabel>(form, "lbCustomWidth").SetCaption("1000");
        Click(Find(form, "btCustomKeepAspectRatio"));
        form.close();
    });
    EXPECT_FALSE(TExportOptionsForm::Execute(VMovie()));
    EXPECT_EQ(VMovie().Formats().Index, 3);
    EXPECT_EQ(VMovie().Formats().GIF().FrameRate, 12);
    EXPECT_TRUE(VMovie().Custom().Enabled);
    EXPECT_EQ(VMovie().Custom().Width, 1000);
    EXPECT_EQ(VMovie().Custom().Height, 562);
}

TEST(ExportOptionsForm, OffersThePlayerPageOnlyToFormatsThatCanHaveOne) {
    VMovie().Init();
    std::vector<int> bullets;
    const auto user = WhenShown<TExportOptionsForm>([&bullets](TExportOptionsForm& form) {
        auto& format = Find<TVComboBox>(form, "cbFormat");
        for (int index = 0; index < 5; ++index) {
            format.SetItemIndex(index);
            bullets.push_back(Find<TVBulletNavigation>(form, "Navigation").BulletCount());
        }
        Click(Find(form, "btPublish"));
    });
    EXPECT_TRUE(TExportOptionsForm::Execute(VMovie()));
    EXPECT_EQ(bullets, (std::vector<int>{3, 3, 2, 2, 2}));
    EXPECT_EQ(VMovie().Formats().Index, 4);
}

class ExporterSummary : public testing::Test {
protected:
    /// Exports the movie in the chosen format and waits for the end.
    std::unique_ptr<TVExporter> Export(int format, bool html) {
        VMovie().Init();
        VMovie().SetWidth(64);
        VMovie().SetHeight(36);
        AddBox(VMovie().Root(), 0, 200);
        VMovie().Formats().Index = format;
        VMovie().Player().Enabled = html;
        auto exporter = CreateExporter(VMovie(), 0);
        bool finished = false;
        exporter->OnFinish = [&finished](TVExportErrorCode code) {
            EXPECT_EQ(code, exportCompleted);
            finished = true;
        };
        exporter->Start();
        EXPECT_TRUE(WaitUntil([&finished] { return finished; }));
        return exporter;
    }
};

TEST_F(ExporterSummary, PlaysThePageOrElseTheLastVideo) {
    const struct {
        int format;
        bool html;
        const char* playable;
    } cases[] = {{0, true, ".html"}, {0, false, ".mp4"}, {2, false, ""}, {4, false, ""}};
    for (const auto& [format, html, playable] : cases) {
        const auto exporter = Export(format, html);
        const TVExporterSummaryForm form(*exporter);
        EXPECT_EQ(QFileInfo(form.PlayableFile()).suffix(), QString(playable).mid(1)) << format;
        EXPECT_EQ(Find<TVButton>(form, "btPlay").isVisibleTo(&form), !QString(playable).isEmpty()) << format;
        EXPECT_TRUE(form.Text().contains("Content duration:\t00:00:00 (hh:mm:ss)")) << form.Text().toStdString();
        EXPECT_TRUE(form.Text().contains("Movie Dimensions:\t64x36")) << form.Text().toStdString();
    }
}

// On a display, where Qt looks for a browser of its own when the desktop has no opener.
class ExporterSummaryOnDisplay : public ExporterSummary {};

TEST_F(ExporterSummaryOnDisplay, SaysWhatTheDesktopCouldNotOpen) {
    const auto exporter = Export(0, true);
    TVExporterSummaryForm form(*exporter);
    form.show();
    const QString page = form.PlayableFile();
    const QString folder = QFileInfo(page).path();
    // Each button with what the message names; none where the desktop opens the page.
    const struct {
        const char* button;
        TOpenerKind kind;
        QString named;
    } cases[] = {{"btPlay", TOpenerKind::Opens, {}},
                 {"btPlay", TOpenerKind::Refuses, page},
                 {"btExplore", TOpenerKind::Refuses, folder},
                 {"btPlay", TOpenerKind::Missing, page}};
    for (const auto& [button, kind, named] : cases) {
        const TTestDesktopOpener opener(kind);
        TMessageAnswerer user;
        Click(Find(form, button));
        if (named.isEmpty()) {
            ASSERT_TRUE(WaitUntil([&] { return !opener.Calls().isEmpty(); })) << button;
            EXPECT_EQ(opener.Calls(), QStringList{page});
            continue;
        }
        ASSERT_TRUE(WaitUntil([&] { return !user.Messages.isEmpty(); })) << button << ' ' << int(kind);
        EXPECT_THAT(user.Messages.first().toStdString(), testing::HasSubstr('"' + named.toStdString() + '"'));
        // Without an opener, Qt's own search for a browser was what refused.
        if (kind == TOpenerKind::Missing) {
            EXPECT_TRUE(opener.Calls().isEmpty()) << opener.Calls().join(", ").toStdString();
        }
    }
    EXPECT_TRUE(form.isVisible());
}

}  // namespace
