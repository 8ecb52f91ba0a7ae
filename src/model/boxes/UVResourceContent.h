// The box that shows a media file: the base of image, video and screen clips.
#pragma once

#include "model/boxes/UVBoxScaleContent.h"
#include "model/items/UResourceBinding.h"

class TVResourceContent : public TVBoxScaleContent {
public:
    bool FlipH = false;
    bool FlipV = false;

    const QString& Filename() const { return FBinding.Filename; }
    /// Of the kind that the constructor names, or null. The resource collection owns it.
    TVResource* Resource() const { return FBinding.Resource; }
    /// The file's place in the waveform collection; -1 for none.
    int AudioSpectrumIndex() const { return FAudioSpectrumIndex; }
    /// On failure the item has no resource and keeps its file name.
    virtual bool Load(const QString& fileName);

    /// The part of the picture that is shown, in its pixels. The box is always as large.
    TRectF CropRect() const { return TRectF::FromSize(FCropPoint, {Width(), Height()}); }
    void SetCropRect(const TRectF& rect);
    /// Comes before the item's matrix.
    TMatrix FlipMatrix() const { return TMatrix::Scale(FlipH ? -1 : 1, FlipV ? -1 : 1); }

    /// Sets the transform to `Matrix() * m`, and while editing or scrubbing shows a missing file as a red box.
    void PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) override;
    void PaintDefaultTransitionTo(TD2DCanvas& canvas, const TMatrix& m, float progress, bool& handled) override;
    void Open(const TDocument& doc, bool loadResources) override;
    TDocument Save() const override;
    /// Leaves the resource alone: each kind of clip shares it or loads its own.
    void Assign(const TVMedia& source) override;

protected:
    explicit TVResourceContent(TVResourceType resourceType);

    void SetResource(TVResource* resource) { FBinding.Resource = resource; }
    /// The part of a picture of that size that the box shows, in its pixels: the crop rectangle, mirrored with it.
    TRectF ShownPart(TSizeF pictureSize) const;
    /// From the pixels of a picture of that size to where the box shows them, before `m`.
    TMatrix PictureMatrix(TSizeF pictureSize, const TMatrix& m) const;
    /// The cropped and flipped part of `bitmap`, inside the mask and with the border. A null one leaves only the
    /// border.
    void PaintBitmap(TD2DCanvas& canvas, const TMatrix& m, const QImage& bitmap) const;
    /// These two go around the drawing of the picture. Each sets the transform to `Matrix() * m`.
    void PushMaskLayer(TD2DCanvas& canvas, const TMatrix& m) const;
    void PopMaskLayerAndPaintBorder(TD2DCanvas& canvas, const TMatrix& m) const;

private:
    void PaintMissingFile(TD2DCanvas& canvas, const TMatrix& transform) const;

    TVResourceType FResourceType;
    TResourceBinding FBinding;
    int FAudioSpectrumIndex = -1;
    TPointF FCropPoint;
};
