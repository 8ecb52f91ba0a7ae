#include "controls/application/UFlatStyleParts.h"

#include <QPainter>
#include <QStyleOption>

#include "controls/base/UControlPaint.h"
#include "resources/UGlyphs.h"

namespace {

constexpr TColor kIconColor = 0x606060;
constexpr TColor kFolderColor = 0xFEB519;

bool Has(const QStyleOption& option, QStyle::State state) {
    return option.state.testAnyFlags(state);
}

TColor MarkColor(const QStyleOption& option) {
    return Has(option, QStyle::State_Enabled) ? kHighlightColor : kSilver;
}

TColor MarkFrameColor(const QStyleOption& option) {
    if (!Has(option, QStyle::State_Enabled)) return kSilver;
    return Has(option, QStyle::State_On | QStyle::State_MouseOver) ? kHighlightColor : kGray;
}

/// The points are relative to the middle of `rect`.
void Stroke(QPainter& painter, const QRect& rect, const QPolygonF& points, TColor color, double width) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ToQColor(color), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPolyline(points.translated(QRectF(rect).center()));
    painter.restore();
}

QIcon IconOf(const QString& glyph, TColor color = kIconColor) {
    QIcon icon;
    for (const int size : {16, 32, 64}) {
        QPixmap picture(size, size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        PaintGlyph(painter, picture.rect(), glyph, TControlFont::Icons(size, color));
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}

}  // namespace

TColor FieldFrameColor(const QStyleOption& option) {
    if (!Has(option, QStyle::State_Enabled)) return kStyleLineColor;
    if (Has(option, QStyle::State_HasFocus)) return kHighlightColor;
    return Has(option, QStyle::State_MouseOver) ? kGray : kStyleLineColor;
}

void PaintPaper(QPainter& painter, const QRect& rect) {
    FillRect(painter, rect, kWhite);
    FrameRect(painter, rect, kStyleLineColor);
}

void PaintField(QPainter& painter, const QStyleOption& option) {
    painter.fillRect(option.rect, option.palette.base());
    FrameRect(painter, option.rect, FieldFrameColor(option));
}

void PaintLineEdit(QPainter& painter, const QStyleOption& option) {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&option);
    if (frame && frame->lineWidth > 0) return PaintField(painter, option);
    painter.fillRect(option.rect, option.palette.base());
}

void PaintButton(QPainter& painter, const QStyleOption& option) {
    const bool isEnabled = Has(option, QStyle::State_Enabled);
    int contrast = isEnabled && Has(option, QStyle::State_MouseOver) ? -10 : 0;
    if (Has(option, QStyle::State_Sunken | QStyle::State_On)) contrast = -20;
    FillRect(painter, option.rect, AdjustLuma(kStyleFaceColor, contrast));

    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    if (isEnabled && button && button->features.testFlag(QStyleOptionButton::DefaultButton)) {
        FrameRect(painter, option.rect, kHighlightColor);
    }
}

void PaintCheckBox(QPainter& painter, const QStyleOption& option) {
    const bool isOn = Has(option, QStyle::State_On);
    FillRect(painter, option.rect, isOn ? MarkColor(option) : kWhite);
    FrameRect(painter, option.rect, MarkFrameColor(option));
    if (isOn) Stroke(painter, option.rect, QList<QPointF>{{-4, 0}, {-1.25, 2.75}, {4, -3}}, kWhite, 1.6);
    if (Has(option, QStyle::State_NoChange)) FillRect(painter, option.rect - (QMargins() + 3), MarkColor(option));
}

void PaintRadioButton(QPainter& painter, const QStyleOption& option) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(ToQColor(MarkFrameColor(option)));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(option.rect) - (QMarginsF() + 0.5));
    if (Has(option, QStyle::State_On)) {
        painter.setBrush(ToQColor(MarkColor(option)));
        painter.drawEllipse(QRectF(option.rect) - (QMarginsF() + 4));
    }
    painter.restore();
}

void PaintHeader(QPainter& painter, const QRect& rect) {
    FillRect(painter, rect, kStyleFaceColor);
    FillRect(painter, rect.adjusted(0, 0, -1, -1), kWhite);
}

void PaintChevron(QPainter& painter, const QStyleOption& option, const QRect& rect, Qt::ArrowType direction) {
    const double tip = direction == Qt::UpArrow ? -1.5 : 1.5;
    const TColor color = Has(option, QStyle::State_Enabled) ? kIconColor : kSilver;
    Stroke(painter, rect, QList<QPointF>{{-3, -tip}, {0, tip}, {3, -tip}}, color, 1.2);
}

QIcon GlyphIcon(QStyle::StandardPixmap icon) {
    switch (icon) {
        case QStyle::SP_ArrowBack: return IconOf(kGlyphChevronLeft);
        case QStyle::SP_ArrowForward: return IconOf(kGlyphChevronRight);
        case QStyle::SP_FileDialogToParent: return IconOf(kGlyphChevronUp);
        case QStyle::SP_FileDialogNewFolder: return IconOf(kGlyphAdd);
        case QStyle::SP_FileDialogListView: return IconOf(kGlyphAlignLeft);
        case QStyle::SP_FileDialogDetailedView: return IconOf(kGlyphAlignJustify);
        case QStyle::SP_FileIcon:
        case QStyle::SP_FileLinkIcon: return IconOf(kGlyphNewFile);
        case QStyle::SP_DirHomeIcon: return IconOf(kGlyphHome, kFolderColor);
        case QStyle::SP_ComputerIcon:
        case QStyle::SP_DriveHDIcon:
        case QStyle::SP_DirIcon:
        case QStyle::SP_DirClosedIcon:
        case QStyle::SP_DirLinkIcon:
        case QStyle::SP_DirOpenIcon: return IconOf(kGlyphFolder, kFolderColor);
        default: return {};
    }
}
