// The usual sizes of a video, and the pop-up list that offers them.
#pragma once

#include <span>

#include "editor/views/panels/pickers/UListPicker.h"

struct TStandardResolutions {
    /// The number of lines that the size is named after.
    int p;
    int Width;
    int Height;
    const char* Description;

    static std::span<const TStandardResolutions> Items();
    /// Empty for a size that has no name.
    static QString GetDescription(int width, int height);
};

class THelperStandardResolutions : public TListPicker {
public:
    /// Fills a form that is dropping down, with that size selected. A choice gives its width and height and closes it.
    static void Execute(TVForm& form, int width, int height, TEvent<int, int> setPresetSize);

private:
    using TListPicker::TListPicker;
};
