#include "platform/drawing/UDeviceContext.h"

#include <QRawFont>

#include "platform/base/UNumbers.h"
#include "platform/drawing/UImaging.h"
#include "platform/drawing/pixels/UPixels.h"
#include "platform/drawing/raster/UImageDrawing.h"
#include "platform/drawing/raster/ULayerStack.h"
#include "platform/drawing/raster/UOutlines.h"

namespace {

// Qt keeps glyph positions in 26 bits.
constexpr double kMaxTextExtent = 1 << 24;

QBrush ToBrush(const TLinearGradient& paint) {
    if (!IsFinite(QRectF(paint.Start.ToQt(), paint.End.ToQt()))) return {};
    QLinearGradient gradient(paint.Start.ToQt(), paint.End.ToQt());
    gradient.setInterpolationMode(QGradient::ComponentInterpolation);
    gradient.setStops({{0, paint.StartColor.ToQt()}, {1, paint.EndColor.ToQt()}});
    return gradient;
}

QBrush ToBrush(const TPaint& paint, const TMatrix& toPixels) {
    if (const auto* color = std::get_if<TColorF>(&paint)) return color->ToQt();
    const auto* tiles = std::get_if<TTiledImage>(&paint);
    QBrush brush = tiles ? QBrush(tiles->Image) : ToBrush(std::get<TLinearGradient>(paint));
    brush.setTransform(toPixels.ToQt());
    return brush;
}

bool HasWholeEdges(const QRectF& rect) {
    return IsWhole(rect.left()) && IsWhole(rect.top()) && IsWhole(rect.right()) && IsWhole(rect.bottom());
}

/// Generous, since asking the font for each glyph's box would cost as much as drawing it.
QRectF InkBounds(const QGlyphRun& run) {
    const QRawFont font = run.rawFont();
    const double em = font.pixelSize();
    return QPolygonF(run.positions()).boundingRect().adjusted(-em, -2 * em, std::max(font.maxCharWidth(), em) + em, em);
}

/// Whether every corner of the polygon is one of the corners of its bounds.
bool IsRectangle(const QPolygonF& polygon, const QRectF& bounds) {
    return polygon.size() >= 4 && std::ranges::all_of(polygon, [&bounds](QPointF point) {
               return (point.x() == bounds.left() || point.x() == bounds.right()) &&
                      (point.y() == bounds.top() || point.y() == bounds.bottom());
           });
}

}  // namespace

struct TDeviceContext::TState {
    QImage OwnImage;
    QImage* Target = &OwnImage;
    /// The part of the target that is not blank, between frames.
    QRect Drawn;
    bool Drawing = false;
    TMatrix Transform;
    bool Antialias = true;
    TLayerStack Layers;
    std::unique_ptr<TDeviceContext> Offscreen;

    bool OwnsTarget() const { return Target == &OwnImage; }

    TMatrix ToPixels() const {
        const double ratio = Target->devicePixelRatio();
        return Transform * TMatrix{ratio, 0, 0, ratio, 0, 0};
    }

    /// The visible pixels around `rect`.
    QRect VisiblePixels(const QRectF& rect) const {
        return TouchedPixels(ToPixels().ToQt().mapRect(rect), Layers.Clip());
    }

    void FillInPixels(const QPainterPath& path, const TPaint& paint) {
        Layers.Top().Fill(path, ToBrush(paint, ToPixels()), Layers.Clip(), Antialias);
    }

    /// The dashes of a straight line, in the same places as its stroke's outline.
    struct TDashedLine {
        TPointF From, To;
        TStroke Stroke;
        TMatrix ToPixels;
        QRect Clip;
        /// The dashes that cover whole pixels, in pixels, and what they cover together.
        std::vector<QRect> Whole;
        QRect WholeBounds;
        /// The other dashes, in the line's own coordinates.
        QPainterPath Rest;
    };
    /// The last line that was dashed: a view draws its dotted lines again at every frame.
    std::optional<TDashedLine> LastDashedLine;

    // A dotted line across a view is a thousand dashes in a row, and one fill of them all takes time that grows with
    // the square of their number. A dash that covers whole pixels is filled alone as the rectangle it is: no other
    // dash shares a pixel with it, so the pixels are the same.
    const TDashedLine& Dashes(TPointF from, TPointF to, const TStroke& stroke) {
        const TMatrix toPixels = ToPixels();
        const QRect clip = Layers.Clip();
        TDashedLine* last = LastDashedLine ? &*LastDashedLine : nullptr;
        if (last && last->From == from && last->To == to && last->Stroke == stroke && last->ToPixels == toPixels &&
            last->Clip == clip) {
            return *last;
        }
        TDashedLine& dashes = LastDashedLine.emplace(TDashedLine{from, to, stroke, toPixels, clip});
        const QPainterPath outline = VisibleStroke(TShape().MoveTo(from).LineTo(to).Path(), stroke);
        dashes.Rest.setFillRule(outline.fillRule());
        for (const QPolygonF& dash : outline.toSubpathPolygons()) {
            const QRectF bounds = dash.boundingRect();
            const QRectF pixels = toPixels.MapBounds(TRectF::From(bounds)).ToQt();
            if (IsRectangle(dash, bounds) && HasWholeEdges(pixels)) {
                if (const QRect area = NearestPixels(pixels, clip); !area.isEmpty()) {
                    dashes.Whole.push_back(area);
                    dashes.WholeBounds |= area;
                }
            } else {
                dashes.Rest.addPolygon(dash);
                dashes.Rest.closeSubpath();
            }
        }
        return dashes;
    }

