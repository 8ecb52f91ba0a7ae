// The presets of the Basics page: each adds an action at the playhead with a ready pose.
#pragma once

#include <functional>

#include "editor/views/panels/pickers/UListPicker.h"

class TVActionContent;

enum class TActionPreset { Restore, ScaleUp, ScaleDown, CenterAndFit };

/// Adds the action of `preset` to `item`. Nothing when no action fits at the playhead, or when there is nothing to
/// restore.
void ApplyActionPreset(TVActionContent& item, TActionPreset preset);

class THelperActionPreset : public TListPicker {
public:
    /// Fills a form that is dropping down. A choice is one undo step; `updated` runs after it.
    static void Execute(TVForm& form, TVActionContent& item, std::function<void()> updated);

private:
    THelperActionPreset(TVForm& form, TVActionContent& item, std::function<void()> updated);
};
