#include "media/resources/UVResourceImage.h"

#include "platform/drawing/UImaging.h"

bool TVResourceImage::Open(const QString& fileName) {
    try {
        FHandle = LoadImage(fileName);
        return true;
    } catch (const EImageError&) {
        return false;
    }
}
