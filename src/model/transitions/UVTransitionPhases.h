// Splits the progress of a transition into consecutive phases, each with a progress of its own.
#pragma once

#include <initializer_list>
#include <vector>

#include "foundation/math/UUtilsEase.h"

class TVTransitionPhases {
public:
    TVTransitionPhases() = default;
    /// Linear phases that end at `ends`, already at `progress`: `TVTransitionPhases phases({0.3f, 1}, progress)`.
    TVTransitionPhases(std::initializer_list<float> ends, float progress);

    void Init() { *this = {}; }
    /// Appends the phase from the end of the last one, or from 0, to `end`.
    void Add(float end, TEaseType ease);
    /// A progress on the boundary of two phases belongs to the earlier one.
    void SetProgress(float progress);

    /// The index of the phase that holds the progress, -1 when none does.
    int Current() const { return FCurrent; }
    /// From 0 to 1 inside that phase, eased.
    float CurrentProgress() const { return FCurrentProgress; }
    /// The same for any phase: 0 before it starts and 1 once it is over.
    float ProgressOf(int phase) const;

private:
    struct TVTransitionPhaseInterval {
        float A;
        float B;
        TEaseType Ease;
    };

    std::vector<TVTransitionPhaseInterval> FIntervals;
    float FProgress = -1;
    int FCurrent = -1;
    float FCurrentProgress = 0;
};
