#include "editor/views/timeline/input/UVTimelineHitTest.h"

#include "editor/views/timeline/UVTimeline.h"
#include "editor/views/timeline/UVTimelineConsts.h"
#include "editor/views/timeline/UVTimelineEnumerator.h"
#include "editor/views/timeline/UVTimelineVScroll.h"
#include "model/items/UVVisualContent.h"
#include "model/transitions/UVTransition.h"

using enum TVTimelineHit::TKind;

namespace {

using TResult = std::optional<TVTimelineHit>;

template <class T>
std::vector<T> Reversed(std::vector<T> list) {
    std::ranges::reverse(list);
    return list;
}

/// Small parts win over large ones, whichever item they belong to; among equals the last item wins.
class TRowsHitTest {
public:
    TRowsHitTest(TVTimeline& view, TPointF point)
        : FView(view),
          FPoint(point),
          FMatrix(view.Matrix()),
          FItems(Reversed(TVTimelineEnumHelper::Iterate(*view.Group(), view.WindowA(), view.WindowB()))) {}

    TResult Test() const {
        for (const auto test : {&TRowsHitTest::Edges, &TRowsHitTest::Transitions, &TRowsHitTest::Actions}) {
            if (const TResult hit = (this->*test)()) return hit;
        }
        return Blocks();
    }

private:
    TResult Handles(const std::vector<TVHandle*>& handles, TVTimelineHit::TKind kind) const {
        for (TVHandle* handle : handles) {
            if (handle->Visible && handle->TestHit(FPoint, FMatrix)) return TVTimelineHit{kind, handle};
        }
        return {};
    }

    TResult Edges() const {
        for (TVMedia* item : TVTimelineEnumHelper::Editable<TVMedia>(FItems)) {
            if (!item->Selected()) continue;
            if (const TResult hit = Handles(item->TimelineHandles().Items().ToVector(), hitMediaHandle)) return hit;
        }
        return {};
    }

    TResult Transitions() const {
        for (const TVVisualContent* item : TVTimelineEnumHelper::Editable<TVVisualContent>(FItems)) {
            const std::array transitions = {&item->TransitionOut(), &item->TransitionIn()};
            for (const TVTransition* transition : transitions) {
                if (!item->Selected() && !transition->Selected()) continue;
                const TResult hit = Handles(transition->TimelineHandles().Items().ToVector(), HandleKind(*transition));
                if (hit) return hit;
            }
            for (TVTransition* transition : transitions) {
                if (TransitionRect(*transition).Contains(FPoint)) return TVTimelineHit{Kind(*transition), transition};
            }
        }
        return {};
    }

    TResult Actions() const {
        for (const TVActionContent* item : TVTimelineEnumHelper::Editable<TVActionContent>(FItems)) {
            const TRectF block = item->TimelineRect(FMatrix);
            for (TVAction* action : Reversed(item->Actions().Items().ToVector())) {
                if (action->Selected()) {
                    const TResult hit =
                        Handles(Reversed(action->TimelineHandles().Items().ToVector()), hitActionHandle);
                    if (hit) return hit;
                }
                if (action->TimelineRect(block, FView.PixelsPerMill()).Contains(FPoint)) {
                    return TVTimelineHit{hitAction, action};
                }
            }
        }
        return {};
    }

    TResult Blocks() const {
        for (TVMedia* item : FItems) {
            const TRectF block = item->TimelineRect(FMatrix);
            if (!InRangeHalfOpen(FPoint.X, block.Left, block.Right)) continue;
            if (block.Contains(FPoint)) return TVTimelineHit{hitMedia, item};
            if (item->TimelineTitleRect(block, FView.D2DCanvas()).Contains(FPoint)) {
                return TVTimelineHit{hitMediaTitle, item};
            }
        }
        return {};
    }

    static TVTimelineHit::TKind Kind(const TVTransition& transition) {
        return transition.Direction() == directionIn ? hitTransitionIn : hitTransitionOut;
    }

    static TVTimelineHit::TKind HandleKind(const TVTransition& transition) {
        return transition.Direction() == directionIn ? hitTransitionInHandle : hitTransitionOutHandle;
    }

    TRectF TransitionRect(const TVTransition& transition) const {
        TRectF rect = transition.Media().TimelineRect(FMatrix);
        const float width = transition.Duration * FView.PixelsPerMill();
        if (transition.Direction() == directionIn) {
            rect.SetWidth(width);
        } else {
            rect.Left = rect.Right - width;
        }
        return rect;
    }

    TVTimeline& FView;
    TPointF FPoint;
    TMatrix FMatrix;
    std::vector<TVMedia*> FItems;
};

}  // namespace

TVTimelineHit HitTestAt(TVTimeline& view, TPointF point) {
    if (TRectF{0, 0, view.ClientRect().Right, kTimelineRulerHeight}.Contains(point)) return {hitPlayhead};
    const TVTimelineVScroll rows(view);
    if (rows.Strip().Contains(point)) return {rows.Thumb().Contains(point) ? hitVScrollThumb : hitVScrollArea};
    return TRowsHitTest(view, point).Test().value_or(TVTimelineHit{hitCanvas});
}
