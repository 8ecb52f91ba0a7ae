#include "controls/buttons/UVButton.h"
#include "controls/popups/UVForm.h"
#include "controls/values/UVLabel.h"
#include "editor/shell/dialogs/media/UVTrimBar.h"
#include "editor/shell/dialogs/media/UVViewer.h"
#include "editor/shell/dialogs/media/UViewImage.h"
#include "editor/shell/dialogs/media/UViewVideo.h"
#include "platform/base/UFiles.h"
#include "platform/drawing/UImaging.h"
#include "support/UTestMedia.h"
#include "support/UTestSupport.h"
#include "support/UTestWait.h"
#include "support/widgets/UTestDialogs.h"
#include "support/widgets/UTestInput.h"

namespace {

QString MakePicture(const QString& name, QSize size) {
    QImage picture(size, kImageFormat);
    picture.fill(Qt::darkCyan);
    SaveImage(ScratchPath(name), picture);
    return ScratchPath(name);
}

bool IsDown(const TViewMedia& form, const QString& button) {
    return Find<TVButton>(form, button).Down();
}

TEST(ViewImage, OpensCroppingOnlyForAPartOfThePictureAndReturnsOnlyWithDone) {
    const QString file = MakePicture("Photo.png", {400, 300});
    const struct {
        TRectF given;
        bool cropping;
        TRectF returned;
    } cases[] = {
        {{}, false, {0, 0, 400, 300}},
        {{0, 0, 400, 300}, false, {0, 0, 400, 300}},
        {{10, 20, 110, 220}, true, {10, 20, 110, 220}},
    };
    for (const auto& [given, cropping, returned] : cases) {
        bool hintShown = false;
        bool cropShown = false;
        const auto user = WhenShown<TViewImage>([&](TViewImage& form) {
            hintShown = Find(form, "lbCropHint").isVisible();
            cropShown = IsDown(form, "btnCrop");
            Click(Find(form, "btnDone"));
        });
        TVCropAndFlip crop{given, true, false};
        ASSERT_TRUE(TViewImage::Execute(file, crop));
        EXPECT_EQ(cropShown, cropping) << given.Right;
        EXPECT_EQ(hintShown, cropping) << given.Right;
        EXPECT_EQ(crop.CropRect, returned) << given.Right;
        EXPECT_TRUE(crop.FlipH);
        EXPECT_FALSE(crop.FlipV);
    }
}

TEST(ViewImage, CancelAndEscLeaveTheCropAsItWas) {
    const QString file = MakePicture("Photo.png", {400, 300});
    for (const bool escape : {false, true}) {
        const auto user = WhenShown<TViewImage>([escape](TViewImage& form) {
            Click(Find(form, "btnFlipV"));
            Click(Find(form, "btnCrop"));
            escape ? PressKey(form, Qt::Key_Escape) : Click(Find(form, "btnCancel"));
        });
        TVCropAndFlip crop{{1, 2, 3, 4}, false, false};
        EXPECT_FALSE(TViewImage::Execute(file, crop));
        EXPECT_EQ(crop.CropRect, (TRectF{1, 2, 3, 4}));
        EXPECT_FALSE(crop.FlipV);
    }
}

TEST(ViewImage, TogglesFlipsAndCropAndShowsTheDetails) {
    const QString file = MakePicture("My photo.v2.png", {400, 300});
    QStringList details;
    const auto user = WhenShown<TViewImage>([&details](TViewImage& form) {
        Click(Find(form, "btnFlipH"));
        Click(Find(form, "btnCrop"));
        form.Viewer().SetCropRect({0, 0, 200.4f, 100});
        Click(Find(form, "btnDetails"));
        TVForm& dropDown = *FindWindow<TVForm>();
        for (const char* name : {"lbName", "lbFormat", "lbSize", "lbDimensions", "lbNewDimensions"}) {
            details += Find<TVLabel>(dropDown, name).Caption();
        }
        dropDown.ForceClose();
        Click(Find(form, "btnDone"));
    });
    TVCropAndFlip crop;
    ASSERT_TRUE(TViewImage::Execute(file, crop));
    EXPECT_EQ(crop.CropRect, (TRectF{0, 0, 200.4f, 100}));
    EXPECT_TRUE(crop.FlipH);
    ASSERT_EQ(details.size(), 5);
    EXPECT_EQ(details.mid(0, 2), QStringList({"My photo.v2", "PNG"}));
    EXPECT_TRUE(details[2].endsWith("Bytes") || details[2].endsWith("KB")) << details[2];
    EXPECT_EQ(details.mid(3), QStringList({"400x300", "200x100"}));
}

TEST(ViewVideo, ShowsTheFrameAtThePlayheadAndKeepsTheFlipsWhereItCannotFlip) {
    const QString file = MakeClip("Clip.mp4", {.Seconds = 2, .FrameRate = 25});
    int frameNumber = -1;
    bool flipsEnabled = true;
    bool flipShown = false;
    int trimMax = 0;
    const auto user = WhenShown<TViewVideo>([&](TViewVideo& form) {
        TVViewer& viewer = form.Viewer();
        const QRect picture = viewer.ViewMatrix().MapBounds({0, 0, 320, 240}).ToQt().toRect();
        // Shown upside down, as the clip is.
        const auto shownFrame = [&] { return FrameNumberOf(viewer.grab().toImage().mirrored(false, true), picture); };
        EXPECT_TRUE(WaitUntil([&] { return shownFrame() == 30; }));
        frameNumber = shownFrame();
        flipsEnabled = Find(form, "btnFlipH").isEnabled() || Find(form, "btnFlipV").isEnabled();
        flipShown = IsDown(form, "btnFlipV");
        trimMax = form.TrimBar().Max();
        EXPECT_FALSE(form.TrimBar().isVisible());
        Click(Find(form, "btnDone"));
    });
    TVCropAndFlip crop{{}, false, true};
    ASSERT_TRUE(TViewVideo::Execute(file, 1200, false, crop));
    EXPECT_EQ(frameNumber, 30);
    EXPECT_FALSE(flipsEnabled);
    EXPECT_TRUE(flipShown);
    EXPECT_NEAR(trimMax, 2000, 40);
    EXPECT_EQ(crop.CropRect, (TRectF{0, 0, 320, 240}));
    EXPECT_TRUE(crop.FlipV);
}

TEST(ViewVideo, AFileThatCannotBeReadOpensEmptyWithNoDetails) {
    const QString file = ScratchPath("Broken.mp4");
    ReplaceFile(file, "not a video");
    bool detailsShown = true;
    const auto user = WhenShown<TViewVideo>([&](TViewVideo& form) {
        EXPECT_TRUE(form.Viewer().PictureSize().isEmpty());
        Click(Find(form, "btnDetails"));
        TVForm& dropDown = *FindWindow<TVForm>();
        detailsShown = Find(dropDown, "ViewDetails").isVisible();
        dropDown.ForceClose();
        Click(Find(form, "btnCancel"));
    });
    TVCropAndFlip crop;
    EXPECT_FALSE(TViewVideo::Execute(file, 0, true, crop));
    EXPECT_FALSE(detailsShown);
}

}  // namespace
