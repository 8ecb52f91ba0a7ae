// A group on the canvas: painting, hitting and measuring its children.
#include <QScopeGuard>

#include "foundation/canvas/UD2DCanvas.h"
#include "model/groups/UVGroup.h"
#include "model/groups/UVSurfaceEnum.h"
#include "platform/base/UScope.h"

namespace {

std::vector<TVActionContent*> ActiveChildren(const TVGroup& group, TVSurfaceEnumDirection direction) {
    return TVSurfaceEnumHelper::Iterate(group, iterateActive, direction);
}

}  // namespace

std::vector<TVActionContent*> TVGroup::CanvasChildren() const {
    std::vector<TVActionContent*> children;
    for (TVMedia* child : FChildren) {
        if (auto* content = dynamic_cast<TVActionContent*>(child)) children.push_back(content);
    }
    return children;
}

void TVGroup::Refresh() {
    for (TVActionContent* child : CanvasChildren()) child->Refresh();
}

void TVGroup::PaintChildrenTo(TD2DCanvas& canvas, const TMatrix& m) {
    TDeviceContext& context = canvas.DeviceContext();
    for (TVActionContent* child : ActiveChildren(*this, directionForward)) {
        if (child->RequestBackBuffer()) child->SetBackBuffer(context.Snapshot());
        const auto dropBackBuffer = qScopeGuard([child] { child->SetBackBuffer({}); });
        const TLayerScope layer(context, {.Opacity = child->Basic().Opacity});
        child->PaintTo(canvas, m);
    }
}

void TVGroup::PaintTo(TD2DCanvas& canvas, const TMatrix& m) {
    const TScopedValue playhead(Playhead, ChildrenTime());
    PaintChildrenTo(canvas, Matrix() * m);
}

bool TVGroup::TestHit(TPointF point, const TMatrix& m) {
    const TScopedValue playhead(Playhead, ChildrenTime());
    const auto isHit = [&, toView = Matrix() * m](TVActionContent* child) { return child->TestHit(point, toView); };
    return std::ranges::any_of(ActiveChildren(*this, directionBackward), isHit);
}

bool TVGroup::IntersectsWith(const TRectF& rect, const TMatrix& m) {
    const TScopedValue playhead(Playhead, ChildrenTime());
    const auto isHit = [&, toView = Matrix() * m](TVActionContent* child) {
        return child->IntersectsWith(rect, toView);
    };
    return std::ranges::any_of(ActiveChildren(*this, directionBackward), isHit);
}

void TVGroup::GetTransformedPoints(std::vector<TPointF>& points, const TMatrix& m) const {
    const TMatrix toView = Matrix() * m;
    for (const TVActionContent* child : CanvasChildren()) child->GetTransformedPoints(points, toView);
}

TRectF TVGroup::BoundsRect() const {
    std::vector<TPointF> points;
    for (const TVActionContent* child : CanvasChildren()) child->GetTransformedPoints(points, {});
    if (points.empty()) return {};
    const auto [left, right] = std::ranges::minmax(points, {}, &TPointF::X);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &TPointF::Y);
    return {left.X, top.Y, right.X, bottom.Y};
}

void TVGroup::TranslateChildren(float deltaX, float deltaY) {
    for (TVActionContent* child : CanvasChildren()) child->Translate(deltaX, deltaY);
}

void TVGroup::CenterOrigin() {
    const TPointF center = Matrix().Map(BoundsRect().CenterPoint());
    const TPointF shift = Basic().Translation() - center;
    TranslateChildren(shift.X, shift.Y);
    Basic().SetTranslation(center);
}

void TVGroup::MakeMeasures() {
    TVActionContent::MakeMeasures();
    Measures().Add({
        .CaptionMargin = kWidthCaptionMargin,
        .GetterPoint1 = [this] { return BoundsRect().TopLeft(); },
        .GetterPoint2 = [this] { return BoundsRect().TopRight(); },
        .GetterCaption = [this] { return PixelCaption(BoundsRect().Width() * StoredBasic().Scale); },
    });
    Measures().Add({
        .GetterPoint1 = [this] { return BoundsRect().BottomLeft(); },
        .GetterPoint2 = [this] { return BoundsRect().TopLeft(); },
        .GetterCaption = [this] { return PixelCaption(BoundsRect().Height() * StoredBasic().Scale); },
    });
}
