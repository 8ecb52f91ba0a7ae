#include "model/items/UTimelineMarks.h"

#include <thread>

#include "foundation/canvas/UD2DCanvas.h"
#include "foundation/math/UUtilsEase.h"
#include "model/items/UVMedia.h"
#include "platform/base/UNumbers.h"

void DrawSelectedHatch(TD2DCanvas& canvas, const TRectF& rect) {
    constexpr double kSpacing = 4;
    TDeviceContext& context = canvas.DeviceContext();
    // A bar can be hundreds of screens wide, so only the lines that show are drawn.
    const TRectF target = TRectF::FromSize({}, context.Size());
    const TRectF shown = TRectF::Intersect(rect, context.Transform().Inverted().value_or(TMatrix{}).MapBounds(target));
    if (shown.IsEmpty()) return;

    const TClipScope clip(context, shown);
    canvas.SetPen(kWhite, 1, TPenStyle::Solid, 0.7f);
    const auto first = static_cast<float>(shown.Left - std::fmod(double{shown.Left} - rect.Left, kSpacing));
    const int count = Ceil((shown.Right + rect.Height() - first) / kSpacing);
    for (int line = 0; line < count; ++line) {
        const auto x = static_cast<float>(first + line * kSpacing);
        canvas.DrawLine({x - rect.Height(), rect.Top}, {x, rect.Bottom});
    }
}

void SetBlockGradient(TD2DCanvas& canvas, const TRectF& rect, TColor color, float opacity) {
    constexpr int kTopLuma = 40;
    canvas.SetGradientBrush(AdjustLuma(color, kTopLuma), color, opacity, opacity);
    canvas.SetGradientBrushPoints(rect.TopLeft(), rect.BottomLeft());
}

void AnimateTimeline(const TVSender& sender, std::chrono::milliseconds pause, const std::function<void(int)>& step) {
    for (int number = 0; number < kTimelineAnimationSteps; ++number) {
        step(number);
        Broadcast(sender, messageRepaintTimeline);
        std::this_thread::sleep_for(pause);
    }
}

void AnimateDropIn(std::span<TVMedia* const> items, const TVSender& sender, std::chrono::milliseconds pause) {
    struct TDrop {
        TVMedia* Item;
        float From;
        float To;
    };
    std::vector<TDrop> drops;
    for (TVMedia* item : items) {
        const float outwards = item->Y() <= 0 ? -item->Tall() / 2 : item->Tall() / 2;
        drops.push_back({item, item->Y() + outwards, item->Y()});
    }
    if (drops.empty()) return;

    AnimateTimeline(sender, pause, [&](int step) {
        for (const auto& [item, from, to] : drops) {
            item->SetY(Ease(step, from, to - from, kTimelineAnimationSteps, tteaseOutCubic));
        }
    });
    for (const TDrop& drop : drops) drop.Item->SetY(drop.To);
}
