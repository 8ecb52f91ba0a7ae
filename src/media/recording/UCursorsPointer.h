// One picture of the mouse pointer in a cursor track.
#pragma once

#include <QImage>

#include "platform/document/UDocument.h"

class TCursorsPointer {
public:
    static constexpr int Width = 32;
    static constexpr int Height = 32;
    static constexpr int DataSize = Width * Height * 4;

    /// Transparent.
    TCursorsPointer();

    /// Takes the top-left `Width` x `Height` pixels of `image`.
    void SetParams(int hotspotX, int hotspotY, const QImage& image);

    int HotspotX() const { return FHotspotX; }
    int HotspotY() const { return FHotspotY; }
    /// Premultiplied ARGB32.
    const QImage& Image() const { return FImage; }

    /// What a short "Data" lacks is transparent. Throws `EDocumentError`.
    void Open(const TDocument& doc);
    TDocument Save() const;

    bool operator==(const TCursorsPointer&) const = default;

private:
    int FHotspotX = 0;
    int FHotspotY = 0;
    QImage FImage;
};
