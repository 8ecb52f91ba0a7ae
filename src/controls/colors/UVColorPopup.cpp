#include "controls/colors/UVColorPopup.h"

#include "controls/base/UControlPaint.h"
#include "controls/base/UDock.h"
#include "controls/buttons/UVButton.h"
#include "controls/colors/UColorDialog.h"
#include "controls/colors/UColorPalette.h"
#include "controls/colors/UVColorButton.h"
#include "controls/colors/UVColorPicker.h"
#include "resources/UGlyphs.h"

namespace {

constexpr int kPadding = 3;
constexpr int kPanelHeight = 24;
constexpr int kRecentColorWidth = 19;
constexpr int kSameColorContrast = -15;

/// Its outline has the panel's colour, and turns black under the pointer.
class TRecentColor : public TControl {
public:
    using TControl::TControl;

private:
    void Paint(QPainter& painter) override {
        // A colour like the panel's would not show at all, so it keeps a grey outline.
        const TColor outline = Color() == ParentColor() ? AdjustLuma(ParentColor(), kSameColorContrast) : ParentColor();
        FrameRect(painter, rect(), IsHovered() ? kBlack : outline);
    }
};

}  // namespace

TVColorPopup* TVColorPopup::Execute(TVColorButton& button) {
    auto* popup = new TVColorPopup(button);
    popup->Open(popup->BoundsUnderButton());
    return popup;
}

TVColorPopup::TVColorPopup(TVColorButton& button)
    : TPopup(button), FColorButton(button), Panel(new TControl(this, "Panel")) {
    SetColor(kBlack);
    SetPadding(kPadding);
    Panel->SetColor(kWhite);
    Panel->resize(0, kPanelHeight);
    Dock(*Panel, TAlign::Top, {0, 0, 0, kPadding});

    auto* palette = new TColorPalette(this, "PaintBox");
    palette->OnSkim = [this](TColor color) { Skim(color); };
    palette->OnPick = [this](TColor color) { Select(color); };
    resize(palette->width() + 2 * kPadding, DockedHeight(*this) + palette->height());
    Dock(*palette, TAlign::Client);

    for (int index = 0; const TColor color : button.RecentColors) AddRecentColor(color, index++);
    AddToolButton("btnSysColorsDialog", kGlyphMore, "More colors", 22, 2)->OnClick = [this] { ChooseInDialog(); };
    AddToolButton("btnPickColor", kGlyphEyedropper, "Select a color from anywhere on the screen", 32, 1)->OnClick =
        [this] { PickFromScreen(); };
}

void TVColorPopup::AddRecentColor(TColor color, int index) {
    auto* shape = new TRecentColor(Panel, QString("shpRecent%1").arg(index));
    shape->SetColor(color);
    shape->resize(kRecentColorWidth, 0);
    shape->OnMouseDown = [this, color](const QMouseEvent&) { Select(color); };
    shape->OnMouseEnter = [this, color] { Skim(color); };
    shape->OnMouseLeave = [this] { Skim(kNoColor); };
    Dock(*shape, TAlign::Left, {2, 4, 2, 4});
}

TVButton* TVColorPopup::AddToolButton(const QString& name, const QString& glyph, const QString& hint, int width,
                                      int leftMargin) {
    auto* button = new TVButton(Panel, name);
    button->SetFont(TControlFont::Icons(16));
    button->SetCaption(glyph);
    button->SetHint(hint);
    button->SetHoverContrast(-10);
    button->resize(width, 0);
    Dock(*button, TAlign::Right, {leftMargin, 1, 1, 1});
    return button;
}

QRect TVColorPopup::BoundsUnderButton() const {
    const QRect button = ScreenRect(FColorButton);
    QRect bounds(button.topLeft() + QPoint(0, button.height() + 1), size());
    if (bounds.right() > WorkAreaNear(button.center()).right()) bounds.moveRight(button.right());
    return FColorButton.KeptOnScreen(bounds);
}

void TVColorPopup::Skim(TColor color) {
    if (!IsClosed()) FColorButton.SetSkimColor(color);
}

void TVColorPopup::Select(TColor color) {
    if (HasOpener()) FColorButton.SetSelectedColor(color);
    DoClose();
}

void TVColorPopup::ChooseInDialog() {
    // This pause outlasts the dialog's own, so that a pop-up which is about to close does not flash up again.
    const TPopupPause pause;
    if (const auto color = ChooseColor(FColorButton.SelectedColor())) Select(*color);
}

void TVColorPopup::PickFromScreen() {
    FColorButton.OnStartPicking();
    const std::optional<TColor> color = TVColorPicker::Execute();
    if (HasOpener()) FColorButton.OnEndPicking();
    if (color) Select(*color);
}

void TVColorPopup::Closing() {
    FColorButton.SetSkimColor(kNoColor);
}
