#include "editor/views/panels/annotations/UPropShapes.h"

#include "contents/annotations/shapes/UVCircle.h"
#include "contents/annotations/shapes/UVCircleSpotlight.h"
#include "contents/annotations/shapes/UVFocus.h"
#include "contents/annotations/shapes/UVProgressBar.h"
#include "contents/annotations/shapes/UVRectangle.h"
#include "contents/annotations/shapes/UVStep.h"
#include "contents/annotations/strokes/UVArrow.h"
#include "contents/annotations/strokes/UVLine.h"
#include "contents/annotations/strokes/UVSketch.h"

namespace {

// Black, then red, pink, indigo, blue, cyan, teal, green, deep orange, brown and blue grey.
const std::vector<TColor> kStepColors = {0,       3556083, 6430440, 11817022, 15897889, 13875968,
                                         8885504, 5221963, 2250494, 4674680,  9075807};

const TTrack kFocusOpacity{"trkFillOpacity", "Opacity", 0, 100, {0, 100}};

}  // namespace

TPropLine::TPropLine() : TPropAnnotation("PropLine", propLine, "Line") {
    AddSection("COLOR + THICKNESS");
    AddColor(*this, "clbColor", "Color", Field(&TVLine::Color));
    AddTrackBar(*this, {"trkSize", "Thickness", 1, 20, {1, 10, 20}, 1, "px"}, Field(&TVLine::Size));
    AddApplyToAll("Apply to all Lines");
}

TPropArrow::TPropArrow() : TPropAnnotation("PropArrow", propArrow, "Arrow") {
    AddSection("COLORS");
    AddFillOutline(As<TVFillOutline>());
    AddSection("TAIL");
    AddComboBox(
        *this, "cbTail", {"Square", "Round", "Triangle"}, [this] { return static_cast<int>(Item()->Tail()); },
        [this](int index) { Item()->SetTail(static_cast<TVArrow::TVArrowTail>(index)); });
    AddTrackBar(
        *this, {"trkTailScale", "Bend"}, [this] { return Item()->TailScale(); },
        [this](float scale) { Item()->SetTailScale(scale); });
    AddApplyToAll("Apply to all Arrows");
}

TPropCircle::TPropCircle() : TPropAnnotation("PropCircle", propCircle, "Circle") {
    AddSection("COLORS");
    AddFillOutline(As<TVFillOutline>());
    AddApplyToAll("Apply to all Circles");
}

TPropCircleFocus::TPropCircleFocus() : TPropAnnotation("PropCircleFocus", propCircleFocus, "Focus") {
    AddSection("OPACITY");
    AddTrackBar(*this, kFocusOpacity, Field<float>(&TVCircleFocus::Opacity));
    AddApplyToAll("Apply to all Circles");
}

TPropRectangle::TPropRectangle() : TPropAnnotation("PropRectangle", propRectangle, "Rectangle") {
    AddSection("COLORS");
    AddFillOutline(As<TVFillOutline>());
    AddApplyToAll("Apply to all Rectangles");
}

TPropRectangleFocus::TPropRectangleFocus() : TPropAnnotation("PropRectangleFocus", propRectangleFocus, "Focus") {
    AddSection("OPACITY");
    AddTrackBar(*this, kFocusOpacity, Field<float>(&TVRectangleFocus::Opacity));
    AddApplyToAll("Apply to all Rectangles");
}

TPropSketch::TPropSketch() : TPropAnnotation("PropSketch", propSketch, "Sketch") {
    AddSection("COLORS");
    AddFillOutline(As<TVFillOutline>());
    AddSection("PRESSURE");
    AddTrackBar(
        *this, {"trkPressure", "Pressure", 25, 100, {25, 50, 100}}, [this] { return Item()->Pressure(); },
        [this](float pressure) { Item()->SetPressure(pressure); });
    AddApplyToAll("Apply to all Sketches");
}

TPropProgressBar::TPropProgressBar() : TPropAnnotation("PropProgressBar", propProgressBar, "Progress bar") {
    AddSection("FILL + BACKGROUND");
    AddFill(*this, "Fill", Field(&TVProgressBar::Fill), "clbFillColor", "trkFillOpacity");
    AddFill(*this, "Background", Field(&TVProgressBar::Background), "clbBackgroundColor", "trkBackgroundOpacity");
    AddApplyToAll("Apply to all Progress bars");
}

TPropStep::TPropStep() : TPropAnnotation("PropStep", propStep, "Step") {
    AddSection("COLOR");
    AddColorSelector(*this, "clsFillColor", kStepColors, [this]() -> TColor& { return Item()->Fill.Color; });
    AddTrackBar(*this, {"trkFillOpacity", "Opacity", 0, 100, {0, 100}},
                [this]() -> float& { return Item()->Fill.Opacity; });
    AddApplyToAll("Apply to all Steps");
}

TPropCircleSpotlight::TPropCircleSpotlight()
    : TPropAnnotation("PropCircleSpotlight", propCircleSpotlight, "Spotlight") {}

// Out of line, so that the code that makes the panels needs none of the item classes.
TPropLine::~TPropLine() = default;
TPropArrow::~TPropArrow() = default;
TPropCircle::~TPropCircle() = default;
TPropCircleFocus::~TPropCircleFocus() = default;
TPropRectangle::~TPropRectangle() = default;
TPropRectangleFocus::~TPropRectangleFocus() = default;
TPropSketch::~TPropSketch() = default;
TPropProgressBar::~TPropProgressBar() = default;
TPropStep::~TPropStep() = default;
TPropCircleSpotlight::~TPropCircleSpotlight() = default;
