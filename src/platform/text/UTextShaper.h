// Turning a formatted text into lines of positioned glyphs. Only the text layout uses this.
#pragma once

#include <vector>

#include "platform/text/UTextTypes.h"

/// All that shaping depends on. Aligning comes later, so moving a text about in its box does not shape it again.
struct TShapeRequest {
    QString Text;
    /// Covers the text; for an empty text, the one empty run whose font gives the line its height.
    std::vector<TFormatRun> Runs;
    std::optional<float> WrapWidth;
    float TabWidth = 0;
    bool IsJustified = false;
    bool IsRightToLeft = false;

    bool operator==(const TShapeRequest&) const = default;
};

/// Each line has its own top-left corner at the origin, and so has everything that names that line.
struct TShapedText {
    std::vector<TTextLine> Lines;
    std::vector<TTextCluster> Clusters;
    std::vector<TTextGlyphRun> GlyphRuns;
    std::vector<TTextDecoration> Decorations;
};

/// The result holds fonts of the calling thread and must stay on it.
TShapedText ShapeText(const TShapeRequest& request);

/// Makes one rectangle of those that are level with each other and touch.
std::vector<TRectF> JoinAbutting(std::vector<TRectF> rects);
