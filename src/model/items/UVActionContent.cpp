#include "model/items/UVActionContent.h"

#include "foundation/math/UUtilsTrigonometry.h"
#include "platform/drawing/UShape.h"

namespace {

/// From the origin to the rotation handle, in the group's space.
constexpr float kRotateHandleDistance = 36;
constexpr float kRotateSnapStep = 45;
constexpr float kRotateSnapReach = 10;

TVBasic PoseDuring(const TVAction& action) {
    const TVActionContent& item = action.Media();
    const TVAction* previous = action.Prev();
    const TVBasic& start = previous ? previous->Data : item.StoredBasic();
    return start.Interpolate(action.Data, item.LocalTime() - action.A, action.Duration(), action.Ease);
}

std::optional<TPointF> MapBack(TPointF point, const TMatrix& matrix) {
    const std::optional<TMatrix> inverse = matrix.Inverted();
    return inverse ? std::optional(inverse->Map(point)) : std::nullopt;
}

}  // namespace

void TVActionContent::FinishConstruction() {
    TVMedia::FinishConstruction();
    MakeHandles();
    MakeMeasures();
    MakeControls();
}

void TVActionContent::MakeHandles() {
    FHandleBasic = &FHandles.Add(PoseHandle(FBasic));
    FHandleBasic->Visible = false;

    FHandleCenter = &FHandles.Add({
        .Shape = handleShapeCross,
        .Size = 18,
        .Cursor = cursorSurfaceMove,
        .Tag = messageActionContentTranslated,
        .MoverPoint = [this](TPointF target) { Basic().SetTranslation(target); },
    });

    const auto rotatePoint = [this] {
        const float distance = kRotateHandleDistance / Basic().Scale;
        return TPointF{std::isfinite(distance) ? distance : 0, 0};
    };
    FHandleRotateZ = &FHandles.Add({
        .CanSnap = false,
        .Shape = handleShapeSquare,
        .Size = 8,
        .Cursor = cursorSurfaceHandleRotateZ,
        .Tag = messageActionContentRotatedZ,
        .LineTo = FHandleCenter,
        .LineMargin = 0,
        .LineWidth = 2,
        .GetterPoint = rotatePoint,
        .MoverPoint = [this](TPointF target) { RotateTo(target); },
    });
}

void TVActionContent::RotateTo(TPointF point) {
    const float angle = PointAngle(FCloneBasic.Translation(), point);
    const float nearest = std::round(angle / kRotateSnapStep) * kRotateSnapStep;
    Basic().RotationZ = std::abs(angle - nearest) <= kRotateSnapReach ? nearest : angle;
}

TVBasic& TVActionContent::Basic() {
    if (const TVAction* running = FActions.RunningAction()) return FRunningBasic = PoseDuring(*running);
    TVAction* current = FActions.CurrentAction();
    return current ? current->Data : FBasic;
}

TVBasic TVActionContent::Basic() const {
    if (const TVAction* running = FActions.RunningAction()) return PoseDuring(*running);
    const TVAction* current = FActions.CurrentAction();
    return current ? current->Data : FBasic;
}

std::optional<TPointF> TVActionContent::ViewToItem(TPointF point, const TMatrix& m) const {
    return MapBack(point, Matrix() * m);
}

std::optional<TPointF> TVActionContent::GroupToClone(TPointF point) const {
    return MapBack(point, CloneMatrix());
}

bool TVActionContent::RubberBandCatches(const TRectF& rect, const TShape& shape, const TMatrix& m) const {
    const TMatrix toView = Matrix() * m;
    if (!toView.Inverted()) return false;
    const QPainterPath outline = shape.Transformed(toView).Path();
    // A path contains no rectangle without an area, as a drag along one axis makes.
    constexpr float kHair = 0.01f;
    const QRectF band = rect.Inflated(kHair, kHair).ToQt();
    return outline.intersects(band) && !outline.contains(band);
}

void TVActionContent::GetTransformedPoints(std::vector<TPointF>& points, const TMatrix& m) const {
    points.push_back(m.Map(FBasic.Translation()));
    FActions.GetTransformedPoints(points, m);
}

void TVActionContent::Move(float deltaX, float deltaY) {
    Basic().SetTranslation(FCloneBasic.Translation() + TPointF{deltaX, deltaY});
}

void TVActionContent::Translate(float deltaX, float deltaY) {
    FBasic.SetTranslation(FBasic.Translation() + TPointF{deltaX, deltaY});
    FActions.Translate(deltaX, deltaY);
}

void TVActionContent::Open(const TDocument& doc, bool loadResources) {
    TVMedia::Open(doc, loadResources);
    FBasic.Open(doc["Basic"].AsDocument());
    if (doc.Contains("Actions")) FActions.Open(doc["Actions"].AsArray());
}

TDocument TVActionContent::Save() const {
    TDocument doc = TVMedia::Save();
    if (!Group()) return doc;
    doc.Set("Basic", FBasic.Save());
    if (!FActions.Items().IsEmpty()) doc.Set("Actions", FActions.Save());
    return doc;
}

void TVActionContent::Assign(const TVMedia& source) {
    if (const auto* content = dynamic_cast<const TVActionContent*>(&source)) {
        FBasic = content->FBasic;
        FActions.Assign(content->FActions);
    }
    TVMedia::Assign(source);
}

void TVActionContent::SetSelected(bool selected) {
    FActions.Unselect();
    TVMedia::SetSelected(selected);
}

TVMedia& TVActionContent::Split() {
    auto& copy = static_cast<TVActionContent&>(TVMedia::Split());
    copy.Basic() = Basic();
    return copy;
}

void TVActionContent::TrimLeft() {
    const float cut = LocalTime();
    FActions.TrimLeft(cut);
    if (TVAction* first = FActions.Items().First()) first->A = std::max(first->A, cut);
    FActions.Offset(cut, -cut);
    TVMedia::TrimLeft();
}

void TVActionContent::TrimRight() {
    FActions.TrimRight(LocalTime());
    TVMedia::TrimRight();
}

void TVActionContent::Clone() {
    FCloneBasic = Basic();
    FCloneStoredBasic = FBasic;
    FActions.Clone();
    TVMedia::Clone();
}

void TVActionContent::RestoreClone() {
    // Not through `Basic`: by now the playhead or the item may have moved, and with them the pose in effect.
    FBasic = FCloneStoredBasic;
    FActions.RestoreClone();
    TVMedia::RestoreClone();
}

float TVActionContent::MoveA(float delta) {
    const TVAction* first = FActions.Items().First();
    const float latest = (first ? CloneA() + first->CloneA() : B() - OutDuration()) - InDuration();
    const float moved = TVMedia::MoveA(std::min(delta, latest - CloneA())) - CloneA();
    // The actions keep their places on the group's timeline.
    for (TVAction* action : FActions.Items()) {
        action->A = action->CloneA() - moved;
        action->B = action->CloneB() - moved;
    }
    return A();
}

float TVActionContent::MoveB(float delta) {
    const TVAction* last = FActions.Items().Last();
    const float earliest = (last ? CloneA() + last->CloneB() : A() + InDuration()) + OutDuration();
    return TVMedia::MoveB(std::max(delta, earliest - CloneB()));
}

void TVActionContent::GetTimelineSnapValues(std::vector<float>& values) const {
    TVMedia::GetTimelineSnapValues(values);
    FActions.GetTimelineSnapValues(values);
}

void TVActionContent::DrawTimelineInsideTo(TD2DCanvas& canvas, const TRectF& rect, float pixelsPerMill) const {
    if (Visible()) FActions.DrawTo(canvas, rect, pixelsPerMill);
}
