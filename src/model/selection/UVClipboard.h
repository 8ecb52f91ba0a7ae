// The items that were cut or copied. They stay where they are until a group pastes them.
#pragma once

#include <vector>

#include "foundation/bus/UUtilsBroadcast.h"

class TVClipboard {
public:
    TVClipboard();

    /// Live items, not copies: one that is destroyed leaves the list.
    const std::vector<TVMedia*>& Items() const { return FItems; }
    /// Whether pasting moves the items rather than duplicates them.
    bool Cut() const { return FCut; }
    bool Empty() const { return FItems.empty(); }

    // Each replaces the content.
    void Add(TVMedia& media, bool cut) { AddRange({&media}, cut); }
    void AddRange(std::vector<TVMedia*> medias, bool cut);
    void Clear() { AddRange({}, false); }

    /// By start time.
    void Sort();

private:
    void MessageListener(const TVSender& sender, TVMessage message);

    std::vector<TVMedia*> FItems;
    bool FCut = false;
    TVSubscription FSubscription;
};

TVClipboard& VClipboard();
