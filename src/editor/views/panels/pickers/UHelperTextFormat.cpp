#include "editor/views/panels/pickers/UHelperTextFormat.h"

#include <QPainter>

#include "controls/buttons/UVButton.h"
#include "controls/popups/UVForm.h"
#include "controls/values/UVLabel.h"
#include "controls/values/UVTrackBar.h"
#include "editor/views/panels/UPropParts.h"
#include "editor/views/panels/pickers/UVColorSelector.h"
#include "foundation/bus/UUtilsBroadcast.h"
#include "platform/base/UNumbers.h"
#include "resources/UGlyphs.h"

namespace {

constexpr QSize kLineSize(183, 287);
constexpr int kLinePadding = 10;
const std::vector<TColor> kLineColors{0, 255, 0xFFFFFF, 1033457, 14391349, 6179124, 10206235};

constexpr int kCellSize = 41;
// The tops of the rows and the lefts of the columns of the alignment grid.
constexpr int kRowTops[] = {8, 52, 96};
constexpr int kColumnLefts[] = {9, 54, 99};
constexpr int kAlignmentWidth = 151;
// The stripes of a cell's face: every third pixel row of its figure, drawn this far inside the figure's third.
constexpr int kFaceInset = 5;
constexpr int kStripeStep = 3;

int ColumnOf(TTextAlignment alignment) {
    switch (alignment) {
        case TTextAlignment::Leading: return 0;
        case TTextAlignment::Center: return 1;
        case TTextAlignment::Trailing: return 2;
        case TTextAlignment::Justified: break;
    }
    return -1;
}

int RowOf(TParagraphAlignment alignment) {
    switch (alignment) {
        case TParagraphAlignment::Near: return 0;
        case TParagraphAlignment::Center: return 1;
        case TParagraphAlignment::Far: return 2;
    }
    return 0;
}

constexpr TTextAlignment kColumnAlignments[] = {TTextAlignment::Leading, TTextAlignment::Center,
                                                TTextAlignment::Trailing};
// What each button does, for screen readers: its figure says it to the eye.
const char* const kColumnNames[] = {"Left", "Center", "Right"};
const char* const kRowNames[] = {"top", "middle", "bottom"};

constexpr TParagraphAlignment kRowAlignments[] = {TParagraphAlignment::Near, TParagraphAlignment::Center,
                                                  TParagraphAlignment::Far};

}  // namespace

// The line.

void THelperTextFormatLine::Execute(TVForm& form, const QString& caption, const TLineLook& look, TSetters setters) {
    auto* frame = new THelperTextFormatLine(form);
    frame->FSetters = std::move(setters);
    frame->Load(caption, look);
    SizeFormTo(form, kLineSize);
}

THelperTextFormatLine::THelperTextFormatLine(TVForm& form)
    : TControl(&form, "HelperTextFormatLine"),
      FForm(form),
      lbCaption(&AddCaption(*this, {}, {kLinePadding, kLinePadding})),
      clsColor(new TVColorSelector(this, "clsColor")) {
    SetColor(form.Color());
    resize(kLineSize);
    const int width = kLineSize.width() - 2 * kLinePadding;
    lbCaption->setObjectName("lbCaption");
    clsColor->SetPanelLook();
    clsColor->setGeometry(kLinePadding, 34, 147, 114);
    trkOpacity =
        &AddTrackBar(*this, "trkOpacity", "Opacity", {0, 100, 100, "%", {0, 50, 80, 100}}, {kLinePadding, 160}, width);
    trkThickness = &AddTrackBar(*this, "trkThickness", "Thickness scale", {50, 400, 100, "%", {50, 100, 200, 400}},
                                {kLinePadding, 220}, width);

    clsColor->OnSelect = [this](TColor color) {
        if (FLoading || !FSetters.SetColor) return;
        FSetters.SetColor(color);
        Broadcast(messageUpdateSurface);
        FForm.ForceClose();
    };
    clsColor->OnSkim = [this](TColor color) {
        if (FLoading || !FSetters.SetColor) return;
        FSetters.SetColor(color);
        Broadcast(messageUpdateSurface);
    };
    trkOpacity->OnChange = [this] {
        if (FLoading || !FSetters.SetOpacity) return;
        FSetters.SetOpacity(static_cast<float>(trkOpacity->Position()) / 100);
        Broadcast(messageUpdateSurface);
    };
    trkThickness->OnChange = [this] {
        if (FLoading || !FSetters.SetThickness) return;
        FSetters.SetThickness(static_cast<float>(trkThickness->Position()) / 100);
        Broadcast(messageUpdateSurface);
    };
}

