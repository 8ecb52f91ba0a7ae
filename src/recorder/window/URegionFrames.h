// The drop-downs of the capture-area window: its size and position, the preset sizes, the recent areas, the windows.
#pragma once

#include <QRect>
#include <functional>
#include <memory>

#include "controls/frames/UListFrame.h"
#include "platform/desktop/UDesktopWindows.h"

class TVForm;
class TVLabel;

namespace recorder {

/// Each returns the capture rectangle that results.
using TSetCaptureSize = std::function<QRect(int width, int height)>;
using TSetCaptureBoundsRect = std::function<QRect(const QRect& rect)>;

/// The area's left, top, width and height, each of which can be typed over.
class TRegionSizeFrame : public TControl {
public:
    static TRegionSizeFrame& Execute(TVForm& form);

    void SetParams(const QRect& captureRect, TSetCaptureSize setCaptureSize, TSetCaptureBoundsRect setBoundsRect);

    /// What the four labels show.
    QRect Shown() const;

private:
    explicit TRegionSizeFrame(TVForm& form);

    TVLabel& AddValue(QWidget& row, const QString& name, const QString& caption);
    void ShowRect(const QRect& rect);
    void Edited();

    TVForm& FForm;
    TSetCaptureSize FSetCaptureSize;
    TSetCaptureBoundsRect FSetCaptureBoundsRect;
    TVLabel* lbLeft = nullptr;
    TVLabel* lbTop = nullptr;
    TVLabel* lbWidth = nullptr;
    TVLabel* lbHeight = nullptr;
};

struct TPresetSize {
    int P = 0;
    int Width = 0;
    int Height = 0;
    QString Description;
};

/// The preset sizes, in list order.
const std::vector<TPresetSize>& PresetSizes();

class TRegionStandardsFrame : public TListFrame {
public:
    static TRegionStandardsFrame& Execute(TVForm& form, std::function<void(int width, int height)> setCaptureSize);

private:
    TRegionStandardsFrame(TVForm& form, std::function<void(int, int)> setCaptureSize);

    std::function<void(int, int)> FSetCaptureSize;
};

/// The settings' recent areas, newest first.
class TRegionRecentAreasFrame : public TListFrame {
public:
    static TRegionRecentAreasFrame& Execute(TVForm& form, std::function<void(const QRect&)> setCaptureBoundsRect);

private:
    TRegionRecentAreasFrame(TVForm& form, std::function<void(const QRect&)> setCaptureBoundsRect);

    std::vector<QRect> FAreas;
    std::function<void(const QRect&)> FSetCaptureBoundsRect;
};

/// The titled, resizable windows of other programs, by title.
class TRegionWindowsFrame : public TListFrame {
public:
    static TRegionWindowsFrame& Execute(TVForm& form, std::function<void(TWindowId)> fitTo);

    /// Those worth offering, sorted. The recorder's own windows are left out.
    static std::vector<TDesktopWindow> Candidates(const std::vector<TDesktopWindow>& windows);

private:
    TRegionWindowsFrame(TVForm& form, std::function<void(TWindowId)> fitTo);

    std::unique_ptr<TDesktopWindows> FDesktop;
    std::vector<TDesktopWindow> FWindows;
    std::function<void(TWindowId)> FFitTo;
};

}  // namespace recorder
