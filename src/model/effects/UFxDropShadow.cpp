#include "model/effects/UFxDropShadow.h"

#include "foundation/math/UUtilsTrigonometry.h"
#include "platform/drawing/UImageEffects.h"

void TFxDropShadow::Init() {
    Angle = 45;
    Color = kBlack;
    Offset = 2;
    Opacity = 0.5f;
    Blur = 3;
}

void TFxDropShadow::Open(const TDocument& doc) {
    TFx::Open(doc);
    Angle = doc["Angle"].ToSingle();
    Color = doc["Color"].ToInteger();
    Offset = doc["Offset"].ToSingle();
    Opacity = doc["Opacity"].ToSingle();
    Blur = doc["Blur"].ToSingle();
}

TDocument TFxDropShadow::Save() const {
    TDocument doc = TFx::Save();
    doc.Set("Angle", Angle);
    doc.Set("Color", Color);
    doc.Set("Offset", Offset);
    doc.Set("Opacity", Opacity);
    doc.Set("Blur", Blur);
    return doc;
}

void TFxDropShadow::Apply(const TMatrix& view, TPicture& picture) const {
    const TPointF offset = PointAtAngle({}, Offset * static_cast<float>(view.M11), Angle);
    picture = DropShadow(picture, ToColorF(Color, Opacity), Blur, offset);
}
