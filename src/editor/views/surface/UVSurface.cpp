#include "editor/views/surface/UVSurface.h"

#include <QKeyEvent>

#include "contents/annotations/text/UVTextContent.h"
#include "controls/lists/UVAlignBox.h"
#include "editor/views/UProcessWideView.h"
#include "editor/views/UVShellServices.h"
#include "editor/views/surface/UFileCatcher.h"
#include "editor/views/surface/UVSurfaceItems.h"
#include "editor/views/surface/UVSurfaceKeys.h"
#include "editor/views/surface/UVSurfaceMouse.h"
#include "editor/views/surface/UVSurfacePainter.h"
#include "editor/views/surface/UVSurfacePopups.h"
#include "editor/views/surface/UVSurfaceSketcher.h"
#include "foundation/settings/UVApp.h"
#include "foundation/settings/UVConfig.h"
#include "foundation/text/editor/UVTextEditor.h"
#include "model/groups/UVGroup.h"
#include "platform/base/UNumbers.h"

namespace {

constexpr float kScrollbarWidth = 15;
/// The room that a fitted frame leaves, on its two sides together.
constexpr int kFitMargin = 50;
constexpr float kMinScale = 0.01f;

/// Keeps the relative position.
void SetExtent(TD2DScrollbar& bar, float window, float range) {
    const float fraction = bar.Range > 0 ? bar.Position() / bar.Range : 0;
    bar.Window = window;
    bar.Range = range;
    bar.SetPosition(fraction * range);
}

/// The frame is centred or else scrolled, and starts on a whole pixel: at 100 % pictures are then copied, not blurred.
float FrameCenter(const TD2DScrollbar& bar) {
    return std::nearbyint(bar.Overflows() ? -bar.Position() : (bar.Window - bar.Range) / 2) + bar.Range / 2;
}

}  // namespace

TVSurface& VSurface() {
    return ProcessWideView<TVSurface>();
}

TVSurface::TVSurface(QWidget* parent)
    : TD2DControlsBox(parent, "Surface"),
      FMeasure(editor::VConfig().SurfaceMeasure),
      FPopups(std::make_unique<TVSurfacePopups>(*this)),
      FSketcher(std::make_unique<TVSurfaceSketcher>(*this)),
      FMouse(std::make_unique<TVSurfaceMouse>(*this)) {
    FSnapper.Enabled = editor::VConfig().SurfaceSnap;
    HScrollbar.Width = VScrollbar.Width = kScrollbarWidth;
    SetTexture(VApp().DirImages() + "shattered.png");
    setAcceptDrops(true);
    setAttribute(Qt::WA_InputMethodEnabled);
}

TVSurface::~TVSurface() {
    CloseTextEdit();
}

void TVSurface::SetGroup(TVGroup* group) {
    if (group == FGroup) return;
    CloseTextEdit();
    FGroup = group;
    Reset();
    // Whoever listens shows the group, so there is nothing to announce of none.
    if (group) Broadcast(group, messageGroupChanged);
}

void TVSurface::Reset() {
    FMouse->Release();
    FMouse->SetHovered({});
    SetSketch(nullptr);
    UpdateScrollRanges();
}

void TVSurface::SelectAll() {
    if (!FGroup) return;
    FGroup->UnselectAll();
    for (TVActionContent* item : ActiveItems(*FGroup)) item->SetSelected(true);
    Broadcast(this, messageUpdateProperties);
    update();
}

bool TVSurface::Dragging() const {
    return FMouse->IsPressed();
}

TVSketch* TVSurface::Sketch() const {
    return FSketcher->Sketch();
}

void TVSurface::SetSketch(TVSketch* sketch) {
    FSketcher->SetSketch(sketch);
}

// Editing text

void TVSurface::EditText(TVTextContent& text) {
    VTextEditor().Surface = this;
    text.SetEditor(&VTextEditor());
    update();
}

void TVSurface::CloseTextEdit() {
    if (VTextEditor().Surface == this) VTextEditor().Close();
}

TVTextSurface::TReceiver TVSurface::ClassifyReceiver(const QObject& receiver) const {
    if (&receiver == this) return TReceiver::Surface;
    for (auto* widget = dynamic_cast<const QWidget*>(&receiver); widget; widget = widget->parentWidget()) {
        // A modal window that opens during an edit is one that the panels asked for, to choose a colour.
        if (dynamic_cast<const TVAlignBox*>(widget) || widget->windowType() == Qt::Popup || widget->isModal()) {
            return TReceiver::Popup;
        }
    }
    return TReceiver::Other;
}

// The text editor answers during an edit. Otherwise an input method must leave the keys to the shortcuts.
QVariant TVSurface::inputMethodQuery(Qt::InputMethodQuery query) const {
    return query == Qt::ImEnabled ? QVariant(false) : TD2DControlsBox::inputMethodQuery(query);
}

// The frame and its zoom

void TVSurface::SetCanvasSize(int width, int height) {
    if (Change(FCanvasSize, {width, height})) UpdateScrollRanges();
}

TRectF TVSurface::CanvasRect() const {
    return TRectF::Around({}, CanvasWidth() / 2.0f, CanvasHeight() / 2.0f);
}

