// Turns everything beneath it grey but for a circle, which keeps its colours.
#pragma once

#include "contents/annotations/shapes/UVCircleContent.h"

/// It has no draw-in: the "Default" transition shows it whole.
class TVCircleSpotlight final : public TVCircleContent {
public:
    TVCircleSpotlight();

    QString DefaultTitle() const override { return QStringLiteral("Circle spotlight"); }
    /// Nothing without a back buffer.
    void PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) override;
};
