// The part of the text layout that shortens a text with an ellipsis.
#include "platform/text/UTextLayout.h"

namespace {

const QString kEllipsis = QStringLiteral("\u2026");

/// Where the last separator of the path in `range` stands, or the end of `range` when it has none.
int LastPathPart(const QString& text, TTextRange range) {
    for (int position = range.End() - 1; position > range.Start; --position) {
        if (text[position] == u'/' || text[position] == u'\\') return position;
    }
    return range.End();
}

/// Puts an ellipsis in place of as much of the end of `line` as it takes to fit, and of all that follows up to `end`.
void Elide(TTextLayout& layout, const TTextLine& line, int end, TTextTrimming trimming) {
    const TCharFormat format = layout.FormatAt(line.Range.Start);
    const auto clusters = layout.Clusters();
    const int lineEnd = line.Range.End() - line.NewlineLength;
    float room = layout.MaxSize.Width - TTextLayout(kEllipsis, format).Extent().Width;

    if (trimming == TTextTrimming::Path && end == lineEnd) {
        const int name = LastPathPart(layout.Text(), {line.Range.Start, lineEnd - line.Range.Start});
        float nameWidth = 0;
        for (const TTextCluster& cluster : clusters) {
            if (cluster.Range.Start >= name && cluster.Range.Start < lineEnd) nameWidth += cluster.Width;
        }
        if (nameWidth <= room) {
            room -= nameWidth;
            end = name;
        }
    }

    int cut = line.Range.Start;
    for (const TTextCluster& cluster : clusters) {
        if (cluster.Range.Start < line.Range.Start) continue;
        room -= cluster.Width;
        if (room < 0 || cluster.Range.Start >= std::min(end, lineEnd)) break;
        if (!cluster.IsWhitespace) cut = cluster.Range.End();
    }
    layout.Replace({cut, end - cut}, kEllipsis, format);
}

}  // namespace

void TTextLayout::Trim(TTextTrimming trimming) {
    const auto lines = Lines();
    if (WordWrapping == TWordWrapping::Wrap) {
        const auto overflow = std::find_if(lines.begin() + 1, lines.end(), [&](const TTextLine& line) {
            return line.Top + line.Height - lines.front().Top > MaxSize.Height && !line.Range.IsEmpty();
        });
        if (overflow != lines.end()) Elide(*this, *std::prev(overflow), Length(), TTextTrimming::End);
        return;
    }
    // From the last line back, so that the positions of the others hold.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (line->Width > MaxSize.Width) Elide(*this, *line, line->Range.End() - line->NewlineLength, trimming);
    }
}
