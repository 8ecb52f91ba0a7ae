// Free text, in a box that is always just as large as the text needs.
#pragma once

#include "contents/annotations/text/UVTextContent.h"

class TVText : public TVTextContent {
public:
    TVText();

    /// A wrapping text keeps its width; any other takes that of its longest line.
    bool WordWrap() const;
    void SetWordWrap(bool wordWrap);
    /// Dragging it turns the wrapping on.
    TVHandle& HandleWidth() const { return *FHandleWidth; }

    QString DefaultTitle() const override { return QStringLiteral("Text"); }
    void Resized() override;
    void Open(const TDocument& doc, bool loadResources) override;
    void Assign(const TVMedia& source) override;
    void Clone() override;
    void RestoreClone() override;

protected:
    void MakeHandles() override;
    void MakeMeasures() override;
    void TextFormatChanged() override;
    void SetTextSize(float width, float height) override;
    /// Shrinks the box as well as growing it.
    bool FitHeightToText() final;

private:
    /// True when the size has changed.
    bool FitBoxTo(TSizeF textSize);
    void RecolorWidthHandle();

    TVHandle* FHandleWidth = nullptr;
    TWordWrapping FCloneWordWrapping = {};
};
