// The one editor of text on the canvas. A text item borrows it for an edit and takes the text back at the end.
#pragma once

#include <QTimer>

#include "foundation/bus/UUtilsBroadcast.h"
#include "foundation/text/UVTextRenderer.h"
#include "foundation/text/editor/UVTextBuffer.h"
#include "foundation/text/editor/UVTextEditorInput.h"
#include "platform/base/UEvent.h"

class TValue;
class TVTextFormat;
class TVTextSurface;
struct TRangeProperty;

/// To start an edit, a view sets `Surface` and gives the editor to the item, which does the rest.
class TVTextEditor {
public:
    TVTextEditor();
    ~TVTextEditor();

    /// A view that goes away during an edit closes the edit first.
    TVTextSurface* Surface = nullptr;

    // Set by the item. Rectangles are in its coordinates. An edit is cancelled when its item is destroyed.
    TVMedia* Media = nullptr;
    std::function<TMatrix()> GetterMatrix;
    std::function<TRectF()> GetterBoxRect;
    std::function<TRectF()> GetterTextRect;
    /// The width and height that the text needs.
    TEvent<float, float> SetterTextSize;
    TEvent<> OnCancel;
    TEvent<> OnClose;

    /// Only its underline and strikethrough settings belong to the edit; outline and background stay the item's.
    TVTextRenderer TextRenderer;
    int CaretWidth = 2;
    TColor SelectionColor = kHighlightColor;

    bool Active() const { return Media != nullptr; }
    /// Takes a copy of the text, with the caret at its start. `textFormat` must outlive the edit.
    void Initialize(const TVTextFormat& textFormat);
    /// Puts the caret at the mouse pointer and announces the edit.
    void Start();
    /// Ends the edit and drops its changes.
    void Cancel();
    /// Ends the edit and keeps its changes.
    void Close();
    /// Forgets the item and the view without a word to either.
    void Unbind();

    /// For a filter on the application's events. True when the event must go no further.
    bool ProcessMessage(const QObject& receiver, QEvent& event) { return FInput.ProcessMessage(receiver, event); }
    /// In the item's coordinates.
    void PaintTo(TDeviceContext& context) const;

    const QString& Text() const { return FBuffer.Layout.Text(); }
    const TTextLayout& TextLayout() const { return FBuffer.Layout; }
    const TVTextCaret& Caret() const { return FBuffer.Caret; }

    TMatrix Matrix() const { return GetterMatrix ? GetterMatrix() : TMatrix(); }
    TRectF BoxRect() const { return GetterBoxRect ? GetterBoxRect() : TRectF(); }
    TRectF TextRect() const { return GetterTextRect ? GetterTextRect() : TRectF(); }
    /// In the item's coordinates.
    TRectF GetCaretRect() const;
    /// Tells the item what size the text needs, and takes the size it gives.
    void UpdateTextSize();

    /// The text under edit with its caret and its undo steps, for a preview to put back exactly.
    const TVTextBuffer& State() const { return FBuffer; }
    /// Puts back a state of this edit.
    void RestoreState(const TVTextBuffer& state);

    // Each writer is one undo step of the edit. It formats the selection, or the whole text when there is none.
    QString CaretFormatFamilyName() const { return FBuffer.CaretFormat().FamilyName; }
    void SetCaretFormatFamilyName(const QString& name);
    TColor CaretFormatColor() const;
    void SetCaretFormatColor(TColor color);
    /// In points.
    float CaretFormatSize() const;
    void SetCaretFormatSize(float size);
    bool CaretFormatBold() const { return FBuffer.CaretFormat().Weight == kBoldWeight; }
    void SetCaretFormatBold(bool bold);
    bool CaretFormatItalic() const { return FBuffer.CaretFormat().Style == TFontSlant::Italic; }
    void SetCaretFormatItalic(bool italic);
    bool CaretFormatUnderline() const { return FBuffer.CaretFormat().Underline; }
    void SetCaretFormatUnderline(bool underline);
    bool CaretFormatStrikethrough() const { return FBuffer.CaretFormat().Strikethrough; }
    void SetCaretFormatStrikethrough(bool strikethrough);

    TTextAlignment TextAlignment() const { return FBuffer.Layout.TextAlignment; }
    void SetTextAlignment(TTextAlignment alignment);
    TParagraphAlignment ParagraphAlignment() const { return FBuffer.Layout.ParagraphAlignment; }
    void SetParagraphAlignment(TParagraphAlignment alignment);
    TReadingDirection ReadingDirection() const { return FBuffer.Layout.ReadingDirection; }
    void SetReadingDirection(TReadingDirection direction);
    TWordWrapping WordWrapping() const { return FBuffer.Layout.WordWrapping; }
    void SetWordWrapping(TWordWrapping wrapping);

private:
    void End(const TEvent<>& onEnd, TVMessage message);
    void Blink();
    void SetCaretFormatValue(const TRangeProperty& property, const TValue& value);
    template <class T>
    void SetParagraphValue(T& setting, T value);

    const TVTextFormat* FTextFormat = nullptr;
    TVTextBuffer FBuffer;
    TVTextEditorInput FInput{*this, FBuffer};
    QTimer FCaretTimer;
    bool FCaretLit = true;
    TVSubscription FSubscription;
};

TVTextEditor& VTextEditor();
