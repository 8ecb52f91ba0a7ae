// The bus on which the editor announces every change. It belongs to the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <variant>

class QObject;
class TVAction;
class TVMedia;
class TVTransition;

enum TVMessage : std::uint8_t {
    messageNone,
    messageUpdateTimelineAndSurface,
    messageRepaintTimeline,  ///< At once, as one step of a blocking animation.
    messageUpdateTimeline,
    messageRepaintSurface,  ///< At once.
    messageUpdateSurface,
    messageUpdateSelection,  ///< From the item, transition or action whose selected flag changed.
    messageUpdateProperties,
    messageSetPropertyPage,  ///< The sender is the `TPropPage` ordinal.
    messageGroupChanged,     ///< From the group that is edited from now on.
    messageMediaMoved,
    messageMediaResized,
    messageMediaRenamed,
    messageMediaDestroy,  ///< From the dying item, still intact.
    messageActionContentTranslated,
    messageActionContentRotatedZ,
    messageActionContentScaled,
    messageActionContentActionDeleted,
    messagePlayheadMoved,  ///< The sender is the playhead in whole milliseconds.
    messageMovieResized,
    messageEditorStart,
    messageEditorUpdateCaretFormat,
    messageEditorCancel,
    messageEditorClose,
    messageEditorWordWrap,
    messageObjectDragging,
    messageObjectAdded,
    messageStartSketching,
    messageEndSketching,
    messagePlaySelectedTransition,
    messageHistoryReset,
    messageHistoryPush,
    messageHistoryRestore,
    messageUpdaterChecking,
    messageUpdaterChecked,
};

/// Who speaks: nobody in particular, an item, an action, a transition, a view, or a number in their place.
class TVSender {
public:
    TVSender() = default;
    TVSender(TVMedia* media) : FSender(media) {}
    TVSender(TVAction* action) : FSender(action) {}
    TVSender(TVTransition* transition) : FSender(transition) {}
    TVSender(QObject* view) : FSender(view) {}
    explicit TVSender(int number) : FSender(number) {}

    // Each is null, or 0, for a sender of another kind.
    TVMedia* Media() const { return Get<TVMedia*>(); }
    TVAction* Action() const { return Get<TVAction*>(); }
    TVTransition* Transition() const { return Get<TVTransition*>(); }
    QObject* View() const { return Get<QObject*>(); }
    int Number() const { return Get<int>(); }

private:
    template <class T>
    T Get() const {
        const T* sender = std::get_if<T>(&FSender);
        return sender ? *sender : T{};
    }

    std::variant<std::monostate, TVMedia*, TVAction*, TVTransition*, QObject*, int> FSender;
};

/// Every listener has run when this returns, oldest first. A listener may broadcast, subscribe and unsubscribe;
/// one that subscribes during a broadcast hears only the later ones.
void Broadcast(const TVSender& sender, TVMessage message);

inline void Broadcast(TVMessage message) {
    Broadcast({}, message);
}

/// Listens to the bus for as long as it lives. Declare it last, so that it ends before the members its listener uses.
class [[nodiscard]] TVSubscription {
public:
    using TListener = std::function<void(const TVSender& sender, TVMessage message)>;

    explicit TVSubscription(TListener listener);
    ~TVSubscription();
    TVSubscription(const TVSubscription&) = delete;
    TVSubscription& operator=(const TVSubscription&) = delete;

private:
    std::uint64_t FId;
};
