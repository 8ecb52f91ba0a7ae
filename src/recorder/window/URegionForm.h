// The frame laid over the desktop that chooses the part of the screen to record.
#pragma once

#include <QRect>
#include <optional>

#include "controls/base/UControl.h"
#include "platform/desktop/UDesktopWindows.h"
#include "platform/desktop/UWindowPlace.h"
#include "recorder/capture/URec.h"

class TVButton;
class TVFormButton;
class TVLabel;

namespace recorder {

/// What a recording takes, in the screen's own pixels.
struct TCaptureArea {
    QRect Rect;
    TAreaFrame Frame;
};

/// A red border three pixels wide around the capture rectangle, with a tool panel at its top-left corner and grips at
/// three corners. Everything else lets the desktop show through and the pointer pass. While recording only the border
/// stays, and nothing moves or resizes it.
class TRegionForm : public TControl {
public:
    static constexpr int kBorder = 3;
    static constexpr int kGrip = 15;
    /// The default capture area, in the screen's own pixels.
    static constexpr QSize kDefaultCaptureSize{854, 480};

    TRegionForm();

    /// Inside the border, in Qt's coordinates.
    QRect CaptureRect() const { return geometry().marginsRemoved(Border()); }
    /// Inside the border where the X server has the window, in the screen's own pixels. Qt's idea of the place can
    /// be stale or wrong, and the window manager may have put the window elsewhere than asked.
    QRect CaptureDeviceRect() const;
    /// `CaptureDeviceRect` as far as it lies on the screen, and the window that it follows while recording. A window
    /// manager that refuses to put the frame partly off the screen leaves it elsewhere than asked, as one that filled
    /// a monitor is left at the screen's corner and grows past its right and bottom edges: the area is what the frame
    /// encloses where it stands, clipped to the screen, so that no pixel of the frame is recorded.
    TCaptureArea CaptureArea() const;

    // What the user sees and chooses is counted in the screen's own pixels, as the recording takes them, so that a
    // preset of 1280 x 720 gives a video of that size at any scale.

    /// Keeps the left and top.
    QRect SetCaptureSize(int width, int height);
    /// Applies the window's size rules and returns the capture rectangle that results.
    QRect SetCaptureBoundsRect(const QRect& rect);

    bool Recording() const { return FRecording; }
    /// Hides the panel and the grips while recording; they are off the screen when it returns.
    void SetRecording(bool recording);

    bool Locked() const { return FLocked; }
    void SetLocked(bool locked);

    /// Fills the work area of the monitor under the panel; when it fills that already, the whole monitor. Locked, the
    /// area keeps its size and moves to the screen's origin.
    void FullScreen();
    /// Unlocked, the area takes the window's bounds, and the window grows by a pixel where the area must be even.
    /// Locked, the window is fitted to the area.
    void FitToWindow(TWindowId window);

    /// Rounds each up to the next even number. True when nothing changed.
    static bool AdjustSize(int& width, int& height);
    /// The nearest capture size at least `size`, in Qt's coordinates, that is even in the screen's pixels.
    QSize EvenOnScreen(QSize size) const;

    /// The part of a press on the frame that moves or resizes it, as `Qt::Edges`; empty for a move.
    /// Nothing while recording or locked.
    std::optional<Qt::Edges> HitTest(QPoint point) const;

    /// Only the frame, the panel and the grips take the pointer.
    QRegion FrameRegion() const;

    TVButton& LockButton() const { return *btnLock; }
    TVFormButton& SizeButton() const { return *fbtnSize; }
    TVButton& FullScreenButton() const { return *btnFullScreen; }

private:
    static QMargins Border() { return {kBorder, kBorder, kBorder, kBorder}; }
    /// Null while the window is not on an X display.
    const TWindowPlace* Place() const;
    /// `CaptureDeviceRect` with the window's place as the X server has it, if it has one.
    std::pair<QRect, std::optional<QRect>> PlacedCaptureRect() const;
    QSize MinimumSize() const;
    /// `SetCaptureBoundsRect` in Qt's coordinates.
    QRect SetLogicalBounds(const QRect& rect);
    void AddPanel();
    void MoveWindowToArea(const TDesktopWindows& windows, TWindowId window) const;
    void UpdateRegion();
    void UpdateSizeCaption();
    void UpdateLockCaption();
    void StartMove();

    void MouseDown(const QMouseEvent& event) override;
    void resizeEvent(QResizeEvent* event) override;

    mutable std::optional<TWindowPlace> FPlace;
    bool FRecording = false;
    bool FLocked = false;
    TControl* Panel = nullptr;
    TVLabel* lbMove = nullptr;
    TVButton* btnLock = nullptr;
    TVFormButton* fbtnSize = nullptr;
    TVFormButton* btnWindows = nullptr;
    TVButton* btnFullScreen = nullptr;
};

}  // namespace recorder
