#include "foundation/text/editor/UVCaretMoves.h"

#include "platform/base/UNumbers.h"
#include "platform/text/UTextLayout.h"

namespace {

struct TPlace {
    int Position = 0;
    int Offset = 0;
};

// Behind a line break is the start of the next line, not the end of the break's own.
TPlace Behind(const TTextCluster& cluster) {
    if (cluster.Width == 0) return {cluster.Range.End(), 0};
    return {cluster.Range.Start, cluster.Range.Length};
}

TPlace Before(const TTextCluster& cluster) {
    return {cluster.Range.Start, 0};
}

/// A count of code units can end between the halves of a character outside the basic plane: it goes on past it.
TPlace OffSurrogatePair(const QString& text, int position, bool rightward) {
    const bool splits = position > 0 && position < text.size() && text[position - 1].isHighSurrogate() &&
                        text[position].isLowSurrogate();
    return {splits ? position + (rightward ? 1 : -1) : position, 0};
}

bool EndsWord(const TTextCluster& cluster) {
    return cluster.CanWrapAfter || cluster.IsWhitespace || cluster.IsNewline;
}

std::optional<TPlace> WordLeft(const TTextLayout& layout, int from) {
    if (layout.Text().isEmpty()) return {};
    TPlace place;
    for (const TTextCluster& cluster : layout.Clusters()) {
        if (cluster.Range.End() < from && EndsWord(cluster)) place = {cluster.Range.End(), 0};
    }
    return place;
}

std::optional<TPlace> WordRight(const TTextLayout& layout, int from) {
    const auto clusters = layout.Clusters();
    if (clusters.empty()) return {};
    const auto found =
        std::ranges::find_if(clusters, [&](const auto& each) { return each.Range.Start >= from && EndsWord(each); });
    return Behind(found == clusters.end() ? clusters.back() : *found);
}

std::optional<TPlace> OnOtherLine(const TTextLayout& layout, const TVTextCaret& caret, int step) {
    const auto lines = layout.Lines();
    const TTextCluster cluster = layout.ClusterAt(caret.Position);
    const int target = cluster.Line + step;
    if (target < 0 || target >= std::ssize(lines)) return {};
    const TTextLine& line = lines[target];
    const TTextHit hit = layout.HitTestPoint({cluster.EdgeX(caret.Offset > 0), line.Top + line.Height / 2});
    return hit.IsTrailing ? Behind(hit.Cluster) : Before(hit.Cluster);
}

TTextLine LineOf(const TTextLayout& layout, const TVTextCaret& caret) {
    return layout.Lines()[layout.ClusterAt(caret.Position).Line];
}

TPlace LineEnd(const TTextLayout& layout, const TTextLine& line) {
    const int end = line.Range.End() - line.NewlineLength;
    return end == line.Range.Start ? TPlace{end, 0} : Behind(layout.ClusterAt(end - 1));
}

std::optional<TPlace> Destination(const TTextLayout& layout, const TVTextCaret& caret, TSetSelectionMode mode,
                                  int advance) {
    const int from = caret.Absolute();
    switch (mode) {
        case selectLeft: return Before(layout.ClusterAt(from - 1));
        case selectRight: return Behind(layout.ClusterAt(from));
        case selectLeftChar: return OffSurrogatePair(layout.Text(), from - std::min(advance, from), false);
        case selectRightChar:
            return OffSurrogatePair(layout.Text(), from + std::min(advance, layout.Length() - from), true);
        case selectUp: return OnOtherLine(layout, caret, -1);
        case selectDown: return OnOtherLine(layout, caret, 1);
        case selectLeftWord: return WordLeft(layout, from);
        case selectRightWord: return WordRight(layout, from);
        case selectHome: return TPlace{LineOf(layout, caret).Range.Start, 0};
        case selectEnd: return LineEnd(layout, LineOf(layout, caret));
        case selectFirst: return TPlace{};
        case selectAll:
        case selectLast: return TPlace{layout.Length(), 0};
        case selectAbsoluteLeading: return OffSurrogatePair(layout.Text(), Clamp(advance, 0, layout.Length()), false);
        case selectAbsoluteTrailing: return Behind(layout.ClusterAt(advance));
    }
    return {};
}

}  // namespace

TVTextCaret MoveCaret(const TTextLayout& layout, const TVTextCaret& caret, TSetSelectionMode mode, int advance,
                      bool extendSelection) {
    const auto place = Destination(layout, caret, mode, advance);
    if (!place) return caret;
    const int anchor = mode == selectAll ? 0 : extendSelection ? caret.Anchor : place->Position + place->Offset;
    return {place->Position, place->Offset, anchor};
}

TRectF CaretRect(const TTextLayout& layout, const TVTextCaret& caret, float width) {
    const TTextCluster cluster = layout.ClusterAt(caret.Position);
    const TTextLine line = layout.Lines()[cluster.Line];
    const float left = cluster.EdgeX(caret.Offset > 0) - width / 2;
    if (!caret.SelectionRange().IsEmpty()) return TRectF::FromSize({left, line.Top}, {width, line.Height});
    const float baseline = line.Top + line.Baseline;
    return {left, baseline - cluster.Ascent, left + width, baseline + cluster.Descent};
}
