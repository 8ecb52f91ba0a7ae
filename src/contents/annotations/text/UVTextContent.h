// The base of every item that shows rich text: a box that grows with its text and lends it to the in-place editor.
#pragma once

#include "foundation/text/UVTextFormat.h"
#include "model/boxes/UVBoxResizeContent.h"

class TVTextEditor;

/// The insets of the text from the edges of its box. Each kind's constructor sets them; they are not stored.
struct TVPadding {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
};

/// The side from which a text slides into its box.
enum TVSlideDirection { slideFromAbove, slideFromRight, slideFromBelow, slideFromLeft };

/// The verb of `ApplyFrom` that copies the family, the colour and the size of the text.
constexpr int kApplyTextFont = 1;

class TVTextContent : public TVBoxResizeContent {
public:
    ~TVTextContent() override;

    TVPadding Padding;

    TVTextFormat& TextFormat() { return FTextFormat; }
    const TVTextFormat& TextFormat() const { return FTextFormat; }
    /// The box less the padding.
    virtual TRectF TextRect() const;

    /// Null unless the text is being edited.
    TVTextEditor* Editor() const { return FEditor; }
    /// Starts an edit, as one undo step, with an editor whose `Surface` is set. The editor's `Close` or `Cancel` ends
    /// it.
    void SetEditor(TVTextEditor* editor);

    float MinWidth() const override { return kMinSide + Padding.Left + Padding.Right; }
    float MinHeight() const override { return kMinSide + Padding.Top + Padding.Bottom; }
    void Resized() override;
    TCursor Cursor() const override;

    void PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) override;
    void PaintDefaultTransitionTo(TD2DCanvas& canvas, const TMatrix& m, float progress, bool& handled) override;

    void Open(const TDocument& doc, bool loadResources) override;
    TDocument Save() const override;
    void Assign(const TVMedia& source) override;
    void ApplyFrom(const TVMedia& source, int verb) override;
    void RestoreClone() override;

protected:
    TVTextContent() = default;

    /// Has the box follow the text from now on. A kind's constructor calls it once the text and the padding are set.
    void HookTextFormat();
    /// The white text that a new item starts with, in the font that was used last.
    void SetPlaceholderText();
    virtual void TextFormatChanged();
    /// The size of the box has changed.
    virtual void GeometryChanged() {}
    /// The size that the text under edit needs. The box grows for it and shrinks back, but not below where it began.
    virtual void SetTextSize(float width, float height);
    /// Grows the box until the text fits. True when the size has changed.
    virtual bool FitHeightToText();
    /// During an edit: moves the item so that its top edge, and the side its text is aligned to, stay in place.
    void KeepTextAnchored();
    /// Gives the layout the size of `TextRect`.
    void ResizeTextFormat();
    /// How much larger the box is than `TextRect`.
    TSizeF PaddingSize() const;

    /// Clipped to `TextRect`, and at its place when `progress` is 1.
    void PaintTextSliding(TD2DCanvas& canvas, const TMatrix& m, TVSlideDirection direction, float progress) const;
    void DrawTimelineInsideTo(TD2DCanvas& canvas, const TRectF& rect, float pixelsPerMill) const override;

private:
    void BindEditor();
    void ReleaseEditor();
    void CloseEdit(const TDocument& before);
    void CancelEdit();

    TVTextFormat FTextFormat;
    TVTextEditor* FEditor = nullptr;
};
