#include "editor/views/surface/UVSurfaceKeys.h"

#include <QKeyEvent>

#include "editor/views/surface/UVSurfaceItems.h"
#include "model/boxes/UVBoxResizeContent.h"
#include "model/boxes/UVBoxScaleContent.h"
#include "model/items/UVPoseChange.h"
#include "model/movie/UVMovie.h"
#include "platform/base/UNumbers.h"

namespace {

constexpr float kScaleStep = 0.05f;

std::optional<TPointF> StepOf(int key) {
    switch (key) {
        case Qt::Key_Left: return TPointF{-1, 0};
        case Qt::Key_Up: return TPointF{0, -1};
        case Qt::Key_Right: return TPointF{1, 0};
        case Qt::Key_Down: return TPointF{0, 1};
        default: return {};
    }
}

void Move(TVActionContent& item, TPointF step) {
    item.Clone();
    item.Move(step.X, step.Y);
}

void Resize(TVBoxResizeContent& box, TPointF step, bool keepShape) {
    const float width = std::max(box.Width() + step.X, box.MinWidth());
    const float height = keepShape && box.Width() > 0 ? width * box.Height() / box.Width() : box.Height() + step.Y;
    box.SetSize({width, std::max(height, box.MinHeight())});
    box.Resized();
}

void Scale(TVBoxScaleContent& box, TPointF step) {
    if (step.Y == 0) return;
    float& scale = box.Basic().Scale;
    scale = Clamp(scale + step.Y * kScaleStep, TVBoxScaleContent::kMinScale, TVBoxScaleContent::kMaxScale);
}

}  // namespace

bool NudgeSelection(const TVGroup& group, const QKeyEvent& event) {
    const std::optional<TPointF> step = StepOf(event.key());
    if (!step) return false;

    for (TVActionContent* item : SelectedItems(group)) {
        const TVPoseChange change(*item);
        if (!event.modifiers().testFlag(Qt::ControlModifier)) {
            Move(*item, *step);
        } else if (auto* box = dynamic_cast<TVBoxResizeContent*>(item)) {
            Resize(*box, *step, box->MaintainAspectRatio || event.modifiers().testFlag(Qt::ShiftModifier));
        } else if (auto* picture = dynamic_cast<TVBoxScaleContent*>(item)) {
            Scale(*picture, *step);
        } else {
            continue;
        }
        VMovie().SetModified();
        change.Announce();
    }
    return true;
}
