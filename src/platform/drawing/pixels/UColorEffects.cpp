// The effects that change each pixel by itself. Their formulas are for plain colours; scaled by the alpha they hold
// for premultiplied ones, which saves a division.
#include "platform/base/UNumbers.h"
#include "platform/drawing/UImageEffects.h"
#include "platform/drawing/UImaging.h"
#include "platform/drawing/pixels/UPixels.h"

namespace {

constexpr float kRedLuma = 0.2126f, kGreenLuma = 0.7152f, kBlueLuma = 0.0722f;
constexpr float kNeutralSaturation = 0.5f;

/// On levels from 0 to 1: level * `Gain` + luma * `LumaGain` + `Offset`.
struct TLevelMap {
    float Gain = 1;
    float LumaGain = 0;
    float Offset = 0;
};

VECTOR_LOOP void MapLevels(TPixel* __restrict target, const TPixel* __restrict source, int count, TLevelMap map) {
    for (int x = 0; x < count; ++x) {
        const int alpha = qAlpha(source[x]);
        const float red = qRed(source[x]), green = qGreen(source[x]), blue = qBlue(source[x]);
        const float luma = red * kRedLuma + green * kGreenLuma + blue * kBlueLuma;
        const float base = luma * map.LumaGain + alpha * map.Offset + 0.5f;
        const auto mapped = [&](float level) { return std::min(std::max(int(level * map.Gain + base), 0), alpha); };
        target[x] = qRgba(mapped(red), mapped(green), mapped(blue), alpha);
    }
}

VECTOR_LOOP void RemoveKey(TPixel* __restrict target, const TPixel* __restrict source, int count, TColorF key,
                           float tolerance) {
    // Lets the key itself through the rounding of a premultiplied pixel.
    constexpr float kRoundingSlack = 0.76f;
    for (int x = 0; x < count; ++x) {
        const TPixel pixel = source[x];
        const float alpha = qAlpha(pixel), reach = tolerance * alpha;
        const float red = qRed(pixel) - key.R * alpha;
        const float green = qGreen(pixel) - key.G * alpha;
        const float blue = qBlue(pixel) - key.B * alpha;
        target[x] = red * red + green * green + blue * blue <= reach * reach + kRoundingSlack ? 0 : pixel;
    }
}

template <class... TSettings>
TPicture MapRows(const TPicture& picture, void (*mapRow)(TPixel*, const TPixel*, int, TSettings...),
                 TSettings... settings) {
    const QImage source = picture.Image.convertToFormat(kImageFormat);
    QImage result = UninitializedImage(source.size());
    const TPixelRows rows(result);
    ForEachRow(source.size(), [&](int y) { mapRow(rows[y], PixelRow(source, y), source.width(), settings...); });
    return {result, picture.Origin, picture.PixelRatio};
}

bool IsNeutral(float value, float neutral) {
    return std::isnan(value) || SameValue(Clamp(value, -1, 1), neutral);
}

}  // namespace

TPicture ChromaKey(const TPicture& picture, TColor key, float tolerance) {
    return MapRows(picture, RemoveKey, ToColorF(key), std::max(tolerance, 0.0f));
}

TPicture AdjustBrightness(const TPicture& picture, float brightness) {
    if (IsNeutral(brightness, 0)) return picture;
    // White stays white, so the black point stops one level short of it.
    const float amount = Clamp(brightness, -254 / 255.0f, 1);
    const float gain = amount > 0 ? 1 - amount : 1 / (1 + amount);
    return MapRows(picture, MapLevels, TLevelMap{.Gain = gain, .Offset = 1 - gain});
}

TPicture AdjustContrast(const TPicture& picture, float contrast) {
    if (IsNeutral(contrast, 0)) return picture;
    const float gain = 1 + Clamp(contrast, -1, 1);
    return MapRows(picture, MapLevels, TLevelMap{.Gain = gain, .Offset = (1 - gain) / 2});
}

TPicture AdjustSaturation(const TPicture& picture, float saturation) {
    if (IsNeutral(saturation, kNeutralSaturation)) return picture;
    const float gain = Clamp(saturation, 0, 1) / kNeutralSaturation;
    return MapRows(picture, MapLevels, TLevelMap{.Gain = gain, .LumaGain = 1 - gain});
}
