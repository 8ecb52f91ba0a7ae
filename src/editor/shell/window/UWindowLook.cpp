#include "editor/shell/window/UWindowLook.h"

#include "controls/base/UControlPaint.h"
#include "controls/pages/UVBulletNavigation.h"
#include "controls/pages/UVNotebook.h"

namespace {

constexpr int kSidePadding = 12;
constexpr int kGlyphGap = 8;
constexpr int kCaptionLeft = kSidePadding + kGlyphSize + kGlyphGap;

/// Keeps its bullets in its middle.
class TBulletRow : public TControl {
public:
    TBulletRow(QWidget* parent, const QString& name) : TControl(parent), Bullets(new TVBulletNavigation(this, name)) {}

    TVBulletNavigation* const Bullets;

private:
    void resizeEvent(QResizeEvent*) override { Bullets->move((width() - Bullets->width()) / 2, 0); }
};

}  // namespace

TCommandButton::TCommandButton(QWidget* parent, const QString& name, QChar glyph, const QString& caption)
    : TVButton(parent, name), FGlyph(glyph) {
    SetAutoSize(false);
    SetPadding(0);
    SetCaption(caption);
    SetFont({.Size = kCommandFontSize, .Color = kInkColor});
    SetHoverContrast(kLightHoverContrast);
    resize(kCaptionLeft + Font().TextWidth(caption) + kSidePadding, height());
    OnPaint = [this](QPainter& painter, const QRect& rect) { PaintFace(painter, rect); };
}

void TCommandButton::PaintFace(QPainter& painter, const QRect& rect) const {
    const TColor ink = FromQColor(painter.pen().color());
    PaintGlyph(painter, {rect.left() + kSidePadding, rect.top(), kGlyphSize, rect.height()}, FGlyph,
               TControlFont::Icons(kGlyphSize, ink));
    PaintElidedText(painter, rect.adjusted(kCaptionLeft, 0, 0, 0), Caption(), Font().WithColor(ink));
}

void AddRule(QWidget& parent, TAlign side, const QMargins& margins) {
    auto* rule = new TControl(&parent);
    rule->SetColor(kRuleColor);
    rule->resize(1, 1);
    Dock(*rule, side, margins);
}

void AddPageBullets(QWidget& parent, TVNotebook& notebook, const QString& name) {
    auto* row = new TBulletRow(&parent, name);
    row->Bullets->SetAutoSize(true);
    row->Bullets->SetBulletCount(notebook.PageCount());
    row->Bullets->OnSelect = [&notebook](int bullet) { notebook.SetActivePage(notebook.GetPage(bullet - 1)); };
    row->resize(row->Bullets->size());
    Dock(*row, TAlign::Bottom, {0, 0, 0, 10});
    notebook.SetActivePage(notebook.GetPage(0));
}
