// Reporting the mouse clicks in any window to the cursor sampler.
#pragma once

namespace recorder {

/// From now on, `RecCursors()` hears of every click, and keeps those inside its area, wherever that has moved.
/// On a display that cannot report clicks, the recording goes without them.
void HookInstall();

/// Does nothing while no hook is installed.
void HookRemove();

}  // namespace recorder
