// A circle that is outlined, filled or both.
#pragma once

#include "contents/annotations/paint/UVPaintedContent.h"
#include "contents/annotations/shapes/UVCircleContent.h"

class TVCircle final : public TVPaintedContent<TVCircleContent> {
public:
    TVCircle();

    QString DefaultTitle() const override { return QStringLiteral("Circle"); }
    bool IsFilled() const override { return UsesFill(); }
    void PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) override;
    void PaintDefaultTransitionTo(TD2DCanvas& canvas, const TMatrix& m, float progress, bool& handled) override;
};
