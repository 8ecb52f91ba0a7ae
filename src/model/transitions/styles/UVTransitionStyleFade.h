// The style that fades its item, and the base of the styles that can fade besides what else they do.
#pragma once

#include "model/transitions/UVTransitionStyle.h"

class TVTransitionStyleFading : public TVTransitionStyle {
public:
    using TVTransitionStyle::TVTransitionStyle;

    void PaintTo(TD2DCanvas& canvas, const TMatrix& view, float progress, bool& handled) override;
    void PostPaintTo(TD2DCanvas& canvas, const TMatrix& view, float progress) override;

private:
    virtual bool Fades() const = 0;
};

class TVTransitionStyleFade final : public TVTransitionStyleFading {
public:
    using TVTransitionStyleFading::TVTransitionStyleFading;

    TVTransitionStyleType Style() const override { return transitionnFade; }
    QString Name() const override { return "Fade"; }

private:
    bool Fades() const override { return true; }
};
