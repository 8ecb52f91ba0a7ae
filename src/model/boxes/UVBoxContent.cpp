#include "model/boxes/UVBoxContent.h"

#include "platform/drawing/UShape.h"

namespace {

/// Half the width of the band in which a box that is not filled can be hit.
constexpr float kOutlineReach = 10;
constexpr int kMeasureMargin = 8;

/// Which way each box point lies from the centre, indexed by `TVBoxPoint`.
constexpr TPointF kSides[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}};

TPointF PointOfBox(TSizeF size, TVBoxPoint point) {
    return {kSides[point].X * size.Width / 2, kSides[point].Y * size.Height / 2};
}

}  // namespace

TPointF TVBoxContent::BoxPoint(TVBoxPoint point) const {
    return PointOfBox(FSize, point);
}

TPointF TVBoxContent::CloneBoxPoint(TVBoxPoint point) const {
    return PointOfBox(FCloneSize, point);
}

TVBoxPoint TVBoxContent::Opposite(TVBoxPoint point) {
    return *std::ranges::find(kBoxPoints, -kSides[point], [](TVBoxPoint other) { return kSides[other]; });
}

void TVBoxContent::MakeBoxHandles(const std::function<void(TPointF, TVBoxPoint)>& mover) {
    for (const TVBoxPoint point : kBoxPoints) {
        FBoxHandles[point] = &Handles().Add({
            .GetterPoint = [this, point] { return BoxPoint(point); },
            .MoverPoint = [mover, point](TPointF target) { mover(target, point); },
        });
    }
}

void TVBoxContent::MakeMeasures() {
    TVVisualContent::MakeMeasures();
    FMeasureWidth = &Measures().Add({
        .Margin = kMeasureMargin,
        .LineVisible = false,
        .CaptionMargin = kWidthCaptionMargin,
        .GetterPoint1 = [this] { return BoxPoint(boxLeftTop); },
        .GetterPoint2 = [this] { return BoxPoint(boxRightTop); },
        .GetterCaption = [this] { return PixelCaption(Width() * StoredBasic().Scale); },
    });
    FMeasureHeight = &Measures().Add({
        .Margin = kMeasureMargin,
        .LineVisible = false,
        .GetterPoint1 = [this] { return BoxPoint(boxLeftBottom); },
        .GetterPoint2 = [this] { return BoxPoint(boxLeftTop); },
        .GetterCaption = [this] { return PixelCaption(Height() * StoredBasic().Scale); },
    });
}

std::optional<TSizeF> TVBoxContent::Pull(TPointF target, TVBoxPoint dragged) const {
    const std::optional<TPointF> local = GroupToClone(target);
    if (!local) return std::nullopt;
    const TPointF delta = *local - CloneBoxPoint(dragged);
    return TSizeF{delta.X * kSides[dragged].X, delta.Y * kSides[dragged].Y};
}

void TVBoxContent::KeepInPlace(TVBoxPoint point) {
    TVBasic& pose = Basic();
    pose.SetTranslation(CloneBasic().Translation());
    const TPointF drift = pose.Matrix().Map(BoxPoint(point)) - CloneMatrix().Map(CloneBoxPoint(point));
    pose.SetTranslation(pose.Translation() - drift);
}

bool TVBoxContent::TestHit(TPointF point, const TMatrix& m) {
    const std::optional<TPointF> local = ViewToItem(point, m);
    const TRectF bounds = BoundsRect();
    if (!local || bounds.IsEmpty()) return false;
    if (IsFilled()) return bounds.Contains(*local);
    return bounds.Inflated(kOutlineReach, kOutlineReach).Contains(*local) &&
           !bounds.Inflated(-kOutlineReach, -kOutlineReach).Contains(*local);
}

bool TVBoxContent::IntersectsWith(const TRectF& rect, const TMatrix& m) {
    return !BoundsRect().IsEmpty() && RubberBandCatches(rect, BoundsRect(), m);
}

void TVBoxContent::GetTransformedPoints(std::vector<TPointF>& points, const TMatrix& m) const {
    TVVisualContent::GetTransformedPoints(points, m);
    const TMatrix toView = Matrix() * m;
    for (const TVBoxPoint corner : {boxLeftTop, boxRightTop, boxLeftBottom, boxRightBottom}) {
        points.push_back(toView.Map(BoxPoint(corner)));
    }
}

void TVBoxContent::Open(const TDocument& doc, bool loadResources) {
    TVVisualContent::Open(doc, loadResources);
    FSize = {doc["Width"].ToSingle(), doc["Height"].ToSingle()};
}

TDocument TVBoxContent::Save() const {
    TDocument doc = TVVisualContent::Save();
    doc.Set("Width", Width());
    doc.Set("Height", Height());
    return doc;
}

void TVBoxContent::Assign(const TVMedia& source) {
    if (const auto* box = dynamic_cast<const TVBoxContent*>(&source)) FSize = box->FSize;
    TVVisualContent::Assign(source);
}

void TVBoxContent::Clone() {
    FCloneSize = FSize;
    TVVisualContent::Clone();
}

void TVBoxContent::RestoreClone() {
    FSize = FCloneSize;
    TVVisualContent::RestoreClone();
}
