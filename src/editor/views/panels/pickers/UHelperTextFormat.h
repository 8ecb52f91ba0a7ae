// The pop-ups of the text format: the look of the underline or strikethrough, and the alignment of the text.
#pragma once

#include <array>
#include <functional>

#include "controls/base/UControl.h"
#include "platform/text/UTextTypes.h"

class TVButton;
class TVColorSelector;
class TVForm;
class TVLabel;
class TVTrackBar;

/// How a line through or under the text looks. The thickness is a multiple of the font's own.
struct TLineLook {
    TColor Color = kBlack;
    float Opacity = 1;
    float Thickness = 1;
};

class THelperTextFormatLine : public TControl {
public:
    /// Each callback, when given, gets its control; a colour chosen closes the form. The others apply at once.
    struct TSetters {
        std::function<void(TColor)> SetColor;
        std::function<void(float opacity)> SetOpacity;
        std::function<void(float thickness)> SetThickness;
    };

    /// Fills a form that is dropping down.
    static void Execute(TVForm& form, const QString& caption, const TLineLook& look, TSetters setters);

private:
    explicit THelperTextFormatLine(TVForm& form);
    void Load(const QString& caption, const TLineLook& look);

    TVForm& FForm;
    TVLabel* lbCaption;
    TVColorSelector* clsColor;
    TVTrackBar* trkOpacity;
    TVTrackBar* trkThickness;
    TSetters FSetters;
    bool FLoading = false;
};

class THelperTextFormatAlignment : public TControl {
public:
    using TSetTextAlignment = std::function<void(TTextAlignment)>;
    using TSetParagraphAlignment = std::function<void(TParagraphAlignment)>;

    /// Fills a form that is dropping down. Without `setParagraph` only the row of the text alignment shows.
    static void Execute(TVForm& form, TTextAlignment text, TParagraphAlignment paragraph, TSetTextAlignment setText,
                        TSetParagraphAlignment setParagraph);

private:
    /// A button of the grid: its row from the top and its column from the left, from 0.
    struct TCell {
        TVButton* Button;
        int Row;
        int Column;
    };

    explicit THelperTextFormatAlignment(TVForm& form);
    void Press(int row, int column);
    const TCell& Down() const;
    void PaintFace(const TCell& cell, QPainter& painter, const QRect& rect) const;
    void Chosen();

    TVForm& FForm;
    std::array<TCell, 9> FCells;
    TSetTextAlignment FSetText;
    TSetParagraphAlignment FSetParagraph;
    bool FLoading = false;
};
