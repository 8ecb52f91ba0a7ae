// Waiting for a condition, never for a time.
#pragma once

#include <functional>

/// Long enough for a loaded machine under a sanitizer; only a failing test ever waits this long.
constexpr int kPatienceMs = 60'000;

/// Runs the event loop until `condition` holds. False when patience ran out: `ASSERT_TRUE(WaitUntil(...))`.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);

/// Delivers what is already queued, deferred deletions included.
void FlushEvents();
