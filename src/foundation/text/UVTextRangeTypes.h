// The properties of a range of text, in the form in which documents and panels hold them.
#pragma once

#include <span>
#include <vector>

#include "platform/document/UDocument.h"
#include "platform/text/UTextLayout.h"

struct TRangeValue {
    TTextRange Range;
    TValue Value;
};

struct TRangeProperty {
    /// The key of the array of its runs, and the key of the value in each run.
    const char* ArrayKey;
    const char* ValueKey;
    TValue (*Read)(const TCharFormat& format);
    /// Ignores a value that is not valid.
    void (*Write)(TCharFormat& format, const TValue& value);
    /// Whether stretches that have the default value are left out of `Runs`.
    bool OmitsDefault;

    /// The longest stretches of one value, in order.
    std::vector<TRangeValue> Runs(const TTextLayout& layout) const;
    void Apply(TTextLayout& layout, TTextRange range, const TValue& value) const;
};

extern const TRangeProperty kRangeFamilyName;
extern const TRangeProperty kRangeWeight;
extern const TRangeProperty kRangeStyle;
/// In whole points.
extern const TRangeProperty kRangeSize;
extern const TRangeProperty kRangeUnderline;
extern const TRangeProperty kRangeStrikethrough;
/// A `TColor`; `kNoColor` for invisible glyphs.
extern const TRangeProperty kRangeColor;

/// These, the locale and the stretch, in the order in which they are stored.
std::span<const TRangeProperty* const> RangeProperties();
