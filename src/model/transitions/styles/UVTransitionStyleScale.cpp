#include "model/transitions/styles/UVTransitionStyleScale.h"

#include "platform/base/UNumbers.h"
#include "platform/drawing/UDeviceContext.h"
#include "platform/drawing/UImageEffects.h"

void TVTransitionStyleScale::Init() {
    Scale = 2;
    Blur = 5;
    Fade = true;
    Rotate = false;
}

void TVTransitionStyleScale::Open(const TDocument& doc) {
    Scale = doc["Scale"].ToSingle();
    Blur = doc["Blur"].ToSingle();
    Fade = doc["Fade"].ToBoolean();
    Rotate = doc["Rotate"].ToBoolean();
}

TDocument TVTransitionStyleScale::Save() const {
    TDocument doc = TVTransitionStyle::Save();
    doc.Set("Scale", Scale);
    doc.Set("Blur", Blur);
    doc.Set("Fade", Fade);
    doc.Set("Rotate", Rotate);
    return doc;
}

void TVTransitionStyleScale::Apply(const TDeviceContext& target, const TMatrix& view, float progress,
                                   TPicture& picture) const {
    const TPointF center = ItemOrigin(view);
    const float scale = std::lerp(Scale, 1.0f, progress);
    TMatrix matrix = TMatrix::Scale(scale, scale, center);
    if (Rotate) matrix = matrix * TMatrix::Rotation(Round(progress * 360), center);

    picture = GaussianBlur(picture, (1 - progress) * Blur);
    picture = AffineTransform(picture, matrix, TRectF::FromSize({}, target.Size()));
}