    /// The part of the stroke that can show, in the shape's own coordinates; empty where none does.
    QPainterPath VisibleStroke(const QPainterPath& path, const TStroke& stroke) const {
        const double reach = StrokeReach(stroke);
        const QRect visible = VisiblePixels(path.controlPointRect().adjusted(-reach, -reach, reach, reach));
        const std::optional<TMatrix> fromPixels = ToPixels().Inverted();
        if (visible.isEmpty() || !fromPixels) return {};
        return StrokeOutline(path, stroke, fromPixels->ToQt().mapRect(QRectF(visible)));
    }
};

TDeviceContext::TDeviceContext() : FState(std::make_unique<TState>()) {}

TDeviceContext::TDeviceContext(QSize pixelSize, double pixelRatio) : TDeviceContext() {
    FState->OwnImage = TransparentImage(pixelSize);
    FState->OwnImage.setDevicePixelRatio(pixelRatio);
}

TDeviceContext::~TDeviceContext() = default;

void TDeviceContext::SetTarget(QImage* target) {
    FState->OwnImage = {};
    FState->Target = target ? target : &FState->OwnImage;
    FState->Drawn = Target().rect();
}

const QImage& TDeviceContext::Target() const {
    return *FState->Target;
}

TSizeF TDeviceContext::Size() const {
    return TPicture::From(Target()).Bounds().Size();
}

double TDeviceContext::PixelRatio() const {
    return Target().devicePixelRatio();
}

void TDeviceContext::BeginDraw() {
    // The caller may have drawn on its own image since, and an exception may have cut the last frame short.
    const bool drawnIsKnown = FState->OwnsTarget() && !FState->Drawing;
    FState->Layers.Begin(*FState->Target, drawnIsKnown ? FState->Drawn : Target().rect());
    FState->Drawing = true;
    FState->Transform = {};
}

void TDeviceContext::EndDraw() {
    if (std::exchange(FState->Drawing, false)) FState->Drawn = FState->Layers.End();
}

const TMatrix& TDeviceContext::Transform() const {
    return FState->Transform;
}

void TDeviceContext::SetTransform(const TMatrix& transform) {
    FState->Transform = transform;
}

bool TDeviceContext::Antialias() const {
    return FState->Antialias;
}

void TDeviceContext::SetAntialias(bool antialias) {
    FState->Antialias = antialias;
}

void TDeviceContext::PushClip(const TRectF& rect) {
    const QRectF bounds = FState->ToPixels().MapBounds(rect).ToQt();
    FState->Layers.PushClip(rect.IsEmpty() ? QRect() : NearestPixels(bounds, FState->Layers.Clip()));
}

void TDeviceContext::PopClip() {
    FState->Layers.Pop();
}

bool TDeviceContext::IsClipEmpty() const {
    return FState->Layers.Clip().isEmpty();
}

void TDeviceContext::PushLayer(const TLayerOptions& options) {
    std::optional<QPainterPath> mask;
    if (options.Mask) mask = MapPath(options.Mask->Path(), FState->ToPixels());
    FState->Layers.PushLayer(options.Opacity, std::move(mask));
}

void TDeviceContext::PopLayer() {
    FState->Layers.Pop();
}

void TDeviceContext::Clear(const TColorF& color) {
    FState->Layers.Top().Clear(FState->Layers.Clip(), color.ToQt());
}

void TDeviceContext::Fill(const TShape& shape, const TPaint& paint) {
    if (FState->VisiblePixels(shape.Path().controlPointRect()).isEmpty()) return;
    FState->FillInPixels(MapPath(shape.Path(), FState->ToPixels()), paint);
}

void TDeviceContext::FillRectangle(const TRectF& rect, const TPaint& paint) {
    const TMatrix toPixels = FState->ToPixels();
    const QRectF bounds = toPixels.MapBounds(rect).ToQt();
    if (!toPixels.IsAxisAligned() || !HasWholeEdges(bounds)) return Fill(rect, paint);

    const QRect clip = FState->Layers.Clip();
    const QRect area = NearestPixels(bounds, clip);
    if (!area.isEmpty()) FState->Layers.Top().Painter(area, clip).fillRect(area, ToBrush(paint, toPixels));
}

void TDeviceContext::FillMesh(std::span<const TTriangle> mesh, const TPaint& paint) {
    FState->FillInPixels(MeshOutline(mesh, FState->ToPixels(), FState->Layers.Clip(), Antialias()), paint);
}

