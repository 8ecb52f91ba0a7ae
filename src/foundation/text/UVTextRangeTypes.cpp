#include "foundation/text/UVTextRangeTypes.h"

#include "foundation/canvas/UD2DUtils.h"

namespace {

constexpr int kMaxWeight = 999;
constexpr int kMaxStretch = 9;

template <auto field>
TValue ReadField(const TCharFormat& format) {
    return format.*field;
}

template <QString TCharFormat::*field>
void WriteName(TCharFormat& format, const TValue& value) {
    if (const QString name = value.ToString({}); !name.isEmpty()) format.*field = name;
}

template <int TCharFormat::*field, int max>
void WriteFromOneTo(TCharFormat& format, const TValue& value) {
    if (const int number = value.ToInteger(); number >= 1 && number <= max) format.*field = number;
}

// Flags are stored as integers.
template <bool TCharFormat::*field>
TValue ReadFlag(const TCharFormat& format) {
    return format.*field ? 1 : 0;
}

template <bool TCharFormat::*field>
void WriteFlag(TCharFormat& format, const TValue& value) {
    format.*field = value.ToBoolean();
}

void WriteStyle(TCharFormat& format, const TValue& value) {
    format.Style = EnumFromOrdinal(value.ToInteger(), TFontSlant::Italic, format.Style);
}

TValue ReadSize(const TCharFormat& format) {
    return PixelsToPoints(format.Size);
}

void WriteSize(TCharFormat& format, const TValue& value) {
    if (const float size = PointsToPixels(value.ToSingle()); size > 0 && size <= kMaxFontSize) format.Size = size;
}

TValue ReadColor(const TCharFormat& format) {
    if (!format.Color) return kBlack;
    return format.Color->A == 0 ? kNoColor : D2DColorToColor(*format.Color);
}

void WriteColor(TCharFormat& format, const TValue& value) {
    format.Color = ColorToD2DColor(value.ToInteger());
}

const TRangeProperty kRangeLocaleName{"LocaleNames", "LocaleName", ReadField<&TCharFormat::LocaleName>,
                                      WriteName<&TCharFormat::LocaleName>, true};
const TRangeProperty kRangeStretch{"Stretchs", "Stretch", ReadField<&TCharFormat::Stretch>,
                                   WriteFromOneTo<&TCharFormat::Stretch, kMaxStretch>, true};

}  // namespace

const TRangeProperty kRangeFamilyName{"FamilyNames", "FamilyName", ReadField<&TCharFormat::FamilyName>,
                                      WriteName<&TCharFormat::FamilyName>, false};
const TRangeProperty kRangeWeight{"Weights", "Weight", ReadField<&TCharFormat::Weight>,
                                  WriteFromOneTo<&TCharFormat::Weight, kMaxWeight>, true};
const TRangeProperty kRangeStyle{"Styles", "Style", ReadField<&TCharFormat::Style>, WriteStyle, true};
const TRangeProperty kRangeSize{"Sizes", "Size", ReadSize, WriteSize, false};
const TRangeProperty kRangeUnderline{"Underlines", "Underline", ReadFlag<&TCharFormat::Underline>,
                                     WriteFlag<&TCharFormat::Underline>, true};
const TRangeProperty kRangeStrikethrough{"Strikethroughs", "Strikethrough", ReadFlag<&TCharFormat::Strikethrough>,
                                         WriteFlag<&TCharFormat::Strikethrough>, true};
const TRangeProperty kRangeColor{"Colors", "Color", ReadColor, WriteColor, false};

std::span<const TRangeProperty* const> RangeProperties() {
    static constexpr const TRangeProperty* kAll[] = {&kRangeFamilyName, &kRangeLocaleName,    &kRangeWeight,
                                                     &kRangeStyle,      &kRangeStretch,       &kRangeSize,
                                                     &kRangeUnderline,  &kRangeStrikethrough, &kRangeColor};
    return kAll;
}

std::vector<TRangeValue> TRangeProperty::Runs(const TTextLayout& layout) const {
    std::vector<TRangeValue> runs;
    for (const auto& [range, format] : layout.FormatRuns()) {
        TValue value = Read(format);
        if (!runs.empty() && runs.back().Value == value) {
            runs.back().Range.Length += range.Length;
        } else {
            runs.push_back({range, std::move(value)});
        }
    }
    if (OmitsDefault) std::erase_if(runs, [omitted = Read({})](const auto& run) { return run.Value == omitted; });
    return runs;
}

void TRangeProperty::Apply(TTextLayout& layout, TTextRange range, const TValue& value) const {
    layout.ChangeFormat(range, [&](TCharFormat& format) { Write(format, value); });
}
