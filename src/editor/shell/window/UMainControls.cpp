#include "editor/shell/window/UMainControls.h"

#include "controls/buttons/UVFormButton.h"
#include "controls/lists/UVToolbar.h"
#include "controls/pages/UVNotebook.h"
#include "editor/shell/library/UPageLibrary.h"
#include "editor/shell/library/UPageTools.h"
#include "editor/shell/window/UMainActions.h"
#include "editor/shell/window/UMainMenu.h"
#include "editor/shell/window/USplitter.h"
#include "editor/shell/window/UTimelineBar.h"
#include "editor/shell/window/UWindowLook.h"
#include "editor/views/panels/UPropManager.h"
#include "editor/views/surface/UVSurface.h"
#include "editor/views/timeline/UVTimeline.h"
#include "foundation/settings/UVConfig.h"
#include "platform/base/UNumbers.h"
#include "resources/UGlyphs.h"

using editor::VConfig;

namespace {

constexpr int kStripWidth = 40;
constexpr int kStripGlyphSize = 22;
constexpr int kStripHoverContrast = 20;
constexpr TColor kStripInkColor = 0xD0D0D0;
constexpr int kAddPaneWidth = 450;
constexpr int kTopBarHeight = 35;
constexpr int kPropertiesWidth = 284;
constexpr int kSplitterHeight = 9;
constexpr int kMinTimelineHeight = 120;
/// The least that the canvas gets each way, with the bar beneath it.
constexpr int kMinStageSide = 250;
constexpr int kMinHeightAboveTimeline = kTopBarHeight + kMinStageSide + kSplitterHeight;

TControl* AddPanel(QWidget& parent, const QString& name, TAlign align, int thickness = 0) {
    auto* panel = new TControl(&parent, name);
    panel->resize(thickness, thickness);
    Dock(*panel, align);
    return panel;
}

void Adopt(QWidget& panel, QWidget& view) {
    view.setParent(&panel);
    Dock(view, TAlign::Client);
}

TVButton* AddCommand(QWidget& bar, TAlign side, const QString& name, QChar glyph, const QString& caption) {
    auto* button = new TCommandButton(&bar, name, glyph, caption);
    Dock(*button, side);
    return button;
}

}  // namespace

TMainControls::TMainControls(TControl& window, TMainActions& actions) : FWindow(window) {
    window.SetColor(kWhite);
    AddToolStrip();
    TControl& work = *AddPanel(window, "pnlWork", TAlign::Client);
    AddTopBar(work, actions);
    AddTimeline(work);
    AddStage(work);
    AddPanes(work, actions);
}

void TMainControls::AddToolStrip() {
    TControl* pnlToolbar = AddPanel(FWindow, "pnlToolbar", TAlign::Left, kStripWidth);
    pnlToolbar->SetColor(kStripColor);
    const TControlFont glyphs = TControlFont::Icons(kStripGlyphSize, kStripInkColor);

    btMenu = NewGlyphButton(pnlToolbar, "btMenu", kGlyphMenu, "Menu", kTopBarHeight);
    btMenu->SetFont(glyphs);
    btMenu->SetHoverContrast(kStripHoverContrast);
    btMenu->SetHoverFontColor(kWhite);
    Dock(*btMenu, TAlign::Top, {0, 0, 0, 8});

    Toolbar = new TVToolbar(pnlToolbar, "Toolbar");
    Toolbar->SetAutoSize(true);
    Toolbar->SetFont(glyphs);
    Toolbar->SetOrientation(TVToolbar::toVertical);
    Toolbar->SetItemSize(kStripWidth);
    Toolbar->SetItems({kGlyphTools, kGlyphLibrary});
    Toolbar->Hints = QStringList{"Tools", "Library"};
    Toolbar->AllowAllUp = true;
    Toolbar->SetDownStyle(TVToolbar::styleLineRight);
    Toolbar->SetHoverContrast(kStripHoverContrast);
    Toolbar->SetHoverFontColor(kWhite);
    Toolbar->SetSelectedColor(kAccentColor);
    Toolbar->SetSelectedFontColor(kWhite);
    Dock(*Toolbar, TAlign::Top);
}

