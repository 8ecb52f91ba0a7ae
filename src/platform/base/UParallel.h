// Spreading a loop over the cores.
#pragma once

#include <functional>

/// Calls `body(begin, end)` for ranges that cover 0..`count` once, and returns when all are done. No range but the
/// last is shorter than `grain`. The caller works too, so several threads may call at once, and so may a body.
/// The first exception of a body is thrown here.
void ParallelFor(int count, int grain, const std::function<void(int begin, int end)>& body);
