// Moving items between groups: pasting, grouping and ungrouping.
#include <unordered_set>

#include "foundation/math/UUtilsMath.h"
#include "model/groups/UVGroup.h"
#include "model/selection/UVClipboard.h"
#include "model/selection/UVSelection.h"

namespace {

/// The times that are taken on a group's median row before new items arrive.
class TMedianRow {
public:
    TMedianRow(const TVGroup& group, const std::unordered_set<const TVMedia*>& ignored) {
        for (const TVMedia* child : group.Children()) {
            if (child->Y() == 0 && !ignored.contains(child)) FSpans.push_back({child->A(), child->B()});
        }
    }

    /// An arrival for which there is no room is left to be placed above the row.
    void Admit(TVMedia& item) const {
        const TSpan span = {item.A(), item.B()};
        const auto isInTheWay = [&](TSpan taken) { return RangesOverlap(span.A, span.B, taken.A, taken.B); };
        if (item.Y() == 0 && std::ranges::any_of(FSpans, isInTheWay)) item.SetY(kUnplacedAbove);
    }

private:
    struct TSpan {
        float A;
        float B;
    };

    std::vector<TSpan> FSpans;
};

/// Subtracting first makes an item that starts at `from` start exactly at `to`.
void Retime(TVMedia& item, float from, float to) {
    item.SetSpan(item.A() - from + to, item.B() - from + to);
}

/// The clipboard's items that a paste into `group` brings, in the order of their starts.
std::vector<TVMedia*> PasteSources(const TVGroup& group) {
    TVClipboard& clipboard = VClipboard();
    clipboard.Sort();
    std::vector<TVMedia*> sources = clipboard.Items();
    if (clipboard.Cut()) std::erase_if(sources, [&group](const TVMedia* source) { return group.IsWithin(*source); });
    return sources;
}

}  // namespace

bool TVGroup::CanPaste() const {
    return !PasteSources(*this).empty();
}

void TVGroup::Paste() {
    TVClipboard& clipboard = VClipboard();
    const bool isCut = clipboard.Cut();
    std::vector<TVMedia*> sources = PasteSources(*this);
    if (sources.empty()) return;

    UnselectAll();
    const TMedianRow medianRow(*this, {sources.begin(), sources.end()});
    const float start = sources.front()->A();
    // The copies are made aside, or a copied group around this one would take in those pasted before it.
    TVGroup copies;
    for (TVMedia*& source : sources) {
        source->SetSelected(false);
        if (!isCut) source = &source->DuplicateInto(copies);
    }
    for (TVMedia* item : sources) {
        item->SetGroup(*this);
        Retime(*item, start, Playhead);
        item->SetSelected(true);
        medianRow.Admit(*item);
    }
    if (isCut) clipboard.Clear();
    Sort();
}

TVGroup* TVGroup::GroupSelection() {
    const std::vector<TVMedia*> members = FSelection->Medias();
    if (members.empty()) return nullptr;

    TVGroup& group = Add<TVGroup>();
    group.SetSpan(std::ranges::min(members, {}, &TVMedia::A)->A(), std::ranges::max(members, {}, &TVMedia::B)->B());
    group.SetY(kUnplacedAbove);
    for (TVMedia* member : members) {
        member->SetGroup(group);
        Retime(*member, group.A(), 0);
    }
    group.Sort();
    group.TryPlaceOnMedian();
    group.CenterOrigin();
    group.SetSelected(true);
    return &group;
}

void TVGroup::Ungroup() {
    TVGroup& parent = *Group();
    const TMedianRow medianRow(parent, {this});
    const TPointF origin = Basic().Translation();
    TranslateChildren(origin.X, origin.Y);
    for (TVMedia* child : FChildren.ToVector()) {
        child->SetGroup(parent);
        child->ShiftTime(A());
        child->SetSelected(true);
        medianRow.Admit(*child);
    }
    parent.Sort();
    parent.Delete(*this);
}
