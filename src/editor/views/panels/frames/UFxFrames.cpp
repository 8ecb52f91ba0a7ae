#include "editor/views/panels/frames/UFxFrames.h"

#include "controls/combo/UVComboBox.h"
#include "controls/pages/UVNotebook.h"
#include "editor/views/panels/frames/UPropFrame.h"
#include "model/effects/UFxBorder.h"
#include "model/effects/UFxCollection.h"
#include "model/effects/UFxColorAdjustment.h"
#include "model/effects/UFxDropShadow.h"
#include "model/effects/UFxMask.h"
#include "model/effects/UFxRemoveColor.h"
#include "model/items/UVVisualContent.h"
#include "resources/UGlyphs.h"

namespace {

constexpr int kWidth = 238;
constexpr int kBoxHeight = 26;

/// The frame of one kind of effect, bound to the item that has it.
template <class TKind>
class TFxFrame : public TPropFrame<TVVisualContent, TKind> {
public:
    TFxFrame(TVForm& form, const QString& name, QSize size)
        : TPropFrame<TVVisualContent, TKind>(
              form, name, size, [](TVVisualContent& item) -> TKind& { return *item.Fxs().template Item<TKind>(); },
              [](TKind& fx) { fx.Init(); }, true) {}
};

class TFxBorderFrame : public TFxFrame<TFxBorder> {
public:
    explicit TFxBorderFrame(TVForm& form) : TFxFrame(form, "FxBorderFrame", {kWidth, 195}) {
        BindField(AddColorButton("clbColor", "Color", 14), &TFxBorder::Color);
        BindField(AddTrackBar("trkThickness", "Thickness", {1, 40, 1, "px", {1, 4, 10, 20, 30, 40}}, 52),
                  &TFxBorder::Size);
    }
};

class TFxMaskFrame : public TFxFrame<TFxMask> {
public:
    explicit TFxMaskFrame(TVForm& form) : TFxFrame(form, "FxMaskFrame", {240, 183}) {
        auto* cbShape = new TVComboBox(this, "cbShape");
        // As wide as the track bar below it, whatever the shape's name.
        cbShape->SetAutoSize(false);
        cbShape->setGeometry(Left(), 14, ControlWidth(), kBoxHeight);
        // The face of the colour buttons of the other frames, so that the box shows on white, and a hover colour that
        // shows on that face.
        cbShape->SetColor(15395562);
        cbShape->SetHoverFontColor(kGray);
        cbShape->SetPadding({6, 4, 4, 4});
        cbShape->SetIconChevron(kGlyphChevronDown);
        cbShape->ListWidth = 180;
        cbShape->SetItems({"Circle", "Rounded rectangle"});
        auto* pages = new TVNotebook(this, "Notebook");
        new TVNotebookPage(pages, "pgCircle");
        auto* rounded = new TVNotebookPage(pages, "pgRoundRectangle");
        auto& trkRoundness = ::AddTrackBar(*rounded, "trkRoundness", "Roundness", {4, 100, 4, "px", {4, 25, 50, 100}},
                                           {0, 0}, ControlWidth());
        // Right of the strip, like the box.
        pages->setGeometry(Left(), 56, ControlWidth(), trkRoundness.height());
        Loaders.push_back([this, cbShape, pages] {
            cbShape->SetItemIndex(Record().Shape);
            pages->SetActivePage(pages->GetPage(Record().Shape));
        });
        Bind(
            *cbShape, [this] { return static_cast<int>(Record().Shape); },
            [this, pages](int index) {
                if (index < 0 || index >= pages->PageCount()) return;
                Record().Shape = static_cast<TFxMask::TFxMaskShape>(index);
                pages->SetActivePage(pages->GetPage(index));
            });
        BindField(trkRoundness, &TFxMask::Roundness);
    }
};

class TFxRemoveColorFrame : public TFxFrame<TFxRemoveColor> {
public:
    explicit TFxRemoveColorFrame(TVForm& form) : TFxFrame(form, "FxRemoveColorFrame", {kWidth, 174}) {
        auto& clbColor = AddColorButton("clbColor", "Color", 14);
        BindField(clbColor, &TFxRemoveColor::Color);
        // The colour is picked from the picture as it looks without the effect.
        clbColor.OnStartPicking = [this] {
            if (!Item()) return;
            Record().Enabled = false;
            Announce(messageRepaintSurface);
        };
        clbColor.OnEndPicking = [this] {
            if (!Item()) return;
            Record().Enabled = true;
            Announce(messageUpdateSurface);
        };
        BindField(AddTrackBar("trkTolerance", "Tolerance", {0, 100, 0, "%", {0, 100}}, 52), &TFxRemoveColor::Tolerance,
                  100);
    }
};

class TFxColorAdjustmentFrame : public TFxFrame<TFxColorAdjustment> {
public:
    explicit TFxColorAdjustmentFrame(TVForm& form) : TFxFrame(form, "FxColorAdjustmentFrame", {kWidth, 213}) {
        BindField(AddTrackBar("trkBrightness", "Brightness", {-50, 50, -50, "", {-50, 0, 50}}, 14),
                  &TFxColorAdjustment::Brightness, 100);
        BindField(AddTrackBar("trkContrast", "Contrast", {-100, 100, -100, "", {-100, 0, 100}}, 66),
                  &TFxColorAdjustment::Contrast, 100);
        // The middle of the bar is the neutral saturation of 0.5.
        auto& trkSaturation = AddTrackBar("trkSaturation", "Saturation", {-100, 100, -100, "", {-100, 0, 100}}, 118);
        const int min = trkSaturation.Min();
        const float span = static_cast<float>(trkSaturation.Max() - min);
        Loaders.push_back(
            [this, &trkSaturation, min, span] { trkSaturation.SetPosition(min + Round(Record().Saturation * span)); });
        Bind(trkSaturation,
             [this, min, span](int position) { Record().Saturation = static_cast<float>(position - min) / span; });
    }
};

class TFxDropShadowFrame : public TFxFrame<TFxDropShadow> {
public:
    // Five rows above the "Reset" button, the bars closer than in the other frames.
    explicit TFxDropShadowFrame(TVForm& form) : TFxFrame(form, "FxDropShadowFrame", {kWidth, 280}) {
        BindField(AddColorButton("clbColor", "Color", 14), &TFxDropShadow::Color);
        BindAngle(&TFxDropShadow::Angle, 48);
        BindField(AddTrackBar("trkOffset", "Offset", {0, 100, 0, "px", {0}}, 94), &TFxDropShadow::Offset);
        BindField(AddTrackBar("trkOpacity", "Opacity", {9, 100, 9, "%", {0, 100}}, 138), &TFxDropShadow::Opacity, 100);
        BindField(AddTrackBar("trkBlur", "Blur", {0, 20, 0, "", {0, 5, 10, 20}}, 182), &TFxDropShadow::Blur);
    }
};

template <class TFrame>
void Open(TVForm& form, TVVisualContent& item) {
    (new TFrame(form))->SetParams(&item);
}

}  // namespace

void ShowProperties(TFx& fx, TVMedia& item, TVForm& form) {
    auto* visual = dynamic_cast<TVVisualContent*>(&item);
    if (!visual || visual->Fxs().Item(fx.FxType()) != &fx) return;
    switch (fx.FxType()) {
        case fxBorder: return Open<TFxBorderFrame>(form, *visual);
        case fxMask: return Open<TFxMaskFrame>(form, *visual);
        case fxRemoveColor: return Open<TFxRemoveColorFrame>(form, *visual);
        case fxColorAdjustment: return Open<TFxColorAdjustmentFrame>(form, *visual);
        case fxDropShadow: return Open<TFxDropShadowFrame>(form, *visual);
        case fxNone: return;
    }
}
