#include "foundation/text/UVTextFormat.h"

#include "foundation/text/UVTextLayoutEditor.h"
#include "foundation/text/UVTextLayoutReader.h"
#include "foundation/text/UVTextLayoutWritter.h"
#include "foundation/text/UVTextRangeTypes.h"
#include "platform/base/UScope.h"

namespace {

constexpr float kDefaultPoints = 12;
constexpr TSizeF kInitialSize{200, 100};

}  // namespace

TVTextFormat::TVTextFormat() : FTextLayout("abc", {}, kInitialSize) {
    SetColor(kBlack);
}

void TVTextFormat::Assign(const TVTextFormat& source) {
    TVTextLayoutEditor::AssignContent(FTextLayout, source.FTextLayout);
    TextRenderer = source.TextRenderer;
}

void TVTextFormat::PaintTo(TDeviceContext& context, float x, float y) const {
    TextRenderer.DrawBackground(context, {x, y}, FTextLayout);
    TextRenderer.DrawText(context, {x, y}, FTextLayout);
}

void TVTextFormat::SetText(const QString& text) {
    {
        const TScopedValue quiet(OnChange, nullptr);
        const auto [family, color, size, bold, italic, underline, strikethrough] =
            std::tuple(FamilyName(), Color(), Size(), Bold(), Italic(), Underline(), Strikethrough());
        FTextLayout.SetText(text);
        SetFamilyName(family);
        SetColor(color);
        SetSize(size);
        SetBold(bold);
        SetItalic(italic);
        SetUnderline(underline);
        SetStrikethrough(strikethrough);
    }
    OnChange();
}

TDocument TVTextFormat::TextData() const {
    return TVTextLayoutWritter::SaveToDocument(FTextLayout);
}

void TVTextFormat::SetTextData(const TDocument& doc) {
    TVTextLayoutReader::LoadFromDocument(doc, FTextLayout);
    OnChange();
}

TValue TVTextFormat::WholeTextValue(const TRangeProperty& property) const {
    const auto runs = property.Runs(FTextLayout);
    return runs.size() == 1 ? runs.front().Value : TValue();
}

void TVTextFormat::SetWholeTextValue(const TRangeProperty& property, const TValue& value) {
    property.Apply(FTextLayout, TVTextLayoutEditor::GetLayoutTextRange(FTextLayout), value);
    OnChange();
}

QString TVTextFormat::FamilyName() const {
    return WholeTextValue(kRangeFamilyName).ToString({});
}

void TVTextFormat::SetFamilyName(const QString& name) {
    if (!name.isEmpty()) SetWholeTextValue(kRangeFamilyName, name);
}

TColor TVTextFormat::Color() const {
    return WholeTextValue(kRangeColor).ToInteger(kBlack);
}

void TVTextFormat::SetColor(TColor color) {
    SetWholeTextValue(kRangeColor, color);
}

float TVTextFormat::Size() const {
    return WholeTextValue(kRangeSize).ToSingle(kDefaultPoints);
}

void TVTextFormat::SetSize(float size) {
    SetWholeTextValue(kRangeSize, size);
}

bool TVTextFormat::Bold() const {
    return WholeTextValue(kRangeWeight) == kBoldWeight;
}

void TVTextFormat::SetBold(bool bold) {
    SetWholeTextValue(kRangeWeight, bold ? kBoldWeight : kNormalWeight);
}

bool TVTextFormat::Italic() const {
    return WholeTextValue(kRangeStyle) == TFontSlant::Italic;
}

void TVTextFormat::SetItalic(bool italic) {
    SetWholeTextValue(kRangeStyle, italic ? TFontSlant::Italic : TFontSlant::Normal);
}

bool TVTextFormat::Underline() const {
    return WholeTextValue(kRangeUnderline).ToBoolean();
}

void TVTextFormat::SetUnderline(bool underline) {
    SetWholeTextValue(kRangeUnderline, underline);
}

bool TVTextFormat::Strikethrough() const {
    return WholeTextValue(kRangeStrikethrough).ToBoolean();
}

void TVTextFormat::SetStrikethrough(bool strikethrough) {
    SetWholeTextValue(kRangeStrikethrough, strikethrough);
}

void TVTextFormat::SetTextAlignment(TTextAlignment alignment) {
    FTextLayout.TextAlignment = alignment;
    OnChange();
}

void TVTextFormat::SetParagraphAlignment(TParagraphAlignment alignment) {
    FTextLayout.ParagraphAlignment = alignment;
    OnChange();
}

void TVTextFormat::SetReadingDirection(TReadingDirection direction) {
    FTextLayout.ReadingDirection = direction;
    OnChange();
}

void TVTextFormat::SetWordWrapping(TWordWrapping wrapping) {
    FTextLayout.WordWrapping = wrapping;
    OnChange();
}
