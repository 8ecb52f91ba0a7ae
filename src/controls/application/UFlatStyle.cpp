#include "controls/application/UFlatStyle.h"

#include <QComboBox>
#include <QPainter>
#include <QStyleOption>

#include "controls/application/UFlatStyleParts.h"
#include "controls/base/UControlPaint.h"

namespace {

constexpr int kScrollBarWidth = 10;
constexpr int kShortestThumb = 24;
constexpr int kButtonHeight = 26;
constexpr int kFieldHeight = 22;
constexpr int kMenuItemHeight = 24;

/// A scroll bar is all groove: it has no buttons at its ends.
QRect ScrollBarPart(const QStyleOptionSlider& bar, QStyle::SubControl part) {
    const bool isHorizontal = bar.orientation == Qt::Horizontal;
    const int length = isHorizontal ? bar.rect.width() : bar.rect.height();
    const qint64 total = qint64{bar.maximum} - bar.minimum + bar.pageStep;
    const int share = total > 0 ? static_cast<int>(qint64{length} * bar.pageStep / total) : length;
    const int thumb = std::min(std::max(share, kShortestThumb), length);
    const int start =
        QStyle::sliderPositionFromValue(bar.minimum, bar.maximum, bar.sliderPosition, length - thumb, bar.upsideDown);
    const auto span = [&](int from, int size) {
        return isHorizontal ? QRect(from, 0, size, bar.rect.height()) : QRect(0, from, bar.rect.width(), size);
    };
    switch (part) {
        case QStyle::SC_ScrollBarGroove: return span(0, length);
        case QStyle::SC_ScrollBarSubPage: return span(0, start);
        case QStyle::SC_ScrollBarSlider: return span(start, thumb);
        case QStyle::SC_ScrollBarAddPage: return span(start + thumb, length - start - thumb);
        default: return {};
    }
}

/// The list that a stock combo box drops down, which is a child of a pop-up that the box owns.
bool IsComboBoxList(const QWidget* widget) {
    const QWidget* popup = widget ? widget->parentWidget() : nullptr;
    return popup && qobject_cast<const QComboBox*>(popup->parentWidget());
}

}  // namespace

TFlatStyle::TFlatStyle() : QProxyStyle("Fusion") {}

QPalette TFlatStyle::standardPalette() const {
    QPalette palette(ToQColor(kStyleFaceColor), ToQColor(kButtonFaceColor));
    const auto set = [&](QPalette::ColorGroup group, TColor color, std::initializer_list<QPalette::ColorRole> roles) {
        for (const QPalette::ColorRole role : roles) palette.setColor(group, role, ToQColor(color));
    };
    set(QPalette::All, kBlack, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText});
    set(QPalette::All, kWhite, {QPalette::Base, QPalette::ToolTipBase, QPalette::HighlightedText, QPalette::Light});
    set(QPalette::All, kButtonFaceColor, {QPalette::AlternateBase});
    set(QPalette::All, kStyleLineColor, {QPalette::Mid, QPalette::Dark});
    set(QPalette::All, kGray, {QPalette::PlaceholderText});
    set(QPalette::All, kHighlightColor, {QPalette::Highlight, QPalette::Link});
    set(QPalette::Disabled, kStyleDisabledTextColor, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText});
    set(QPalette::Disabled, kButtonFaceColor, {QPalette::Base});
    set(QPalette::Disabled, kSilver, {QPalette::Highlight});
    return palette;
}

QIcon TFlatStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    const QIcon glyph = GlyphIcon(icon);
    return glyph.isNull() ? QProxyStyle::standardIcon(icon, option, widget) : glyph;
}

int TFlatStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* result) const {
    switch (hint) {
        case SH_ComboBox_Popup:
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_DialogButtonLayout:
        case SH_EtchDisabledText:
        case SH_ItemView_ActivateItemOnSingleClick:
        case SH_UnderlineShortcut: return 0;
        default: return QProxyStyle::styleHint(hint, option, widget, result);
    }
}

int TFlatStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    switch (metric) {
        case PM_ScrollBarExtent: return kScrollBarWidth;
        case PM_MenuPanelWidth: return 1;
        case PM_MenuVMargin: return 2;
        case PM_ToolTipLabelFrameWidth: return 3;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QSize TFlatStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                   const QWidget* widget) const {
    const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    switch (type) {
        case CT_PushButton: return size.expandedTo({0, kButtonHeight});
        case CT_ComboBox:
        case CT_LineEdit:
        case CT_SpinBox: return size.expandedTo({0, kFieldHeight});
        // Its rows are as roomy as those of a menu, which is what it stands in for.
        case CT_ItemViewItem: return IsComboBoxList(widget) ? size.expandedTo({0, kMenuItemHeight}) : size;
        case CT_MenuItem:
            if (item && item->menuItemType != QStyleOptionMenuItem::Separator)
                return size.expandedTo({0, kMenuItemHeight});
            return size;
        default: return size;
    }
}

QRect TFlatStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                 const QWidget* widget) const {
    const auto* bar = control == CC_ScrollBar ? qstyleoption_cast<const QStyleOptionSlider*>(option) : nullptr;
    return bar ? ScrollBarPart(*bar, part) : QProxyStyle::subControlRect(control, option, part, widget);
}

// Centred together with its leading, a caption sits as high as those of the owner-drawn controls.
void TFlatStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool isEnabled,
                              const QString& text, QPalette::ColorRole role) const {
    const int drop = flags & Qt::AlignVCenter ? painter->fontMetrics().leading() / 2 : 0;
    QProxyStyle::drawItemText(painter, rect.translated(0, drop), flags, palette, isEnabled, text, role);
}

void TFlatStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    switch (element) {
        case PE_Frame:
        case PE_FrameMenu:
        case PE_FrameGroupBox: return FrameRect(*painter, option->rect, kStyleLineColor);
        case PE_FrameLineEdit: return FrameRect(*painter, option->rect, FieldFrameColor(*option));
        case PE_PanelLineEdit: return PaintLineEdit(*painter, *option);
        case PE_PanelMenu:
        case PE_PanelTipLabel: return PaintPaper(*painter, option->rect);
        case PE_PanelButtonCommand:
        case PE_PanelButtonTool: return PaintButton(*painter, *option);
        case PE_IndicatorCheckBox:
        case PE_IndicatorItemViewItemCheck: return PaintCheckBox(*painter, *option);
        case PE_IndicatorRadioButton: return PaintRadioButton(*painter, *option);
        case PE_FrameFocusRect:
            if (option->state & State_KeyboardFocusChange) FrameRect(*painter, option->rect, kHighlightColor);
            return;
        case PE_PanelScrollAreaCorner: return FillRect(*painter, option->rect, kButtonFaceColor);
        default: QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void TFlatStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    switch (element) {
        case CE_HeaderSection:
        case CE_HeaderEmptyArea: return PaintHeader(*painter, option->rect);
        case CE_Splitter: return;
        default: QProxyStyle::drawControl(element, option, painter, widget);
    }
}

void TFlatStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const {
    switch (control) {
        case CC_ScrollBar: return DrawScrollBar(*option, *painter, widget);
        case CC_ComboBox: return DrawComboBox(*option, *painter, widget);
        case CC_SpinBox: return DrawSpinBox(*option, *painter, widget);
        default: QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
}

void TFlatStyle::DrawScrollBar(const QStyleOptionComplex& option, QPainter& painter, const QWidget* widget) const {
    const bool isHot = option.state & (State_MouseOver | State_Sunken);
    FillRect(painter, option.rect, kButtonFaceColor);
    if (!(option.state & State_Enabled)) return;
    FillRect(painter, subControlRect(CC_ScrollBar, &option, SC_ScrollBarSlider, widget), isHot ? kGray : kSilver);
}

void TFlatStyle::DrawComboBox(const QStyleOptionComplex& option, QPainter& painter, const QWidget* widget) const {
    PaintField(painter, option);
    PaintChevron(painter, option, subControlRect(CC_ComboBox, &option, SC_ComboBoxArrow, widget), Qt::DownArrow);
}

void TFlatStyle::DrawSpinBox(const QStyleOptionComplex& option, QPainter& painter, const QWidget* widget) const {
    PaintField(painter, option);
    PaintChevron(painter, option, subControlRect(CC_SpinBox, &option, SC_SpinBoxUp, widget), Qt::UpArrow);
    PaintChevron(painter, option, subControlRect(CC_SpinBox, &option, SC_SpinBoxDown, widget), Qt::DownArrow);
}
