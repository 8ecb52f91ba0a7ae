// The values that describe a formatted text, and those that describe it once it is laid out.
#pragma once

#include <QGlyphRun>
#include <QString>
#include <limits>
#include <optional>

#include "platform/drawing/UColor.h"
#include "platform/drawing/UGeometry.h"
#include "platform/text/UFonts.h"

// Files store the ordinals of these.
enum class TTextAlignment { Leading, Trailing, Center, Justified };
enum class TParagraphAlignment { Near, Far, Center };
enum class TReadingDirection { LeftToRight, RightToLeft };
enum class TWordWrapping { Wrap, NoWrap };
enum class TFontSlant { Normal, Oblique, Italic };

/// Stretches run from 1, ultra-condensed, to 9, ultra-expanded.
constexpr int kNormalStretch = 5;
/// In pixels. A larger size is laid out at this one.
constexpr float kMaxFontSize = 16384;

/// A position past the end of any text.
constexpr int kTextEnd = std::numeric_limits<int>::max();

/// Positions count UTF-16 code units.
struct TTextRange {
    int Start = 0;
    int Length = 0;

    /// Saturates at `kTextEnd`.
    constexpr int End() const { return Start > 0 && Length > kTextEnd - Start ? kTextEnd : Start + Length; }
    constexpr bool IsEmpty() const { return Length <= 0; }
    constexpr bool Contains(int position) const { return Start <= position && position < End(); }
    bool operator==(const TTextRange&) const = default;
};

struct TCharFormat {
    QString FamilyName = kDefaultFontFamily;
    QString LocaleName = QStringLiteral("en-us");
    int Weight = kNormalWeight;
    TFontSlant Style = TFontSlant::Normal;
    int Stretch = kNormalStretch;
    /// The em in pixels.
    float Size = 16;
    bool Underline = false;
    bool Strikethrough = false;
    /// Without one, whoever draws the text chooses.
    std::optional<TColorF> Color;

    bool operator==(const TCharFormat&) const = default;
};

struct TFormatRun {
    TTextRange Range;
    TCharFormat Format;

    bool operator==(const TFormatRun&) const = default;
};

/// Coordinates from here on are relative to the top-left corner of the layout's box.
struct TTextLine {
    /// With its trailing white space and its line break.
    TTextRange Range;
    /// 2 for CR LF, and 0 for a line that wraps or ends the text.
    int NewlineLength = 0;
    /// `Left` and `Width` leave out the trailing white space, which hangs past the line's end.
    float Left = 0;
    float Width = 0;
    float WidthIncludingTrailingWhitespace = 0;
    float Top = 0;
    float Height = 0;
    /// From `Top` down.
    float Baseline = 0;
};

/// What the caret steps over: a letter with its marks, a surrogate pair, a CR LF.
struct TTextCluster {
    TTextRange Range;
    int Line = 0;
    float Left = 0;
    float Width = 0;
    /// Of its own font, which may be smaller than the line's largest.
    float Ascent = 0;
    float Descent = 0;
    bool IsRightToLeft = false;
    bool IsWhitespace = false;
    bool IsNewline = false;
    bool CanWrapAfter = false;

    constexpr float EdgeX(bool trailing) const { return trailing != IsRightToLeft ? Left + Width : Left; }
};

struct TTextHit {
    TTextCluster Cluster;
    /// Whether the point lies in the half that is read last. Never for a line break.
    bool IsTrailing = false;
};

/// Glyphs of one font and colour. They belong to the thread that asked for them and must not be kept.
struct TTextGlyphRun {
    /// The positions in `Glyphs` are relative to this.
    TPointF Origin;
    QGlyphRun Glyphs;
    std::optional<TColorF> Color;
    int Line = 0;
};

/// One unbroken underline or strikethrough, as thick as the font has it.
struct TTextDecoration {
    enum class TKind { Underline, Strikethrough };

    TKind Kind = TKind::Underline;
    TRectF Rect;
    int Line = 0;
};
