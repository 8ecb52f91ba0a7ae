#include "contents/UContents.h"
#include "contents/annotations/text/UVTitle.h"
#include "contents/clips/UVScreen.h"
#include "contents/clips/UVVideo.h"
#include "controls/buttons/UVButton.h"
#include "controls/lists/UVListBox.h"
#include "controls/values/UVTrackBar.h"
#include "editor/views/UVShellServices.h"
#include "editor/views/popups/UPopupTestSupport.h"
#include "editor/views/popups/UVFormPopup.h"
#include "editor/views/popups/surface/UPopupSurfaceCanvas.h"
#include "editor/views/popups/surface/UPopupSurfaceMedia.h"
#include "editor/views/popups/surface/UPopupSurfaceScale.h"
#include "editor/views/surface/UVSurface.h"
#include "editor/views/timeline/UVTimeline.h"
#include "foundation/settings/UVConfig.h"
#include "platform/base/UNumbers.h"
#include "resources/UGlyphs.h"
#include "support/UTestRecording.h"
#include "support/UTestWait.h"

namespace {

class PopupSurfaceOnDisplay : public TWindowTest {
protected:
    PopupSurfaceOnDisplay() {
        RegisterContents();
        window.resize(800, 500);
        surface.setParent(&window);
        surface.setGeometry(0, 0, 800, 500);
        surface.show();
        surface.SetGroup(&root);
        // The editing commands are those of the timeline, which edits the same group.
        VTimeline().SetGroup(&root);
    }

    template <class TFrame>
    TVForm& Open(const QString& control, TColor color = kContextPopupColor) {
        popup = std::make_unique<TVFormPopup>(FillWith<TFrame>(surface), color);
        popup->Popup(QRect(window.mapToGlobal(QPoint(100, 100)), QSize(1, 1)));
        TVForm* form = OpenFormWith(control);
        if (!form) throw EError("No pop-up with " + control);
        return *form;
    }

    TVListBox& Menu(TVForm& form) { return Find<TVListBox>(form, "lsbMenu"); }

    TVGroup& root = VMovie().Root();
    TVSurface& surface = VSurface();
    std::unique_ptr<TVFormPopup> popup;
};

TEST_F(PopupSurfaceOnDisplay, ScaleSliderTurnsFitOffAndFitBringsTheFittedScaleBack) {
    surface.SetCanvasScaleFit(true);
    TVForm& form = Open<TPopupSurfaceScale>("trkScale", kWhite);
    EXPECT_TRUE(popup->Active());
    KeepShotOf("popup-surface-scale", form);
    auto& scale = Find<TVTrackBar>(form, "trkScale");
    auto& fit = Find<TVButton>(form, "btFit");
    const int fitted = Round(surface.CanvasScale() * 100);
    EXPECT_TRUE(fit.Down());
    EXPECT_EQ(scale.Position(), fitted);

    const QRect track = scale.TrackRect();
    Drag(scale, {track.left() + (track.width() * (fitted - 4)) / 196, track.center().y()},
         {track.right() - 2, track.center().y()});
    EXPECT_FALSE(fit.Down());
    EXPECT_FALSE(surface.CanvasScaleFit());
    EXPECT_NEAR(surface.CanvasScale(), scale.Position() / 100.0f, 1e-6);
    EXPECT_GT(scale.Position(), fitted);

    Click(fit);
    EXPECT_TRUE(surface.CanvasScaleFit());
    EXPECT_EQ(scale.Position(), fitted);
}

TEST_F(PopupSurfaceOnDisplay, CanvasSwitchesAreTheSurfacesOwn) {
    editor::TVConfig& config = editor::VConfig();
    config.TimelineSnap = config.TimelineMeasure = true;
    surface.Snapper().Enabled = false;
    surface.SetMeasure(false);
    TVForm& form = Open<TPopupSurfaceCanvas>("lsbMenu");
    KeepShotOf("popup-surface-canvas", form);
    EXPECT_EQ(Menu(form).Items(), QStringList({"Undo", "Select all", "Paste"}));
    Click(Find<TVButton>(form, "btSurfaceSnap"));
    Click(Find<TVButton>(form, "btSurfaceMeasure"));
    EXPECT_TRUE(surface.Snapper().Enabled && config.SurfaceSnap);
    EXPECT_TRUE(surface.Measure() && config.SurfaceMeasure);
    EXPECT_TRUE(config.TimelineSnap && config.TimelineMeasure);
    EXPECT_TRUE(OpenFormWith("lsbMenu"));
}

TEST_F(PopupSurfaceOnDisplay, MediaOfATextOffersEditingOnTopAndUnlocksInOneStep) {
    TVTitle& title = root.Add<TVTitle>();
    title.SetSpan(0, 10000);
    title.SetLocked(true);
    title.SetSelected(true);
    VHistory().Push();
    title.SetTitle("Edited since the snapshot");
    TVForm& form = Open<TPopupSurfaceMedia>("btLock");
    KeepShotOf("popup-surface-media", form);
    EXPECT_EQ(Menu(form).Items(), QStringList({"Edit Text", "Cut", "Copy", "Delete", "Duplicate"}));
    EXPECT_FALSE(FindWidget(form, "btCrop")) << "a title has no media to crop";
    EXPECT_FALSE(FindWidget(form, "btUngroup"));
    auto& lock = Find<TVButton>(form, "btLock");
    EXPECT_EQ(lock.Caption(), QString(kGlyphLocked));

    const int steps = VHistory().Count();
    Click(lock);
    EXPECT_FALSE(title.Locked());
    EXPECT_EQ(lock.Caption(), QString(kGlyphUnlocked));
    EXPECT_EQ(VHistory().Count(), steps + 1);
    VHistory().Undo();
    EXPECT_TRUE(root.Children()[0]->Locked());
    EXPECT_TRUE(WaitUntil([] { return OpenForms() == 0; })) << "the undo destroyed the item";
}

/// Keeps where the crop dialogs were asked to open, and cancels them.
class TCropRecorder final : public TVShellServices {
public:
    std::vector<std::pair<QString, float>> Crops;

