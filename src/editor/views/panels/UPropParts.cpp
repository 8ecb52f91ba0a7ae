#include "editor/views/panels/UPropParts.h"

#include <QPainter>

#include "controls/base/UControl.h"
#include "controls/buttons/UVFormButton.h"
#include "controls/buttons/UVToggleSwitch.h"
#include "controls/colors/UVColorButton.h"
#include "controls/popups/UVForm.h"
#include "controls/values/UVLabel.h"
#include "controls/values/UVTrackBar.h"
#include "resources/UGlyphs.h"

namespace {

constexpr int kTitleLeft = 16;
constexpr int kTitleTop = 14;
constexpr TColor kTitleColor = 0x5A5A5A;
constexpr int kAxisWidth = 2;
// What the outline of a pop-up takes from the frame inside it.
constexpr int kFormOutline = 4;

class TAxisFigure : public TControl {
public:
    TAxisFigure(QWidget& parent, int length, TColor color) : TControl(&parent), FColor(color) {
        SetColor(kNoColor);
        resize(length, length);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

private:
    void Paint(QPainter& painter) override {
        painter.fillRect(0, 0, width(), kAxisWidth, ToQColor(FColor));
        painter.fillRect(0, 0, kAxisWidth, height(), ToQColor(FColor));
    }

    TColor FColor;
};

}  // namespace

TVLabel& AddSectionTitle(QWidget& panel, const QString& caption, int top) {
    auto* label = new TVLabel(&panel);
    label->SetCaption(caption);
    TControlFont font = label->Font().WithColor(kTitleColor);
    font.Bold = true;
    label->SetFont(font);
    label->SetHoverContrast(0);
    label->SetLineVisible(false);
    label->SetAutoSize(true);
    label->move(kTitleLeft, top + kTitleTop);
    return *label;
}

void AddAxisFigure(QWidget& panel, QPoint corner, int length, TColor color) {
    (new TAxisFigure(panel, length, color))->move(corner);
}

TVTrackBar& AddTrackBar(QWidget& panel, const QString& name, const QString& caption, const TTrackRange& range,
                        QPoint topLeft, int width) {
    auto* bar = new TVTrackBar(&panel, name);
    bar->SetCaption(caption);
    bar->SetUnitType(range.Unit);
    bar->SetMin(range.Min);
    bar->SetMax(range.Max);
    bar->SetPosition(range.Position);
    bar->SnapValues = range.Snaps;
    bar->setGeometry(topLeft.x(), topLeft.y(), width, bar->height());
    return *bar;
}

TVToggleSwitch& AddSwitch(QWidget& panel, const QString& name, const QString& caption, const QRect& geometry) {
    auto* toggle = new TVToggleSwitch(&panel, name);
    toggle->SetCaption(caption);
    toggle->SetSwitchAlign(alSwitchRight);
    toggle->SetAutoSize(false);
    toggle->setGeometry(geometry);
    return *toggle;
}

TVFormButton& AddMoreButton(QWidget& panel, const QString& name, QPoint topLeft, int glyphSize) {
    auto* button = new TVFormButton(&panel, name);
    button->setGeometry(topLeft.x(), topLeft.y(), 20, 24);
    button->SetFont(TControlFont::Icons(glyphSize));
    button->SetCaption(kGlyphMore);
    button->SetHint("Settings");
    button->FormColor = kWhite;
    button->FormPlace = placeLeft;
    button->FormPosition = positionMiddle;
    return *button;
}

void StyleColorButton(TVColorButton& button, const QString& caption) {
    // Not white, so that a white swatch shows.
    button.SetColor(15395562);
    button.SetHoverContrast(10);
    button.SetIconChevron(kGlyphChevronDown);
    button.SetIconChevronColor(0x5A5A5A);
    button.setAccessibleName(caption);
}

TVLabel& AddCaption(QWidget& panel, const QString& caption, QPoint topLeft) {
    auto* label = new TVLabel(&panel);
    label->SetCaption(caption);
    label->SetLineVisible(false);
    label->SetHoverContrast(0);
    label->SetAutoSize(true);
    label->move(topLeft);
    return *label;
}

void SizeFormTo(TVForm& form, QSize frame) {
    form.resize(frame.grownBy(QMargins(0, 0, kFormOutline, kFormOutline)));
}
