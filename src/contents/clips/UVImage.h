// The clip that shows a still picture.
#pragma once

#include "model/boxes/UVResourceContent.h"

class TVResourceImage;

class TVImage final : public TVResourceContent {
public:
    TVImage();

    /// Shared by every clip of the file. Null while no picture is loaded.
    TVResourceImage* ResourceImage() const;

    QString DefaultTitle() const override { return "Image"; }
    /// The box takes the picture's size.
    bool Load(const QString& fileName) override;
    void Assign(const TVMedia& source) override;
    void PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) override;
};