void TDeviceContext::Stroke(const TShape& shape, const TPaint& paint, const TStroke& stroke) {
    const QPainterPath outline = FState->VisibleStroke(shape.Path(), stroke);
    if (!outline.isEmpty()) Fill(TShape(outline), paint);
}

void TDeviceContext::DrawLine(TPointF from, TPointF to, const TPaint& paint, const TStroke& stroke) {
    if (!(stroke.Width > 0) || !IsFinite(QRectF(from.ToQt(), to.ToQt()))) return;
    const bool isStraight = stroke.Cap == TLineCap::Flat && (from.X == to.X || from.Y == to.Y);
    // Rulers and grids are made of these, and they are just rectangles.
    if (isStraight && stroke.Dash == TDashStyle::Solid) {
        const TRectF line{from.X, from.Y, to.X, to.Y};
        const float half = stroke.Width / 2;
        return FillRectangle(from.X == to.X ? line.Inflated(half, 0) : line.Inflated(0, half), paint);
    }
    if (!isStraight || !FState->ToPixels().IsAxisAligned())
        return Stroke(TShape().MoveTo(from).LineTo(to), paint, stroke);

    const TState::TDashedLine& dashes = FState->Dashes(from, to, stroke);
    if (!dashes.Whole.empty()) {
        QPainter& painter = FState->Layers.Top().Painter(dashes.WholeBounds, dashes.Clip);
        const QBrush brush = ToBrush(paint, dashes.ToPixels);
        for (const QRect& dash : dashes.Whole) painter.fillRect(dash, brush);
    }
    if (!dashes.Rest.isEmpty()) Fill(TShape(dashes.Rest), paint);
}

void TDeviceContext::DrawGlyphRun(TPointF origin, const QGlyphRun& run, const TColorF& color) {
    if (run.isEmpty() || !run.rawFont().isValid()) return;
    const TMatrix toPixels = TMatrix::Translation(origin) * FState->ToPixels();
    const QRectF bounds = toPixels.ToQt().mapRect(InkBounds(run)).adjusted(-1, -1, 1, 1);
    const QRect clip = FState->Layers.Clip();
    const QRect area = TouchedPixels(bounds, clip);
    if (area.isEmpty() || !toPixels.Inverted() || std::max(bounds.width(), bounds.height()) > kMaxTextExtent) return;

    QPainter& painter = FState->Layers.Top().Painter(area, area);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(color.ToQt());
    painter.setTransform(toPixels.ToQt());
    painter.drawGlyphRun({}, run);
    painter.resetTransform();
}

void TDeviceContext::DrawImage(const QImage& image, const TRectF& destination, const TImageOptions& options) {
    const QRectF source = options.Source ? options.Source->ToQt() : QRectF(image.rect());
    if (source.isEmpty() || !IsFinite(source) || !(options.Opacity > 0)) return;
    const TMatrix toPixels =
        TMatrix::Translation(-source.x(), -source.y()) *
        TMatrix::Scale(destination.Width() / source.width(), destination.Height() / source.height()) *
        TMatrix::Translation(destination.TopLeft()) * FState->ToPixels();
    DrawImageOn(FState->Layers.Top(), FState->Layers.Clip(), image,
                {source & QRectF(image.rect()), toPixels, options.Interpolation, std::min(options.Opacity, 1.0f),
                 options.Repeats});
}

void TDeviceContext::DrawPicture(const TPicture& picture, float opacity) {
    if (!(opacity > 0)) return;
    const double scale = PixelRatio() / picture.PixelRatio;
    const TMatrix toPixels =
        TMatrix::Translation(picture.Origin.x(), picture.Origin.y()) * TMatrix::Scale(scale, scale);
    DrawImageOn(FState->Layers.Top(), FState->Layers.Clip(), picture.Image,
                {picture.Image.rect(), toPixels, TInterpolation::Linear, std::min(opacity, 1.0f)});
}

TPicture TDeviceContext::DrawnPicture() const {
    const QRect drawn = FState->Drawn & Target().rect();
    if (drawn.isEmpty()) return {.PixelRatio = PixelRatio()};
    // The caller's image may stand on memory that sharing would not keep alive.
    return {FState->OwnsTarget() ? SubImage(Target(), drawn) : Target().copy(drawn), drawn.topLeft(), PixelRatio()};
}

QImage TDeviceContext::Snapshot() const {
    TSurface copy(Target().copy());
    copy.Pixels.setDevicePixelRatio(1);
    FState->Layers.BlendOpenLayersOnto(copy);
    copy.EndPainting();
    copy.Pixels.setDevicePixelRatio(PixelRatio());
    return copy.Pixels;
}

TDeviceContext& TDeviceContext::Offscreen() {
    std::unique_ptr<TDeviceContext>& offscreen = FState->Offscreen;
    if (!offscreen || offscreen->Target().size() != Target().size() || offscreen->PixelRatio() != PixelRatio())
        offscreen = std::make_unique<TDeviceContext>(Target().size(), PixelRatio());
    return *offscreen;
}

void TDeviceContext::ReleaseBuffers() {
    if (FState->Drawing) return;
    FState->Offscreen.reset();
    FState->Layers.ReleaseBuffers();
}
