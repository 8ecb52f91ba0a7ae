#include "platform/text/UTextLayout.h"

#include <QRawFont>

#include "platform/base/UNumbers.h"
#include "platform/drawing/UShape.h"
#include "platform/text/UTextShaper.h"

namespace {

constexpr float kTabWidthInEms = 4;
// A box made exactly as wide as its text must not wrap it over a rounding error.
constexpr float kWrapSlack = 1.f / 32;

/// What one thread has shaped lately. An entry that goes unused for a whole generation is dropped.
class TShapeCache {
public:
    std::shared_ptr<const TShapedText> Get(const TShapeRequest& request) {
        if (const auto found = FYoung.find(request); found != FYoung.end()) return found->second;

        const auto old = FOld.extract(request);
        auto shaped = old ? old.mapped() : std::make_shared<const TShapedText>(ShapeText(request));
        FYoungWeight += request.Text.size() + kWeightOfEntry;
        if (FYoungWeight > kGenerationWeight) {
            FOld = std::exchange(FYoung, {});
            FYoungWeight = 0;
        }
        FYoung.emplace(request, shaped);
        return shaped;
    }

private:
    // In characters: a generation holds a thousand labels, or a few long texts.
    static constexpr qsizetype kGenerationWeight = 32'000;
    static constexpr qsizetype kWeightOfEntry = 20;

    struct THash {
        size_t operator()(const TShapeRequest& request) const {
            return qHashMulti(0, request.Text, request.Runs.front().Format.Size, request.WrapWidth.value_or(0));
        }
    };
    using TEntries = std::unordered_map<TShapeRequest, std::shared_ptr<const TShapedText>, THash>;

    TEntries FYoung;
    TEntries FOld;
    qsizetype FYoungWeight = 0;
};

/// Appends the parts of `runs` between `from` and `to`, each right behind the last of `target`.
void AppendSlice(std::vector<TFormatRun>& target, const std::vector<TFormatRun>& runs, int from, int to) {
    for (const auto& [range, format] : runs) {
        const int length = std::min(range.End(), to) - std::max(range.Start, from);
        if (length > 0) target.push_back({{target.empty() ? 0 : target.back().Range.End(), length}, format});
    }
}

// The halves of a pair would be shaped apart if their formats differed.
int OffSurrogatePair(const QString& text, int position) {
    const bool inside = position > 0 && position < text.size() && text[position - 1].isHighSurrogate() &&
                        text[position].isLowSurrogate();
    return inside ? position + 1 : position;
}

float HeightOf(const std::vector<TTextLine>& lines) {
    float height = 0;
    for (const TTextLine& line : lines) height += line.Height;
    return height;
}

}  // namespace

TTextLayout::TTextLayout(QString text, TCharFormat defaultFormat, TSizeF maxSize)
    : MaxSize(maxSize), FDefaultFormat(std::move(defaultFormat)) {
    SetText(std::move(text));
}

void TTextLayout::SetText(QString text) {
    FText = std::move(text);
    FRuns = {{{0, kTextEnd}, FDefaultFormat}};
}

void TTextLayout::Replace(TTextRange range, const QString& text, const TCharFormat& format) {
    const int start = Clamp(range.Start, 0, Length());
    const int end = Clamp(range.End(), start, Length());
    std::vector<TFormatRun> runs;
    AppendSlice(runs, FRuns, 0, start);
    runs.push_back({{start, static_cast<int>(text.size())}, format});
    AppendSlice(runs, FRuns, end, kTextEnd);
    FText.replace(start, end - start, text);
    SetRuns(runs);
}

const TCharFormat& TTextLayout::FormatAt(int position) const {
    const auto run = std::ranges::upper_bound(FRuns, position, {}, [](const auto& each) { return each.Range.End(); });
    return run == FRuns.end() ? FRuns.back().Format : run->Format;
}

std::vector<TFormatRun> TTextLayout::FormatRuns() const {
    std::vector<TFormatRun> runs;
    AppendSlice(runs, FRuns, 0, Length());
    return runs;
}

void TTextLayout::ChangeFormat(TTextRange range, const std::function<void(TCharFormat&)>& change) {
    if (range.IsEmpty() || range.End() <= 0) return;
    const int start = OffSurrogatePair(FText, std::max(range.Start, 0));
    const int end = OffSurrogatePair(FText, range.End());
    std::vector<TFormatRun> runs;
    AppendSlice(runs, FRuns, 0, start);
    const size_t untouched = runs.size();
    AppendSlice(runs, FRuns, start, end);
    for (TFormatRun& run : std::span(runs).subspan(untouched)) change(run.Format);
    AppendSlice(runs, FRuns, end, kTextEnd);
    SetRuns(runs);
}

void TTextLayout::SetRuns(const std::vector<TFormatRun>& runs) {
    FRuns.clear();
    for (const TFormatRun& run : runs) {
        if (run.Range.IsEmpty()) continue;
        if (FRuns.empty() || FRuns.back().Format != run.Format) FRuns.push_back(run);
        FRuns.back().Range.Length = run.Range.End() - FRuns.back().Range.Start;
    }
    FRuns.back().Range.Length = kTextEnd - FRuns.back().Range.Start;
}

std::shared_ptr<const TShapedText> TTextLayout::Shaped() const {
    TShapeRequest request{.Text = FText,
                          .Runs = FText.isEmpty() ? std::vector<TFormatRun>{{{}, FormatAt(0)}} : FormatRuns(),
                          .WrapWidth = {},
                          .TabWidth = kTabWidthInEms * Clamp(FDefaultFormat.Size, 1, kMaxFontSize),
                          .IsRightToLeft = ReadingDirection == TReadingDirection::RightToLeft};
    if (WordWrapping == TWordWrapping::Wrap) {
        request.WrapWidth = (MaxSize.Width > 0 ? MaxSize.Width : 0) + kWrapSlack;
        request.IsJustified = TextAlignment == TTextAlignment::Justified;
    }
    thread_local TShapeCache cache;
    return cache.Get(request);
}

