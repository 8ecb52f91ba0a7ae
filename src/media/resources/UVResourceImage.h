// A still picture, decoded once and shared by every item that shows it.
#pragma once

#include <QImage>

#include "media/resources/UVResource.h"

class TVResourceImage : public TVResource {
public:
    explicit TVResourceImage(TVResourceCollection& collection) : TVResource(collection, resourceImage) {}

    /// Premultiplied ARGB32.
    const QImage& Handle() const { return FHandle; }
    int Width() const { return FHandle.width(); }
    int Height() const { return FHandle.height(); }

private:
    bool Open(const QString& fileName) override;

    QImage FHandle;
};
