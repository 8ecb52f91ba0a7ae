#include "controls/values/UVTrackBar.h"

#include <QMouseEvent>
#include <algorithm>

#include "controls/base/UControlPaint.h"
#include "controls/base/UShapePaint.h"
#include "controls/values/UVInplaceEdit.h"
#include "platform/base/UNumbers.h"

namespace {

constexpr int kMargin = TVTrackBar::TrackMargin;
constexpr int kCaptionGap = 4;
constexpr int kSnapDistance = 5;
constexpr int kMinEditWidth = 35;

// From the track line.
constexpr int kTickStart = kMargin + 2;
constexpr int kTickEnd = kMargin + 6;

// The columns of a vertical bar.
constexpr int kVerticalLineX = kMargin + 6;
constexpr int kVerticalTrackWidth = 2 * kMargin + 12;
constexpr int kVerticalValueX = 2 * kMargin + 15;

void PaintSegment(QPainter& painter, QPoint from, QPoint to, TColor color) {
    FillRect(painter, QRect::span(from, to), color);
}

}  // namespace

TVTrackBar::TVTrackBar(QWidget* parent, const QString& name) : TControl(parent, name) {
    resize(100, 32);
    SetCaption("TrackBar");
    SetAutoSize(true);
}

void TVTrackBar::SetPosition(int position) {
    if (!Change(FPosition, Clamp(position, FMin, FMax))) return;
    // The thumb keeps up with the pointer even when the handler is slow.
    repaint();
    OnChange();
}

void TVTrackBar::SetMin(int min) {
    if (Change(FMin, min)) FPosition = Clamp(FPosition, FMin, FMax);
}

void TVTrackBar::SetMax(int max) {
    if (Change(FMax, max)) FPosition = Clamp(FPosition, FMin, FMax);
}

void TVTrackBar::SetOrientation(TVTrackBarOrientation orientation) {
    if (Change(FOrientation, orientation)) Refit();
}

QRect TVTrackBar::TrackRect() const {
    if (IsVertical()) return {0, 0, kVerticalTrackWidth, height()};
    return rect().adjusted(0, Font().LineHeight() + kCaptionGap, 0, 0);
}

QRect TVTrackBar::ValueRect() const {
    const QSize size = Font().TextSize(ValueText());
    if (IsVertical()) return {QPoint(kVerticalValueX, height() - kMargin - size.height()), size};
    return {QPoint(width() - kMargin - size.width(), 0), size};
}

void TVTrackBar::Paint(QPainter& painter) {
    PaintTexts(painter);
    const QPoint start = PointOf(FMin);
    const QPoint end = start + (IsVertical() ? QPoint(0, -1) : QPoint(1, 0)) * (TrackLength() - 1);
    const QPoint thumb = PointOf(FPosition);
    PaintSegment(painter, start, end, InkColor(FLineColor));
    PaintSegment(painter, start, thumb, InkColor(FThumbColor));
    PaintCircle(painter, thumb + QPointF(0.5, 0.5), kMargin, kWhite, StrokePen(InkColor(FThumbColor)));
    PaintTicks(painter);
}

void TVTrackBar::PaintTexts(QPainter& painter) const {
    TControlFont font = Font().WithColor(InkColor(Font().Color));
    font.StrikeOut = font.StrikeOut || !isEnabled();
    if (isEnabled()) PaintText(painter, ValueRect(), ValueText(), font);
    if (IsVertical()) return;
    const int right = isEnabled() ? ValueRect().x() : width();
    PaintElidedText(painter, {kMargin, 0, right - kMargin, font.LineHeight()}, Caption(), font);
}

void TVTrackBar::PaintTicks(QPainter& painter) const {
    const QPoint across = IsVertical() ? QPoint(1, 0) : QPoint(0, 1);
    for (const int value : SnapValues) {
        PaintSegment(painter, PointOf(value) + across * kTickStart, PointOf(value) + across * kTickEnd, kSilver);
    }
}

void TVTrackBar::AdjustBounds() {
    if (IsVertical()) {
        resize(2 * kMargin + Font().TextWidth("999zz") + 22, height());
    } else {
        resize(width(), Font().LineHeight() + 2 * kMargin + 14);
    }
}

void TVTrackBar::MouseDown(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) return;
    FIsDragging = TrackRect().contains(event.pos());
    if (FIsDragging) {
        DragTo(event.pos());
    } else if (ValueRect().contains(event.pos())) {
        OpenEditor();
    }
}

void TVTrackBar::MouseMove(const QMouseEvent& event) {
    if (FIsDragging && IsPressed()) {
        DragTo(event.pos());
    } else {
        setCursor(ValueRect().contains(event.pos()) ? Qt::IBeamCursor : Qt::ArrowCursor);
    }
}

QPoint TVTrackBar::PointOf(int value) const {
    const int along = Round(Fraction(value, FMin, FMax) * (TrackLength() - 1));
    if (IsVertical()) return {kVerticalLineX, height() - kMargin - 1 - along};
    return {kMargin + along, Font().LineHeight() + kMargin + kCaptionGap};
}

void TVTrackBar::DragTo(QPoint point) {
    SetPositionFromPixel((IsVertical() ? height() - point.y() : point.x()) - kMargin);
}

void TVTrackBar::SetPositionFromPixel(int pixel) {
    if (FMin >= FMax || TrackLength() <= 0) return;
    const double range = static_cast<double>(FMax) - FMin;
    const auto snap = std::ranges::find_if(SnapValues, [&](double value) {
        const double place = (value - FMin) * TrackLength() / range;
        return FMin <= value && value <= FMax && std::abs(place - pixel) <= kSnapDistance;
    });
    SetPosition(snap != SnapValues.end() ? *snap : Round(FMin + range * pixel / TrackLength()));
}

void TVTrackBar::OpenEditor() {
    const Qt::Alignment alignment = IsVertical() ? Qt::AlignLeft : Qt::AlignRight;
    const QRect bounds = ValueRect().translated(pos()).adjusted(0, -3, 0, 3);
    TVInplaceEdit::Execute(*this, *parentWidget(), WidenedForEditing(bounds, kMinEditWidth, alignment),
                           {.Value = QString::number(FPosition),
                            .NumbersOnly = true,
                            .Alignment = alignment,
                            .Font = {Font().Name, Font().Size}},
                           [this](const QString& text) { EditDone(text); });
}

void TVTrackBar::EditDone(const QString& text) {
    bool isInteger = false;
    const int position = text.toInt(&isInteger);
    if (isInteger) SetPosition(position);
}
