// The screenshot tool: it freezes the monitor under the mouse, and saves it once the user has picked a part.
#pragma once

#include <optional>
#include <vector>

#include "controls/dialogs/UDialog.h"
#include "platform/drawing/UGeometry.h"

class QScreen;
class TTakeShotCropper;

struct TShot {
    /// A new picture of the whole monitor.
    QString ShotFile;
    /// What the user picked, in its pixels.
    TRectF CropRect;
};

/// What shows of each of `windows` on `monitor`, from its top left corner, in the same order. All in device pixels.
std::vector<TRectF> WindowRectsOn(const QRect& monitor, const std::vector<QRect>& windows);

class TTakeShot : public TDialog {
public:
    /// Hides `mainWindow` meanwhile. Nothing when the user cancels or picks nothing. Throws `EError`.
    static std::optional<TShot> Execute(QWidget& mainWindow);

private:
    explicit TTakeShot(QScreen& screen);

    std::optional<TShot> SaveShot() const;

    QImage FData;
    TTakeShotCropper* FCropper;
    bool FIsSelected = false;
};
