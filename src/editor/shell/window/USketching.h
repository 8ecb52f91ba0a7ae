// Sketch mode: from `messageStartSketching` to `messageEndSketching` the canvas draws into a new sketch item.
#pragma once

/// Nothing while a sketch is under way.
void StartSketching();

/// Keeps a sketch that has ink and drops one that has none. Nothing when no sketch is under way.
void EndSketching();
