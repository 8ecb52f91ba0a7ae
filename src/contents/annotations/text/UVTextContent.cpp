#include "contents/annotations/text/UVTextContent.h"

#include "foundation/canvas/UD2DCanvas.h"
#include "foundation/settings/UVConfig.h"
#include "foundation/text/UVTextLayoutEditor.h"
#include "foundation/text/UVTextLayoutWritter.h"
#include "foundation/text/editor/UVTextEditor.h"
#include "model/history/UVHistory.h"
#include "model/items/UVPoseChange.h"
#include "model/movie/UVMovie.h"
#include "platform/base/UNumbers.h"

namespace {

constexpr float kTimelineTextMargin = 3;

TPointF SlideOffset(TVSlideDirection direction, TSizeF size) {
    switch (direction) {
        case slideFromAbove: return {0, -size.Height};
        case slideFromRight: return {size.Width, 0};
        case slideFromBelow: return {0, size.Height};
        case slideFromLeft: return {-size.Width, 0};
    }
    return {};
}

}  // namespace

TVTextContent::~TVTextContent() {
    if (FEditor) FEditor->Unbind();
}

TRectF TVTextContent::TextRect() const {
    TRectF rect = BoundsRect();
    rect.Inflate(-Padding.Left, -Padding.Top, -Padding.Right, -Padding.Bottom);
    return rect;
}

TSizeF TVTextContent::PaddingSize() const {
    const TRectF text = TextRect();
    return {Width() - text.Width(), Height() - text.Height()};
}

TCursor TVTextContent::Cursor() const {
    return FEditor ? cursorText : TVBoxResizeContent::Cursor();
}

void TVTextContent::Open(const TDocument& doc, bool loadResources) {
    TVBoxResizeContent::Open(doc, loadResources);
    // The stored size stands even where this desktop's fonts need more.
    FTextFormat.OnChange = nullptr;
    FTextFormat.SetTextData(doc["TextFormat"].AsDocument());
    FTextFormat.TextRenderer.Open(doc["TextRenderer"].AsDocument());
    HookTextFormat();
}

TDocument TVTextContent::Save() const {
    TDocument doc = TVBoxResizeContent::Save();
    doc.Set("TextFormat", FTextFormat.TextData());
    doc.Set("TextRenderer", FTextFormat.TextRenderer.Save());
    return doc;
}

void TVTextContent::Assign(const TVMedia& source) {
    if (const auto* text = dynamic_cast<const TVTextContent*>(&source)) {
        FTextFormat.Assign(text->FTextFormat);
        Padding = text->Padding;
    }
    TVBoxResizeContent::Assign(source);
    ResizeTextFormat();
}

void TVTextContent::ApplyFrom(const TVMedia& source, int verb) {
    TVBoxResizeContent::ApplyFrom(source, verb);
    const auto* text = dynamic_cast<const TVTextContent*>(&source);
    if (!text || verb != kApplyTextFont) return;
    FTextFormat.SetFamilyName(text->FTextFormat.FamilyName());
    FTextFormat.SetColor(text->FTextFormat.Color());
    FTextFormat.SetSize(text->FTextFormat.Size());
}

void TVTextContent::RestoreClone() {
    TVBoxResizeContent::RestoreClone();
    ResizeTextFormat();
    GeometryChanged();
}

void TVTextContent::SetPlaceholderText() {
    FTextFormat.SetFamilyName(editor::VConfig().RecentFontName);
    FTextFormat.SetSize(editor::VConfig().RecentFontSize);
    FTextFormat.SetText(QStringLiteral("type your text"));
    FTextFormat.SetColor(kWhite);
}

void TVTextContent::HookTextFormat() {
    ResizeTextFormat();
    FTextFormat.OnChange = [this] { TextFormatChanged(); };
}

void TVTextContent::ResizeTextFormat() {
    const TRectF rect = TextRect();
    FTextFormat.Resize(rect.Width(), rect.Height());
}

void TVTextContent::TextFormatChanged() {
    if (FEditor) {
        // The wrapping is set on the item even during an edit, when the editor's text decides the size.
        if (FEditor->WordWrapping() != FTextFormat.WordWrapping()) FEditor->SetWordWrapping(FTextFormat.WordWrapping());
        return;
    }
    ResizeTextFormat();
    if (FitHeightToText()) GeometryChanged();
}

void TVTextContent::Resized() {
    TVBoxResizeContent::Resized();
    ResizeTextFormat();
    if (FEditor) {
        FEditor->UpdateTextSize();
    } else {
        FitHeightToText();
    }
    GeometryChanged();
}

bool TVTextContent::FitHeightToText() {
    const float height = TVTextLayoutEditor::GetLayoutSize(FTextFormat.TextLayout()).Height;
    if (CompareValue(height, TextRect().Height()) <= 0) return false;
    SetHeight(std::max(height + PaddingSize().Height, MinHeight()));
    ResizeTextFormat();
    return true;
}

void TVTextContent::SetTextSize(float /*width*/, float height) {
    const float needed = height + PaddingSize().Height;
    const float newHeight = CompareValue(needed, CloneHeight()) > 0 ? std::max(needed, MinHeight()) : CloneHeight();
    if (!SameValue(newHeight, Height())) {
        SetHeight(newHeight);
        GeometryChanged();
    }
    KeepTextAnchored();
}

