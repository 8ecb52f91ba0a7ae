// Where the caret of an edited text stands, and the format of what is typed there.
#pragma once

#include <algorithm>

#include "platform/text/UTextTypes.h"

using TVCaretFormat = TCharFormat;

/// The end of a wrapped line and the start of the next are one place in the text but two on the screen, so the caret
/// names a cluster and one of its edges.
struct TVTextCaret {
    /// The start of the cluster.
    int Position = 0;
    /// 0 on the leading edge, the cluster's length on the trailing one.
    int Offset = 0;
    /// The other end of the selection.
    int Anchor = 0;

    int Absolute() const { return Position + Offset; }
    TTextRange SelectionRange() const { return {std::min(Anchor, Absolute()), std::abs(Anchor - Absolute())}; }
    bool operator==(const TVTextCaret&) const = default;
};
