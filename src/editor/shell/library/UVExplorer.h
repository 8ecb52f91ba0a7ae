// The tile view of the media library: the folders and media files of one directory, sorted, in rows, narrowed by a
// filter typed on the keyboard. Tiles open on a double click and are dragged onto the canvas.
#pragma once

#include <memory>
#include <vector>

#include "controls/base/UWheelNotches.h"
#include "controls/canvas/UD2DScrollBox.h"
#include "editor/shell/library/UVItem.h"
#include "foundation/bus/UUtilsBroadcast.h"

class TVDragObject;

class TVExplorer : public TD2DScrollBox {
public:
    enum THitTest { hitNone, hitItem };

    static constexpr float kSpacing = 10;
    static constexpr float kPadding = 10;
    /// A press must move further than this, in pixels, to start a drag.
    static constexpr float kDragDistance = 8;
    static constexpr float kWheelStep = 30;

    explicit TVExplorer(QWidget* parent = nullptr, const QString& name = {});
    ~TVExplorer() override;

    /// Ends in "/". Setting another clears the filter and lists it.
    const QString& Directory() const { return FDirectory; }
    void SetDirectory(const QString& directory);
    /// Trimmed; empty for none. Only names that hold it, in any case, are listed.
    const QString& Filter() const { return FFilter; }
    void SetFilter(const QString& filter);

    const std::vector<std::unique_ptr<TVItem>>& Items() const { return FItems; }
    /// Translates the content by the scroll position.
    TMatrix Matrix() const;
    /// The directory of the first selected folder tile, or the file of the first selected file tile.
    QString Selected() const;
    void SetSelected(const QString& path);
    void UnselectAll();
    /// The tile under a point of the control, or null.
    TVItem* ItemAt(float x, float y) const;

    /// Lists the directory anew.
    void Parse();
    void Clear();

    /// The depot's library, at whose root the user's own library is listed too, whatever the filter.
    QString LibraryDir;
    QString UserLibraryDir;

    TEvent<const QString&> OnDirOpen;
    TEvent<const QString&> OnFileOpen;
    TEvent<> OnStartDrag;
    TEvent<> OnFilterChange;

protected:
    void D2DPaint() override;
    void Resized() override;
    bool IsMouseCaptured() const override;
    bool D2DMouseDown(TShiftState shift, float x, float y) override;
    bool D2DMouseDrag(TShiftState shift, float x, float y) override;
    bool D2DMouseUp(TShiftState shift, float x, float y) override;
    bool D2DMouseHover(float x, float y) override;
    void D2DMouseLeave() override;
    void VScrollbarChange() override { update(); }
    void CancelMode() override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Sort();
    void Layout();
    void SetHovered(TVItem* item);
    void StartDrag();
    TVItemAudio* SelectedAudio() const;
    void MessageListener(TVMessage message);

    std::vector<std::unique_ptr<TVItem>> FItems;
    QString FDirectory;
    QString FFilter;
    std::unique_ptr<TVDragObject> FDragObject;
    TPointF FMouseDown;
    THitTest FHitTest = hitNone;
    THitTest FHoverTest = hitNone;
    TVItem* FHitObj = nullptr;
    TVItem* FHoverObj = nullptr;
    TWheelNotches FWheel;
    TVSubscription FSubscription;
};
