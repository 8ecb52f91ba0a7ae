// The rules by which formatting follows the text of a layout when it is edited.
#pragma once

#include "foundation/text/UVTextCaret.h"
#include "platform/text/UTextLayout.h"

class TVTextLayoutEditor {
public:
    /// The new text is formatted as `caretFormat`, or else like the character before it, whose colour it takes in any
    /// case. At the start of the text it is always formatted like the first character.
    static void InsertTextAt(TTextLayout& layout, int position, const QString& text,
                             const TVCaretFormat* caretFormat = nullptr);
    /// An emptied text keeps the format of its first character for what is typed next.
    static void RemoveTextAt(TTextLayout& layout, int position, int length);
    /// Takes the text, its formats and the paragraph settings; the size of the box stays.
    static void AssignContent(TTextLayout& layout, const TTextLayout& source);

    /// The format of the character before the caret, or of the first one. It always has a colour.
    static TVCaretFormat GetCaretFormatting(const TTextLayout& layout, int caretPosition, int caretPositionOffset = 0);
    /// With trailing white space.
    static TSizeF GetLayoutSize(const TTextLayout& layout) { return layout.Extent(); }
    static TTextRange GetLayoutTextRange(const TTextLayout& layout) { return {0, layout.Length()}; }
};
