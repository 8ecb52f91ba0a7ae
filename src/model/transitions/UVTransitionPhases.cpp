#include "model/transitions/UVTransitionPhases.h"

#include <algorithm>

#include "foundation/math/UUtilsMath.h"

TVTransitionPhases::TVTransitionPhases(std::initializer_list<float> ends, float progress) {
    for (const float end : ends) Add(end, ttlinearTween);
    SetProgress(progress);
}

void TVTransitionPhases::Add(float end, TEaseType ease) {
    FIntervals.push_back({FIntervals.empty() ? 0 : FIntervals.back().B, end, ease});
}

void TVTransitionPhases::SetProgress(float progress) {
    if (progress == FProgress) return;
    FProgress = progress;

    const auto phase = std::ranges::find_if(
        FIntervals, [progress](const auto& interval) { return InRangeInclusive(progress, interval.A, interval.B); });
    const bool found = phase != FIntervals.end();
    FCurrent = found ? static_cast<int>(phase - FIntervals.begin()) : -1;
    FCurrentProgress = found ? Ease(progress - phase->A, 0, 1, phase->B - phase->A, phase->Ease) : 0;
}

float TVTransitionPhases::ProgressOf(int phase) const {
    if (phase == FCurrent) return FCurrentProgress;
    return FProgress > FIntervals[phase].B ? 1 : 0;
}
