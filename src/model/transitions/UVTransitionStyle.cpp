#include "model/transitions/UVTransitionStyle.h"

#include "model/boxes/UVBoxContent.h"
#include "model/movie/UVMovie.h"
#include "model/transitions/UVTransition.h"

void TVTransitionStyle::Assign(const TVTransitionStyle& source) {
    // The document holds every setting exactly, so no style needs to list them once more.
    if (source.Style() == Style()) Open(source.Save());
}

TDocument TVTransitionStyle::Save() const {
    return {{"_style", Style()}};
}

void TVTransitionStyle::PaintTo(TD2DCanvas& canvas, const TMatrix& view, float progress, bool& handled) {
    OnPaintTo(canvas, view, progress, handled);
}

void TVTransitionStyle::PostPaintTo(TD2DCanvas& canvas, const TMatrix& view, float progress) {
    OnPostPaintTo(canvas, view, progress);
}

void TVTransitionStyle::Apply(const TDeviceContext&, const TMatrix&, float, TPicture&) const {}

void TVTransitionStyle::PaintOverlay(TD2DCanvas&, const TMatrix&, float) {}

float TVTransitionStyle::TravelDistance(TVTransitionTravelDirection direction, const TMatrix& view) const {
    const TVVisualContent& item = FTransition.Media();
    const auto* box = dynamic_cast<const TVBoxContent*>(&item);
    const TRectF bounds = box ? box->BoundsRect() : TRectF{};
    const TMatrix matrix = item.Matrix();
    const TRectF frame = VMovie().Frame();

    // Each is measured from the corner that leaves last.
    float distance = 0;
    switch (direction) {
        case travelUp: distance = matrix.Map(bounds.BottomLeft()).Y - frame.Top; break;
        case travelDown: distance = frame.Bottom - matrix.Map(bounds.TopLeft()).Y; break;
        case travelLeft: distance = matrix.Map(bounds.TopRight()).X - frame.Left; break;
        case travelRight: distance = frame.Right - matrix.Map(bounds.TopLeft()).X; break;
    }
    return distance * static_cast<float>(view.M11);
}

TPointF TVTransitionStyle::ItemOrigin(const TMatrix& view) const {
    return (FTransition.Media().Matrix() * view).Map({});
}
