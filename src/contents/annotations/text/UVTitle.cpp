#include "contents/annotations/text/UVTitle.h"

#include "contents/annotations/UAnnotations.h"
#include "foundation/canvas/UD2DCanvas.h"
#include "model/transitions/UVTransitionPhases.h"

namespace {

constexpr float kPadding = 8;

/// The sides that have a bar, and the side that the text comes from.
struct TStyleLayout {
    bool Left = false;
    bool Top = false;
    bool Right = false;
    bool Bottom = false;
    TVSlideDirection Slide = slideFromBelow;

    int BarCount() const { return Left + Top + Right + Bottom; }
    bool HasUprightBars() const { return Left || Right; }
};

/// Indexed by `TVTitleStyle`.
constexpr TStyleLayout kStyleLayouts[] = {
    {},
    {.Left = true, .Slide = slideFromLeft},
    {.Right = true, .Slide = slideFromRight},
    {.Left = true, .Right = true},
    {.Top = true, .Slide = slideFromAbove},
    {.Bottom = true},
    {.Top = true, .Bottom = true},
};

/// How far each part of a title has come at one moment of its draw-in.
struct TDrawIn {
    float BarsGrown = 1;
    float BarsParted = 0;
    float Fill = 1;
    float Text = 1;
};

TDrawIn DrawInAt(float progress, int barCount, bool filled) {
    if (barCount == 2) {
        const TVTransitionPhases phases({0.3f, 0.8f, 1}, progress);
        const float opened = phases.ProgressOf(1);
        return {.BarsGrown = phases.ProgressOf(0), .BarsParted = opened, .Fill = opened, .Text = phases.ProgressOf(2)};
    }
    if (!filled) return {.BarsGrown = progress, .Text = progress};
    if (barCount == 1) {
        const TVTransitionPhases phases({0.3f, 1}, progress);
        return {.BarsGrown = phases.ProgressOf(0), .Fill = phases.ProgressOf(1), .Text = phases.ProgressOf(1)};
    }
    const TVTransitionPhases phases({0.7f, 1}, progress);
    return {.Fill = phases.ProgressOf(0), .Text = phases.ProgressOf(1)};
}

/// The line or the point from which the fill of `box` opens.
TRectF FillOrigin(const TRectF& box, const TStyleLayout& layout) {
    if (layout.BarCount() == 0) return {};
    const float x = box.Width() / 2 * (layout.Right - layout.Left);
    const float y = box.Height() / 2 * (layout.Bottom - layout.Top);
    return layout.HasUprightBars() ? TRectF{x, box.Top, x, box.Bottom} : TRectF{box.Left, y, box.Right, y};
}

std::vector<TRectF> Bars(const TRectF& box, const TStyleLayout& layout, float size) {
    std::vector<TRectF> bars;
    if (layout.Left) bars.push_back({box.Left, box.Top, box.Left + size, box.Bottom});
    if (layout.Top) bars.push_back({box.Left, box.Top, box.Right, box.Top + size});
    if (layout.Right) bars.push_back({box.Right - size, box.Top, box.Right, box.Bottom});
    if (layout.Bottom) bars.push_back({box.Left, box.Bottom - size, box.Right, box.Bottom});
    return bars;
}

}  // namespace

TVTitle::TVTitle() {
    FType = mediaTitle;
    FPages = {propActionContent, propTextEditor, propTitle, propVisualContentFxs};
    FIcon = kLabelIcon;
    FEthnicColor = kLabelBlockColor;
    Padding = {kPadding, kPadding, kPadding, kPadding};
    TextFormat().SetWordWrapping(TWordWrapping::Wrap);
    SetPlaceholderText();
    HookTextFormat();
    FitHeightToText();
}

TVPadding TVTitle::Borders() const {
    const TStyleLayout& layout = kStyleLayouts[Style];
    const auto size = [this](bool hasBar) { return hasBar ? Outline.Size : 0; };
    return {size(layout.Left), size(layout.Top), size(layout.Right), size(layout.Bottom)};
}

TRectF TVTitle::TextRect() const {
    const TVPadding borders = Borders();
    TRectF rect = TVTextContent::TextRect();
    rect.Inflate(-borders.Left, -borders.Top, -borders.Right, -borders.Bottom);
    return rect;
}

