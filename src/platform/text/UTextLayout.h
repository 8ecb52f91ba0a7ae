// A text with formats per range, laid out in a box: its lines, clusters, hit tests and glyphs.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/text/UTextTypes.h"

class TDeviceContext;
class TShape;
struct TShapedText;

enum class TTextTrimming {
    /// The end of a line gives way to an ellipsis.
    End,
    /// As `End`, but the last separator of a path and the name after it stay for as long as they fit.
    Path,
};

/// A plain value. The shaping is cached by each thread for itself, so any thread may read a layout that none is
/// changing, and a layout made anew for every frame is not shaped anew. Text may overflow the box; it is never hinted.
class TTextLayout {
public:
    explicit TTextLayout(QString text = {}, TCharFormat defaultFormat = {}, TSizeF maxSize = {});

    TSizeF MaxSize;
    /// Leading is left for a left-to-right paragraph and right for a right-to-left one.
    TTextAlignment TextAlignment = TTextAlignment::Leading;
    TParagraphAlignment ParagraphAlignment = TParagraphAlignment::Near;
    TReadingDirection ReadingDirection = TReadingDirection::LeftToRight;
    TWordWrapping WordWrapping = TWordWrapping::NoWrap;

    const QString& Text() const { return FText; }
    int Length() const { return static_cast<int>(FText.size()); }
    /// Every position returns to the default format.
    void SetText(QString text);
    /// The formats behind `range` move with their text; the new text is formatted as `format`.
    void Replace(TTextRange range, const QString& text, const TCharFormat& format);
    /// Shortens the text until it fits the box: each line that is too wide, and a wrapping text that is too high.
    void Trim(TTextTrimming trimming);

    /// Positions past the end have formats too: an empty text is as high as its position 0 says.
    const TCharFormat& FormatAt(int position) const;
    /// The longest stretches of one format, in order, covering exactly the text.
    std::vector<TFormatRun> FormatRuns() const;
    /// `layout.ChangeFormat({0, 3}, [](TCharFormat& format) { format.Underline = true; })`
    void ChangeFormat(TTextRange range, const std::function<void(TCharFormat&)>& change);

    /// The widest line with its trailing white space, and the height of all lines.
    TSizeF Extent() const;
    /// Never empty; a text that ends in a line break has an empty last line.
    std::vector<TTextLine> Lines() const;
    /// In the order of the text.
    std::vector<TTextCluster> Clusters() const;
    /// Where the text alignment puts the left edge of something `width` wide.
    float AlignedLeft(float width) const;

    /// The cluster that holds `position`. From the end of the text on, an empty one where the next letter would go.
    TTextCluster ClusterAt(int position) const;
    /// The cluster under the point, or the nearest one of the nearest line.
    TTextHit HitTestPoint(TPointF point) const;
    /// What a selection of `range` covers: a box of line height for each unbroken piece.
    std::vector<TRectF> RangeBoxes(TTextRange range) const;

    std::vector<TTextGlyphRun> GlyphRuns() const;
    std::vector<TTextDecoration> Decorations() const;
    /// Glyphs, underlines and strikethroughs, with the box's top-left corner at `origin`. `color` is for the lines
    /// and for text without a colour of its own.
    void Draw(TDeviceContext& context, TPointF origin, const TColorF& color) const;

    bool operator==(const TTextLayout&) const = default;

private:
    std::shared_ptr<const TShapedText> Shaped() const;
    std::vector<TTextLine> PlaceLines(const TShapedText& shaped) const;
    float AlignedTop(float height) const;
    void SetRuns(const std::vector<TFormatRun>& runs);

    QString FText;
    TCharFormat FDefaultFormat;
    /// From position 0 to `kTextEnd` without a gap; neighbours differ.
    std::vector<TFormatRun> FRuns;
};

/// The outlines of the run's glyphs, in the layout's coordinates.
TShape GlyphOutlines(const TTextGlyphRun& run);
