// What the annotations have in common: their apply-to-all verb, their looks on the timeline, and small helpers.
#pragma once

#include <initializer_list>
#include <vector>

#include "model/boxes/UVBoxContent.h"

/// The verb of `ApplyFrom` that copies an annotation's colours, opacities and thicknesses, but never its form.
constexpr int kApplyAnnotationStyle = 0;

// Glyphs of the icon font.
constexpr QChar kLabelIcon{0xF24B};
constexpr QChar kStrokeIcon{0xF3EB};
constexpr QChar kShapeIcon{0xF17E};

// Colours of timeline blocks.
constexpr TColor kLabelBlockColor = 0x2256FE;
constexpr TColor kShapeBlockColor = 0x49C28A;
constexpr TColor kCounterBlockColor = 0x009FFE;

/// `source` as a `TItem` if `verb` asks for its style, else null.
template <class TItem>
const TItem* StyleSource(const TVMedia& source, int verb) {
    return verb == kApplyAnnotationStyle ? dynamic_cast<const TItem*>(&source) : nullptr;
}

/// With its line to the centre.
void HideRotateHandle(TVActionContent& item);
void ShowOnlyBoxHandles(TVBoxContent& box, std::initializer_list<TVBoxPoint> shown);
/// Those between the box handles, which draw the outline of the box.
void RemoveBoxHandleLines(TVBoxContent& box);
/// Brings both measures closer to the box.
void TightenMeasures(TVBoxContent& box);
void ShowMeasureLines(TVBoxContent& box);

/// The corners of the upright rectangle around `shape` under `m`, clockwise from the top left.
void AppendBoundsCorners(std::vector<TPointF>& points, const TShape& shape, const TMatrix& m);
/// The open line through `points`, up to the share `progress` of its length.
TShape PartialPolyline(std::initializer_list<TPointF> points, float progress);