void TVTextContent::KeepTextAnchored() {
    switch (FEditor ? FEditor->TextAlignment() : FTextFormat.TextAlignment()) {
        case TTextAlignment::Leading: return KeepInPlace(boxLeftTop);
        case TTextAlignment::Trailing: return KeepInPlace(boxRightTop);
        case TTextAlignment::Center: return KeepInPlace(boxMiddleTop);
        case TTextAlignment::Justified:
            Basic().TranslateX = CloneBasic().TranslateX;
            Basic().TranslateY = CloneBasic().TranslateY;
    }
}

void TVTextContent::SetEditor(TVTextEditor* editor) {
    if (editor == FEditor) return;
    if (FEditor) FEditor->Close();
    if (!editor) return;

    // Another item may still have the editor, which forgets its view when that edit ends.
    TVTextSurface* surface = editor->Surface;
    editor->Close();
    editor->Surface = surface;
    // An edit left as it was is no edit: the close marks the movie modified once the text changed.
    VHistory().PushBeforeDrag();
    FEditor = editor;
    BindEditor();
}

void TVTextContent::BindEditor() {
    Handles().Clone();
    Handles().Hide();
    HandleRotateZ().LineTo = nullptr;
    Clone();

    FEditor->Media = this;
    FEditor->Initialize(FTextFormat);
    FEditor->GetterMatrix = [this] { return Matrix(); };
    FEditor->GetterBoxRect = [this] { return BoundsRect(); };
    FEditor->GetterTextRect = [this] { return TextRect(); };
    FEditor->SetterTextSize = [this](float width, float height) {
        // The box grows and shrinks about an edge that stays, so its centre moves.
        const TVPoseChange change(*this);
        SetTextSize(width, height);
        change.Announce();
    };
    FEditor->OnCancel = [this] { CancelEdit(); };
    FEditor->OnClose = [this, before = Save()] { CloseEdit(before); };
    FEditor->Start();
}

void TVTextContent::ReleaseEditor() {
    FEditor = nullptr;
    Handles().RestoreClone();
    HandleRotateZ().LineTo = &HandleCenter();
}

void TVTextContent::CloseEdit(const TDocument& before) {
    const TDocument text = TVTextLayoutWritter::SaveToDocument(FEditor->TextLayout());
    FTextFormat.TextRenderer.AssignLines(FEditor->TextRenderer);
    ReleaseEditor();
    FTextFormat.SetTextData(text);
    if (Save() != before) VMovie().SetModified();
}

void TVTextContent::CancelEdit() {
    const TVPoseChange change(*this);
    RestoreClone();
    ReleaseEditor();
    change.Announce();
}

void TVTextContent::PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) {
    TDeviceContext& context = canvas.DeviceContext();
    context.SetTransform(Matrix() * m);
    if (FEditor) return FEditor->PaintTo(context);
    const TRectF rect = TextRect();
    FTextFormat.PaintTo(context, rect.Left, rect.Top);
}

void TVTextContent::PaintDefaultTransitionTo(TD2DCanvas& canvas, const TMatrix& m, float progress, bool& handled) {
    PaintTextSliding(canvas, m, slideFromBelow, progress);
    handled = true;
}

void TVTextContent::PaintTextSliding(TD2DCanvas& canvas, const TMatrix& m, TVSlideDirection direction,
                                     float progress) const {
    // A text that overflows its box would show before its turn.
    if (progress <= 0) return;
    TDeviceContext& context = canvas.DeviceContext();
    context.SetTransform(Matrix() * m);
    const TRectF rect = TextRect();
    const TClipScope clip(context, rect);
    // A clip is upright on the screen, so around a turned item it would leave the corners open.
    const bool turned = !context.Transform().IsAxisAligned();
    const TLayerScope mask(context, {.Mask = turned ? std::optional<TShape>(rect) : std::nullopt});
    const TPointF origin = rect.TopLeft() + SlideOffset(direction, rect.Size()) * (1 - progress);
    FTextFormat.PaintTo(context, origin.X, origin.Y);
}

void TVTextContent::DrawTimelineInsideTo(TD2DCanvas& canvas, const TRectF& rect, float pixelsPerMill) const {
    // The text keeps clear of the handles on the block's ends, which a short transition does not cover.
    constexpr float handle = kTimelineHandleSize / 2.f;
    TRectF room = rect.Inflated(-kTimelineTextMargin, -kTimelineTextMargin);
    room.Left += std::max(std::max(InDuration(), 0.f) * pixelsPerMill, handle);
    room.Right -= std::max(std::max(OutDuration(), 0.f) * pixelsPerMill, handle);

    canvas.SetFontName(kDefaultFontFamily);
    canvas.SetFontColor(Visible() && !Locked() ? kWhite : kSilver);
    canvas.Font.Height = -std::max(Round(room.Height() / 3), Round(MedianTall() / 4));
    TTextFlags flags{TTextFlag::SingleLine, TTextFlag::NoPrefix};
    flags.Set(TTextFlag::VerticalCenter, rect.Height() > canvas.TextExtent(FTextFormat.Text()).Height);
    canvas.TextRect(room, FTextFormat.Text(), flags);

    TVBoxResizeContent::DrawTimelineInsideTo(canvas, rect, pixelsPerMill);
}
