// A key combination that reaches this program whichever window has the focus.
#pragma once

#include <functional>
#include <memory>

/// Holds Ctrl and a function key for as long as it lives, on the main thread.
/// Where another program holds them, or there is no X display, it quietly holds nothing.
class TGlobalHotKey {
public:
    /// `functionKey` is 1 for F1. `onPress` runs once for a key that is held down, and may destroy the hot key.
    TGlobalHotKey(int functionKey, std::function<void()> onPress);
    /// The keys are free for another program when this returns.
    ~TGlobalHotKey();

    bool IsRegistered() const { return FGrab != nullptr; }

private:
    class TGrab;
    std::unique_ptr<TGrab> FGrab;
};
