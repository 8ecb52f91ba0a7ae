#include "contents/annotations/text/UVPointer.h"

#include "contents/annotations/UAnnotations.h"
#include "model/items/UStoredValues.h"

namespace {

/// From the bottom-right corner of a new item.
constexpr TPointF kAnchorOffset{0, 100};

}  // namespace

TVPointer::TVPointer() : FAnchorPoint(BoxPoint(boxRightBottom) + kAnchorOffset) {
    FIcon = kLabelIcon;
    FEthnicColor = kLabelBlockColor;
}

void TVPointer::MakeHandles() {
    TVText::MakeHandles();
    RemoveBoxHandleLines(*this);
    const auto dragAnchor = [this](TPointF target) {
        if (const std::optional<TPointF> point = GroupToClone(target)) SetAnchorPoint(*point);
    };
    FHandleAnchor = &Handles().Add({
        .Shape = handleShapeSquare,
        .GetterPoint = [this] { return FAnchorPoint; },
        .MoverPoint = dragAnchor,
    });
}

void TVPointer::MakeMeasures() {
    TVText::MakeMeasures();
    ShowMeasureLines(*this);
}

void TVPointer::KeepAnchorInPlace() {
    if (const std::optional<TPointF> point = ViewToItem(CloneMatrix().Map(FCloneAnchorPoint), {})) {
        SetAnchorPoint(*point);
    }
}

void TVPointer::ResizeByHandle(TPointF target, TVBoxPoint dragged) {
    TVText::ResizeByHandle(target, dragged);
    KeepAnchorInPlace();
}

void TVPointer::SetTextSize(float width, float height) {
    TVText::SetTextSize(width, height);
    KeepAnchorInPlace();
}

void TVPointer::GetTransformedPoints(std::vector<TPointF>& points, const TMatrix& m) const {
    TVText::GetTransformedPoints(points, m);
    points.push_back((Matrix() * m).Map(FAnchorPoint));
}

void TVPointer::Open(const TDocument& doc, bool loadResources) {
    TVText::Open(doc, loadResources);
    SetAnchorPoint(OpenPoint(doc["AnchorPoint"]));
}

TDocument TVPointer::Save() const {
    TDocument doc = TVText::Save();
    doc.Set("AnchorPoint", SavePoint(FAnchorPoint));
    return doc;
}

void TVPointer::Assign(const TVMedia& source) {
    if (const auto* pointer = dynamic_cast<const TVPointer*>(&source)) SetAnchorPoint(pointer->FAnchorPoint);
    TVText::Assign(source);
}

void TVPointer::Clone() {
    FCloneAnchorPoint = FAnchorPoint;
    TVText::Clone();
}

void TVPointer::RestoreClone() {
    SetAnchorPoint(FCloneAnchorPoint);
    TVText::RestoreClone();
}