void THelperTextFormatLine::Load(const QString& caption, const TLineLook& look) {
    FLoading = true;
    lbCaption->SetCaption(caption);
    clsColor->SetColors(kLineColors);
    clsColor->SetSelectedColor(look.Color);
    trkOpacity->SetPosition(Round(look.Opacity * 100));
    trkThickness->SetPosition(Round(look.Thickness * 100));
    clsColor->setVisible(bool(FSetters.SetColor));
    trkOpacity->setVisible(bool(FSetters.SetOpacity));
    trkThickness->setVisible(bool(FSetters.SetThickness));
    FLoading = false;
}

// The alignment.

void THelperTextFormatAlignment::Execute(TVForm& form, TTextAlignment text, TParagraphAlignment paragraph,
                                         TSetTextAlignment setText, TSetParagraphAlignment setParagraph) {
    auto* frame = new THelperTextFormatAlignment(form);
    frame->FSetText = std::move(setText);
    frame->FSetParagraph = std::move(setParagraph);
    frame->FLoading = true;
    // Justified text has no column of its own, and keeps the one that is down.
    if (const int column = ColumnOf(text); column >= 0) frame->Press(frame->Down().Row, column);
    frame->Press(RowOf(paragraph), frame->Down().Column);
    frame->FLoading = false;

    const bool rows = bool(frame->FSetParagraph);
    for (const TCell& cell : frame->FCells) cell.Button->setVisible(cell.Row == 0 || rows);
    const int height = rows ? kRowTops[2] + kCellSize + kRowTops[0] : kCellSize + 2 * kRowTops[0];
    frame->resize(kAlignmentWidth, height);
    SizeFormTo(form, frame->size());
}

THelperTextFormatAlignment::THelperTextFormatAlignment(TVForm& form)
    : TControl(&form, "HelperTextFormatAlignment"), FForm(form) {
    SetColor(form.Color());
    for (int i = 0; i < std::ssize(FCells); ++i) {
        const int row = i / 3;
        const int column = i % 3;
        auto* button = new TVButton(this, QString("btAlignment%1%2").arg(row + 1).arg(column + 1));
        button->setGeometry(kColumnLefts[column], kRowTops[row], kCellSize, kCellSize);
        button->SetGroupIndex(10);
        button->SetAllowAllUp(false);
        button->SetColor(15724527);
        button->SetDownColor(13206060);
        button->SetHoverFontColor(12615680);
        button->SetBorderWidth(0);
        button->SetHint(QString("%1, %2").arg(kColumnNames[column], kRowNames[row]));
        FCells[i] = {button, row, column};
        button->OnPaint = [this, i](QPainter& painter, const QRect& rect) { PaintFace(FCells[i], painter, rect); };
        button->OnClick = [this] { Chosen(); };
    }
    FCells[0].Button->SetDown(true);
}

void THelperTextFormatAlignment::Press(int row, int column) {
    FCells[row * 3 + column].Button->SetDown(true);
}

const THelperTextFormatAlignment::TCell& THelperTextFormatAlignment::Down() const {
    for (const TCell& cell : FCells) {
        if (cell.Button->Down()) return cell;
    }
    return FCells[0];
}

void THelperTextFormatAlignment::PaintFace(const TCell& cell, QPainter& painter, const QRect& rect) const {
    // A figure of stripes a third of the cell wide, at the cell's place in the grid.
    const int third = rect.width() / 3;
    const int half = rect.height() / 2;
    const int left = rect.left() + cell.Column * third;
    const int top = rect.top() + cell.Row * (rect.height() - half) / 2;
    const QRect figure = QRect(left, top, third, half).adjusted(kFaceInset, kFaceInset, -kFaceInset, -kFaceInset);
    const QColor ink = ToQColor(cell.Button->Down() ? kWhite : kBlack);
    bool isLong = true;
    for (int y = figure.top(); y < figure.top() + figure.height(); ++y) {
        if (y % kStripeStep != 0) continue;
        const int length = isLong ? rect.width() / 3 : rect.width() / 4;
        isLong = !isLong;
        int x = figure.left();
        if (cell.Column == 1) x = figure.left() + (figure.width() - length) / 2;
        if (cell.Column == 2) x = figure.left() + figure.width() - length;
        painter.fillRect(x, y, length, 1, ink);
    }
}

void THelperTextFormatAlignment::Chosen() {
    if (FLoading) return;
    const TCell& down = Down();
    if (FSetText) FSetText(kColumnAlignments[down.Column]);
    if (FSetParagraph) FSetParagraph(kRowAlignments[down.Row]);
    Broadcast(messageUpdateSurface);
    FForm.ForceClose();
}
