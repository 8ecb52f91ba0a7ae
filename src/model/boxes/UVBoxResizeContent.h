// A box whose eight handles change its width and height.
#pragma once

#include "model/boxes/UVBoxContent.h"

class TVBoxResizeContent : public TVBoxContent {
public:
    /// A drag keeps the shape that the box had at its start, as it does while Ctrl is held. Not stored in files.
    bool MaintainAspectRatio = false;

    /// Resizes so that the dragged point follows `target`, in the group's space, while the opposite one stays.
    /// `Resized` is called before the item has moved to make up for its new size.
    virtual void ResizeByHandle(TPointF target, TVBoxPoint dragged);

    void Assign(const TVMedia& source) override;

protected:
    TVBoxResizeContent() = default;

    void MakeHandles() override;
};
