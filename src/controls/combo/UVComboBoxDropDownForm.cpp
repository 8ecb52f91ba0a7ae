#include "controls/combo/UVComboBoxDropDownForm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QVariantAnimation>

#include "controls/base/UControlPaint.h"
#include "controls/combo/UVComboBox.h"
#include "platform/base/UNumbers.h"

namespace {

constexpr int kNone = TVComboBox::kNone;
constexpr int kScrollbarWidth = 10;
constexpr int kSlideMsPerRow = 40;
constexpr int kMostRowsTimed = 4;

bool IsSearchable(QChar character) {
    return character.unicode() < 0x80 && character.isLetterOrNumber();
}

int RowHeightOf(const TVComboBox& box) {
    return std::max(box.Font().LineHeight() + box.ListItemPadding.top() + box.ListItemPadding.bottom(), 1);
}

}  // namespace

TVComboBoxDropDownForm* TVComboBoxDropDownForm::Execute(TVComboBox& comboBox) {
    if (comboBox.Items().isEmpty()) return nullptr;
    auto* list = new TVComboBoxDropDownForm(comboBox);
    const QRect bounds = list->BoundsUnderBox();
    list->resize(bounds.size());
    list->SetOffset(comboBox.ItemIndex());
    list->SlideDown();
    list->Open(bounds);
    return list;
}

TVComboBoxDropDownForm::TVComboBoxDropDownForm(TVComboBox& comboBox)
    : TPopup(comboBox),
      FComboBox(comboBox),
      FItemHeight(RowHeightOf(comboBox)),
      FInititalIndex(comboBox.ItemIndex()),
      FHoverIndex(kNone) {
    SetColor(comboBox.ListColor);
    SetFont(comboBox.Font());
}

QRect TVComboBoxDropDownForm::BoundsUnderBox() const {
    const QRect box = ScreenRect(FComboBox);
    // The rows' texts line up with the box's.
    const int overhang = FComboBox.ListItemPadding.left() - FComboBox.Padding().left();
    const int listWidth = FComboBox.ListWidth != 0 ? FComboBox.ListWidth : box.width() + overhang;
    int rows = std::min(ItemCount(), WorkAreaNear(box.center()).height() / FItemHeight);
    if (FComboBox.ListHeightMaxCount > 0) rows = std::min(rows, FComboBox.ListHeightMaxCount);
    return FComboBox.KeptOnScreen({box.x() - overhang, box.y() + box.height(), listWidth, rows * FItemHeight});
}

void TVComboBoxDropDownForm::SlideDown() {
    auto* slide = new QVariantAnimation(this);
    connect(slide, &QVariantAnimation::valueChanged, this, [this](const QVariant& shown) {
        setMask(QRect(0, 0, width(), shown.toInt()));
        // Qt drops updates outside a window's mask, and does not make up for them when the mask grows.
        update();
    });
    connect(slide, &QVariantAnimation::finished, this, &QWidget::clearMask);
    slide->setDuration(kSlideMsPerRow * std::min(VisibleCount(), kMostRowsTimed));
    // An empty mask would show everything.
    slide->setStartValue(1);
    slide->setEndValue(height());
    setMask(QRect(0, 0, width(), 1));
    slide->start();
}

int TVComboBoxDropDownForm::ItemCount() const {
    return HasOpener() ? static_cast<int>(FComboBox.Items().size()) : 0;
}

QRect TVComboBoxDropDownForm::RowRect(int index) const {
    const QMargins& padding = FComboBox.ListItemPadding;
    return QRect(0, (index - FOffset) * FItemHeight, width() - ScrollbarRect().width(), FItemHeight)
        .adjusted(padding.left(), 0, -padding.right(), 0);
}

QRect TVComboBoxDropDownForm::ScrollbarRect() const {
    return VisibleCount() < ItemCount() ? QRect(width() - kScrollbarWidth, 0, kScrollbarWidth, height()) : QRect();
}

double TVComboBoxDropDownForm::ThumbScale() const {
    return static_cast<double>(height()) / std::max(ItemCount(), 1);
}

QRect TVComboBoxDropDownForm::ThumbRect() const {
    const int top = Round(FOffset * ThumbScale());
    const int bottom = Round((FOffset + VisibleCount()) * ThumbScale());
    return {ScrollbarRect().x(), top, ScrollbarRect().width(), bottom - top};
}

int TVComboBoxDropDownForm::RowAt(QPoint point) const {
    if (!rect().contains(point) || ScrollbarRect().contains(point)) return kNone;
    const int index = point.y() / FItemHeight + FOffset;
    return index < ItemCount() ? index : kNone;
}

