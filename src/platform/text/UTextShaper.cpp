#include "platform/text/UTextShaper.h"

#include <QFontMetricsF>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include "platform/base/UNumbers.h"
#include "platform/text/UTextBreaks.h"

namespace {

// Qt's fonts have whole pixel sizes, so a text with a fractional size is shaped this much larger.
constexpr float kFractionalScale = 16;
// Well inside Qt's 26.6 fixed-point range.
constexpr float kUnboundedWidth = 4e6;
constexpr int kStretchPercents[] = {50, 62, 75, 87, 100, 112, 125, 150, 200};

float UsableSize(const TCharFormat& format) {
    return format.Size > 0 ? std::min(format.Size, kMaxFontSize) : 1;
}

float ShapingScale(const std::vector<TFormatRun>& runs) {
    bool fractional = false;
    float largest = 1;
    for (const TFormatRun& run : runs) {
        const float size = UsableSize(run.Format);
        fractional |= size != std::floor(size);
        largest = std::max(largest, size);
    }
    return fractional ? std::min(kFractionalScale, std::floor(kMaxFontSize / largest)) : 1;
}

QFont ShapingFont(const TCharFormat& format, float scale) {
    QFont font = MakeFont(format.FamilyName, Round(UsableSize(format) * scale), format.Weight,
                          format.Style != TFontSlant::Normal);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Colour fringes meant for one screen must not get into layers and exported frames.
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoSubpixelAntialias));
    if (format.Stretch != kNormalStretch) {
        font.setStretch(kStretchPercents[Clamp<int>(format.Stretch, 1, std::size(kStretchPercents)) - 1]);
    }
    return font;
}

/// How far below the baseline the top of an underline or strikethrough lies, and how thick it is.
std::pair<float, float> DecorationLine(const TCharFormat& format, bool underline) {
    // Qt rounds both to pixels, so they are taken from a large font.
    constexpr float kMeasureSize = 1024;
    // Lato's lines are nearly twice as thick as those of the families it stands in for.
    constexpr qreal kSubstituteThickness = 0.06 * kMeasureSize;
    const QFont font = ShapingFont(format, kMeasureSize / UsableSize(format));
    const QFontMetricsF metrics(font);
    const qreal thickness = font.family() == format.FamilyName ? metrics.lineWidth() : kSubstituteThickness;
    const qreal offset =
        underline ? metrics.underlinePos() + (metrics.lineWidth() - thickness) / 2 : -metrics.strikeOutPos();
    const qreal unit = UsableSize(format) / kMeasureSize;
    return {static_cast<float>(offset * unit), static_cast<float>(thickness * unit)};
}

/// A stretch of the text whose glyphs are drawn alike.
struct TSpan {
    TTextRange Range;
    QFont Font;
    std::optional<TColorF> Color;
};

/// Where some clusters lie on their line, in Qt's units.
struct TPlace {
    QRectF Bounds;
    bool IsRightToLeft = false;
    bool EndsInLigature = false;
};

TTextRange Overlap(TTextRange a, TTextRange b) {
    const int start = std::max(a.Start, b.Start);
    return {start, std::min(a.End(), b.End()) - start};
}

class TShaper {
public:
    explicit TShaper(const TShapeRequest& request);
    TShapedText Shape();

private:
    void ConfigureLayout();
    QList<QTextLayout::FormatRange> QtFormats() const;
    bool IsOverhang(const QTextLine& qtLine) const;
    void AddLine(const QTextLine& qtLine, TTextRange range);
    void AddVisibleClusters(const QTextLine& qtLine, TTextRange range);
    void AddTrailingClusters(TTextLine& line, int from);
    TTextCluster& AddCluster(TTextRange range);
    TPlace PlaceOf(const QTextLine& qtLine, TTextRange range) const;
    void MeasureHeight(TTextLine& line, const QTextLine& qtLine, TTextRange visible) const;
    void AddGlyphRuns(const QTextLine& qtLine, TTextRange visible, TPointF origin);
    void AddDecorations(std::span<const TTextCluster> clusters, float baseline, TTextDecoration::TKind kind);
    QGlyphRun Unscaled(QGlyphRun run) const;
    void MarkWrapPoints();

