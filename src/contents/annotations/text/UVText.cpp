#include "contents/annotations/text/UVText.h"

#include "contents/annotations/UAnnotations.h"
#include "foundation/text/UVTextLayoutEditor.h"
#include "foundation/text/editor/UVTextEditor.h"
#include "platform/base/UNumbers.h"
#include "platform/base/UScope.h"

TVText::TVText() {
    FType = mediaText;
    FPages = {propActionContent, propTextEditor, propVisualContentFxs};
    FIcon = QChar(0xF242);
    FEthnicColor = 0x2AB3AE;
    SetPlaceholderText();
    HookTextFormat();
    FitHeightToText();
}

bool TVText::WordWrap() const {
    // The editor's own undo may have taken back a change that the item still holds.
    return (Editor() ? Editor()->WordWrapping() : TextFormat().WordWrapping()) == TWordWrapping::Wrap;
}

void TVText::SetWordWrap(bool wordWrap) {
    if (wordWrap != WordWrap()) TextFormat().SetWordWrapping(wordWrap ? TWordWrapping::Wrap : TWordWrapping::NoWrap);
}

void TVText::MakeHandles() {
    TVTextContent::MakeHandles();
    ShowOnlyBoxHandles(*this, {});
    const auto dragWidth = [this](TPointF target) {
        ResizeByHandle(target, boxMiddleRight);
        Broadcast(this, messageEditorWordWrap);
    };
    FHandleWidth = &Handles().Add({
        .Shape = handleShapeSquare,
        .Size = 8,
        .OutlineWidth = 1,
        .GetterPoint = [this] { return BoxPoint(boxRightTop); },
        .MoverPoint = dragWidth,
    });
}

void TVText::MakeMeasures() {
    TVTextContent::MakeMeasures();
    TightenMeasures(*this);
}

void TVText::RecolorWidthHandle() {
    // The constructors change the text before there are handles.
    if (FHandleWidth) FHandleWidth->FillColor = TextFormat().WordWrapping() == TWordWrapping::Wrap ? kBlack : kWhite;
}

void TVText::TextFormatChanged() {
    TVTextContent::TextFormatChanged();
    RecolorWidthHandle();
}

void TVText::Resized() {
    SetWordWrap(true);
    TVTextContent::Resized();
}

bool TVText::FitBoxTo(TSizeF textSize) {
    const TSizeF padding = PaddingSize();
    const float width = WordWrap() ? Width() : std::max(textSize.Width + padding.Width, MinWidth());
    const float height = std::max(textSize.Height + padding.Height, MinHeight());
    if (SameValue(width, Width()) && SameValue(height, Height())) return false;
    SetSize({width, height});
    return true;
}

void TVText::SetTextSize(float width, float height) {
    if (FitBoxTo({width, height})) GeometryChanged();
    KeepTextAnchored();
}

bool TVText::FitHeightToText() {
    if (!FitBoxTo(TVTextLayoutEditor::GetLayoutSize(TextFormat().TextLayout()))) return false;
    ResizeTextFormat();
    return true;
}

void TVText::Open(const TDocument& doc, bool loadResources) {
    TVTextContent::Open(doc, loadResources);
    RecolorWidthHandle();
}

void TVText::Assign(const TVMedia& source) {
    TVTextContent::Assign(source);
    RecolorWidthHandle();
}

void TVText::Clone() {
    FCloneWordWrapping = TextFormat().WordWrapping();
    TVTextContent::Clone();
}

void TVText::RestoreClone() {
    TVTextContent::RestoreClone();
    // A drag of the width handle has turned the wrapping on. The restored size is already the one for the old setting.
    const TScopedValue quiet(TextFormat().OnChange, nullptr);
    TextFormat().SetWordWrapping(FCloneWordWrapping);
    RecolorWidthHandle();
}
