#include "platform/desktop/UHotKey.h"

#include <QDebug>
#include <QSocketNotifier>

#include <xcb/xcb_keysyms.h>

#include "platform/base/UMainThread.h"
#include "platform/desktop/UDesktop.h"
#include "platform/desktop/UXConnection.h"

namespace {

constexpr xcb_keysym_t kKeysymF1 = 0xFFBE;

// CapsLock and NumLock count as modifiers, so each of their states needs a grab of its own.
constexpr std::uint16_t kLockStates[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

xcb_keycode_t KeycodeOf(const TXConnection& x, xcb_keysym_t keysym) {
    const THandle<xcb_key_symbols_t, xcb_key_symbols_free> symbols(xcb_key_symbols_alloc(x));
    const TXReply<xcb_keycode_t> keycodes(xcb_key_symbols_get_keycode(symbols.get(), keysym));
    if (!keycodes || *keycodes == XCB_NO_SYMBOL) throw EDesktopError("The keyboard lacks the key.");
    return *keycodes;
}

}  // namespace

class TGlobalHotKey::TGrab {
public:
    TGrab(xcb_keysym_t keysym, std::function<void()> onPress) : FOnPress(std::move(onPress)) {
        const xcb_keycode_t key = KeycodeOf(FX, keysym);
        for (const std::uint16_t locks : kLockStates) {
            if (!FX.Succeeds(xcb_grab_key_checked(FX, false, FX.Root(), XCB_MOD_MASK_CONTROL | locks, key,
                                                  XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC))) {
                throw EDesktopError("Another program holds the key.");
            }
        }
        FKey = key;
        QObject::connect(&FNotifier, &QSocketNotifier::activated, &FNotifier, [this] { ReadEvents(); });
        ReadEvents();
    }

    ~TGrab() { FX.Succeeds(xcb_ungrab_key_checked(FX, FKey, FX.Root(), XCB_MOD_MASK_ANY)); }

private:
    void ReadEvents() {
        while (const auto event = FX.PollEvent()) {
            const auto& key = reinterpret_cast<const xcb_key_press_event_t&>(*event);
            if (key.detail != FKey) continue;
            if (EventType(*event) == XCB_KEY_RELEASE) FReleaseTime = key.time;
            // A key that repeats is released and pressed in the same millisecond.
            if (EventType(*event) == XCB_KEY_PRESS && key.time != FReleaseTime) FInbox.Post(FOnPress);
        }
        if (FX.IsBroken()) FNotifier.setEnabled(false);
    }

    std::function<void()> FOnPress;
    TXConnection FX;
    xcb_keycode_t FKey = 0;
    xcb_timestamp_t FReleaseTime = 0;
    TMainThreadInbox FInbox;
    QSocketNotifier FNotifier{FX.FileDescriptor(), QSocketNotifier::Read};
};

TGlobalHotKey::TGlobalHotKey(int functionKey, std::function<void()> onPress) {
    try {
        FGrab = std::make_unique<TGrab>(kKeysymF1 + functionKey - 1, std::move(onPress));
    } catch (const EDesktopError& error) {
        // The command stays within reach of the mouse.
        qWarning().noquote() << "Working without the hot key." << MessageOf(error);
    }
}

TGlobalHotKey::~TGlobalHotKey() = default;
