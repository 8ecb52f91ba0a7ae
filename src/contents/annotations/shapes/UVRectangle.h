// A rectangle that is outlined, filled or both. The outline lies inside the box.
#pragma once

#include "contents/annotations/paint/UVPaintedContent.h"
#include "model/boxes/UVBoxResizeContent.h"

class TVRectangle final : public TVPaintedContent<TVBoxResizeContent> {
public:
    TVRectangle();

    QString DefaultTitle() const override { return QStringLiteral("Rectangle"); }
    bool IsFilled() const override { return UsesFill(); }
    void PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) override;
    void PaintDefaultTransitionTo(TD2DCanvas& canvas, const TMatrix& m, float progress, bool& handled) override;

private:
    void PaintRectangle(TD2DCanvas& canvas, const TMatrix& m, float progress) const;
    /// Grown from the centre.
    void PaintFill(TD2DCanvas& canvas, float progress) const;
    /// Clockwise from the top-left corner.
    void PaintOutline(TD2DCanvas& canvas, float progress) const;
};
