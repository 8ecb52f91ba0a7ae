// The ways in which a caret moves through a laid-out text. It stops only on the edges of clusters.
#pragma once

#include <cstdint>

#include "foundation/text/UVTextCaret.h"

class TTextLayout;

/// Left and right are in the order of the text, whichever way it is read.
enum TSetSelectionMode : std::uint8_t {
    selectLeft,
    selectRight,
    selectLeftChar,  ///< By `advance` code units.
    selectRightChar,
    selectUp,
    selectDown,
    selectLeftWord,
    selectRightWord,
    selectHome,
    selectEnd,
    selectFirst,
    selectAll,
    selectLast,
    selectAbsoluteLeading,  ///< To the position `advance`.
    selectAbsoluteTrailing,
};

/// Unless the selection is extended the anchor follows, but for a move up from the first line or down from the last.
[[nodiscard]] TVTextCaret MoveCaret(const TTextLayout& layout, const TVTextCaret& caret, TSetSelectionMode mode,
                                    int advance, bool extendSelection);

/// In the layout's coordinates: as high as the font it stands at, or as its line while something is selected.
TRectF CaretRect(const TTextLayout& layout, const TVTextCaret& caret, float width);
