#include "editor/views/surface/UVSurfaceHit.h"

#include <ranges>

#include "editor/views/surface/UVSurface.h"
#include "editor/views/surface/UVSurfaceItems.h"

namespace {

template <class TFitting>
TFitting* TopmostAt(const TOwnedList<TFitting>& fittings, TPointF point, const TMatrix& m) {
    for (TFitting* fitting : fittings | std::views::reverse) {
        if (fitting->Visible && fitting->TestHit(point, m)) return fitting;
    }
    return nullptr;
}

}  // namespace

TVActionContent* TVSurfaceHit::Media() const {
    return Object.As<TVActionContent>();
}

TVHandle* TVSurfaceHit::Handle() const {
    return Object.As<TVHandle>();
}

TVControl* TVSurfaceHit::Control() const {
    return Object.As<TVControl>();
}

TCursor TVSurfaceHit::Cursor() const {
    if (Media()) return Media()->Cursor();
    if (Handle()) return Handle()->Cursor;
    if (Control()) return Control()->Cursor;
    return Kind == hitSketch ? cursorSurfacePencil : cursorDefault;
}

TVSurfaceHit HitTestAt(const TVSurface& view, TPointF point) {
    using enum TVSurfaceHit::THitTest;
    if (!view.Group()) return {};
    if (view.Sketch()) return {hitSketch};

    const TMatrix m = view.SurfaceMatrix();
    const std::vector<TVActionContent*> selected = SelectedItems(*view.Group());
    for (TVActionContent* item : selected | std::views::reverse) {
        if (TVControl* control = TopmostAt(item->Controls().Items(), point, m)) return {hitMediaControl, control};
        if (item->Locked()) continue;
        if (TVHandle* handle = TopmostAt(item->Handles().Items(), point, m)) return {hitMediaHandle, handle};
    }
    const std::vector<TVActionContent*> active = ActiveItems(*view.Group());
    for (TVActionContent* item : active | std::views::reverse) {
        if (item->TestHit(point, m)) return {hitMedia, item};
    }
    return {hitCanvas};
}
