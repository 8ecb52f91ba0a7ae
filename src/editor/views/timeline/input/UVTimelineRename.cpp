#include "editor/views/timeline/input/UVTimelineRename.h"

#include "controls/values/UVInplaceEdit.h"
#include "editor/views/timeline/UVTimeline.h"
#include "model/items/UVMedia.h"
#include "model/movie/UVMovie.h"

namespace {

constexpr float kMinWidth = 120;
/// Leaves the block's end handle free.
constexpr float kEndMargin = 6;
constexpr float kFrame = 3;

}  // namespace

void DoRename(TVTimeline& view, TVMedia& item) {
    const TRectF block = item.TimelineRect(view.Matrix());
    TRectF rect = item.TimelineTitleRect(block, view.D2DCanvas());
    if (rect.IsEmpty()) return;
    if (rect.Width() < kMinWidth) {
        rect.Right = std::min({rect.Left + kMinWidth, block.Right - kEndMargin, view.WorkingArea().Right});
    }

    const auto accept = [&view, renamed = TObserver<TVMedia>(&item)](const QString& title) {
        if (!renamed) return;
        const QString before = renamed->Title();
        renamed->SetTitle(title);
        if (renamed->Title() != before) VMovie().SetModified();
        view.update();
        Broadcast(renamed.Get(), messageMediaRenamed);
    };
    const QRect bounds = rect.Inflated(kFrame, kFrame).ToQt().toRect();
    TVInplaceEdit::Execute(view, view, bounds, {.Value = item.Title(), .AutoSelect = false}, accept);
}
