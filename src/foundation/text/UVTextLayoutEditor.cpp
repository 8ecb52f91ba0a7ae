#include "foundation/text/UVTextLayoutEditor.h"

#include "platform/base/UNumbers.h"

void TVTextLayoutEditor::InsertTextAt(TTextLayout& layout, int position, const QString& text,
                                      const TVCaretFormat* caretFormat) {
    position = Clamp(position, 0, layout.Length());
    const TCharFormat& neighbour = layout.FormatAt(std::max(position - 1, 0));
    TCharFormat format = caretFormat && position > 0 ? *caretFormat : neighbour;
    format.Color = neighbour.Color;
    layout.Replace({position, 0}, text, format);
}

void TVTextLayoutEditor::RemoveTextAt(TTextLayout& layout, int position, int length) {
    const TCharFormat first = layout.FormatAt(0);
    layout.Replace({position, length}, {}, first);
    if (layout.Text().isEmpty()) layout.ChangeFormat({0, kTextEnd}, [&](TCharFormat& format) { format = first; });
}

void TVTextLayoutEditor::AssignContent(TTextLayout& layout, const TTextLayout& source) {
    const TSizeF size = layout.MaxSize;
    layout = source;
    layout.MaxSize = size;
}

TVCaretFormat TVTextLayoutEditor::GetCaretFormatting(const TTextLayout& layout, int caretPosition,
                                                     int caretPositionOffset) {
    TVCaretFormat format = layout.FormatAt(std::max(caretPosition + caretPositionOffset - 1, 0));
    format.Color = format.Color.value_or(ToColorF(kBlack));
    return format;
}
