// Text on a filled box, with a coloured bar along one side or two.
#pragma once

#include "contents/annotations/paint/UVFill.h"
#include "contents/annotations/paint/UVOutline.h"
#include "contents/annotations/text/UVTextContent.h"

class TVTitle final : public TVTextContent {
public:
    /// Files store the ordinals.
    enum TVTitleStyle : std::uint8_t {
        styleBorderNone,
        styleBorderLeft,
        styleBorderRight,
        styleBorderLeftAndRight,
        styleBorderTop,
        styleBorderBottom,
        styleBorderTopAndBottom,
    };
    static constexpr TVTitleStyle kDefaultStyle = styleBorderLeft;

    TVTitle();

    TVTitleStyle Style = kDefaultStyle;
    /// The bars.
    TVOutline Outline{.Size = 8, .Color = kRed};
    TVFill Fill{kBlack, 0.8f};

    /// Lets the text and the height of the box follow a change of the style or of the bars' size.
    void CheckMinSize() { Resized(); }

    QString DefaultTitle() const override { return QStringLiteral("Title"); }
    /// The box less the padding and the bars.
    TRectF TextRect() const override;
    float MinWidth() const override;
    float MinHeight() const override;
    void PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) override;
    void PaintDefaultTransitionTo(TD2DCanvas& canvas, const TMatrix& m, float progress, bool& handled) override;
    void Open(const TDocument& doc, bool loadResources) override;
    TDocument Save() const override;
    void Assign(const TVMedia& source) override;
    void ApplyFrom(const TVMedia& source, int verb) override;

private:
    void MakeHandles() override;
    void MakeMeasures() override;

    /// The thickness of the bar on each side, 0 where there is none.
    TVPadding Borders() const;
    /// Opens from the bar, or from the middle.
    void PaintFill(TD2DCanvas& canvas, float progress) const;
    /// A bar grows from its middle to its full length. A pair grows as one in the middle of the box, and then parts.
    void PaintBorders(TD2DCanvas& canvas, float grown, float parted) const;
};
