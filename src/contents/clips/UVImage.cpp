#include "contents/clips/UVImage.h"

#include "media/resources/UVResourceImage.h"
#include "resources/UGlyphs.h"

TVImage::TVImage() : TVResourceContent(resourceImage) {
    FType = mediaImage;
    FPages = {propActionContent, propVisualContentFxs};
    FIcon = kGlyphItemPicture;
    FEthnicColor = 0x7B6E33;
}

TVResourceImage* TVImage::ResourceImage() const {
    return static_cast<TVResourceImage*>(Resource());
}

bool TVImage::Load(const QString& fileName) {
    if (!TVResourceContent::Load(fileName)) return false;
    SetSize(TRectF::From(ResourceImage()->Handle().rect()).Size());
    return true;
}

void TVImage::Assign(const TVMedia& source) {
    if (const auto* image = dynamic_cast<const TVImage*>(&source)) SetResource(image->Resource());
    TVResourceContent::Assign(source);
}

void TVImage::PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) {
    TVResourceContent::PaintContentTo(canvas, m);
    if (ResourceImage()) PaintBitmap(canvas, m, ResourceImage()->Handle());
}
