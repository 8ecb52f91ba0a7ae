#include "foundation/math/UVBasic.h"

#include <cmath>

#include "foundation/math/UUtilsTrigonometry.h"

void TVBasic::SetTranslation(TPointF point) {
    TranslateX = point.X;
    TranslateY = point.Y;
}

TMatrix TVBasic::Matrix() const {
    return TMatrix::Scale(Scale, Scale) * TMatrix::Rotation(RotationZ) * TMatrix::Translation(Translation());
}

void TVBasic::Open(const TDocument& doc) {
    TranslateX = doc["TranslateX"].ToSingle();
    TranslateY = doc["TranslateY"].ToSingle();
    Scale = doc["Scale"].ToSingle();
    RotationZ = doc["RotationZ"].ToSingle();
    Opacity = doc["Opacity"].ToSingle();
}

TDocument TVBasic::Save() const {
    return {{"TranslateX", TranslateX},
            {"TranslateY", TranslateY},
            {"Scale", Scale},
            {"RotationZ", RotationZ},
            {"Opacity", Opacity}};
}

TVBasic TVBasic::Interpolate(const TVBasic& dest, float currentTime, float duration, TEaseType easeType) const {
    const auto ease = [&](float from, float change) { return Ease(currentTime, from, change, duration, easeType); };
    float turn = dest.RotationZ - RotationZ;
    if (std::abs(turn) >= 180) turn -= std::copysign(360.0f, turn);
    return {.TranslateX = ease(TranslateX, dest.TranslateX - TranslateX),
            .TranslateY = ease(TranslateY, dest.TranslateY - TranslateY),
            .Scale = ease(Scale, dest.Scale - Scale),
            .RotationZ = NormalizeAngle(ease(RotationZ, turn)),
            .Opacity = ease(Opacity, dest.Opacity - Opacity)};
}
