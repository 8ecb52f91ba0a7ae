#include "foundation/text/editor/UVTextEditor.h"

#include <QGuiApplication>
#include <QStyleHints>

#include "foundation/bus/UPropTypes.h"
#include "foundation/text/UVTextFormat.h"
#include "foundation/text/UVTextLayoutEditor.h"
#include "foundation/text/UVTextRangeTypes.h"
#include "foundation/text/editor/UVTextSurface.h"
#include "platform/base/UProcessWide.h"
#include "platform/drawing/UDeviceContext.h"

namespace {

// Light text stands on something dark, where a black caret would not show.
TColor CaretColorFor(const TColorF& text) {
    constexpr float kLightLuma = 186;
    return text.R * 76.245f + text.G * 149.685f + text.B * 29.07f > kLightLuma ? kWhite : kBlack;
}

}  // namespace

TVTextEditor& VTextEditor() {
    return ProcessWide<TVTextEditor>(TTeardown::Editing);
}

TVTextEditor::TVTextEditor()
    : FSubscription([this](const TVSender& sender, TVMessage message) {
          if (message == messageMediaDestroy && Active() && sender.Media() == Media) Cancel();
      }) {
    FCaretTimer.callOnTimeout([this] { Blink(); });
}

TVTextEditor::~TVTextEditor() {
    OnCancel();
}

void TVTextEditor::Initialize(const TVTextFormat& textFormat) {
    FTextFormat = &textFormat;
    TextRenderer = textFormat.TextRenderer;
    FBuffer = {};
    FBuffer.Layout = textFormat.TextLayout();
}

void TVTextEditor::Start() {
    FInput.Start();
    // The flash time spans both phases; without one the caret stays lit.
    if (const int phaseMs = QGuiApplication::styleHints()->cursorFlashTime() / 2; phaseMs > 0) {
        FCaretTimer.start(phaseMs);
    }
    Broadcast(messageEditorStart);
    Broadcast(TVSender(propTextEditor), messageSetPropertyPage);
}

void TVTextEditor::Cancel() {
    End(OnCancel, messageEditorCancel);
}

void TVTextEditor::Close() {
    End(OnClose, messageEditorClose);
}

void TVTextEditor::End(const TEvent<>& onEnd, TVMessage message) {
    if (!Active()) return;
    FInput.FinishComposition();
    onEnd();
    Unbind();
    Broadcast(messageUpdateSurface);
    Broadcast(message);
}

void TVTextEditor::Unbind() {
    FCaretTimer.stop();
    Media = nullptr;
    Surface = nullptr;
    GetterMatrix = nullptr;
    GetterBoxRect = GetterTextRect = nullptr;
    SetterTextSize = nullptr;
    OnCancel = OnClose = nullptr;
    FTextFormat = nullptr;
    FBuffer = {};
    FInput.Stop();
}

void TVTextEditor::Blink() {
    FCaretLit = !FCaretLit;
    Broadcast(messageUpdateSurface);
}

void TVTextEditor::PaintTo(TDeviceContext& context) const {
    if (!FTextFormat) return;
    TVTextRenderer renderer = FTextFormat->TextRenderer;
    renderer.AssignLines(TextRenderer);
    const TPointF origin = TextRect().TopLeft();
    const auto [layout, caret] = FBuffer.Shown();
    renderer.DrawBackground(context, origin, layout);

    TShape selection;
    for (const TRectF& box : layout.RangeBoxes(caret.SelectionRange())) selection.Add(box.Shifted(origin.X, origin.Y));
    context.Fill(selection, ToColorF(SelectionColor));

    renderer.DrawText(context, origin, layout);
    if (FCaretLit || !Surface || !Surface->Focused()) {
        context.FillRectangle(GetCaretRect(), ToColorF(CaretColorFor(*FBuffer.CaretFormat().Color)));
    }
}

TRectF TVTextEditor::GetCaretRect() const {
    const TPointF origin = TextRect().TopLeft();
    const auto [layout, caret] = FBuffer.Shown();
    return CaretRect(layout, caret, static_cast<float>(CaretWidth)).Shifted(origin.X, origin.Y);
}

void TVTextEditor::UpdateTextSize() {
    if (!SetterTextSize) return;
    const TSizeF size = TVTextLayoutEditor::GetLayoutSize(FBuffer.Shown().first);
    SetterTextSize(size.Width, size.Height);
    FBuffer.Layout.MaxSize = TextRect().Size();
}

void TVTextEditor::RestoreState(const TVTextBuffer& state) {
    FBuffer = state;
    UpdateTextSize();
}

void TVTextEditor::SetCaretFormatValue(const TRangeProperty& property, const TValue& value) {
    FBuffer.PushHistory();
    property.Apply(FBuffer.Layout, FBuffer.EditRange(), value);
    UpdateTextSize();
}

template <class T>
void TVTextEditor::SetParagraphValue(T& setting, T value) {
    FBuffer.PushHistory();
    setting = value;
    UpdateTextSize();
}

void TVTextEditor::SetCaretFormatFamilyName(const QString& name) {
    SetCaretFormatValue(kRangeFamilyName, name);
}

TColor TVTextEditor::CaretFormatColor() const {
    return kRangeColor.Read(FBuffer.CaretFormat()).ToInteger();
}

void TVTextEditor::SetCaretFormatColor(TColor color) {
    SetCaretFormatValue(kRangeColor, color);
}

float TVTextEditor::CaretFormatSize() const {
    return kRangeSize.Read(FBuffer.CaretFormat()).ToSingle();
}

void TVTextEditor::SetCaretFormatSize(float size) {
    SetCaretFormatValue(kRangeSize, size);
}

void TVTextEditor::SetCaretFormatBold(bool bold) {
    SetCaretFormatValue(kRangeWeight, bold ? kBoldWeight : kNormalWeight);
}

void TVTextEditor::SetCaretFormatItalic(bool italic) {
    SetCaretFormatValue(kRangeStyle, italic ? TFontSlant::Italic : TFontSlant::Normal);
}

void TVTextEditor::SetCaretFormatUnderline(bool underline) {
    SetCaretFormatValue(kRangeUnderline, underline);
}

void TVTextEditor::SetCaretFormatStrikethrough(bool strikethrough) {
    SetCaretFormatValue(kRangeStrikethrough, strikethrough);
}

void TVTextEditor::SetTextAlignment(TTextAlignment alignment) {
    SetParagraphValue(FBuffer.Layout.TextAlignment, alignment);
}

void TVTextEditor::SetParagraphAlignment(TParagraphAlignment alignment) {
    SetParagraphValue(FBuffer.Layout.ParagraphAlignment, alignment);
}

void TVTextEditor::SetReadingDirection(TReadingDirection direction) {
    SetParagraphValue(FBuffer.Layout.ReadingDirection, direction);
}

void TVTextEditor::SetWordWrapping(TWordWrapping wrapping) {
    SetParagraphValue(FBuffer.Layout.WordWrapping, wrapping);
}