void TMainControls::AddTopBar(QWidget& parent, TMainActions& actions) {
    TControl& bar = *AddPanel(parent, "pnlTop", TAlign::Top, kTopBarHeight);
    bar.SetColor(kBarColor);
    AddRule(bar, TAlign::Bottom);

    btSave = NewGlyphButton(&bar, "btSave", kGlyphSave, "Save", kStripWidth);
    Dock(*btSave, TAlign::Left);
    btHistory = NewGlyphButton<TVFormButton>(&bar, "btHistory", kGlyphHistory, "Time machine", kStripWidth);
    Dock(*btHistory, TAlign::Left);
    AddRule(bar, TAlign::Left, {6, 8, 6, 8});

    const auto addAction = [&bar](const QString& name, QChar glyph, QAction& action) {
        AddCommand(bar, TAlign::Left, name, glyph, action.text())->SetAction(action);
    };
    addAction("VButton3", kGlyphScreen, actions.ActionRecordScreen);
    addAction("VButton9", kGlyphCamera, actions.ActionTakeScreenshot);
    addAction("VButton2", kGlyphPencil, actions.ActionFreehandAnimation);

    TVButton* btExport = AddCommand(bar, TAlign::Right, "btExport", kGlyphExport, "Export");
    btExport->SetAction(actions.FileExport);
    btExport->SetColor(kAccentColor);
    btExport->SetFont(btExport->Font().WithColor(kWhite));
    btExport->SetHoverFontColor(kWhite);
}

void TMainControls::AddTimeline(QWidget& parent) {
    pnlTimeline = AddPanel(parent, "pnlTimeline", TAlign::Bottom, kMinTimelineHeight);
    Adopt(*pnlTimeline, VTimeline());

    auto* splTimeline = new TSplitter(&parent, "splTimeline", *pnlTimeline);
    splTimeline->SetColor(kBarColor);
    splTimeline->resize(0, kSplitterHeight);
    splTimeline->OnResize = [this](int height) {
        SetTimelineHeight(height);
        VConfig().TimelineHeight = pnlTimeline->height();
    };
    Dock(*splTimeline, TAlign::Bottom);

    pnlTimelineBar = new TTimelineBar(&parent);
    Dock(*pnlTimelineBar, TAlign::Bottom);
}

void TMainControls::AddStage(QWidget& parent) {
    Adopt(*AddPanel(parent, "pnlProperties", TAlign::Right, kPropertiesWidth), PropManager());
    AddRule(parent, TAlign::Right);
    Adopt(*AddPanel(parent, "pnlSurface", TAlign::Client), VSurface());
}

void TMainControls::AddPanes(QWidget& parent, TMainActions& actions) {
    splMenu = new TMainMenu(&parent, actions);
    splAdd = new TSlidePane(&parent, "splAdd", kAddPaneWidth, false);
    ntbToolbar = new TVNotebook(splAdd, "ntbToolbar");
    Dock(*ntbToolbar, TAlign::Client);
    TPageTools::Execute(*new TVNotebookPage(ntbToolbar));
    pageLibrary = TPageLibrary::Execute(*new TVNotebookPage(ntbToolbar));

    Toolbar->OnSelect = [this](int index) { ShowAddPage(index); };
    btMenu->OnClick = [this] {
        const bool wasOpened = splMenu->Opened();
        CloseAddPane();
        splMenu->SetOpened(!wasOpened);
    };
}

void TMainControls::ShowAddPage(int index) const {
    const bool isChosen = index != TVToolbar::kNoItem;
    if (isChosen) {
        Broadcast(messageEndSketching);
        ntbToolbar->SetActivePage(ntbToolbar->GetPage(index));
        splMenu->SetOpened(false);
    }
    splAdd->SetOpened(isChosen);
}

void TMainControls::CloseAddPane() const {
    Toolbar->SetItemIndex(TVToolbar::kNoItem);
}

void TMainControls::FitTimeline() const {
    SetTimelineHeight(VConfig().TimelineHeight);
}

void TMainControls::SetTimelineHeight(int wanted) const {
    const int room = std::max(FWindow.height() - kMinHeightAboveTimeline, kMinTimelineHeight);
    pnlTimeline->resize(pnlTimeline->width(), Clamp(wanted, kMinTimelineHeight, room));
    Realign(*pnlTimeline->parentWidget());
    FWindow.setMinimumSize(kStripWidth + kPropertiesWidth + kMinStageSide,
                           kMinHeightAboveTimeline + pnlTimeline->height());
}
