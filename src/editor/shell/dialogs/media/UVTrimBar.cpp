#include "editor/shell/dialogs/media/UVTrimBar.h"

#include <QFontMetrics>
#include <QMouseEvent>

#include "controls/base/UControlPaint.h"
#include "foundation/math/UUtilsTime.h"
#include "platform/base/UNumbers.h"

namespace {

constexpr int kHandleWidth = 18;
/// The bar leaves this much of the control at the top and at the bottom.
constexpr int kBarInset = 2;
/// A handle's grip: three lines this far apart, this far from its top and bottom.
constexpr int kGripSpacing = 3;
constexpr int kGripInset = 4;
constexpr int kPositionWidth = 2;
constexpr int kTextGap = 4;

}  // namespace

QString TrimBarTimeText(int ms) {
    const TTimeParts parts = DecodeMilliseconds(std::max(ms, 0));
    const auto two = [](int value) { return QString::number(value).rightJustified(2, '0'); };
    if (parts.Hours > 0) return two(parts.Hours) + ":" + two(parts.Minutes) + ":" + two(parts.Seconds);
    if (parts.Minutes > 0) return two(parts.Minutes) + ":" + two(parts.Seconds);
    return two(parts.Seconds) + "." + QString::number(parts.Milliseconds).rightJustified(3, '0');
}

TVTrimBar::TVTrimBar(QWidget* parent, const QString& name) : TControl(parent, name) {
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    resize(100, 32);
}

void TVTrimBar::SetPosition(int position) {
    const int kept = std::max(FIntervalStart, std::min(position, FIntervalEnd));
    if (Change(FPosition, kept)) OnChange();
}

void TVTrimBar::SetIntervalStart(int start) {
    Change(FIntervalStart, std::max(FMin, std::min(start, FIntervalEnd)));
    SetPosition(FPosition);
}

void TVTrimBar::SetIntervalEnd(int end) {
    Change(FIntervalEnd, std::min(FMax, std::max(end, FIntervalStart)));
    SetPosition(FPosition);
}

double TVTrimBar::Scale() const {
    return FMax > FMin ? double(width() - 2 * kHandleWidth) / (FMax - FMin) : 0;
}

int TVTrimBar::ValueAt(int x) const {
    return Scale() > 0 ? FMin + Round((x - kHandleWidth) / Scale()) : FMin;
}

QRect TVTrimBar::LeftHandleRect() const {
    return {Round((FIntervalStart - FMin) * Scale()), 0, kHandleWidth, height()};
}

QRect TVTrimBar::RightHandleRect() const {
    return {Round((FIntervalEnd - FMin) * Scale()) + kHandleWidth, 0, kHandleWidth, height()};
}

QRect TVTrimBar::InnerRect() const {
    return QRect(QPoint(LeftHandleRect().left(), 0), RightHandleRect().bottomRight())
        .adjusted(kHandleWidth, kBarInset, -kHandleWidth, -kBarInset);
}

TVTrimBar::THitTest TVTrimBar::HitTest(QPoint point) const {
    if (InnerRect().contains(point)) return THitTest::hitInner;
    if (LeftHandleRect().contains(point)) return THitTest::hitLeftHandle;
    if (RightHandleRect().contains(point)) return THitTest::hitRightHandle;
    return THitTest::hitNone;
}

void TVTrimBar::Paint(QPainter& painter) {
    FillRect(painter, rect().adjusted(0, kBarInset, 0, -kBarInset), FBarColor);
    FillRect(painter, QRect(LeftHandleRect().topLeft(), RightHandleRect().bottomRight()), FBarOutlineColor);
    FillRect(painter, InnerRect(), FBarInnerColor);
    PaintHandle(painter, LeftHandleRect(), THitTest::hitLeftHandle);
    PaintHandle(painter, RightHandleRect(), THitTest::hitRightHandle);
    PaintPosition(painter);
}

void TVTrimBar::PaintHandle(QPainter& painter, const QRect& handle, THitTest part) const {
    const TColor color = FHoverTest == part ? FHandleHoverColor : FHandleColor;
    const int middle = handle.left() + handle.width() / 2;
    for (const int x : {middle - kGripSpacing, middle, middle + kGripSpacing}) {
        FillRect(painter, QRect(x, kGripInset, 1, height() - 2 * kGripInset), color);
    }
}

void TVTrimBar::PaintPosition(QPainter& painter) const {
    const QRect inner = InnerRect();
    const int x = kHandleWidth + Round((FPosition - FMin) * Scale());
    FillRect(painter, QRect(x, inner.top() + 1, kPositionWidth, inner.height() - 2), FPositionColor);

    const QString text = TrimBarTimeText(FPosition);
    const int textWidth = QFontMetrics(Font().ToQt()).horizontalAdvance(text);
    int left = x + kPositionWidth + kTextGap;
    if (left + textWidth > inner.left() + inner.width()) left = x - kTextGap - textWidth;
    if (left <= inner.left()) return;
    PaintText(painter, QRect(left, inner.top(), textWidth, inner.height()), text, Font(),
              Qt::AlignLeft | Qt::AlignVCenter);
}

void TVTrimBar::MouseDown(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) return;
    setFocus(Qt::MouseFocusReason);
    FHitTest = HitTest(event.position().toPoint());
    FMouseDownX = event.position().toPoint().x();
    FMouseDownIntervalStart = FIntervalStart;
    FMouseDownIntervalEnd = FIntervalEnd;
    if (FHitTest == THitTest::hitLeftHandle) SetPosition(FIntervalStart);
    if (FHitTest == THitTest::hitRightHandle) SetPosition(FIntervalEnd);
    if (FHitTest == THitTest::hitInner) SetPosition(ValueAt(FMouseDownX));
}

void TVTrimBar::MouseMove(const QMouseEvent& event) {
    const int x = event.position().toPoint().x();
    const int moved = Scale() > 0 ? Round((x - FMouseDownX) / Scale()) : 0;
    switch (FHitTest) {
        case THitTest::hitNone: Change(FHoverTest, HitTest(event.position().toPoint())); break;
        case THitTest::hitLeftHandle:
            SetIntervalStart(FMouseDownIntervalStart + moved);
            SetPosition(FIntervalStart);
            break;
        case THitTest::hitRightHandle:
            SetIntervalEnd(FMouseDownIntervalEnd + moved);
            SetPosition(FIntervalEnd);
            break;
        case THitTest::hitInner: SetPosition(ValueAt(x)); break;
    }
}

void TVTrimBar::MouseUp(const QMouseEvent&) {
    FHitTest = THitTest::hitNone;
    update();
}

void TVTrimBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) update();
    TControl::changeEvent(event);
}