    size_t RunIndexAt(int position) const;
    QFontMetricsF MetricsAt(int position) const { return FMetrics[RunIndexAt(position)]; }
    float Pixels(qreal qtUnits) const { return static_cast<float>(qtUnits / FScale); }
    int LineIndex() const { return static_cast<int>(FResult.Lines.size()); }

    const TShapeRequest& FRequest;
    const float FScale;
    std::vector<TSpan> FSpans;
    /// One for each run of the request.
    std::vector<QFontMetricsF> FMetrics;
    QTextLayout FLayout;
    TShapedText FResult;
};

TShaper::TShaper(const TShapeRequest& request) : FRequest(request), FScale(ShapingScale(request.Runs)) {
    for (const auto& [range, format] : request.Runs) {
        const QFont font = ShapingFont(format, FScale);
        FMetrics.emplace_back(font);
        if (!FSpans.empty() && FSpans.back().Font == font && FSpans.back().Color == format.Color) {
            FSpans.back().Range.Length += range.Length;
        } else {
            FSpans.push_back({range, font, format.Color});
        }
    }
}

TShapedText TShaper::Shape() {
    ConfigureLayout();
    FLayout.beginLayout();
    for (QTextLine line = FLayout.createLine(); line.isValid(); line = FLayout.createLine()) {
        line.setLineWidth(std::min(FRequest.WrapWidth.value_or(kUnboundedWidth) * FScale, kUnboundedWidth));
    }
    FLayout.endLayout();
    for (int i = 0; i < FLayout.lineCount();) {
        const QTextLine line = FLayout.lineAt(i++);
        TTextRange range{line.textStart(), line.textLength()};
        while (i < FLayout.lineCount() && IsOverhang(FLayout.lineAt(i)))
            range.Length += FLayout.lineAt(i++).textLength();
        AddLine(line, range);
    }
    MarkWrapPoints();
    return std::move(FResult);
}

