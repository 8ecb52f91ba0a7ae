// The dialog in which any colour can be mixed.
#pragma once

#include <optional>

#include "platform/drawing/UColor.h"

/// Nothing when the user cancels. Open pop-ups survive it.
std::optional<TColor> ChooseColor(TColor initial);
