// A boxed text with a leader line to a mark, which stays on its spot when the box is moved.
#pragma once

#include "contents/annotations/paint/UVFill.h"
#include "contents/annotations/text/UVPointer.h"

class TVCallout final : public TVPointer {
public:
    /// Files store the ordinals.
    enum TVCalloutAnchorShape : std::uint8_t { anchorShapeCircle, anchorShapeSquare, anchorShapeArrow };
    static constexpr TVCalloutAnchorShape kDefaultAnchorShape = anchorShapeCircle;

    TVCallout();

    /// The colour of the mark, the line and the box. The opacity is that of the box alone.
    TVFill Fill{kRed, 0.8f};
    float AnchorSize = 16;
    TVCalloutAnchorShape AnchorShape = kDefaultAnchorShape;

    QString DefaultTitle() const override { return QStringLiteral("Callout"); }
    /// The box and the mark can be hit, the line cannot.
    bool TestHit(TPointF point, const TMatrix& m) override;
    void Move(float deltaX, float deltaY) override;
    void PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) override;
    void PaintDefaultTransitionTo(TD2DCanvas& canvas, const TMatrix& m, float progress, bool& handled) override;
    void Open(const TDocument& doc, bool loadResources) override;
    TDocument Save() const override;
    void Assign(const TVMedia& source) override;
    void ApplyFrom(const TVMedia& source, int verb) override;

private:
    /// The leader runs from the anchor to the elbow, and from there along the top or the bottom of the box to its end.
    struct TLeader {
        TPointF Elbow;
        TPointF End;
    };

    /// Nothing while the anchor lies inside the box.
    std::optional<TLeader> Leader() const;
    void PaintAnchor(TD2DCanvas& canvas, float scale) const;
    void PaintLeader(TD2DCanvas& canvas, float progress) const;
    void PaintBox(TD2DCanvas& canvas, float progress) const;
};
