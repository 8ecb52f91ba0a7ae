#include "editor/views/popups/UPopupFrame.h"

#include "controls/base/UDock.h"
#include "controls/buttons/UVButton.h"
#include "controls/lists/UVListBox.h"
#include "controls/popups/UVForm.h"
#include "controls/values/UVTrackBar.h"
#include "model/handles/UVFittings.h"

namespace {

/// The form takes this much of the size it is given for its outline.
constexpr int kFormBorder = 4;
constexpr int kGlyphSize = 18;
constexpr int kTextSize = 12;
constexpr TColor kGlyphColor = 0x404040;
constexpr QMargins kItemPadding(10, 5, 10, 5);
constexpr QMargins kTrackBarMargins(8, 2, 8, 0);

}  // namespace

TPopupFrame::TPopupFrame(TVForm& form, int width)
    : TControl(&form), FForm(form), FSubscription(std::bind_front(&TPopupFrame::MessageListener, this)) {
    resize(width, 0);
    SetPadding(kGap);
    SetFont({.Size = kTextSize});
}

void TPopupFrame::AddRow() {
    FRow = new TControl(this);
    FRow->resize(kButtonSide, kButtonSide);
    FRow->SetFont(TControlFont::Icons(kGlyphSize, kGlyphColor));
    Dock(*FRow, TAlign::Top, {0, 0, 0, kGap});
}

void TPopupFrame::AddToRow(TControl& control, const QString& hint) {
    if (!FRow) AddRow();
    control.setParent(FRow);
    control.resize(kButtonSide, kButtonSide);
    control.SetHint(hint);
    Dock(control, TAlign::Left, {0, 0, kGap, 0});
}

TVButton& TPopupFrame::AddButton(const QString& name, QChar glyph, const QString& hint, TEvent<> onClick) {
    TVButton& button = *new TVButton(nullptr, name);
    AddToRow(button, hint);
    button.SetCaption(glyph);
    button.SetHoverContrast(kHoverContrast);
    button.SetDownColor(kSelectionColor);
    button.SetDownFontColor(kWhite);
    button.OnClick = std::move(onClick);
    return button;
}

TVButton& TPopupFrame::AddCommand(const QString& name, QChar glyph, const QString& hint, TEvent<> run) {
    return AddButton(name, glyph, hint, [this, run] {
        Close();
        run();
    });
}

TVButton& TPopupFrame::AddToggle(const QString& name, QChar glyph, const QString& hint, bool down,
                                 TEvent<bool> onToggle) {
    TVButton& button = AddButton(name, glyph, hint, {});
    button.SetGroupIndex(++FLastGroupIndex);
    button.SetAllowAllUp(true);
    button.SetDown(down);
    button.OnClick = [&button, onToggle] { onToggle(button.Down()); };
    return button;
}

TVListBox& TPopupFrame::AddList(const QString& name) {
    TVListBox& list = *new TVListBox(this, name);
    list.SetItemPadding(kItemPadding);
    list.SetHoverContrast(kHoverContrast);
    list.SetSelectedColor(kSelectionColor);
    Dock(list, TAlign::Top);
    return list;
}

void TPopupFrame::AddMenu(std::vector<TPopupCommand> commands) {
    TVListBox& lsbMenu = AddList("lsbMenu");
    for (const TPopupCommand& command : commands) lsbMenu.AddItem(command.Caption);
    lsbMenu.CustomDraw = [commands](int index, bool, TColor&, TColor& textColor) {
        if (!commands[index].CanRun) textColor = kSilver;
    };
    lsbMenu.OnSelect = [this, &lsbMenu, commands = std::move(commands)](int index) {
        if (index == TVListBox::kNoItem) return;
        if (!commands[index].CanRun) return lsbMenu.SetItemIndex(TVListBox::kNoItem);
        Close();
        commands[index].Run();
    };
}

TVTrackBar& TPopupFrame::AddTrackBar(const QString& name, const QString& caption, int min, int max, int snapValue) {
    if (!FRow) AddRow();
    TVTrackBar& trackBar = *new TVTrackBar(FRow, name);
    trackBar.SetFont(Font());
    trackBar.SetCaption(caption);
    trackBar.SetMin(min);
    trackBar.SetMax(max);
    trackBar.SnapValues = {snapValue};
    trackBar.SetThumbColor(kSelectionColor);
    trackBar.SetAutoSize(true);
    FRow->resize(FRow->width(), trackBar.size().grownBy(kTrackBarMargins).height());
    trackBar.SetAutoSize(false);
    Dock(trackBar, TAlign::Client, kTrackBarMargins);
    return trackBar;
}

void TPopupFrame::Close() {
    FForm.ForceClose();
}

void TPopupFrame::FitForm() {
    FForm.resize(width() + kFormBorder, DockedHeight(*this) + kFormBorder);
}

void TPopupFrame::MessageListener(const TVSender& sender, TVMessage message) {
    if (message != messageMediaDestroy || std::ranges::find(FItems, sender.Media()) == FItems.end()) return;
    FIsOrphaned = true;
    Close();
}