float TTextLayout::AlignedLeft(float width) const {
    if (TextAlignment == TTextAlignment::Center) return (MaxSize.Width - width) / 2;
    const bool trailing = TextAlignment == TTextAlignment::Trailing;
    return trailing != (ReadingDirection == TReadingDirection::RightToLeft) ? MaxSize.Width - width : 0;
}

float TTextLayout::AlignedTop(float height) const {
    if (ParagraphAlignment == TParagraphAlignment::Center) return (MaxSize.Height - height) / 2;
    return ParagraphAlignment == TParagraphAlignment::Far ? MaxSize.Height - height : 0;
}

std::vector<TTextLine> TTextLayout::PlaceLines(const TShapedText& shaped) const {
    std::vector<TTextLine> lines = shaped.Lines;
    float top = AlignedTop(HeightOf(lines));
    for (TTextLine& line : lines) {
        line.Left = AlignedLeft(line.Width);
        line.Top = top;
        top += line.Height;
    }
    return lines;
}

TSizeF TTextLayout::Extent() const {
    const auto shaped = Shaped();
    constexpr auto width = &TTextLine::WidthIncludingTrailingWhitespace;
    return {std::ranges::max(shaped->Lines, {}, width).*width, HeightOf(shaped->Lines)};
}

std::vector<TTextLine> TTextLayout::Lines() const {
    return PlaceLines(*Shaped());
}

std::vector<TTextCluster> TTextLayout::Clusters() const {
    const auto shaped = Shaped();
    const auto lines = PlaceLines(*shaped);
    std::vector<TTextCluster> clusters = shaped->Clusters;
    for (TTextCluster& cluster : clusters) cluster.Left += lines[cluster.Line].Left;
    return clusters;
}

TTextCluster TTextLayout::ClusterAt(int position) const {
    const auto clusters = Clusters();
    const auto found = std::ranges::find_if(clusters, [&](const auto& each) { return position < each.Range.End(); });
    if (found != clusters.end()) return *found;

    const auto lines = Lines();
    const TTextLine& line = lines.back();
    TTextCluster end{.Range = {Length(), 0},
                     .Line = static_cast<int>(lines.size()) - 1,
                     .Left = line.Left,
                     .Ascent = line.Baseline,
                     .Descent = line.Height - line.Baseline};
    if (!line.Range.IsEmpty()) {
        end.Left = clusters.back().EdgeX(true);
        end.Ascent = clusters.back().Ascent;
        end.Descent = clusters.back().Descent;
    }
    return end;
}

TTextHit TTextLayout::HitTestPoint(TPointF point) const {
    const auto lines = Lines();
    int line = 0;
    while (line + 1 < std::ssize(lines) && point.Y >= lines[line + 1].Top) ++line;
    if (lines[line].Range.IsEmpty()) return {ClusterAt(kTextEnd)};

    auto clusters = Clusters();
    std::erase_if(clusters, [&](const TTextCluster& cluster) { return cluster.Line != line; });
    const TTextCluster nearest = std::ranges::min(clusters, {}, [&](const TTextCluster& cluster) {
        return std::max(cluster.Left - point.X, point.X - cluster.Left - cluster.Width);
    });
    const bool inRightHalf = point.X >= nearest.Left + nearest.Width / 2;
    return {nearest, !nearest.IsNewline && inRightHalf != nearest.IsRightToLeft};
}

std::vector<TRectF> TTextLayout::RangeBoxes(TTextRange range) const {
    const auto lines = Lines();
    std::vector<TRectF> boxes;
    for (const TTextCluster& cluster : Clusters()) {
        if (!range.Contains(cluster.Range.Start)) continue;
        const TTextLine& line = lines[cluster.Line];
        boxes.push_back(TRectF::FromSize({cluster.Left, line.Top}, {cluster.Width, line.Height}));
    }
    return JoinAbutting(std::move(boxes));
}

std::vector<TTextGlyphRun> TTextLayout::GlyphRuns() const {
    const auto shaped = Shaped();
    const auto lines = PlaceLines(*shaped);
    std::vector<TTextGlyphRun> runs = shaped->GlyphRuns;
    for (TTextGlyphRun& run : runs) run.Origin = run.Origin + TPointF{lines[run.Line].Left, lines[run.Line].Top};
    return runs;
}

std::vector<TTextDecoration> TTextLayout::Decorations() const {
    const auto shaped = Shaped();
    const auto lines = PlaceLines(*shaped);
    std::vector<TTextDecoration> decorations = shaped->Decorations;
    for (TTextDecoration& each : decorations) each.Rect.Offset(lines[each.Line].Left, lines[each.Line].Top);
    return decorations;
}

TShape GlyphOutlines(const TTextGlyphRun& run) {
    const QRawFont font = run.Glyphs.rawFont();
    const QList<quint32> glyphs = run.Glyphs.glyphIndexes();
    const QList<QPointF> positions = run.Glyphs.positions();
    QPainterPath path;
    // The contours of a glyph may overlap, and so may neighbouring glyphs.
    path.setFillRule(Qt::WindingFill);
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        path.addPath(font.pathForGlyph(glyphs[i]).translated(positions[i] + run.Origin.ToQt()));
    }
    return TShape(path);
}
