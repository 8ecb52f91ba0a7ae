#include "media/recording/UCursorsPointer.h"

#include <algorithm>

#include "platform/drawing/UImaging.h"

TCursorsPointer::TCursorsPointer() : FImage(Width, Height, kImageFormat) {
    FImage.fill(Qt::transparent);
}

void TCursorsPointer::SetParams(int hotspotX, int hotspotY, const QImage& image) {
    FHotspotX = hotspotX;
    FHotspotY = hotspotY;
    FImage = image.convertToFormat(kImageFormat).copy(0, 0, Width, Height);
}

void TCursorsPointer::Open(const TDocument& doc) {
    FHotspotX = doc["HotspotX"].ToInteger();
    FHotspotY = doc["HotspotY"].ToInteger();
    std::ranges::copy(doc["Data"].AsBinary().leftJustified(DataSize, 0, true), FImage.bits());
}

TDocument TCursorsPointer::Save() const {
    return {{"HotspotX", FHotspotX},
            {"HotspotY", FHotspotY},
            {"Data", QByteArray(reinterpret_cast<const char*>(FImage.constBits()), DataSize)}};
}
