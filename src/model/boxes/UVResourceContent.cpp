#include "model/boxes/UVResourceContent.h"

#include "foundation/canvas/UD2DCanvas.h"
#include "media/waveform/UVAudioSpectrumCollection.h"
#include "model/effects/UFxBorder.h"
#include "model/effects/UFxCollection.h"
#include "model/effects/UFxMask.h"
#include "model/items/UStoredValues.h"
#include "model/items/UVRenderingParams.h"
#include "platform/base/UNumbers.h"
#include "platform/text/UFonts.h"

namespace {

constexpr float kDrawInScale = 0.95f;
constexpr double kMissingFontSize = 12;
/// Enough for the smallest scale at the smallest zoom.
constexpr int kMaxMissingFontSize = 2000;
constexpr float kMissingPadding = 10;
// The border starts this far inside the picture, so that no gap shows between the two.
constexpr float kBorderOverlap = 1;
constexpr float kRoundedBorderOverlap = 2.5f;

/// The shape that `mask` leaves of `bounds`, with its edge moved outwards by `growth`.
TShape MaskOutline(const TFxMask& mask, const TRectF& bounds, float growth) {
    if (!mask.Enabled) return bounds.Inflated(growth, growth);
    if (mask.Shape == TFxMask::maskCircle) {
        const float radius = std::min(bounds.Width(), bounds.Height()) / 2 + growth;
        return TEllipse{bounds.CenterPoint(), radius, radius};
    }
    const auto radius = static_cast<float>(mask.Roundness);
    return TRoundedRect{bounds.Inflated(growth, growth), radius, radius};
}

}  // namespace

TVResourceContent::TVResourceContent(TVResourceType resourceType) : FResourceType(resourceType) {
    for (const TFxType fxType : {fxBorder, fxMask, fxRemoveColor, fxColorAdjustment}) Fxs().Add(fxType);
}

bool TVResourceContent::Load(const QString& fileName) {
    FBinding.Resource = LoadResource(fileName, FResourceType);
    if (!FBinding.Resource) return false;
    FBinding.Filename = fileName;
    FAudioSpectrumIndex = VAudioSpectrumCollection().Load(fileName);
    return true;
}

void TVResourceContent::SetCropRect(const TRectF& rect) {
    FCropPoint = rect.TopLeft();
    SetSize(rect.Size());
}

void TVResourceContent::Open(const TDocument& doc, bool loadResources) {
    TVBoxScaleContent::Open(doc, loadResources);
    FBinding = OpenResourceBinding(doc, FResourceType, loadResources);
    FAudioSpectrumIndex = Resource() ? VAudioSpectrumCollection().Load(Filename()) : TVAudioSpectrumCollection::kNone;
    FlipH = doc["FlipH"].ToBoolean();
    FlipV = doc["FlipV"].ToBoolean();
    FCropPoint = OpenPoint(doc["CropPoint"]);
}

TDocument TVResourceContent::Save() const {
    TDocument doc = TVBoxScaleContent::Save();
    SaveResourceBinding(doc, FBinding);
    doc.Set("FlipH", FlipH);
    doc.Set("FlipV", FlipV);
    doc.Set("CropPoint", SavePoint(FCropPoint));
    return doc;
}

void TVResourceContent::Assign(const TVMedia& source) {
    if (const auto* content = dynamic_cast<const TVResourceContent*>(&source)) {
        FBinding.Filename = content->Filename();
        FAudioSpectrumIndex = content->FAudioSpectrumIndex;
        FlipH = content->FlipH;
        FlipV = content->FlipV;
        FCropPoint = content->FCropPoint;
    }
    TVBoxScaleContent::Assign(source);
}

void TVResourceContent::PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) {
    const TMatrix transform = Matrix() * m;
    canvas.DeviceContext().SetTransform(transform);
    const TVRenderingMode mode = RenderingParams().Mode;
    const bool isMissing = !Resource() && !Filename().isEmpty();
    if (isMissing && (mode == renderingEdit || mode == renderingScrub)) PaintMissingFile(canvas, transform);
}

