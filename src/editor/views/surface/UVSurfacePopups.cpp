#include "editor/views/surface/UVSurfacePopups.h"

#include "editor/views/popups/surface/UPopupSurfaceCanvas.h"
#include "editor/views/popups/surface/UPopupSurfaceMedia.h"
#include "editor/views/popups/surface/UPopupSurfaceScale.h"
#include "editor/views/surface/UVSurface.h"
#include "editor/views/surface/UVSurfaceHit.h"
#include "model/groups/UVGroup.h"
#include "model/selection/UVSelection.h"
#include "platform/base/UNumbers.h"

namespace {

constexpr TSizeF kBadgeSize = {70, 18};

}  // namespace

TVSurfacePopups::TVSurfacePopups(TVSurface& view)
    : FView(view),
      FPopupScale(FillWith<TPopupSurfaceScale>(view), kWhite, placeAbove, positionRight),
      FPopupCanvas(FillWith<TPopupSurfaceCanvas>(view), kContextPopupColor),
      FPopupMedia(FillWith<TPopupSurfaceMedia>(view), kContextPopupColor),
      FPopupMultiselect(FillWith<TPopupSurfaceMultiselect>(view), kContextPopupColor) {
    const auto caption = [&view] { return QString("%1%").arg(Round(view.CanvasScale() * 100)); };
    view.AddZoomBadge(kBadgeSize, caption, [this](const QRect& badge) {
        if (!FPopupScale.Active()) FPopupScale.Popup(badge);
    });
    view.HScrollbar.Margins.Right = kBadgeSize.Width + 1;
    view.VScrollbar.Margins.Bottom = kBadgeSize.Height + 1;
}

bool TVSurfacePopups::PopupFor(const TVSurfaceHit& hit) {
    if (hit.Kind == TVSurfaceHit::hitCanvas) {
        FPopupCanvas.Popup();
        return true;
    }
    TVActionContent* item = hit.Media();
    if (!item) return false;
    if (!item->Selected()) {
        FView.Group()->UnselectAll();
        item->SetSelected(true);
        Broadcast(&FView, messageUpdateProperties);
        FView.update();
    }
    (FView.Group()->Selection().Media() ? FPopupMedia : FPopupMultiselect).Popup();
    return true;
}
