// The canvas view: the movie's frame at the playhead, on which the edited group's items are placed and drawn on.
//
// It speaks on the bus but leaves the listening to the main window, which repaints it and hands it the edited group.
#pragma once

#include <memory>

#include "editor/views/overlay/UD2DControlsBox.h"
#include "editor/views/surface/UVSurfaceSnapper.h"
#include "foundation/text/editor/UVTextSurface.h"
#include "platform/base/UObserver.h"

class TVGroup;
class TVShellServices;
class TVSketch;
class TVSurfaceMouse;
class TVSurfacePopups;
class TVSurfaceSketcher;
class TVTextContent;

/// Without a group the view is blank and takes no input.
class TVSurface final : public TD2DControlsBox, public TVTextSurface {
public:
    /// Snapping and measuring start as the settings have them.
    explicit TVSurface(QWidget* parent = nullptr);
    /// Closes a text edit.
    ~TVSurface() override;

    /// For drops and the crop dialog. The main window sets it.
    TVShellServices* Shell = nullptr;

    /// Turns null, unannounced, when the group is destroyed.
    TVGroup* Group() const { return FGroup; }
    /// A change closes a text edit, resets the view and broadcasts `messageGroupChanged` when there is a new group.
    void SetGroup(TVGroup* group);
    /// Forgets the sketch and what was pressed and hovered, and takes the group's place in the frame anew.
    void Reset();
    /// Of the items that show at the playhead.
    void SelectAll();
    /// Starts editing the text in place. The application's events must pass `VTextEditor().ProcessMessage`.
    void EditText(TVTextContent& text);
    /// A press on the canvas is still held, so the movie may be in the middle of a change.
    bool Dragging() const;

    /// While there is one, every press draws a stroke. The view asks for the end with `messageEndSketching`.
    /// Turns null when the sketch is destroyed.
    TVSketch* Sketch() const;
    void SetSketch(TVSketch* sketch);

    TVSurfaceSnapper& Snapper() { return FSnapper; }
    const TVSurfaceSnapper& Snapper() const { return FSnapper; }
    /// Whether the selected items show their sizes.
    bool Measure() const { return FMeasure; }
    void SetMeasure(bool measure) { Change(FMeasure, measure); }

    // The frame and its zoom

    int CanvasWidth() const { return FCanvasSize.width(); }
    int CanvasHeight() const { return FCanvasSize.height(); }
    void SetCanvasSize(int width, int height);
    /// Around the origin.
    TRectF CanvasRect() const;
    /// Pixels of the view per unit of the frame. Always positive.
    float CanvasScale() const { return FCanvasScaleFit ? FitScale() : FCanvasScale; }
    /// A change turns `CanvasScaleFit` off.
    void SetCanvasScale(float scale);
    /// Whether the zoom follows the size of the view.
    bool CanvasScaleFit() const { return FCanvasScaleFit; }
    void SetCanvasScaleFit(bool fit);

    /// From the edited group's space to the frame's.
    TMatrix Matrix() const;
    /// From the frame's space to the view.
    TMatrix CanvasMatrix() const;
    /// From the edited group's space to the view.
    TMatrix SurfaceMatrix() const override;
    /// Nothing inside a group that is scaled to nothing.
    std::optional<TPointF> ViewToGroup(TPointF point) const;

private:
    float FitScale() const;
    void UpdateScrollRanges();
    void UpdateViewport();
    void CloseTextEdit();
    void ImportAt(const QStringList& fileNames, TPointF point);

    TReceiver ClassifyReceiver(const QObject& receiver) const override;
    TPointF ScreenToClient(QPointF screenPoint) const override { return TPointF::From(mapFromGlobal(screenPoint)); }
    bool Focused() const override { return hasFocus(); }
    void TakeFocus() override { setFocus(); }

    void D2DPaint() override;
    void Resized() override;
    void HScrollbarChange() override { UpdateViewport(); }
    void VScrollbarChange() override { UpdateViewport(); }
    bool IsMouseCaptured() const override { return Dragging() || TD2DControlsBox::IsMouseCaptured(); }
    bool D2DMouseDown(TShiftState shift, float x, float y) override;
    bool D2DRightMouseDown(float x, float y) override;
    bool D2DMouseDrag(TShiftState shift, float x, float y) override;
    bool D2DMouseUp(TShiftState shift, float x, float y) override;
    bool D2DMouseHover(float x, float y) override;
    void D2DMouseLeave() override;
    void keyPressEvent(QKeyEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    TObserver<TVGroup> FGroup;
    QSize FCanvasSize{800, 600};
    float FCanvasScale = 1;
    bool FCanvasScaleFit = true;
    bool FMeasure;
    TVSurfaceSnapper FSnapper;
    std::unique_ptr<TVSurfacePopups> FPopups;
    std::unique_ptr<TVSurfaceSketcher> FSketcher;
    std::unique_ptr<TVSurfaceMouse> FMouse;
};

/// It has no parent until the main window adopts it, and then dies with that window.
TVSurface& VSurface();
