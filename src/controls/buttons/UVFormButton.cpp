#include "controls/buttons/UVFormButton.h"

#include "controls/base/UControlPaint.h"

TVFormButton::TVFormButton(QWidget* parent, const QString& name) : TDropDownControl(parent, name) {
    resize(64, 32);
    SetCaption("Button");
}

TPopup* TVFormButton::OpenPopup() {
    return TVForm::Execute(*this, ScreenRect(*this), FormColor, FormPlace, FormPosition, OnDropDown, OnClose);
}

void TVFormButton::Paint(QPainter& painter) {
    if (isEnabled() && !IsDown()) FillRect(painter, rect(), HoverColor(FHoverContrast));
    const TControlFont font = Font().WithColor(InkColor(IsHovered() ? FHoverFontColor : Font().Color));
    PaintText(painter, contentsRect().translated(0, IsDown() ? 1 : 0), Caption(), font, Qt::AlignCenter);
}
