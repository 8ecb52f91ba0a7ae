// A numbered disc. Its number is its place in time among the steps of its group.
#pragma once

#include "contents/annotations/paint/UVFillOutlineMode.h"
#include "contents/annotations/shapes/UVCircleContent.h"

class TVStep final : public TVCircleContent {
public:
    TVStep();

    TVOutline Outline{.Size = 6, .Color = kWhite};
    TVFill Fill{kBlack, 0.8f};

    /// One more than the number of visible steps in the group that start earlier.
    int StepIndex() const;

    QString DefaultTitle() const override { return QStringLiteral("Step"); }
    bool IsFilled() const override { return Fill.IsVisible(); }
    void PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) override;
    void PaintDefaultTransitionTo(TD2DCanvas& canvas, const TMatrix& m, float progress, bool& handled) override;
    void Open(const TDocument& doc, bool loadResources) override;
    TDocument Save() const override;
    void Assign(const TVMedia& source) override;
    void ApplyFrom(const TVMedia& source, int verb) override;

private:
    void CopyStyle(const TVStep& source);
};