void TVSurface::SetCanvasScale(float scale) {
    if (SameValue(scale, CanvasScale())) return;
    FCanvasScale = std::max(scale, kMinScale);
    FCanvasScaleFit = false;
    UpdateScrollRanges();
}

void TVSurface::SetCanvasScaleFit(bool fit) {
    if (!Change(FCanvasScaleFit, fit)) return;
    FCanvasScale = FitScale();
    if (fit) {
        HScrollbar.SetPosition(0);
        VScrollbar.SetPosition(0);
    }
    UpdateScrollRanges();
}

float TVSurface::FitScale() const {
    const auto fit = [](int room, int side) { return static_cast<float>(room - kFitMargin) / std::max(side, 1); };
    return Clamp(std::min(fit(width(), CanvasWidth()), fit(height(), CanvasHeight())), kMinScale, 1);
}

TMatrix TVSurface::Matrix() const {
    TMatrix m;
    for (const TVGroup* group = FGroup; group; group = group->Group()) m = m * group->Matrix();
    return m;
}

TMatrix TVSurface::CanvasMatrix() const {
    return TMatrix::Scale(CanvasScale(), CanvasScale()) *
           TMatrix::Translation(FrameCenter(HScrollbar), FrameCenter(VScrollbar));
}

TMatrix TVSurface::SurfaceMatrix() const {
    return FGroup ? FGroup->SurfaceViewport().Matrix : CanvasMatrix();
}

std::optional<TPointF> TVSurface::ViewToGroup(TPointF point) const {
    const std::optional<TMatrix> inverse = SurfaceMatrix().Inverted();
    return inverse ? std::optional(inverse->Map(point)) : std::nullopt;
}

void TVSurface::UpdateScrollRanges() {
    SetExtent(HScrollbar, ClientRect().Width(), CanvasRect().Width() * CanvasScale());
    SetExtent(VScrollbar, ClientRect().Height(), CanvasRect().Height() * CanvasScale());
    UpdateViewport();
}

void TVSurface::UpdateViewport() {
    if (FGroup) FGroup->SurfaceViewport() = {Matrix() * CanvasMatrix(), &D2DCanvas()};
    update();
}

void TVSurface::Resized() {
    TD2DControlsBox::Resized();
    UpdateScrollRanges();
}

void TVSurface::D2DPaint() {
    if (!FGroup) return D2DCanvas().Clear(ToColorF(Color()));
    PaintTexture();
    PaintSurface(D2DCanvas(), *this, *FMouse);
    TD2DControlsBox::D2DPaint();
}

// Input

bool TVSurface::D2DMouseDown(TShiftState shift, float x, float y) {
    if (!FGroup) return false;
    if (!TD2DControlsBox::D2DMouseDown(shift, x, y)) FMouse->Press({x, y}, shift);
    return true;
}

bool TVSurface::D2DRightMouseDown(float x, float y) {
    FMouse->Release();
    return FPopups->PopupFor(HitTestAt(*this, {x, y}));
}

bool TVSurface::D2DMouseDrag(TShiftState shift, float x, float y) {
    if (!Dragging()) return TD2DControlsBox::D2DMouseDrag(shift, x, y);
    // A dialog that opened during the drag has taken the release.
    if (!shift.Left && !shift.Middle) return D2DMouseUp(shift, x, y);
    FMouse->DragTo({x, y});
    return true;
}

bool TVSurface::D2DMouseUp(TShiftState shift, float x, float y) {
    if (!Dragging()) return TD2DControlsBox::D2DMouseUp(shift, x, y);
    FMouse->Release();
    return true;
}

bool TVSurface::D2DMouseHover(float x, float y) {
    FMouse->SetHovered(TD2DControlsBox::D2DMouseHover(x, y) ? TVSurfaceHit() : HitTestAt(*this, {x, y}));
    return FGroup != nullptr;
}

void TVSurface::D2DMouseLeave() {
    TD2DControlsBox::D2DMouseLeave();
    FMouse->SetHovered({});
}

void TVSurface::keyPressEvent(QKeyEvent* event) {
    if (!FGroup || VTextEditor().Active()) return TD2DControlsBox::keyPressEvent(event);
    if (event->key() == Qt::Key_Escape) {
        FMouse->IsEditing() ? FMouse->Cancel() : FSketcher->Discard();
    } else if (!Dragging() && NudgeSelection(*FGroup, *event)) {
        update();
    } else {
        TD2DControlsBox::keyPressEvent(event);
    }
}

void TVSurface::dragEnterEvent(QDragEnterEvent* event) {
    dragMoveEvent(event);
}

void TVSurface::dragMoveEvent(QDragMoveEvent* event) {
    TFileCatcher::Catch(*event);
}

void TVSurface::dropEvent(QDropEvent* event) {
    ImportAt(TFileCatcher::Catch(*event), TPointF::From(event->position()));
}

void TVSurface::ImportAt(const QStringList& fileNames, TPointF point) {
    if (!FGroup || !Shell || fileNames.isEmpty()) return;
    CloseTextEdit();
    Shell->ImportFiles(fileNames, ViewToGroup(point).value_or(TPointF()));
}
