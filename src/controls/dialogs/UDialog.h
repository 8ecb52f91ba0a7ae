// The base of the modal windows.
#pragma once

#include "controls/base/UControl.h"

class QEventLoop;

/// Lives on its caller's stack. Esc closes it, as `close()` does; one that must refuse overrides `closeEvent`.
class TDialog : public TControl {
public:
    static constexpr Qt::WindowFlags kTitleAndCloseBox =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

    explicit TDialog(Qt::WindowFlags flags = kTitleAndCloseBox);

    /// Shows the window and returns once it is hidden. Unless it was moved, it opens over the middle of its owner.
    void ShowModal();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QEventLoop* FLoop = nullptr;
};

/// The window that a dialog opened now belongs to. Null while the program shows none.
QWidget* DialogOwner();
