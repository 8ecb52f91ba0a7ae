#include "editor/shell/dialogs/media/UVViewer.h"

#include <QKeyEvent>

#include "platform/drawing/UImageEffects.h"
#include "platform/drawing/UImaging.h"

namespace {

using THitTest = TVViewer::THitTest;

/// The picture keeps this far from each border of the box.
constexpr float kMargin = 20;
constexpr float kDimOpacity = 0.8f;
/// The side of the squares and the width of the strips that catch the mouse around the frame.
constexpr float kGrip = 16;
constexpr float kEdgeWidth = 4;
constexpr float kCornerRadius = 8;
constexpr TColor kHoverColor = kYellow;

bool MovesLeft(THitTest part) {
    return part == THitTest::hitLeft || part == THitTest::hitLeftTop || part == THitTest::hitLeftBottom;
}
bool MovesTop(THitTest part) {
    return part == THitTest::hitTop || part == THitTest::hitLeftTop || part == THitTest::hitRightTop;
}
bool MovesRight(THitTest part) {
    return part == THitTest::hitRight || part == THitTest::hitRightTop || part == THitTest::hitRightBottom;
}
bool MovesBottom(THitTest part) {
    return part == THitTest::hitBottom || part == THitTest::hitLeftBottom || part == THitTest::hitRightBottom;
}

/// Pushed back inside `bounds` without changing its size, where it fits.
TRectF PushedInside(TRectF rect, const TRectF& bounds) {
    if (rect.Right > bounds.Right) rect.Offset(bounds.Right - rect.Right, 0);
    if (rect.Bottom > bounds.Bottom) rect.Offset(0, bounds.Bottom - rect.Bottom);
    if (rect.Left < bounds.Left) rect.Offset(bounds.Left - rect.Left, 0);
    if (rect.Top < bounds.Top) rect.Offset(0, bounds.Top - rect.Top);
    return rect;
}

Qt::CursorShape CursorOf(THitTest part) {
    switch (part) {
        case THitTest::hitLeftTop:
        case THitTest::hitRightBottom: return Qt::SizeFDiagCursor;
        case THitTest::hitRightTop:
        case THitTest::hitLeftBottom: return Qt::SizeBDiagCursor;
        case THitTest::hitLeft:
        case THitTest::hitRight: return Qt::SizeHorCursor;
        case THitTest::hitTop:
        case THitTest::hitBottom: return Qt::SizeVerCursor;
        default: return Qt::ArrowCursor;
    }
}

}  // namespace

