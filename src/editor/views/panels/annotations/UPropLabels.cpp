#include "editor/views/panels/annotations/UPropLabels.h"

#include "contents/annotations/text/UVCallout.h"
#include "contents/annotations/text/UVPopup.h"
#include "contents/annotations/text/UVTitle.h"
#include "controls/combo/UVComboBox.h"

namespace {

struct TStyleAlignment {
    TTextAlignment Text;
    TParagraphAlignment Paragraph;
};

/// Where the text sits for each style: away from a single bar at the side. A bar at the bottom, too, puts the text at
/// the top, as one at the top does.
constexpr TStyleAlignment kStyleAlignments[] = {
    {TTextAlignment::Center, TParagraphAlignment::Center},   {TTextAlignment::Leading, TParagraphAlignment::Center},
    {TTextAlignment::Trailing, TParagraphAlignment::Center}, {TTextAlignment::Center, TParagraphAlignment::Center},
    {TTextAlignment::Center, TParagraphAlignment::Near},     {TTextAlignment::Center, TParagraphAlignment::Near},
    {TTextAlignment::Center, TParagraphAlignment::Center},
};

void SetStyle(TVTitle& title, int index) {
    title.Style = static_cast<TVTitle::TVTitleStyle>(index);
    const TStyleAlignment& alignment = kStyleAlignments[title.Style];
    title.TextFormat().SetTextAlignment(alignment.Text);
    title.TextFormat().SetParagraphAlignment(alignment.Paragraph);
    title.CheckMinSize();
}

}  // namespace

TPropTitle::TPropTitle() : TPropAnnotation("PropTitle", propTitle, "Title") {
    AddSection("COLORS");
    AddFill(*this, "Fill", Field(&TVTitle::Fill), "clbFillColor", "trkFillOpacity");
    AddSection("BORDERS");
    // A style moves the text, which a preview would undo and redo at every row.
    TVComboBox& style = AddComboBox(
        *this, "cbStyle", {"None", "Left", "Right", "Left + Right", "Top", "Bottom", "Top + Bottom"},
        [this] { return static_cast<int>(Item()->Style); }, [this](int index) { SetStyle(*Item(), index); }, false);
    TControl& pnlOutline = AddGroup("pnlOutline");
    AddOutline(pnlOutline, Field(&TVTitle::Outline), 20, {0, 5, 10, 20}, [this] { Item()->CheckMinSize(); });
    const auto layout = [this, &pnlOutline] { SetExpanded(pnlOutline, Item()->Style != TVTitle::styleBorderNone); };
    AfterChoice(style, layout);
    OnLoad(layout);
    AddApplyToAll("Apply to all Titles");
}

TPropCallout::TPropCallout() : TPropAnnotation("PropCallout", propCallout, "Callout") {
    AddSection("BACKGROUND");
    AddFill(*this, "Color", Field(&TVCallout::Fill), "clbFillColor", "trkFillOpacity");
    AddSection("ANCHOR");
    AddComboBox(
        *this, "cbAnchorShape", {"Circle", "Square", "Arrow"}, [this] { return static_cast<int>(Item()->AnchorShape); },
        [this](int index) { Item()->AnchorShape = static_cast<TVCallout::TVCalloutAnchorShape>(index); });
    AddTrackBar(*this, {"trkAnchorSize", "Anchor size", 10, 40, {10, 20, 40}, 1, "px"}, Field(&TVCallout::AnchorSize));
    AddApplyToAll("Apply to all Callouts");
}

TPropPopup::TPropPopup() : TPropAnnotation("PropPopup", propPopup, "Popup") {
    AddSection("COLORS");
    AddFillOutline(As<TVFillOutline>());
    AddSection("SHAPE");
    TVComboBox& shape = AddComboBox(
        *this, "cbShape", {"Circle", "Rectangle", "Rounded Rectangle"},
        [this] { return static_cast<int>(Item()->Shape()); },
        [this](int index) { Item()->SetShape(static_cast<TVPopup::TVPopupShape>(index)); });
    AfterChoice(shape, [this] { Item()->Refresh(); });
    AddApplyToAll("Apply to all Popups");
}

// Out of line, so that the code that makes the panels needs none of the item classes.
TPropTitle::~TPropTitle() = default;
TPropCallout::~TPropCallout() = default;
TPropPopup::~TPropPopup() = default;