void TShaper::ConfigureLayout() {
    QTextOption option(FRequest.IsJustified ? Qt::AlignJustify : Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(FRequest.IsRightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    option.setTabStopDistance(FRequest.TabWidth * FScale);
    option.setUseDesignMetrics(true);
    FLayout.setText(SpellForShaping(FRequest.Text));
    FLayout.setTextOption(option);
    FLayout.setFont(FSpans.front().Font);
    FLayout.setCacheEnabled(true);
    if (FSpans.size() > 1) FLayout.setFormats(QtFormats());
}

// Qt shapes each format by itself. That keeps a ligature from spanning two colours, but it would also cut letters
// apart that must join, so between those only a change of font counts.
QList<QTextLayout::FormatRange> TShaper::QtFormats() const {
    QList<QTextLayout::FormatRange> formats;
    const TSpan* previous = nullptr;
    for (const TSpan& span : FSpans) {
        const int start = span.Range.Start;
        if (previous && previous->Font == span.Font && FRequest.Text[start - 1].joiningType() == QChar::Joining_Dual) {
            formats.back().length += span.Range.Length;
        } else {
            QTextCharFormat format;
            format.setFont(span.Font);
            format.setProperty(QTextFormat::UserProperty, start);
            formats.push_back({start, span.Range.Length, format});
        }
        previous = &span;
    }
    return formats;
}

// Behind a letter that is wider than the box, Qt wraps even spaces and line breaks onto a line of their own.
bool TShaper::IsOverhang(const QTextLine& qtLine) const {
    const QStringView text = QStringView(FRequest.Text).sliced(qtLine.textStart(), qtLine.textLength());
    return TrailingBreakLength(QStringView(FRequest.Text).first(qtLine.textStart())) == 0 &&
           std::ranges::all_of(text, [](QChar each) { return IsBreakingSpace(each) || IsLineBreak(each); });
}

void TShaper::AddLine(const QTextLine& qtLine, TTextRange range) {
    TTextLine line{.Range = range};
    line.NewlineLength = TrailingBreakLength(QStringView(FRequest.Text).sliced(line.Range.Start, line.Range.Length));
    TTextRange visible{line.Range.Start, line.Range.Length - line.NewlineLength};
    while (!visible.IsEmpty() && IsBreakingSpace(FRequest.Text[visible.End() - 1])) --visible.Length;
    MeasureHeight(line, qtLine, visible);

    const size_t firstCluster = FResult.Clusters.size();
    AddVisibleClusters(qtLine, visible);
    const auto clusters = std::span(FResult.Clusters).subspan(firstCluster);
    const float left = clusters.empty() ? 0 : std::ranges::min(clusters, {}, &TTextCluster::Left).Left;
    for (TTextCluster& cluster : clusters) {
        cluster.Left -= left;
        line.Width = std::max(line.Width, cluster.Left + cluster.Width);
    }
    AddGlyphRuns(qtLine, visible, {-left, line.Baseline - Pixels(qtLine.ascent())});
    AddDecorations(clusters, line.Baseline, TTextDecoration::TKind::Underline);
    AddDecorations(clusters, line.Baseline, TTextDecoration::TKind::Strikethrough);
    AddTrailingClusters(line, visible.End());
    FResult.Lines.push_back(line);
}

void TShaper::MeasureHeight(TTextLine& line, const QTextLine& qtLine, TTextRange visible) const {
    const QFontMetricsF metrics = MetricsAt(line.Range.Start);
    const bool blank = visible.IsEmpty();
    const float ascent = Pixels(blank ? metrics.ascent() : qtLine.ascent());
    const float descent = Pixels(blank ? metrics.descent() : qtLine.descent());
    const float leading = std::max(Pixels(blank ? metrics.leading() : qtLine.leading()), 0.f);
    line.Height = ascent + descent + leading;
    line.Baseline = leading / 2 + ascent;
}

// The letters of a ligature share its width evenly.
void TShaper::AddVisibleClusters(const QTextLine& qtLine, TTextRange range) {
    for (int start = range.Start; start < range.End();) {
        std::vector<int> edges{start};
        TPlace place;
        do {
            edges.push_back(std::min(FLayout.nextCursorPosition(edges.back()), range.End()));
            place = PlaceOf(qtLine, {start, edges.back() - start});
        } while (place.EndsInLigature && edges.back() < range.End());

        const int count = static_cast<int>(edges.size()) - 1;
        for (int i = 0; i < count; ++i) {
            TTextCluster& cluster = AddCluster({edges[i], edges[i + 1] - edges[i]});
            cluster.IsRightToLeft = place.IsRightToLeft;
            cluster.Width = Pixels(place.Bounds.width() / count);
            cluster.Left = Pixels(place.Bounds.left()) + cluster.Width * (place.IsRightToLeft ? count - 1 - i : i);
        }
        start = edges.back();
    }
}

// `cursorToX` is ambiguous where the direction changes, so it serves only for what has no glyph.
TPlace TShaper::PlaceOf(const QTextLine& qtLine, TTextRange range) const {
    TPlace place{.IsRightToLeft = FRequest.IsRightToLeft};
    for (const QGlyphRun& run : qtLine.glyphRuns(range.Start, range.Length)) {
        place.Bounds |= run.boundingRect();
        place.IsRightToLeft = run.isRightToLeft();
        place.EndsInLigature |= run.flags().testFlag(QGlyphRun::SplitLigature);
    }
    if (place.Bounds.isEmpty()) {
        const qreal from = qtLine.cursorToX(range.Start);
        const qreal to = FRequest.Text[range.Start] == u'\t' ? qtLine.cursorToX(range.End()) : from;
        place.Bounds = QRectF(std::min(from, to), 0, std::abs(to - from), 0);
    }
    return place;
}

void TShaper::AddTrailingClusters(TTextLine& line, int from) {
    const int breakStart = line.Range.End() - line.NewlineLength;
    float& extent = line.WidthIncludingTrailingWhitespace;
    extent = line.Width;
    const auto add = [&](TTextRange range, float width) {
        TTextCluster& cluster = AddCluster(range);
        cluster.IsRightToLeft = FRequest.IsRightToLeft;
        cluster.Width = width;
        cluster.Left = FRequest.IsRightToLeft ? line.Width - extent - width : extent;
        extent += width;
    };
    for (int position = from; position < breakStart; ++position) {
        const QChar space = FRequest.Text[position];
        add({position, 1}, space == u'\t' ? FRequest.TabWidth - std::fmod(extent, FRequest.TabWidth)
                                          : Pixels(MetricsAt(position).horizontalAdvance(space)));
    }
    if (line.NewlineLength > 0) add({breakStart, line.NewlineLength}, 0);
}

TTextCluster& TShaper::AddCluster(TTextRange range) {
    const QFontMetricsF metrics = MetricsAt(range.Start);
    const QChar first = FRequest.Text[range.Start];
    return FResult.Clusters.emplace_back(TTextCluster{.Range = range,
                                                      .Line = LineIndex(),
                                                      .Ascent = Pixels(metrics.ascent()),
                                                      .Descent = Pixels(metrics.descent()),
                                                      .IsWhitespace = first.isSpace(),
                                                      .IsNewline = IsLineBreak(first)});
}

// Asked for a whole line, Qt would merge the runs of one font whatever their colours.
void TShaper::AddGlyphRuns(const QTextLine& qtLine, TTextRange visible, TPointF origin) {
    for (const TSpan& span : FSpans) {
        const TTextRange range = Overlap(span.Range, visible);
        if (range.IsEmpty()) continue;
        for (const QGlyphRun& run : qtLine.glyphRuns(range.Start, range.Length)) {
            if (!run.isEmpty()) FResult.GlyphRuns.push_back({origin, Unscaled(run), span.Color, LineIndex()});
        }
    }
}

QGlyphRun TShaper::Unscaled(QGlyphRun run) const {
    if (FScale == 1) return run;
    QRawFont font = run.rawFont();
    font.setPixelSize(font.pixelSize() / FScale);
    run.setRawFont(font);
    QList<QPointF> positions = run.positions();
    for (QPointF& position : positions) position /= FScale;
    run.setPositions(positions);
    run.setBoundingRect({});
    return run;
}

void TShaper::AddDecorations(std::span<const TTextCluster> clusters, float baseline, TTextDecoration::TKind kind) {
    const bool underline = kind == TTextDecoration::TKind::Underline;
    std::vector<TRectF> rects;
    for (auto cluster = clusters.begin(); cluster != clusters.end();) {
        const auto& [range, format] = FRequest.Runs[RunIndexAt(cluster->Range.Start)];
        const bool decorated = underline ? format.Underline : format.Strikethrough;
        const auto [offset, thickness] = decorated ? DecorationLine(format, underline) : std::pair(0.f, 0.f);
        for (; cluster != clusters.end() && range.Contains(cluster->Range.Start); ++cluster) {
            if (decorated)
                rects.push_back(TRectF::FromSize({cluster->Left, baseline + offset}, {cluster->Width, thickness}));
        }
    }
    for (const TRectF& rect : JoinAbutting(std::move(rects))) FResult.Decorations.push_back({kind, rect, LineIndex()});
}

void TShaper::MarkWrapPoints() {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, FRequest.Text);
    for (TTextCluster& cluster : FResult.Clusters) {
        finder.setPosition(cluster.Range.End());
        cluster.CanWrapAfter = finder.isAtBoundary();
    }
}

size_t TShaper::RunIndexAt(int position) const {
    const auto& runs = FRequest.Runs;
    const auto next = std::ranges::upper_bound(runs, position, {}, [](const auto& run) { return run.Range.Start; });
    return static_cast<size_t>(next - runs.begin()) - 1;
}

}  // namespace

TShapedText ShapeText(const TShapeRequest& request) {
    return TShaper(request).Shape();
}

std::vector<TRectF> JoinAbutting(std::vector<TRectF> rects) {
    // Qt places glyphs on a grid of 1/64 pixel.
    constexpr float kSlack = 0.05f;
    std::ranges::sort(rects, {}, [](const TRectF& rect) { return std::tuple(rect.Top, rect.Bottom, rect.Left); });
    std::vector<TRectF> joined;
    for (const TRectF& rect : rects) {
        TRectF* last = joined.empty() ? nullptr : &joined.back();
        if (last && last->Top == rect.Top && last->Bottom == rect.Bottom && rect.Left <= last->Right + kSlack) {
            last->Right = std::max(last->Right, rect.Right);
        } else {
            joined.push_back(rect);
        }
    }
    return joined;
}
