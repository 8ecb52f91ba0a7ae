#include "editor/shell/screenshot/UTakeShotCropper.h"

#include "platform/base/UNumbers.h"
#include "platform/drawing/UImageEffects.h"
#include "platform/text/UFonts.h"

namespace {

constexpr float kMaxScale = 8;
constexpr float kScaleStep = 0.5f;

// While zoomed, a mouse this near an edge pans towards it, by as many pixels at each tick.
constexpr float kPanStep = 10;
constexpr int kPanIntervalMs = 20;

constexpr float kDimOpacity = 0.7f;
/// The cross-hair is thin this near its middle.
constexpr float kCrossHairGap = 30;
constexpr float kLabelDistance = 10;

QImage Dimmed(const QImage& screen) {
    TDeviceContext context(screen.size());
    context.BeginDraw();
    context.DrawPicture(AdjustSaturation(TPicture::From(screen), 0));
    context.FillRectangle(TRectF::From(screen.rect()), ToColorF(kBlack, kDimOpacity));
    context.EndDraw();
    return context.Target();
}

float PanStep(float position, float length) {
    return position > length - kPanStep ? kPanStep : position < kPanStep ? -kPanStep : 0;
}

/// The first corner of `mouse` where a box of that size fits into `view`.
TRectF PlaceLabel(TSizeF size, TPointF mouse, const TRectF& view) {
    for (const float top : {mouse.Y + kLabelDistance, mouse.Y - kLabelDistance - size.Height}) {
        for (const float left : {mouse.X - kLabelDistance - size.Width, mouse.X + kLabelDistance}) {
            if (const TRectF box = TRectF::FromSize({left, top}, size); view.Contains(box)) return box;
        }
    }
    return TRectF::FromSize({}, size);
}

}  // namespace

TTakeShotCropper::TTakeShotCropper(QWidget* parent, QImage screen, std::vector<TRectF> windowRects)
    : TD2DPaintBox(parent, "Cropper"), FScreen(std::move(screen)), FWindowRects(std::move(windowRects)) {
    setCursor(Qt::BlankCursor);
    FPanTimer.setInterval(kPanIntervalMs);
    connect(&FPanTimer, &QTimer::timeout, this, [this] { Pan(); });
}

TMatrix TTakeShotCropper::ViewMatrix() const {
    return TMatrix::Scale(FScale, FScale, FScalePoint) * TMatrix::Scale(1 / devicePixelRatio(), 1 / devicePixelRatio());
}

TPointF TTakeShotCropper::PicturePointAtMouse() const {
    const TPointF point = ViewMatrix().Inverted()->Map(FMouse);
    // Whole pixels keep the cropped picture sharp.
    return TPointF::From(QPoint(Clamp(Round(point.X), 0, FScreen.width()), Clamp(Round(point.Y), 0, FScreen.height())));
}

TRectF TTakeShotCropper::WindowAt(TPointF point) const {
    const auto window =
        std::ranges::find_if(FWindowRects, [point](const TRectF& rect) { return rect.Contains(point); });
    return window == FWindowRects.end() ? TRectF() : *window;
}

void TTakeShotCropper::MoveMouse(float x, float y) {
    FMouse = {x, y};
    const TPointF point = PicturePointAtMouse();
    FCropRect = FMouseDown ? TRectF{FMouseDown->X, FMouseDown->Y, point.X, point.Y} : WindowAt(point);
    FCropRect.Normalize();
    update();
}

void TTakeShotCropper::Pan() {
    const TPointF panned{Clamp(FScalePoint.X + PanStep(FMouse.X, width()), 0, FScreen.width()),
                         Clamp(FScalePoint.Y + PanStep(FMouse.Y, height()), 0, FScreen.height())};
    if (std::exchange(FScalePoint, panned) != panned) MoveMouse(FMouse.X, FMouse.Y);
}

bool TTakeShotCropper::D2DRightMouseDown(float x, float y) {
    FMouse = {x, y};
    FMouseDown = PicturePointAtMouse();
    return D2DMouseHover(x, y);
}

bool TTakeShotCropper::D2DMouseHover(float x, float y) {
    MoveMouse(x, y);
    return true;
}

bool TTakeShotCropper::D2DMouseUp(TShiftState, float x, float y) {
    if (!FMouseDown) return false;
    MoveMouse(x, y);
    FMouseDown.reset();
    if (FCropRect.Size() == TSizeF()) FCropRect = WindowAt(FCropRect.TopLeft());
    OnSelect();
    return true;
}

void TTakeShotCropper::showEvent(QShowEvent*) {
    const QPoint mouse = mapFromGlobal(QCursor::pos());
    MoveMouse(mouse.x(), mouse.y());
}

void TTakeShotCropper::wheelEvent(QWheelEvent* event) {
    if (FMouseDown) return;
    if (FScale == 1) FScalePoint = PicturePointAtMouse();
    FScale = Clamp(FScale + FWheel.Add(*event) * kScaleStep, 1, kMaxScale);
    FScale == 1 ? FPanTimer.stop() : FPanTimer.start();
    update();
}

void TTakeShotCropper::D2DPaint() {
    D2DCanvas().Clear(ToColorF(kBlack));
    PaintScreen();
    D2DCanvas().DeviceContext().SetTransform({});
    D2DCanvas().SetPen(kRed);
    D2DCanvas().DrawRectangle(ViewMatrix().MapBounds(FCropRect).Inflated(0.5f, 0.5f));
    PaintCrossHair();
    if (!FCropRect.IsEmpty()) PaintSizeLabel();
}

void TTakeShotCropper::PaintScreen() {
    TDeviceContext& context = D2DCanvas().DeviceContext();
    const TRectF whole = TRectF::From(FScreen.rect());
    const TImageOptions sharp{.Interpolation = TInterpolation::Nearest};
    context.SetTransform(ViewMatrix());
    if (FCropRect.IsEmpty() && !FMouseDown) return context.DrawImage(FScreen, whole, sharp);

    if (FSaturationImage.isNull()) FSaturationImage = Dimmed(FScreen);
    context.DrawImage(FSaturationImage, whole, sharp);
    const TClipScope selection(context, FCropRect);
    context.DrawImage(FScreen, whole, sharp);
}

void TTakeShotCropper::PaintCrossHair() {
    TD2DCanvas& canvas = D2DCanvas();
    const auto [x, y] = FMouse + TPointF{0.5f, 0.5f};
    canvas.DrawHorizontalLine(0, width(), y);
    canvas.DrawVerticalLine(x, 0, height());
    canvas.SetPenWidth(3);
    canvas.DrawHorizontalLine(0, x - kCrossHairGap, y);
    canvas.DrawHorizontalLine(x + kCrossHairGap, width(), y);
    canvas.DrawVerticalLine(x, 0, y - kCrossHairGap);
    canvas.DrawVerticalLine(x, y + kCrossHairGap, height());
}

void TTakeShotCropper::PaintSizeLabel() {
    TD2DCanvas& canvas = D2DCanvas();
    const QString text = QString("%1x%2").arg(Round(FCropRect.Width())).arg(Round(FCropRect.Height()));
    canvas.SetFont(kWhite, 10, kDefaultFontFamily);
    const TSizeF extent = canvas.TextExtent(text);
    const TRectF box = PlaceLabel({extent.Width + 20, extent.Height + 10}, FMouse, ClientRect());
    canvas.DeviceContext().FillRectangle(box, ToColorF(kRed, 0.8f));
    canvas.TextRect(box, text, {TTextFlag::Center, TTextFlag::VerticalCenter, TTextFlag::SingleLine});
}
