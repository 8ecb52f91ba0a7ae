#include "model/transitions/UVTransitionStyleCollection.h"

#include <algorithm>

#include "model/transitions/styles/UVTransitionStyleBlur.h"
#include "model/transitions/styles/UVTransitionStyleFade.h"
#include "model/transitions/styles/UVTransitionStyleHand.h"
#include "model/transitions/styles/UVTransitionStyleMove.h"
#include "model/transitions/styles/UVTransitionStyleScale.h"

TVTransitionStyleCollection::TVTransitionStyleCollection(TVTransition& transition) {
    FItems.push_back(std::make_unique<TVTransitionStyle>(transition));
    FItems.push_back(std::make_unique<TVTransitionStyleFade>(transition));
    FItems.push_back(std::make_unique<TVTransitionStyleBlur>(transition));
    FItems.push_back(std::make_unique<TVTransitionStyleScale>(transition));
    FItems.push_back(std::make_unique<TVTransitionStyleMove>(transition));
    FItems.push_back(std::make_unique<TVTransitionStyleHand>(transition));
}

TVTransitionStyle* TVTransitionStyleCollection::Item(TVTransitionStyleType styleType) const {
    const auto found = std::ranges::find(FItems, styleType, &TVTransitionStyle::Style);
    return found == FItems.end() ? nullptr : found->get();
}

QStringList TVTransitionStyleCollection::StyleNames() const {
    QStringList names;
    for (const auto& style : FItems) names.append(style->Name());
    return names;
}

void TVTransitionStyleCollection::Refresh() {
    for (const auto& style : FItems) style->Refresh();
}