void TVResourceContent::PaintMissingFile(TD2DCanvas& canvas, const TMatrix& transform) const {
    canvas.SetBrush(kRed);
    canvas.FillRectangle(BoundsRect());

    // The text keeps one size on the screen, however the item is scaled and turned.
    const double scale = std::hypot(transform.M11, transform.M12);
    const int fontSize = scale > 0 ? Clamp(Round(kMissingFontSize / scale), 1, kMaxMissingFontSize) : 1;
    canvas.SetFont(kWhite, fontSize, kDefaultFontFamily);
    const QString text = QStringLiteral("Missing file %1 The file was moved, renamed or deleted.");
    canvas.TextRect(BoundsRect().Inflated(-kMissingPadding, -kMissingPadding),
                    text.arg("\r\n" + Filename() + "\r\n\r\n"), {TTextFlag::WordBreak, TTextFlag::NoPrefix});
}

void TVResourceContent::PaintDefaultTransitionTo(TD2DCanvas& canvas, const TMatrix& m, float progress, bool& handled) {
    const float scale = std::lerp(kDrawInScale, 1.0f, progress);
    const TLayerScope fade(canvas.DeviceContext(), {.Opacity = progress});
    // About the origin of the group, the centre of the frame for the movie's own items, so that an item away from it
    // also drifts a little towards it as it comes.
    PaintContentTo(canvas, TMatrix::Scale(scale, scale) * m);
    handled = true;
}

TRectF TVResourceContent::ShownPart(TSizeF pictureSize) const {
    // The crop is chosen on the flipped picture.
    const TPointF center = TRectF::FromSize({}, pictureSize).CenterPoint();
    return (TMatrix::Translation(-center) * FlipMatrix() * TMatrix::Translation(center)).MapBounds(CropRect());
}

TMatrix TVResourceContent::PictureMatrix(TSizeF pictureSize, const TMatrix& m) const {
    return TMatrix::Translation(BoundsRect().TopLeft() - ShownPart(pictureSize).TopLeft()) * FlipMatrix() * Matrix() *
           m;
}

void TVResourceContent::PaintBitmap(TD2DCanvas& canvas, const TMatrix& m, const QImage& bitmap) const {
    TDeviceContext& context = canvas.DeviceContext();
    const TMatrix transform = FlipMatrix() * Matrix() * m;
    const TRectF source = ShownPart(TRectF::From(bitmap.rect()).Size());
    const bool isUnscaled = transform.IsAxisAligned() && transform.M11 * context.PixelRatio() == 1;
    const TInterpolation interpolation = isUnscaled ? TInterpolation::Nearest : RenderingParams().Interpolation();

    PushMaskLayer(canvas, m);
    context.SetTransform(transform);
    // A view paints a clip's frame at each of its ticks, more often than the frames change.
    const bool repeats = RenderingParams().Mode != renderingExport;
    context.DrawImage(bitmap, BoundsRect(), {.Interpolation = interpolation, .Source = source, .Repeats = repeats});
    PopMaskLayerAndPaintBorder(canvas, m);
}

void TVResourceContent::PushMaskLayer(TD2DCanvas& canvas, const TMatrix& m) const {
    canvas.DeviceContext().SetTransform(Matrix() * m);
    const TFxMask& mask = *Fxs().Item<TFxMask>();
    if (mask.Enabled) canvas.DeviceContext().PushLayer({.Mask = MaskOutline(mask, BoundsRect(), 0)});
}

void TVResourceContent::PopMaskLayerAndPaintBorder(TD2DCanvas& canvas, const TMatrix& m) const {
    const TFxMask& mask = *Fxs().Item<TFxMask>();
    if (mask.Enabled) canvas.DeviceContext().PopLayer();
    canvas.DeviceContext().SetTransform(Matrix() * m);

    const TFxBorder& border = *Fxs().Item<TFxBorder>();
    if (!border.Enabled) return;
    const bool isRounded = mask.Enabled && mask.Shape == TFxMask::maskRoundRectangle;
    const float overlap = isRounded ? kRoundedBorderOverlap : kBorderOverlap;
    canvas.SetPen(border.Color, border.Size);
    canvas.DrawGeometry(MaskOutline(mask, BoundsRect(), border.Size / 2.0f - overlap));
}
