#include "editor/views/panels/annotations/UPropRows.h"

#include "contents/annotations/paint/UVFillOutlineMode.h"
#include "controls/base/UDock.h"
#include "controls/buttons/UVButton.h"
#include "controls/colors/UVColorButton.h"
#include "controls/combo/UVComboBox.h"
#include "controls/values/UVLabel.h"
#include "controls/values/UVTrackBar.h"
#include "editor/views/panels/UPropParts.h"
#include "editor/views/panels/pickers/UVColorSelector.h"
#include "editor/views/popups/UVConfirmation.h"
#include "platform/base/UNumbers.h"
#include "resources/UGlyphs.h"

namespace {

constexpr int kWidth = 221;
constexpr int kSectionHeight = 32;
// The section title sits in the middle of its bar.
constexpr int kSectionTitleTop = -6;
constexpr QMargins kRowMargins(16, 0, 16, 0);
constexpr QMargins kComboMargins(16, 4, 16, 8);
constexpr int kColorRowHeight = 30;
constexpr QSize kColorButtonSize(49, 22);
constexpr int kComboHeight = 26;
// Wide enough for "Rounded Rectangle" and "Fill and stroke" with room to spare.
constexpr int kListWidth = 160;
constexpr QSize kApplyButtonSize(173, 31);
constexpr int kSelectorWidth = 173;
constexpr int kSelectorSpacing = 8;
constexpr int kApplyRowHeight = 56;
constexpr TColor kApplyBorderColor = 15132390;
constexpr TColor kValueColor = 0x5A5A5A;
constexpr TColor kListSelectedColor = 0x0080FF;

TControl& AddRow(QWidget& parent, int height, const QMargins& margins = kRowMargins) {
    auto* row = new TControl(&parent);
    row->resize(kWidth, height);
    Dock(*row, TAlign::Top, margins);
    return *row;
}

void AddCaption(QWidget& row, const QString& caption) {
    auto* label = new TVLabel(&row);
    label->SetCaption(caption);
    label->SetLineVisible(false);
    label->SetHoverContrast(0);
    label->SetAutoSize(false);
    label->SetLayout(Qt::AlignVCenter);
    Dock(*label, TAlign::Client);
}

}  // namespace

TPropRows::TPropRows(const QString& name, TPropPage page, const QString& caption) : TProp(name, page, caption) {
    resize(kWidth, 0);
}

void TPropRows::Load() {
    for (const auto& load : FLoads) load();
}

void TPropRows::Fit() {
    resize(width(), DockedHeight(*this));
}

void TPropRows::AddSection(const QString& title) {
    AddSectionTitle(AddRow(*this, kSectionHeight, {}), title, kSectionTitleTop);
    Fit();
}

TControl& TPropRows::AddGroup(const QString& name) {
    TControl& group = AddRow(*this, 0, {});
    group.setObjectName(name);
    return group;
}

void TPropRows::SetExpanded(TControl& group, bool expanded) {
    // A folded group keeps one pixel, so that it keeps its place among the rows.
    group.resize(group.width(), expanded ? DockedHeight(group) : 1);
    Fit();
}

TVColorButton& TPropRows::AddColor(QWidget& parent, const QString& name, const QString& caption, TField<TColor> color) {
    TControl& row = AddRow(parent, kColorRowHeight);
    auto* button = new TVColorButton(&row, name);
    button->resize(kColorButtonSize);
    StyleColorButton(*button, caption);
    Dock(*button, TAlign::Right, {0, (kColorRowHeight - kColorButtonSize.height()) / 2, 0, 0});
    AddCaption(row, caption);
    Bind(
        *button, [color] { return color(); }, [color](TColor value) { color() = value; });
    OnLoad([button, color] { button->SetSelectedColor(color()); });
    Fit();
    return *button;
}

TVTrackBar& TPropRows::AddTrackBar(QWidget& parent, const TTrack& track, std::function<float()> read,
                                   std::function<void(float)> apply) {
    auto* bar = new TVTrackBar(&parent, track.Name);
    bar->SetCaption(track.Caption);
    bar->SetUnitType(track.Unit);
    bar->SetMin(track.Min);
    bar->SetMax(track.Max);
    bar->SnapValues = track.Snaps;
    Dock(*bar, TAlign::Top, kRowMargins);
    const float scale = track.Scale;
    Bind(*bar, [apply = std::move(apply), scale](int position) { apply(static_cast<float>(position) / scale); });
    OnLoad([bar, read = std::move(read), scale] { bar->SetPosition(Round(read() * scale)); });
    Fit();
    return *bar;
}

TVTrackBar& TPropRows::AddTrackBar(QWidget& parent, const TTrack& track, TField<float> field) {
    return AddTrackBar(
        parent, track, [field] { return field(); }, [field](float value) { field() = value; });
}