float TVTitle::MinWidth() const {
    return TVTextContent::MinWidth() + Borders().Left + Borders().Right;
}

float TVTitle::MinHeight() const {
    return TVTextContent::MinHeight() + Borders().Top + Borders().Bottom;
}

void TVTitle::MakeHandles() {
    TVTextContent::MakeHandles();
    ShowOnlyBoxHandles(*this, {boxMiddleRight, boxRightBottom, boxMiddleBottom});
    RemoveBoxHandleLines(*this);
    BoxHandle(boxMiddleBottom).LineTo = &BoxHandle(boxRightBottom);
    BoxHandle(boxRightBottom).LineTo = &BoxHandle(boxMiddleRight);
}

void TVTitle::MakeMeasures() {
    TVTextContent::MakeMeasures();
    TightenMeasures(*this);
    ShowMeasureLines(*this);
}

void TVTitle::PaintFill(TD2DCanvas& canvas, float progress) const {
    const TRectF box = BoundsRect();
    Fill.PaintTo(canvas, FillOrigin(box, kStyleLayouts[Style]).Interpolate(box, progress));
}

void TVTitle::PaintBorders(TD2DCanvas& canvas, float grown, float parted) const {
    const TStyleLayout& layout = kStyleLayouts[Style];
    TShape shape;
    for (const TRectF& bar : Bars(BoundsRect(), layout, Outline.Size)) {
        const TRectF start = layout.BarCount() == 1 ? bar : TRectF::Around({}, bar.Width() / 2, bar.Height() / 2);
        const TRectF seed =
            layout.HasUprightBars() ? TRectF{start.Left, 0, start.Right, 0} : TRectF{0, start.Top, 0, start.Bottom};
        shape.Add(seed.Interpolate(start, grown).Interpolate(bar, parted));
    }
    // As one shape, two translucent bars are no darker where they still overlap.
    TVFill{Outline.Color, Outline.Opacity}.PaintTo(canvas, shape.UseWindingFill());
}

void TVTitle::PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) {
    canvas.DeviceContext().SetTransform(Matrix() * m);
    PaintFill(canvas, 1);
    PaintBorders(canvas, 1, 1);
    TVTextContent::PaintContentTo(canvas, m);
}

void TVTitle::PaintDefaultTransitionTo(TD2DCanvas& canvas, const TMatrix& m, float progress, bool& handled) {
    const TStyleLayout& layout = kStyleLayouts[Style];
    const TDrawIn drawIn = DrawInAt(progress, layout.BarCount(), Fill.IsVisible());
    canvas.DeviceContext().SetTransform(Matrix() * m);
    PaintFill(canvas, drawIn.Fill);
    PaintBorders(canvas, drawIn.BarsGrown, drawIn.BarsParted);
    PaintTextSliding(canvas, m, layout.Slide, drawIn.Text);
    handled = true;
}

void TVTitle::Open(const TDocument& doc, bool loadResources) {
    TVTextContent::Open(doc, loadResources);
    Style = EnumFromOrdinal(doc["Style"].AsInteger(), styleBorderTopAndBottom, kDefaultStyle);
    Outline.Open(doc["Outline"].AsDocument());
    Fill.Open(doc["Fill"].AsDocument());
    ResizeTextFormat();
}

TDocument TVTitle::Save() const {
    TDocument doc = TVTextContent::Save();
    doc.Set("Style", Style);
    doc.Set("Outline", Outline.Save());
    doc.Set("Fill", Fill.Save());
    return doc;
}

void TVTitle::Assign(const TVMedia& source) {
    if (const auto* title = dynamic_cast<const TVTitle*>(&source)) {
        Style = title->Style;
        Outline = title->Outline;
        Fill = title->Fill;
    }
    TVTextContent::Assign(source);
}

void TVTitle::ApplyFrom(const TVMedia& source, int verb) {
    TVTextContent::ApplyFrom(source, verb);
    if (const auto* title = StyleSource<TVTitle>(source, verb)) {
        Outline = title->Outline;
        Fill = title->Fill;
        CheckMinSize();
    }
}