    void ImportFiles(const QStringList&, TPointF) override {}
    void ImportSpeech(const QString&, const QString&) override {}
    bool CropImage(const QString&, TVCropAndFlip&) override { return Add("image", 0); }
    bool CropVideo(const QString&, float position, TVCropAndFlip&) override { return Add("video", position); }
    bool CropScreen(const QString&, float position, TVCropAndFlip&) override { return Add("screen", position); }
    void ReconvertSpeech(TVAudio&) override {}

private:
    bool Add(const QString& dialog, float position) {
        Crops.emplace_back(dialog, position);
        return false;
    }
};

TEST_F(PopupSurfaceOnDisplay, CropOpensOnTheFrameUnderThePlayheadWithinTheFile) {
    TCropRecorder shell;
    surface.Shell = &shell;
    const auto cropAt = [&](TVVideoContent& clip, float playhead) {
        root.UnselectAll();
        clip.SetSelected(true);
        root.Playhead = playhead;
        // An edit since the last step, which any push would store.
        clip.SetTitle(QString("Cropped at %1").arg(playhead));
        const int steps = VHistory().Count();
        Click(Find<TVButton>(Open<TPopupSurfaceMedia>("btCrop"), "btCrop"));
        EXPECT_EQ(VHistory().Count(), steps) << "a cancelled crop takes no undo step";
        return shell.Crops.back();
    };
    using TCrop = std::pair<QString, float>;
    // Two seconds of each, half a second of which is cut off at the start.
    auto& screen = root.Add<TVScreen>();
    ASSERT_TRUE(screen.Load(MakeRecording("Desktop.mp4", TrackOf({{0, 10, 10, 0}}))));
    auto& video = root.Add<TVVideo>();
    ASSERT_TRUE(video.Load(MakeClip("Camera.mp4")));
    for (TVVideoContent* clip : {static_cast<TVVideoContent*>(&screen), static_cast<TVVideoContent*>(&video)}) {
        clip->SetSpan(3000, 8000);
        clip->SetMapA(500);
    }
    EXPECT_EQ(cropAt(screen, 3700), (TCrop{"screen", 1200}));
    EXPECT_EQ(cropAt(screen, 1000), (TCrop{"screen", 500})) << "the playhead before the clip";
    EXPECT_EQ(cropAt(video, 4000), (TCrop{"video", 1500}));
    EXPECT_EQ(cropAt(video, 7000), (TCrop{"video", 2000})) << "the clip outlasts its file";
    surface.Shell = nullptr;
}

TEST_F(PopupSurfaceOnDisplay, MultiselectLocksAMixedSelectionAtOnce) {
    for (int index = 0; index < 3; ++index) AddBox(root, 0, 10000).SetSelected(true);
    root.Children()[1]->SetLocked(true);
    TVForm& form = Open<TPopupSurfaceMultiselect>("btLock");
    KeepShotOf("popup-surface-multiselect", form);
    EXPECT_EQ(Menu(form).Items(), QStringList({"Cut", "Copy", "Delete"}));
    auto& lock = Find<TVButton>(form, "btLock");
    EXPECT_EQ(lock.Caption(), QString(kGlyphMixed));
    Click(lock);
    for (TVMedia* item : root.Children()) EXPECT_TRUE(item->Locked());
    EXPECT_EQ(lock.Caption(), QString(kGlyphLocked));

    Click(Find<TVButton>(form, "btGroup"));
    EXPECT_TRUE(WaitUntil([] { return OpenForms() == 0; }));
    ASSERT_EQ(root.Children().Count(), 1);
    EXPECT_EQ(root.Children()[0]->MediaType(), mediaGroup);
}

}  // namespace