TVComboBox& TPropRows::AddComboBox(QWidget& parent, const QString& name, const QStringList& items,
                                   std::function<int()> read, std::function<void(int)> apply, bool preview) {
    auto* combo = new TVComboBox(&parent, name);
    combo->SetAutoSize(false);
    combo->resize(kWidth, kComboHeight);
    combo->SetColor(kWhite);
    combo->SetFont(combo->Font().WithColor(kValueColor));
    combo->SetIconChevron(kGlyphChevronDown);
    combo->ListWidth = kListWidth;
    combo->ListItemPadding = {10, 8, 10, 8};
    combo->ListItemSelectedFontColor = kListSelectedColor;
    combo->SetItems(items);
    Dock(*combo, TAlign::Top, kComboMargins);
    Bind(*combo, read, std::move(apply));
    if (!preview) combo->OnSkim = nullptr;
    OnLoad([combo, read] { combo->SetItemIndex(read()); });
    Fit();
    return *combo;
}

void TPropRows::AfterChoice(TVComboBox& combo, std::function<void()> chosen) {
    combo.OnSelect = [this, select = combo.OnSelect, chosen = std::move(chosen)](int index) {
        const bool applies = !Loading() && IsBound();
        select(index);
        if (applies) chosen();
    };
}

TVColorSelector& TPropRows::AddColorSelector(QWidget& parent, const QString& name, std::vector<TColor> colors,
                                             TField<TColor> color) {
    TControl& row = AddRow(parent, 0);
    auto* selector = new TVColorSelector(&row, name);
    selector->SetColors(std::move(colors));
    selector->SetPanelLook(16);
    // As many rows of swatches as it takes, and no empty one.
    selector->resize(kSelectorWidth, kWidth);
    const int height = selector->ItemRect(static_cast<int>(selector->Colors().size())).bottom() + 1;
    selector->resize(kSelectorWidth, height);
    row.resize(row.width(), height + kSelectorSpacing);
    Bind(
        *selector, [color] { return color(); }, [color](TColor value) { color() = value; });
    OnLoad([selector, color] { selector->SetSelectedColor(color()); });
    Fit();
    return *selector;
}

void TPropRows::AddFill(QWidget& parent, const QString& caption, TField<TVFill> fill, const QString& colorName,
                        const QString& opacityName) {
    AddColor(parent, colorName, caption, [fill]() -> TColor& { return fill().Color; });
    AddTrackBar(parent, {opacityName, "Opacity", 0, 100, {0, 100}}, [fill]() -> float& { return fill().Opacity; });
}

void TPropRows::AddOutline(QWidget& parent, TField<TVOutline> outline, int maxSize, std::vector<int> sizeSnaps,
                           std::function<void()> resized) {
    AddColor(parent, "clbOutlineColor", "Stroke", [outline]() -> TColor& { return outline().Color; });
    AddTrackBar(
        parent, {"trkOutlineSize", "Thickness", 0, maxSize, std::move(sizeSnaps), 1, "px"},
        [outline] { return outline().Size; },
        [outline, resized = std::move(resized)](float size) {
            outline().Size = size;
            if (resized) resized();
        });
    AddTrackBar(parent, {"trkOutlineOpacity", "Opacity", 0, 100, {0, 100}},
                [outline]() -> float& { return outline().Opacity; });
}

void TPropRows::AddFillOutline(TField<TVFillOutline> paint) {
    // The choice of mode is no preview: the groups change with it.
    TVComboBox& mode = AddComboBox(
        *this, "cbFillOutlineMode", {"Fill and stroke", "Just fill", "Just stroke"},
        [paint] { return static_cast<int>(paint().FillOutlineMode); },
        [paint](int index) { paint().FillOutlineMode = static_cast<TVFillOutlineMode>(index); }, false);
    TControl& pnlFill = AddGroup("pnlFill");
    AddFill(
        pnlFill, "Fill", [paint]() -> TVFill& { return paint().Fill; }, "clbFillColor", "trkFillOpacity");
    TControl& pnlOutline = AddGroup("pnlOutline");
    AddOutline(pnlOutline, [paint]() -> TVOutline& { return paint().Outline; }, 10, {0, 5, 10});

    const auto layout = [this, paint, &pnlFill, &pnlOutline] {
        const TVFillOutlineMode shown = paint().FillOutlineMode;
        SetExpanded(pnlFill, shown != foOutline);
        SetExpanded(pnlOutline, shown != foFill);
    };
    AfterChoice(mode, layout);
    OnLoad(layout);
}

void TPropRows::AddApplyToAll(const QString& caption, std::function<void()> apply) {
    TControl& row = AddRow(*this, kApplyRowHeight);
    auto* button = new TVButton(&row, "btnApplyToAll");
    button->SetCaption(caption);
    button->SetColor(kWhite);
    button->SetBorderWidth(1);
    button->SetBorderColor(kApplyBorderColor);
    button->setGeometry(QRect(QPoint(0, 12), kApplyButtonSize));
    auto* confirmation = new TVConfirmation(&row, "cnfApplyToAll");
    confirmation->SetIcon(kGlyphCheck);
    confirmation->move(button->geometry().right() + 5, 12 + (kApplyButtonSize.height() - confirmation->height()) / 2);
    BindApplyToAll(*button, *confirmation, std::move(apply));
    Fit();
}
