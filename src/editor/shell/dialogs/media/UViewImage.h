// The dialog that mirrors and crops a picture before it goes into the movie, or for one that is in it.
#pragma once

#include "editor/shell/dialogs/media/UViewMedia.h"

class TViewImage : public TViewMedia {
public:
    /// An empty crop rectangle in `crop` opens the dialog without cropping.
    static bool Execute(const QString& fileName, TVCropAndFlip& crop);

private:
    explicit TViewImage(const QString& fileName);

    bool IsLoaded() const override { return FLoaded; }
    bool AlwaysShowsCrop() const override { return false; }

    bool FLoaded = false;
};
