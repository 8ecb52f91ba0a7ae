#include "support/UTestClip.h"

#include "foundation/canvas/UD2DCanvas.h"
#include "media/resources/UVResourceImage.h"
#include "model/transitions/UVTransition.h"
#include "platform/drawing/UImaging.h"
#include "support/UTestSupport.h"

TTestPictureClip::TTestPictureClip() : TVResourceContent(resourceImage) {
    FType = mediaImage;
}

void TTestPictureClip::PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) {
    TVResourceContent::PaintContentTo(canvas, m);
    if (!Resource()) return;
    PushMaskLayer(canvas, m);
    canvas.DeviceContext().DrawImage(static_cast<TVResourceImage*>(Resource())->Handle(), BoundsRect());
    PopMaskLayerAndPaintBorder(canvas, m);
}

QString MakePicture(const QString& name, TColor color) {
    QImage image(20, 10, kImageFormat);
    image.fill(ToQColor(color));
    SaveImage(ScratchPath(name), image);
    return ScratchPath(name);
}

TTestPictureClip& AddClip(TVGroup& group, const QString& fileName) {
    TVMedia::RegisterClass(mediaImage, TVMedia::Make<TTestPictureClip>);
    TTestPictureClip& clip = group.Add<TTestPictureClip>();
    clip.Load(fileName);
    clip.TransitionIn().Duration = clip.TransitionOut().Duration = 0;
    return clip;
}

std::vector<TTestPictureClip*> ClipsOf(const TVGroup& group) {
    std::vector<TTestPictureClip*> clips;
    for (TVMedia* child : group.Children()) {
        if (auto* clip = dynamic_cast<TTestPictureClip*>(child)) clips.push_back(clip);
        if (auto* inner = dynamic_cast<TVGroup*>(child)) std::ranges::copy(ClipsOf(*inner), std::back_inserter(clips));
    }
    return clips;
}
