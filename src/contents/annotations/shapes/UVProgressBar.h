// A bar that fills as the playhead passes through the item's own span. While it is edited it is half full.
#pragma once

#include "contents/annotations/paint/UVFill.h"
#include "model/boxes/UVBoxResizeContent.h"

class TVProgressBar final : public TVBoxResizeContent {
public:
    TVProgressBar();

    /// The part that has passed.
    TVFill Fill{kRed, 0.9f};
    TVFill Background{kWhite, 0.7f};

    QString DefaultTitle() const override { return QStringLiteral("Progress bar"); }
    void PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) override;
    void PaintDefaultTransitionTo(TD2DCanvas& canvas, const TMatrix& m, float progress, bool& handled) override;
    void Open(const TDocument& doc, bool loadResources) override;
    TDocument Save() const override;
    void Assign(const TVMedia& source) override;
    void ApplyFrom(const TVMedia& source, int verb) override;

private:
    void MakeHandles() override;
    void MakeMeasures() override;
    void CopyStyle(const TVProgressBar& source);
    void PaintBar(TD2DCanvas& canvas, const TMatrix& m, const TRectF& rect) const;
};
