#include "model/transitions/styles/UVTransitionStyleHand.h"

#include "foundation/canvas/UD2DCanvas.h"
#include "foundation/settings/UVApp.h"
#include "model/transitions/UVTransitionPhases.h"
#include "platform/drawing/UImageEffects.h"
#include "platform/drawing/UImaging.h"

namespace {

/// Where the tip of the finger is in its picture.
constexpr TPointF kFingerTip = {70, 10};

enum TPhase { phasePush, phaseWithdraw };

TVTransitionPhases PhasesAt(float progress) {
    return {{0.7f, 1}, progress};
}

}  // namespace

void TVTransitionStyleHand::Init() {
    TVTransitionStyleSliding::Init();
    FBitmap.reset();
}

void TVTransitionStyleHand::Apply(const TDeviceContext& target, const TMatrix& view, float progress,
                                  TPicture& picture) const {
    const TVTransitionPhases phases = PhasesAt(progress);
    if (phases.Current() != phasePush) return;

    const float pushed = phases.CurrentProgress();
    picture = DirectionalBlur(picture, (1 - pushed) * Blur, TBlurAxis::Horizontal);
    picture =
        AffineTransform(picture, TMatrix::Translation(PushOffset(view, pushed)), TRectF::FromSize({}, target.Size()));
}

void TVTransitionStyleHand::PaintOverlay(TD2DCanvas& canvas, const TMatrix& view, float progress) {
    const QImage& finger = Bitmap();
    if (finger.isNull()) return;

    const TVTransitionPhases phases = PhasesAt(progress);
    const float part = phases.CurrentProgress();
    const TPointF offset =
        phases.Current() == phasePush ? PushOffset(view, part) : TPointF{0, TravelDistance(travelDown, view) * part};
    const TPointF corner = ItemOrigin(view) + offset - kFingerTip;

    canvas.DeviceContext().SetTransform({});
    canvas.DeviceContext().DrawImage(finger, TRectF::From(QRectF(corner.ToQt(), finger.size())));
}

TPointF TVTransitionStyleHand::PushOffset(const TMatrix& view, float pushed) const {
    // Only a file that was edited by hand asks for a vertical push.
    return IsHorizontal() ? Towards(TravelDistance(Direction, view) * (1 - pushed)) : TPointF{};
}

const QImage& TVTransitionStyleHand::Bitmap() {
    // Not one of the movie's resources: those belong to the main thread, and go when another movie is opened.
    if (!FBitmap) {
        try {
            FBitmap = LoadImage(VApp().DirImages() + "finger.png");
        } catch (const EError&) {
            FBitmap = QImage();  // The item still slides in.
        }
    }
    return *FBitmap;
}
