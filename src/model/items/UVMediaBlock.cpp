// An item's block on the timeline.
#include "foundation/canvas/UD2DCanvas.h"
#include "model/items/UTimelineMarks.h"
#include "model/items/UVMedia.h"
#include "platform/text/UFonts.h"

namespace {

constexpr int kTitleFontSize = 8;
/// Between the block and its title above it, or the line of a locked item below it.
constexpr float kGap = 3;
constexpr float kMarkWidth = 2;
constexpr std::chrono::milliseconds kDropInPause{10};

void FillShadow(TD2DCanvas& canvas, const TRectF& rect, float topOpacity, float bottomOpacity) {
    canvas.SetGradientBrush(kBlack, topOpacity, bottomOpacity);
    canvas.SetGradientBrushPoints(rect.TopLeft(), rect.BottomLeft());
    canvas.FillGradientRectangle(rect);
}

}  // namespace

TRectF TVMedia::TimelineRect(const TMatrix& m) const {
    const TPointF topLeft = m.Map({A(), FY - Tall() / 2});
    const TPointF bottomRight = m.Map({B(), FY + Tall() / 2});
    return {topLeft.X, topLeft.Y, bottomRight.X - 1, bottomRight.Y};
}

TRectF TVMedia::TimelineTitleRect(const TRectF& rect, TD2DCanvas& canvas) const {
    canvas.SetFont(kBlack, kTitleFontSize, kDefaultFontFamily);
    const TSizeF extent = canvas.TextExtent(Title());
    const float bottom = rect.Top - kGap;
    return {rect.Left, bottom - extent.Height, std::min(rect.Left + extent.Width, rect.Right), bottom};
}

void TVMedia::DrawTo(TD2DCanvas& canvas, const TMatrix& m) const {
    const TRectF rect = TimelineRect(m);
    const auto pixelsPerMill = static_cast<float>(m.M11);
    FillBlock(canvas, rect, pixelsPerMill);
    if (FLocked) {
        canvas.SetPen(kBlack, kMarkWidth);
        canvas.DrawHorizontalLine(rect.Left, rect.Right, rect.Bottom + kGap);
    }
    if (FSelected) {
        canvas.SetPen(kSelectionColor, kMarkWidth);
        canvas.DrawRectangle(rect);
    }

    const TRectF titleRect = TimelineTitleRect(rect, canvas);
    if (FLocked) canvas.SetFontColor(kSilver);
    if (!FVisible) canvas.SetFontStyle({TFontFlag::StrikeOut});
    canvas.TextRect(titleRect, Title(), {TTextFlag::SingleLine, TTextFlag::VerticalCenter, TTextFlag::NoPrefix});

    DrawTimelineInsideTo(canvas, rect, pixelsPerMill);
}

void TVMedia::FillBlock(TD2DCanvas& canvas, const TRectF& rect, float pixelsPerMill) const {
    if (!FVisible) return FillShadow(canvas, rect, 0.01f, 0.2f);

    TRectF body = rect;
    if (InDuration() > 0 || OutDuration() > 0) {
        FillShadow(canvas, rect, 0.5f, 0.9f);
        body.Left += InDuration() * pixelsPerMill;
        body.Right -= OutDuration() * pixelsPerMill;
    }
    if (body.IsEmpty()) return;
    SetBlockGradient(canvas, body, FEthnicColor);
    canvas.FillGradientRectangle(body);
}

void TVMedia::Animate() {
    AnimateDropIn(std::array{this}, this, kDropInPause);
}
