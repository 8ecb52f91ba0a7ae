#include "UDepotTools.h"

#include "contents/annotations/shapes/UVCircle.h"
#include "contents/annotations/shapes/UVCircleSpotlight.h"
#include "contents/annotations/shapes/UVFocus.h"
#include "contents/annotations/shapes/UVProgressBar.h"
#include "contents/annotations/shapes/UVRectangle.h"
#include "contents/annotations/shapes/UVStep.h"
#include "contents/annotations/strokes/UVArrow.h"
#include "contents/annotations/strokes/UVLine.h"
#include "contents/annotations/text/UVCallout.h"
#include "contents/annotations/text/UVPopup.h"
#include "contents/annotations/text/UVText.h"
#include "contents/annotations/text/UVTitle.h"
#include "model/effects/UFxCollection.h"
#include "model/effects/UFxDropShadow.h"
#include "model/groups/UVGroup.h"
#include "resources/UGlyphs.h"

namespace {

// A small palette that reads well over bright program windows and dark videos alike. Colours are 0xBBGGRR.
constexpr TColor kRedTone = 0x3539E5;
constexpr TColor kBlueTone = 0xE5881E;
constexpr TColor kTealTone = 0x7B8900;
constexpr TColor kAmberTone = 0x00B3FF;
constexpr TColor kPurpleTone = 0xAA248E;
constexpr TColor kCharcoal = 0x383226;
constexpr TColor kInk = 0x2B2B2B;
constexpr TColor kLemon = 0x3BEBFF;

// The editor's own default family, which stands for Lato where it is not installed.
const QString kFamily = QStringLiteral("Segoe UI");

// As long as a new item lasts in the editor.
constexpr float kShownMs = 4000;

template <class TItem>
TItem& Add(TVGroup& group, float start = 0) {
    auto& item = group.Add<TItem>();
    item.SetSpan(start, kShownMs);
    return item;
}

struct TLook {
    float Size;
    TColor Color = kWhite;
    bool Bold = false;
    TTextAlignment Alignment = TTextAlignment::Leading;
};

void Write(TVTextContent& item, const QString& text, const TLook& look) {
    TVTextFormat& format = item.TextFormat();
    format.SetText(text);
    format.SetFamilyName(kFamily);
    format.SetSize(look.Size);
    format.SetColor(look.Color);
    format.SetBold(look.Bold);
    format.SetTextAlignment(look.Alignment);
}

TToolItem Text(const QString& name, const QString& text, const TLook& look, float wrapWidth = 0) {
    return {name, [=](TVGroup& group) {
                TVText& item = Add<TVText>(group);
                Write(item, text, look);
                // A soft shadow keeps light letters readable over a bright window, and a light card dark ones over a
                // dark window.
                if (look.Color != kInk) item.Fxs().Item<TFxDropShadow>()->Enabled = true;
                if (look.Color == kInk) {
                    auto& renderer = item.TextFormat().TextRenderer;
                    renderer.Background = true;
                    renderer.BackgroundColor = kWhite;
                    renderer.BackgroundOpacity = 0.9f;
                }
                if (wrapWidth <= 0) return;
                item.SetWidth(wrapWidth);
                item.SetWordWrap(true);
            }};
}

struct TTitleLook {
    TVTitle::TVTitleStyle Style;
    TVOutline Bars;
    TVFill Fill;
    TLook Text;
    float Width;
};

TToolItem Title(const QString& name, const QString& text, const TTitleLook& look) {
    return {name, [=](TVGroup& group) {
                TVTitle& item = Add<TVTitle>(group);
                item.Style = look.Style;
                item.Outline = look.Bars;
                item.Fill = look.Fill;
                Write(item, text, look.Text);
                // The box grows with its text but never shrinks by itself, and the text was laid out narrower first.
                item.SetSize({look.Width, item.MinHeight()});
                item.CheckMinSize();
                // Room around the words, which stay in the middle.
                item.TextFormat().SetParagraphAlignment(TParagraphAlignment::Center);
                item.SetHeight(item.Height() + look.Text.Size * 0.6f);
                item.CheckMinSize();
            }};
}

TToolItem Callout(const QString& name, TVCallout::TVCalloutAnchorShape shape, TColor color, TColor textColor,
                  TPointF anchorFromCorner) {
    return {name, [=](TVGroup& group) {
                TVCallout& item = Add<TVCallout>(group);
                item.AnchorShape = shape;
                item.AnchorSize = 22;
                item.Fill = {color, 0.9f};
                Write(item, QStringLiteral("Click here"), {.Size = 22, .Color = textColor, .Bold = true});
                item.SetAnchorPoint(item.BoxPoint(boxRightBottom) + anchorFromCorner);
            }};
}

/// A disc of `radius` with a white ring; the number is always white.
TVStep& AddStep(TVGroup& group, TColor color, float start = 0) {
    TVStep& step = Add<TVStep>(group, start);
    step.Radius = 30;
    step.Outline = {.Size = 4, .Color = kWhite};
    step.Fill = {color, 0.95f};
    return step;
}

TToolItem Step(const QString& name, TColor color) {
    return {name, [=](TVGroup& group) { AddStep(group, color); }};
}

/// Three steps that come one after the other, numbered by their order in time.
TToolItem StepsInARow() {
    return {QStringLiteral("Steps 1 2 3"), [](TVGroup& group) {
                for (int i = 0; i < 3; ++i) {
                    TVStep& step = AddStep(group, kRedTone, i * 1000.0f);
                    step.StoredBasic().TranslateX = (i - 1) * 90.0f;
                }
            }};
}

struct TPopupLook {
    TVPopup::TVPopupShape Shape;
    TVFillOutline Paint;
    TLook Text;
    TPointF AnchorFromCorner;
};

TToolItem Popup(const QString& name, const QString& text, const TPopupLook& look) {
    return {name, [=](TVGroup& group) {
                TVPopup& item = Add<TVPopup>(group);
                item.SetShape(look.Shape);
                item.SetPointerSize(28);
                item.Paint() = look.Paint;
                Write(item, text, look.Text);
                item.SetAnchorPoint(item.BoxPoint(boxLeftBottom) + look.AnchorFromCorner);
            }};
}

TToolItem Line(const QString& name, TColor color, float size, float length) {
    return {name, [=](TVGroup& group) {
                TVLine& item = Add<TVLine>(group);
                item.Color = color;
                item.Size = size;
                item.Point1 = {-length / 2, 0};
                item.Point2 = {length / 2, 0};
            }};
}

struct TArrowLook {
    TVArrowForm Form;
    TVArrow::TVArrowTail Tail;
    float TailScale;
    TVFillOutline Paint;
    /// Degrees clockwise from pointing right.
    float Direction;
};

TToolItem Arrow(const QString& name, const TArrowLook& look) {
    return {name, [=](TVGroup& group) {
                TVArrow& item = Add<TVArrow>(group);
                item.SetForm(look.Form);
                item.SetTail(look.Tail);
                item.SetTailScale(look.TailScale);
                item.Paint() = look.Paint;
                item.StoredBasic().RotationZ = look.Direction;
            }};
}

TToolItem Circle(const QString& name, float radius, const TVFillOutline& paint) {
    return {name, [=](TVGroup& group) {
                TVCircle& item = Add<TVCircle>(group);
                item.Radius = radius;
                item.Paint() = paint;
            }};
}

TToolItem Rectangle(const QString& name, TSizeF size, const TVFillOutline& paint) {
    return {name, [=](TVGroup& group) {
                TVRectangle& item = Add<TVRectangle>(group);
                item.SetSize(size);
                item.Paint() = paint;
            }};
}

TToolItem ProgressBar(const QString& name, TSizeF size, TVFill fill, TVFill background) {
    return {name, [=](TVGroup& group) {
                TVProgressBar& item = Add<TVProgressBar>(group);
                item.SetSize(size);
                item.Fill = fill;
                item.Background = background;
            }};
}

TToolItem CircleFocus(const QString& name, float radius, float opacity) {
    return {name, [=](TVGroup& group) {
                TVCircleFocus& item = Add<TVCircleFocus>(group);
                item.Radius = radius;
                item.Opacity = opacity;
            }};
}

TToolItem RectangleFocus(const QString& name, TSizeF size, float opacity) {
    return {name, [=](TVGroup& group) {
                TVRectangleFocus& item = Add<TVRectangleFocus>(group);
                item.SetSize(size);
                item.Opacity = opacity;
            }};
}

TToolItem Spotlight(const QString& name, float radius) {
    return {name, [=](TVGroup& group) { Add<TVCircleSpotlight>(group).Radius = radius; }};
}

std::vector<TToolItem> Texts() {
    return {
        Text("Heading", "Your heading", {.Size = 40, .Bold = true}),
        Text("Heading dark", "Your heading", {.Size = 40, .Color = kInk, .Bold = true}),
        Text("Subheading", "A few words about it", {.Size = 26}),
        Text("Caption", "Type what happens here", {.Size = 20}),
        Text("Highlight", "Don't miss this", {.Size = 28, .Color = kLemon, .Bold = true}),
        Text("Paragraph", "A longer note that wraps onto a few lines, for a step that needs explaining.", {.Size = 18},
             420),
    };
}

std::vector<TToolItem> Titles() {
    const TLook light = {.Size = 28, .Bold = true};
    const TLook centred = {.Size = 34, .Bold = true, .Alignment = TTextAlignment::Center};
    return {
        Title("Lower third red", "Your title here",
              {TVTitle::styleBorderLeft, {.Size = 8, .Color = kRedTone}, {kBlack, 0.8f}, light, 460}),
        Title("Lower third blue", "Your title here",
              {TVTitle::styleBorderLeft, {.Size = 8, .Color = kBlueTone}, {kCharcoal, 0.85f}, light, 460}),
        Title("Chapter", "Chapter one",
              {TVTitle::styleBorderTopAndBottom, {.Size = 4, .Color = kAmberTone}, {kBlack, 0.75f}, centred, 560}),
        Title("Banner", "Welcome", {TVTitle::styleBorderNone, {.Size = 0}, {kBlueTone, 0.92f}, centred, 640}),
        Title("Note on white", "Remember to save your work",
              {TVTitle::styleBorderRight,
               {.Size = 6, .Color = kTealTone},
               {kWhite, 0.92f},
               {.Size = 22, .Color = kInk},
               420}),
        Title("Underlined", "Settings",
              {TVTitle::styleBorderBottom, {.Size = 5, .Color = kRedTone}, {kBlack, 0.6f}, light, 360}),
        Title("Framed purple", "New in this version",
              {TVTitle::styleBorderLeftAndRight,
               {.Size = 6, .Color = kPurpleTone},
               {kBlack, 0.8f},
               {.Size = 26, .Bold = true, .Alignment = TTextAlignment::Center},
               480}),
    };
}

std::vector<TToolItem> Callouts() {
    return {
        Callout("Callout red", TVCallout::anchorShapeCircle, kRedTone, kWhite, {70, 60}),
        Callout("Callout blue", TVCallout::anchorShapeSquare, kBlueTone, kWhite, {70, 60}),
        Callout("Callout amber", TVCallout::anchorShapeArrow, kAmberTone, kInk, {70, 60}),
        Callout("Callout teal", TVCallout::anchorShapeCircle, kTealTone, kWhite, {-60, -90}),
        Step("Step red", kRedTone),
        Step("Step blue", kBlueTone),
        Step("Step dark", kCharcoal),
        StepsInARow(),
    };
}

std::vector<TToolItem> Popups() {
    const TLook dark = {.Size = 22, .Color = kInk, .Bold = true, .Alignment = TTextAlignment::Center};
    const TLook light = {.Size = 22, .Bold = true, .Alignment = TTextAlignment::Center};
    return {
        Popup("Speech bubble", "Hello!",
              {TVPopup::popupShapeCircle, {foFillAndOutline, {kWhite, 1}, {.Size = 3, .Color = kInk}}, dark, {20, 70}}),
        Popup("Speech bubble red", "Look here",
              {TVPopup::popupShapeCircle, {foFill, {kRedTone, 0.92f}, {.Size = 3, .Color = kWhite}}, light, {20, 70}}),
        Popup("Note blue", "This opens the settings",
              {TVPopup::popupShapeRoundRectangle,
               {foFillAndOutline, {kBlueTone, 0.95f}, {.Size = 3, .Color = kWhite}},
               light,
               {40, 40}}),
        Popup("Tip yellow", "Tip: drag to reorder",
              {TVPopup::popupShapeRectangle, {foFill, {kAmberTone, 1}, {.Size = 0}}, dark, {40, 40}}),
        Popup("Dark bubble", "Almost done",
              {TVPopup::popupShapeRoundRectangle,
               {foFillAndOutline, {kCharcoal, 0.9f}, {.Size = 2, .Color = kAmberTone}},
               light,
               {-30, 40}}),
    };
}

std::vector<TToolItem> Shapes() {
    const TVArrowForm bold = {.Width = 130, .Height = 28, .TipWidth = 50, .TipHeight = 30};
    const TVArrowForm slim = {.Width = 150, .Height = 10, .TipWidth = 36, .TipHeight = 20, .TipAngle = 25};
    return {
        Arrow("Arrow red",
              {bold, TVArrow::tailRound, 1, {foFillAndOutline, {kRedTone, 1}, {.Size = 3, .Color = kWhite}}, 0}),
        Arrow("Arrow blue down",
              {bold, TVArrow::tailTriangle, 1, {foFillAndOutline, {kBlueTone, 1}, {.Size = 3, .Color = kWhite}}, 90}),
        Arrow("Arrow amber slim", {slim, TVArrow::tailSquare, 0.4f, {foFill, {kAmberTone, 1}, {.Size = 0}}, -35}),
        Arrow("Arrow white left",
              {bold, TVArrow::tailSquare, 1, {foFillAndOutline, {kWhite, 1}, {.Size = 3, .Color = kInk}}, 180}),
        Line("Line red", kRedTone, 6, 300),
        Line("Underline amber", kAmberTone, 8, 360),
        Line("Line white thin", kWhite, 3, 240),
        Circle("Circle red", 90, {foOutline, {kRedTone, 0}, {.Size = 6, .Color = kRedTone}}),
        Circle("Circle blue", 90, {foFillAndOutline, {kBlueTone, 0.2f}, {.Size = 5, .Color = kBlueTone}}),
        Circle("Circle glow amber", 70, {foFill, {kAmberTone, 0.35f}, {.Size = 0}}),
        Rectangle("Box red", {320, 180}, {foOutline, {kRedTone, 0}, {.Size = 6, .Color = kRedTone}}),
        Rectangle("Highlight amber", {360, 60},
                  {foFillAndOutline, {kAmberTone, 0.3f}, {.Size = 3, .Color = kAmberTone}}),
        Rectangle("Dark panel", {480, 270}, {foFill, {kBlack, 0.6f}, {.Size = 0}}),
        ProgressBar("Progress bar red", {1200, 12}, {kRedTone, 0.95f}, {kWhite, 0.35f}),
        ProgressBar("Progress bar slim", {640, 6}, {kWhite, 0.95f}, {kBlack, 0.4f}),
        ProgressBar("Progress bar amber", {960, 16}, {kAmberTone, 1}, {kCharcoal, 0.6f}),
    };
}

std::vector<TToolItem> Focus() {
    return {
        CircleFocus("Focus circle", 120, 0.6f),
        CircleFocus("Focus circle deep", 80, 0.8f),
        RectangleFocus("Focus rectangle", {480, 270}, 0.6f),
        RectangleFocus("Focus strip", {900, 90}, 0.7f),
        Spotlight("Spotlight", 140),
        Spotlight("Spotlight wide", 240),
    };
}

QString Glyph(QChar glyph) {
    return QString(glyph);
}

}  // namespace

std::vector<TToolFolder> ToolFolders() {
    return {
        {"Texts", Glyph(kGlyphItemText), 1, Texts()},  {"Titles", Glyph(kGlyphBookmark), 2, Titles()},
        {"Callouts", Glyph(kGlyphPin), 3, Callouts()}, {"Popups", Glyph(kGlyphItemCaption), 4, Popups()},
        {"Shapes", Glyph(kGlyphTools), 5, Shapes()},   {"Focus", Glyph(kGlyphSearch), 6, Focus()},
    };
}