TVViewer::TVViewer(QWidget* parent) : TD2DPaintBox(parent, "Viewer") {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void TVViewer::LoadImage(const QImage& image) {
    FPicture = image.convertToFormat(kImageFormat);
    FGreyPicture = {};
    ResetCrop();
}

void TVViewer::LoadVideoFrameSize(QSize size) {
    LoadImage(size.isEmpty() ? QImage() : QImage(size, kImageFormat));
    FPicture.fill(Qt::black);
}

void TVViewer::UpdateBitmap(const QImage& frame) {
    if (frame.size() != FPicture.size()) return;
    FPicture = frame.convertToFormat(kImageFormat);
    FGreyPicture = {};
    update();
}

void TVViewer::ResetCrop() {
    FCropRect = WholePicture();
    update();
}

TRectF TVViewer::CropRect() const {
    return FCropped ? FCropRect : WholePicture();
}

void TVViewer::SetCropRect(const TRectF& rect) {
    TRectF kept = rect;
    kept.Normalize();
    kept = TRectF::Intersect(kept, WholePicture());
    Change(FCropRect, kept.IsEmpty() ? WholePicture() : kept);
}

TMatrix TVViewer::ViewMatrix() const {
    if (FPicture.isNull()) return {};
    const float scale =
        std::min({1.0f, (width() - 2 * kMargin) / FPicture.width(), (height() - 2 * kMargin) / FPicture.height()});
    return TMatrix::Translation(-FPicture.width() / 2.0, -FPicture.height() / 2.0) *
           TMatrix::Scale(std::max(scale, 1e-3f), std::max(scale, 1e-3f)) *
           TMatrix::Translation(width() / 2.0, height() / 2.0);
}

TPointF TVViewer::PicturePoint(float x, float y) const {
    return ViewMatrix().Inverted().value_or(TMatrix()).Map({x, y});
}

THitTest TVViewer::HitTest(TPointF point) const {
    if (!FCropped || FPicture.isNull()) return THitTest::hitNone;
    const TRectF frame = ViewMatrix().MapBounds(FCropRect);
    const float grip = kGrip / 2;
    const std::pair<TPointF, THitTest> corners[] = {{frame.TopLeft(), THitTest::hitLeftTop},
                                                    {frame.TopRight(), THitTest::hitRightTop},
                                                    {frame.BottomRight(), THitTest::hitRightBottom},
                                                    {frame.BottomLeft(), THitTest::hitLeftBottom}};
    for (const auto& [corner, part] : corners) {
        if (TRectF::Around(corner, grip, grip).Contains(point)) return part;
    }
    const std::pair<TRectF, THitTest> edges[] = {
        {{frame.Left - grip, frame.Top, frame.Left + grip, frame.Bottom}, THitTest::hitLeft},
        {{frame.Left, frame.Top - grip, frame.Right, frame.Top + grip}, THitTest::hitTop},
        {{frame.Right - grip, frame.Top, frame.Right + grip, frame.Bottom}, THitTest::hitRight},
        {{frame.Left, frame.Bottom - grip, frame.Right, frame.Bottom + grip}, THitTest::hitBottom}};
    for (const auto& [strip, part] : edges) {
        if (strip.Contains(point)) return part;
    }
    return frame.Contains(point) ? THitTest::hitInside : THitTest::hitNone;
}

TRectF TVViewer::Dragged(const TRectF& start, THitTest part, float dx, float dy) const {
    const TRectF whole = WholePicture();
    if (part == THitTest::hitInside) return PushedInside(start.Shifted(dx, dy), whole);

    TRectF rect = start;
    // A side that comes too near the opposite one stops short of it, and never leaves the picture.
    if (MovesLeft(part)) rect.Left = std::max(0.0f, std::min(rect.Left + dx, rect.Right - kMinCropSide));
    if (MovesTop(part)) rect.Top = std::max(0.0f, std::min(rect.Top + dy, rect.Bottom - kMinCropSide));
    if (MovesRight(part)) rect.Right = std::min(whole.Right, std::max(rect.Right + dx, rect.Left + kMinCropSide));
    if (MovesBottom(part)) rect.Bottom = std::min(whole.Bottom, std::max(rect.Bottom + dy, rect.Top + kMinCropSide));
    return rect;
}

void TVViewer::SetHoverTest(THitTest part) {
    setCursor(CursorOf(part));
    Change(FHoverTest, part);
}

void TVViewer::Resized() {
    TD2DPaintBox::Resized();
    update();
}

bool TVViewer::D2DMouseDown(TShiftState shift, float x, float y) {
    if (TD2DPaintBox::D2DMouseDown(shift, x, y)) return true;
    FHitTest = HitTest({x, y});
    if (FHitTest == THitTest::hitNone) return false;
    FMouseDown = PicturePoint(x, y);
    FMouseDownCropRect = FCropRect;
    update();
    return true;
}

bool TVViewer::D2DMouseDrag(TShiftState shift, float x, float y) {
    if (FHitTest == THitTest::hitNone) return TD2DPaintBox::D2DMouseDrag(shift, x, y);
    const TPointF point = PicturePoint(x, y);
    FCropRect = Dragged(FMouseDownCropRect, FHitTest, point.X - FMouseDown.X, point.Y - FMouseDown.Y);
    update();
    return true;
}

bool TVViewer::D2DMouseUp(TShiftState shift, float x, float y) {
    if (FHitTest == THitTest::hitNone) return TD2DPaintBox::D2DMouseUp(shift, x, y);
    FHitTest = THitTest::hitNone;
    update();
    return true;
}

bool TVViewer::D2DMouseHover(float x, float y) {
    TD2DPaintBox::D2DMouseHover(x, y);
    SetHoverTest(HitTest({x, y}));
    return FHoverTest != THitTest::hitNone;
}

void TVViewer::D2DMouseLeave() {
    SetHoverTest(THitTest::hitNone);
}

void TVViewer::keyPressEvent(QKeyEvent* event) {
    const std::pair<int, TPointF> steps[] = {
        {Qt::Key_Left, {-1, 0}}, {Qt::Key_Up, {0, -1}}, {Qt::Key_Right, {1, 0}}, {Qt::Key_Down, {0, 1}}};
    const auto step = std::ranges::find(steps, event->key(), &std::pair<int, TPointF>::first);
    if (!FCropped || step == std::end(steps) || FPicture.isNull()) return TD2DPaintBox::keyPressEvent(event);

    // Without Ctrl the keys move the right and the bottom side; with it they move the whole rectangle.
    const auto [dx, dy] = step->second;
    const bool move = event->modifiers().testFlag(Qt::ControlModifier);
    const THitTest part = move ? THitTest::hitInside : dx != 0 ? THitTest::hitRight : THitTest::hitBottom;
    Change(FCropRect, Dragged(FCropRect, part, dx, dy));
    event->accept();
}

void TVViewer::D2DPaint() {
    D2DCanvas().Clear(ToColorF(kBlack));
    if (FPicture.isNull()) return;
    PaintPicture();
    D2DCanvas().DeviceContext().SetTransform({});
    if (FCropped) PaintCropFrame();
}

void TVViewer::PaintPicture() {
    TDeviceContext& context = D2DCanvas().DeviceContext();
    const TRectF whole = WholePicture();
    const TPointF center = whole.CenterPoint();
    // The picture is mirrored about its middle, so the crop rectangle as shown is mirrored the same way to find what
    // it covers of the picture.
    const TMatrix mirror = TMatrix::Scale(FFlipH ? -1 : 1, FFlipV ? -1 : 1, center);
    context.SetTransform(mirror * ViewMatrix());
    if (!FCropped || FCropRect == whole) return context.DrawImage(FPicture, whole);

    if (FGreyPicture.isNull()) FGreyPicture = AdjustSaturation(TPicture::From(FPicture), 0).Image;
    context.DrawImage(FGreyPicture, whole);
    context.FillRectangle(whole, ToColorF(kBlack, kDimOpacity));
    const TClipScope crop(context, mirror.MapBounds(FCropRect));
    context.DrawImage(FPicture, whole);
}

void TVViewer::PaintCropFrame() {
    TD2DCanvas& canvas = D2DCanvas();
    const TRectF frame = ViewMatrix().MapBounds(FCropRect);
    const auto colorOf = [this](THitTest part) { return FHoverTest == part ? kHoverColor : kWhite; };
    const float out = kEdgeWidth / 2;
    canvas.SetPen(colorOf(THitTest::hitTop), kEdgeWidth);
    canvas.DrawHorizontalLine(frame.Left, frame.Right, frame.Top - out);
    canvas.SetPen(colorOf(THitTest::hitRight), kEdgeWidth);
    canvas.DrawVerticalLine(frame.Right + out, frame.Top, frame.Bottom);
    canvas.SetPen(colorOf(THitTest::hitBottom), kEdgeWidth);
    canvas.DrawHorizontalLine(frame.Left, frame.Right, frame.Bottom + out);
    canvas.SetPen(colorOf(THitTest::hitLeft), kEdgeWidth);
    canvas.DrawVerticalLine(frame.Left - out, frame.Top, frame.Bottom);

    const std::pair<TPointF, THitTest> corners[] = {{frame.TopLeft(), THitTest::hitLeftTop},
                                                    {frame.TopRight(), THitTest::hitRightTop},
                                                    {frame.BottomRight(), THitTest::hitRightBottom},
                                                    {frame.BottomLeft(), THitTest::hitLeftBottom}};
    canvas.SetPen(kBlack, 2);
    for (const auto& [corner, part] : corners) {
        canvas.SetBrush(colorOf(part));
        canvas.FillEllipse({corner, kCornerRadius, kCornerRadius});
        canvas.DrawEllipse({corner, kCornerRadius, kCornerRadius});
    }
}
