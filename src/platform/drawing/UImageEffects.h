// Effects from picture to picture. Each costs the picture's own area plus its spread, whatever the size of the target.
// Lengths and places are the target's logical pixels. Any thread may call them; a neutral setting costs nothing.
#pragma once

#include "platform/drawing/UColor.h"
#include "platform/drawing/UPicture.h"

enum class TBlurAxis { Horizontal, Vertical };

/// `deviation` is the standard deviation; the picture grows by about three times as much on each side.
[[nodiscard]] TPicture GaussianBlur(const TPicture& picture, float deviation);
[[nodiscard]] TPicture DirectionalBlur(const TPicture& picture, float deviation, TBlurAxis axis);

/// The picture's blurred silhouette in `color`, moved by `offset`.
[[nodiscard]] TPicture Shadow(const TPicture& picture, const TColorF& color, float deviation, TPointF offset = {});
/// The picture over its `Shadow`.
[[nodiscard]] TPicture DropShadow(const TPicture& picture, const TColorF& color, float deviation, TPointF offset);

/// Makes transparent the colours no further from `key` than `tolerance`, in a colour cube whose sides are 1 long.
[[nodiscard]] TPicture ChromaKey(const TPicture& picture, TColor key, float tolerance);
/// From -1 to 1. A positive value lifts black to that level; a negative one sinks the levels below its size to black.
[[nodiscard]] TPicture AdjustBrightness(const TPicture& picture, float brightness);
/// From -1 to 1, about middle grey; 0 is neutral.
[[nodiscard]] TPicture AdjustContrast(const TPicture& picture, float contrast);
/// 0 is grey, 0.5 neutral and 1 twice as colourful.
[[nodiscard]] TPicture AdjustSaturation(const TPicture& picture, float saturation);

/// Sampled linearly. Only what lands inside `visible` is worked out: normally the whole target.
[[nodiscard]] TPicture AffineTransform(const TPicture& picture, const TMatrix& matrix, const TRectF& visible);
/// `above` laid over `below`. Both have the same pixel ratio.
[[nodiscard]] TPicture Composite(const TPicture& below, const TPicture& above);
/// To the nearest whole pixels.
[[nodiscard]] TPicture Crop(const TPicture& picture, const TRectF& rect);
