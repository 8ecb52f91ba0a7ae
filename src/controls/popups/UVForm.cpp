#include "controls/popups/UVForm.h"

#include <QPainter>
#include <memory>

#include "controls/base/UDock.h"

namespace {

constexpr QSize kEmptySize(320, 240);
constexpr int kOutlineContrast = -40;

}  // namespace

TVForm* TVForm::Execute(QObject& sender, const QRect& anchor, TColor color, TVFormPlace place, TVFormPosition position,
                        const TVFormDropdownEvent& dropdown, const TVFormCloseEvent& close) {
    std::unique_ptr<TVForm> form(new TVForm(sender, close));
    form->SetColor(color);
    dropdown(*form);

    const QRect bounds = form->PlaceForm(anchor, {place, position});
    form->SetPadding(form->FPlacement.Padding());
    form->resize(bounds.size());
    if (QWidget* frame = form->Frame()) Dock(*frame, TAlign::Client);
    form->Open(bounds);
    return form.release();
}

TVForm::TVForm(QObject& sender, const TVFormCloseEvent& close) : TPopup(sender), FClose(close) {
    resize(kEmptySize);
}

QRect TVForm::PlaceForm(const QRect& anchor, TVFormPlacement wanted) {
    const QRect area = WorkAreaNear(anchor.center());
    FPlacement = wanted.FirstThatFits(anchor, size(), area).value_or(TVFormPlacement());
    return MovedInside(FPlacement.GetPlaceRect(anchor, size()), area);
}

void TVForm::UpdateRegion() {
    // The outline's pixels lie to the right of its points and below them, along the arrow's slopes too.
    QRegion region(FPlacement.GetShapePoints(size()), Qt::WindingFill);
    region += region.translated(1, 0);
    region += region.translated(0, 1);
    setMask(region);
}

QWidget* TVForm::Frame() const {
    const QList<QWidget*> children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return children.size() == 1 ? children.first() : nullptr;
}

void TVForm::Closing() {
    if (QWidget* frame = Frame()) FClose(*frame);
}

bool TVForm::Covers(QPoint point) const {
    return mask().contains(point);
}

void TVForm::Paint(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0.5, 0.5);
    painter.setPen(QPen(ToQColor(AdjustLuma(Color(), kOutlineContrast)), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPolygon(FPlacement.GetShapePoints(size()));
}

void TVForm::resizeEvent(QResizeEvent*) {
    UpdateRegion();
}
