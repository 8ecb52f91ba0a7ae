// The rich text of one text item: its layout, how it is drawn, and its properties as a whole.
#pragma once

#include "foundation/text/UVTextRenderer.h"
#include "platform/base/UEvent.h"
#include "platform/document/UDocument.h"
#include "platform/text/UTextLayout.h"

struct TRangeProperty;

/// Every writer fires `OnChange`; `Assign` and `Resize` do not. An empty text has no character formats to write.
class TVTextFormat {
public:
    /// "abc" in the default family, 12 points, black, not wrapped.
    TVTextFormat();
    TVTextFormat(const TVTextFormat&) = delete;
    TVTextFormat& operator=(const TVTextFormat&) = delete;

    TEvent<> OnChange;
    TVTextRenderer TextRenderer;

    /// The size of the layout stays.
    void Assign(const TVTextFormat& source);
    void Resize(float layoutWidth, float layoutHeight) { FTextLayout.MaxSize = {layoutWidth, layoutHeight}; }
    void PaintTo(TDeviceContext& context, float x, float y) const;
    const TTextLayout& TextLayout() const { return FTextLayout; }

    const QString& Text() const { return FTextLayout.Text(); }
    /// The new text takes, as a whole, what the readers below gave for the old one.
    void SetText(const QString& text);
    TDocument TextData() const;
    /// Throws `EDocumentError` and then changes nothing.
    void SetTextData(const TDocument& doc);

    /// Empty when several families are used. Writing an empty name does nothing.
    QString FamilyName() const;
    void SetFamilyName(const QString& name);
    /// Black when several colours are used.
    TColor Color() const;
    void SetColor(TColor color);
    /// In points; 12 when several sizes are used.
    float Size() const;
    void SetSize(float size);

    // Each is true when exactly one stretch of the text has the property, however short.
    bool Bold() const;
    void SetBold(bool bold);
    bool Italic() const;
    void SetItalic(bool italic);
    bool Underline() const;
    void SetUnderline(bool underline);
    bool Strikethrough() const;
    void SetStrikethrough(bool strikethrough);

    TTextAlignment TextAlignment() const { return FTextLayout.TextAlignment; }
    void SetTextAlignment(TTextAlignment alignment);
    TParagraphAlignment ParagraphAlignment() const { return FTextLayout.ParagraphAlignment; }
    void SetParagraphAlignment(TParagraphAlignment alignment);
    TReadingDirection ReadingDirection() const { return FTextLayout.ReadingDirection; }
    void SetReadingDirection(TReadingDirection direction);
    TWordWrapping WordWrapping() const { return FTextLayout.WordWrapping; }
    void SetWordWrapping(TWordWrapping wrapping);

private:
    /// Null unless the property has exactly one run.
    TValue WholeTextValue(const TRangeProperty& property) const;
    void SetWholeTextValue(const TRangeProperty& property, const TValue& value);

    TTextLayout FTextLayout;
};
