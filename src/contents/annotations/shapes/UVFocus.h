// The annotations that darken the whole picture but for a circle or a rectangle.
#pragma once

#include "contents/annotations/shapes/UVCircleContent.h"
#include "model/boxes/UVBoxResizeContent.h"

/// Comes and goes by its own draw-in only.
template <class TBase>
class TVFocus : public TBase {
public:
    /// How dark the outside is.
    float Opacity = 0.5f;

    QString DefaultTitle() const final { return QStringLiteral("Focus"); }
    void PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) final;
    void PaintDefaultTransitionTo(TD2DCanvas& canvas, const TMatrix& m, float progress, bool& handled) final;
    void Open(const TDocument& doc, bool loadResources) final;
    TDocument Save() const final;
    void Assign(const TVMedia& source) final;
    void ApplyFrom(const TVMedia& source, int verb) final;

protected:
    TVFocus(TVMediaType mediaType, TPropPage page);

private:
    /// What stays bright, in the item's space.
    virtual TShape Hole(float progress) const = 0;
    void PaintFocus(TD2DCanvas& canvas, const TMatrix& m, float progress) const;
};

extern template class TVFocus<TVCircleContent>;
extern template class TVFocus<TVBoxResizeContent>;

/// Its hole closes in as the darkness comes.
class TVCircleFocus final : public TVFocus<TVCircleContent> {
public:
    TVCircleFocus();

private:
    TShape Hole(float progress) const override;
};

class TVRectangleFocus final : public TVFocus<TVBoxResizeContent> {
public:
    TVRectangleFocus();

private:
    TShape Hole(float progress) const override;
};
