// Laying a group's children out in the rows of the timeline.
#include <map>

#include "foundation/math/UUtilsMath.h"
#include "model/groups/UVGroup.h"
#include "model/items/UTimelineMarks.h"

namespace {

constexpr double kRowGap = 18;
constexpr std::chrono::milliseconds kAnimationPause{5};

/// For each time, how far from the middle of the median row the rows on one side of it reach.
class TSkyline {
public:
    /// Puts a block on top of everything in its span, and returns the distance of its middle.
    /// The steps that it covers are merged into one, so all the blocks together take n log n.
    float Stack(float a, float b, float tall) {
        const auto first = StepAt(a);
        const auto last = StepAt(std::max(a, b));
        double reach = kMedianReach;
        for (auto step = first; step != last; ++step) reach = std::max(reach, step->second);

        const auto middle = static_cast<float>(reach + kRowGap + tall / 2);
        FSteps.erase(first, last);
        if (a < b) FSteps.emplace_hint(last, a, double{middle} + tall / 2);
        return middle;
    }

private:
    using TSteps = std::map<float, double>;

    static constexpr double kMedianReach = TVMedia::MedianTall() / 2;

    TSteps::iterator StepAt(float time) {
        const auto next = FSteps.upper_bound(time);
        return FSteps.emplace_hint(next, time, next == FSteps.begin() ? kMedianReach : std::prev(next)->second);
    }

    /// Each reach holds from its time to the next.
    TSteps FSteps;
};

/// Moves what started during a pushed item of the median row along with it. `floating` is sorted by its old starts.
void CarryAlong(const TVMedia& pushed, float push, const std::vector<TVMedia*>& floating, TVBokmarks& bookmarks) {
    auto next = std::ranges::lower_bound(floating, pushed.CloneA(), {}, &TVMedia::CloneA);
    for (; next != floating.end() && (*next)->CloneA() < pushed.CloneB(); ++next) {
        if ((*next)->Selected() == pushed.Selected()) (*next)->ShiftTime(push);
    }
    for (int slot = 0; slot < TVBokmarks::kCount; ++slot) {
        const float time = bookmarks.CloneValues(slot);
        if (time > TVBokmarks::kEmpty && InRangeHalfOpen(time, pushed.CloneA(), pushed.CloneB())) {
            bookmarks.SetValues(slot, time + push);
        }
    }
}

/// The start is set rather than added up, so that no rounding leaves an overlap for the next arrangement.
void StartAt(TVMedia& item, float start) {
    item.SetSpan(start, item.B() + (start - item.A()));
}

void ArrangeMedian(TVGroup& group) {
    std::vector<TVMedia*> median;
    std::vector<TVMedia*> floating;
    for (TVMedia* child : group.Children()) (child->Y() == 0 ? median : floating).push_back(child);

    float freeFrom = 0;
    for (TVMedia* item : median) {
        if (item->A() < freeFrom) {
            CarryAlong(*item, freeFrom - item->A(), floating, group.Bookmarks());
            StartAt(*item, freeFrom);
        }
        freeFrom = item->B();
    }
    for (TVMedia* item : floating) {
        if (item->A() < 0) StartAt(*item, 0);
    }
}

/// Every item keeps its side of the median row and its order of nearness to it.
void ArrangeY(const TVGroup& group) {
    std::vector<TVMedia*> items = group.Children().ToVector();
    std::ranges::stable_sort(items, {}, [](const TVMedia* item) { return std::abs(item->Y()); });
    TSkyline above;
    TSkyline below;
    for (TVMedia* item : items) {
        if (item->Y() < 0) item->SetY(-above.Stack(item->A(), item->B(), item->Tall()));
        if (item->Y() > 0) item->SetY(below.Stack(item->A(), item->B(), item->Tall()));
    }
}

struct TMove {
    TVMedia* Item;
    float TargetA;
    float TargetB;
    float TargetY;
};

std::vector<TMove> MovesSinceClone(const TVGroup& group) {
    std::vector<TMove> moves;
    for (TVMedia* item : group.Children()) {
        if (item->A() != item->CloneA() || item->B() != item->CloneB() || item->Y() != item->CloneY()) {
            moves.push_back({item, item->A(), item->B(), item->Y()});
        }
    }
    return moves;
}

void AnimateMoves(TVGroup& group, const std::vector<TMove>& moves) {
    AnimateTimeline(&group, kAnimationPause, [&](int step) {
        const auto ease = [step](float from, float to) {
            return Ease(step, from, to - from, kTimelineAnimationSteps, tteaseOutExpo);
        };
        for (const auto& [item, a, b, y] : moves) {
            item->SetSpan(ease(item->CloneA(), a), ease(item->CloneB(), b));
            item->SetY(ease(item->CloneY(), y));
        }
    });
    for (const auto& [item, a, b, y] : moves) {
        item->SetSpan(a, b);
        item->SetY(y);
    }
}

}  // namespace

bool TVGroup::Arrange(bool animate) {
    Sort();
    CloneAll();
    for (TVMedia* child : FChildren) {
        if (std::abs(child->Y()) < MedianTall() / 2) child->SetY(0);
    }
    ArrangeMedian(*this);
    ArrangeY(*this);

    const std::vector<TMove> moves = MovesSinceClone(*this);
    if (moves.empty()) return false;
    if (animate) AnimateMoves(*this, moves);
    Sort();
    return true;
}
