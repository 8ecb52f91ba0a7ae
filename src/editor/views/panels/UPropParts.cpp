#include "editor/views/panels/UPropParts.h"

#include <QPainter>

#include "controls/base/UControl.h"
#include "controls/values/UVLabel.h"

namespace {

constexpr int kTitleLeft = 16;
constexpr int kTitleTop = 14;
constexpr TColor kTitleColor = 0x5A5A5A;
constexpr int kAxisWidth = 2;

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
