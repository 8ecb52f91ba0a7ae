// The base of the texts that point at a spot of the canvas.
#pragma once

#include "contents/annotations/text/UVText.h"

/// The anchor stays where it is on the canvas while the box is resized, by a handle or by typing.
class TVPointer : public TVText {
public:
    /// In the item's space.
    TPointF AnchorPoint() const { return FAnchorPoint; }
    virtual void SetAnchorPoint(TPointF point) { FAnchorPoint = point; }
    TVHandle& HandleAnchor() const { return *FHandleAnchor; }

    void ResizeByHandle(TPointF target, TVBoxPoint dragged) override;
    void GetTransformedPoints(std::vector<TPointF>& points, const TMatrix& m) const override;
    void Open(const TDocument& doc, bool loadResources) override;
    TDocument Save() const override;
    void Assign(const TVMedia& source) override;
    void Clone() override;
    void RestoreClone() override;

protected:
    TVPointer();

    void MakeHandles() override;
    void MakeMeasures() override;
    void SetTextSize(float width, float height) override;
    /// Takes the anchor back to where it was on the canvas at `Clone`.
    void KeepAnchorInPlace();

private:
    TPointF FAnchorPoint;
    TVHandle* FHandleAnchor = nullptr;
    TPointF FCloneAnchorPoint;
};