void TVComboBoxDropDownForm::SetOffset(int offset) {
    Change(FOffset, Clamp(offset, 0, std::max(ItemCount() - VisibleCount(), 0)));
}

void TVComboBoxDropDownForm::Skim(int index) {
    Change(FHoverIndex, index);
    if (!IsClosed()) FComboBox.SetSkimIndex(index);
}

void TVComboBoxDropDownForm::Select(int index) {
    SetOffset(Clamp(FOffset, index - VisibleCount() + 1, index));
    update();
    FComboBox.SetItemIndex(index);
}

bool TVComboBoxDropDownForm::Search(const QString& prefix) {
    for (int index = 0; index < ItemCount(); ++index) {
        if (!FComboBox.Items()[index].startsWith(prefix, Qt::CaseInsensitive)) continue;
        FSearch = prefix;
        Select(index);
        return true;
    }
    return false;
}

void TVComboBoxDropDownForm::Type(const QString& text) {
    if (text.size() == 1 && IsSearchable(text.front()) && !Search(FSearch + text)) QApplication::beep();
}

void TVComboBoxDropDownForm::Paint(QPainter& painter) {
    const int end = std::min(FOffset + VisibleCount(), ItemCount());
    for (int index = FOffset; index < end; ++index) PaintRow(painter, index);
    FillRect(painter, ScrollbarRect(), kSilver);
    FillRect(painter, ThumbRect(), kGray);
}

void TVComboBoxDropDownForm::PaintRow(QPainter& painter, int index) const {
    TVComboBoxRow row{index, index == FComboBox.ItemIndex(), index == FHoverIndex, RowRect(index), FSearch, Font()};
    FComboBox.OnCustomDrawText(painter, row);
    if (row.Handled) return;

    const QString text = FComboBox.Items().value(index);
    if (!FSearch.isEmpty() && text.startsWith(FSearch, Qt::CaseInsensitive)) {
        const int inset = (FItemHeight - row.Font.LineHeight()) / 2;
        QRect match = row.Rect.adjusted(0, inset, 0, -inset);
        match.setWidth(row.Font.TextWidth(text.left(FSearch.size())));
        FillRect(painter, match, kMaroon);
    }
    row.Font.Color = row.Selected  ? FComboBox.ListItemSelectedFontColor
                     : row.Hovered ? FComboBox.ListItemHoverFontColor
                                   : FComboBox.ListItemFontColor;
    PaintText(painter, row.Rect, text, row.Font);
}

void TVComboBoxDropDownForm::MouseDown(const QMouseEvent& event) {
    if (ScrollbarRect().contains(event.pos())) {
        Change(FHoverIndex, kNone);
        if (!ThumbRect().contains(event.pos())) SetOffset(Round(event.pos().y() / ThumbScale()));
        FThumbDrag = {FOffset, event.pos().y()};
    } else if (const int index = RowAt(event.pos()); index != kNone) {
        Select(index);
        DoClose();
    }
}

void TVComboBoxDropDownForm::MouseMove(const QMouseEvent& event) {
    if (FThumbDrag) {
        SetOffset(FThumbDrag->StartOffset + Round((event.pos().y() - FThumbDrag->StartY) / ThumbScale()));
    } else {
        Skim(RowAt(event.pos()));
    }
}

void TVComboBoxDropDownForm::MouseUp(const QMouseEvent&) {
    FThumbDrag.reset();
}

void TVComboBoxDropDownForm::MouseLeave() {
    Skim(kNone);
}

void TVComboBoxDropDownForm::Closing() {
    FComboBox.SetSkimIndex(kNone);
}

bool TVComboBoxDropDownForm::event(QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) return TPopup::event(event);
    event->accept();
    return true;
}

void TVComboBoxDropDownForm::wheelEvent(QWheelEvent* event) {
    const int notches = FWheel.Add(*event);
    if (!FThumbDrag) SetOffset(FOffset - Clamp(notches, -1, 1));
}

void TVComboBoxDropDownForm::keyPressEvent(QKeyEvent* event) {
    if (IsClosed()) return;
    const int index = FComboBox.ItemIndex();
    switch (event->key()) {
        case Qt::Key_Up:
            if (index > 0) Select(std::min(index, ItemCount()) - 1);
            break;
        case Qt::Key_Down:
            if (index < ItemCount() - 1) Select(std::max(index + 1, 0));
            break;
        case Qt::Key_Escape: FComboBox.SetItemIndex(FInititalIndex); [[fallthrough]];
        case Qt::Key_Enter:
        case Qt::Key_Return: DoClose(); break;
        case Qt::Key_Backspace:
            if (!FSearch.isEmpty()) Search(FSearch.chopped(1));
            break;
        default: Type(event->text());
    }
}
