#include "editor/views/popups/UVConfirmation.h"

#include <QPainter>

#include "controls/base/UControlPaint.h"
#include "controls/base/UShapePaint.h"
#include "resources/UGlyphs.h"

namespace {

constexpr int kComplete = 100;
constexpr int kStep = 5;
constexpr int kStepMs = 5;
constexpr int kHoldMs = 500;
constexpr int kRingInset = 4;
constexpr int kRingWidth = 2;

}  // namespace

TVConfirmation::TVConfirmation(QWidget* parent, const QString& name)
    : TControl(parent, name), FIcon(kGlyphDefaultCheck) {
    resize(40, 40);
    SetFont(TControlFont::Icons(FontSizeOfPoints(12), kGreen));
    SetAutoSize(true);
    FTimer.setTimerType(Qt::PreciseTimer);
    connect(&FTimer, &QTimer::timeout, this, [this] { Step(); });
}

void TVConfirmation::Confirm() {
    FProgress = 0;
    FTimer.start(kStepMs);
    update();
}

void TVConfirmation::SetIcon(const QString& icon) {
    if (Change(FIcon, icon)) Refit();
}

void TVConfirmation::Step() {
    update();
    if (FProgress == kComplete) {
        FTimer.stop();
        OnCompleted();
        return;
    }
    FProgress += kStep;
    if (FProgress == kComplete) FTimer.start(kHoldMs);
}

void TVConfirmation::Paint(QPainter& painter) {
    if (!Active()) return;
    const QRectF square = QRectF(0, 0, width(), width()).adjusted(kRingInset, kRingInset, -kRingInset, -kRingInset);
    PaintArc(painter, square.center(), square.width() / 2, 0, 360.0 * FProgress / kComplete,
             StrokePen(Font().Color, kRingWidth));
    if (FProgress == kComplete) PaintGlyph(painter, square.toRect(), FIcon, Font());
}
