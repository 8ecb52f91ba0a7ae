// Reporting the mouse clicks in any window to the cursor sampler.
#pragma once

#include <QRect>

namespace recorder {

/// From now on, `RecCursors()` hears of the clicks inside `rect`, which is in the screen's own pixels.
/// On a display that cannot report clicks, the recording goes without them.
void HookInstall(const QRect& rect);

/// Does nothing while no hook is installed.
void HookRemove();

}  // namespace recorder
