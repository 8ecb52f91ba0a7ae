#include "model/selection/UVClipboard.h"

#include <algorithm>

#include "model/items/UVMedia.h"
#include "platform/base/UProcessWide.h"

TVClipboard& VClipboard() {
    return ProcessWide<TVClipboard>(TTeardown::Editing);
}

TVClipboard::TVClipboard() : FSubscription(std::bind_front(&TVClipboard::MessageListener, this)) {}

void TVClipboard::AddRange(std::vector<TVMedia*> medias, bool cut) {
    FItems = std::move(medias);
    FCut = cut;
}

void TVClipboard::Sort() {
    std::ranges::stable_sort(FItems, {}, &TVMedia::A);
}

void TVClipboard::MessageListener(const TVSender& sender, TVMessage message) {
    if (message == messageMediaDestroy) std::erase(FItems, sender.Media());
}
