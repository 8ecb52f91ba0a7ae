// The styles that one transition can choose from.
#pragma once

#include <QStringList>
#include <memory>
#include <vector>

#include "model/transitions/UVTransitionStyle.h"

class TVTransitionStyleCollection {
public:
    /// Default, Fade, Blur, Scale, Move and Hand. Files store the position in this list.
    explicit TVTransitionStyleCollection(TVTransition& transition);

    const std::vector<std::unique_ptr<TVTransitionStyle>>& Items() const { return FItems; }
    /// Null for a kind that is not offered.
    TVTransitionStyle* Item(TVTransitionStyleType styleType) const;
    /// The style whose `OnPaintTo` the item sets to its own draw-in.
    TVTransitionStyle& Default() const { return *FItems.front(); }
    QStringList StyleNames() const;

    /// For items that only come in by their own draw-in.
    void KeepOnlyDefault() { FItems.resize(1); }
    void Refresh();

private:
    std::vector<std::unique_ptr<TVTransitionStyle>> FItems;
};
