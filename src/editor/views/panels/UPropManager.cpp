#include "editor/views/panels/UPropManager.h"

#include <QPointer>

#include "contents/annotations/text/UVTextContent.h"
#include "contents/clips/UVAudio.h"
#include "contents/clips/UVScreen.h"
#include "controls/base/UDock.h"
#include "controls/lists/UVAlignBox.h"
#include "controls/pages/UVNotebook.h"
#include "controls/pages/UVPagebar.h"
#include "controls/values/UVLabel.h"
#include "editor/views/panels/annotations/UPropLabels.h"
#include "editor/views/panels/annotations/UPropShapes.h"
#include "editor/views/panels/basics/UPropActionContent.h"
#include "editor/views/panels/cursors/UPropScreenCursors.h"
#include "editor/views/panels/media/UPropAudio.h"
#include "editor/views/panels/media/UPropVisualContentFxs.h"
#include "editor/views/panels/movie/UPropMovie.h"
#include "editor/views/panels/text/UPropTextEditor.h"
#include "model/actions/UVAction.h"
#include "model/groups/UVGroup.h"
#include "model/items/UVVisualContent.h"
#include "model/movie/UVMovie.h"
#include "model/selection/UVSelection.h"
#include "model/transitions/UVTransition.h"

namespace {

constexpr TColor kColor = 15921906;
constexpr TColor kPagebarColor = 4210752;
constexpr int kTitleHeight = 34;
constexpr int kPagebarHeight = 44;

QPointer<TPropManager> GPropManager;

}  // namespace

TPropManager::TPropManager(QWidget* parent)
    : TControl(parent, "PropManager"),
      FMoviePages(TVMovie::Pages()),
      FMultiselectionPages{propMultiselection},
      lbTitle(new TVLabel(this, "lbTitle")),
      Pagebar(new TVPagebar(this, "Pagebar")),
      Notebook(new TVNotebook(this, "Notebook")) {
    SetColor(kColor);

    auto* pnlTitle = new TControl(this, "pnlTitle");
    pnlTitle->resize(0, kTitleHeight);
    Dock(*pnlTitle, TAlign::Top);
    lbTitle->setParent(pnlTitle);
    lbTitle->SetCaption("Media");
    lbTitle->SetLineVisible(false);
    lbTitle->SetHoverContrast(0);
    lbTitle->SetAutoSize(false);
    lbTitle->SetLayout(Qt::AlignVCenter);
    TControlFont titleFont = lbTitle->Font();
    titleFont.Bold = true;
    lbTitle->SetFont(titleFont);
    Dock(*lbTitle, TAlign::Client, {12, 0, 12, 0});

    Pagebar->resize(0, kPagebarHeight);
    Pagebar->SetColor(kPagebarColor);
    Pagebar->SetFont(Font().WithColor(kSilver));
    Pagebar->SetHoverFontColor(kWhite);
    Pagebar->SetSelectedFontColor(kWhite);
    Pagebar->SetItemSpacing(6);
    Pagebar->SetArrowHeight(12);
    Dock(*Pagebar, TAlign::Top);
    Pagebar->OnSelect = [this](int index) {
        if (index >= 0) Notebook->SetActivePage(Notebook->GetPage(static_cast<int>(Pagebar->ItemObject(index))));
    };
    Dock(*Notebook, TAlign::Client);

    MakeAllPages();
}

TPropManager::~TPropManager() = default;

TPropManager& PropManager() {
    if (!GPropManager) GPropManager = new TPropManager;
    return *GPropManager;
}

void TPropManager::MakeAllPages() {
    std::unique_ptr<TProp> panels[] = {
        std::make_unique<TPropMultiselection>(),
        std::make_unique<TPropMovieSizeColor>(),
        std::make_unique<TPropMovieAudio>(),
        std::make_unique<TPropActionContent>(),
        std::make_unique<TPropVideoContentSpeed>(),
        std::make_unique<TPropVisualContentFxs>(),
        std::make_unique<TPropScreenCursors>(),
        std::make_unique<TPropVideoContentAudio>(),
        std::make_unique<TPropAudioVolume>(),
        std::make_unique<TPropTextEditor>(),
        // The annotations' own pages.
        std::make_unique<TPropTitle>(),
        std::make_unique<TPropCallout>(),
        std::make_unique<TPropPopup>(),
        std::make_unique<TPropLine>(),
        std::make_unique<TPropArrow>(),
        std::make_unique<TPropCircle>(),
        std::make_unique<TPropCircleFocus>(),
        std::make_unique<TPropRectangle>(),
        std::make_unique<TPropRectangleFocus>(),
        std::make_unique<TPropSketch>(),
        std::make_unique<TPropProgressBar>(),
        std::make_unique<TPropStep>(),
        std::make_unique<TPropCircleSpotlight>(),
    };
    for (auto& panel : panels) {
        const TPropPage page = panel->PropPage();
        FList[page] = panel.release();
    }
    // Every page has its notebook page, in the order of the pages, so that a tab names its page by number.
    for (int page = propMultiselection; page < std::ssize(FList); ++page) {
        auto* notebookPage = new TVNotebookPage(Notebook);
        auto* box = new TVAlignBox(notebookPage);
        Dock(*box, TAlign::Client);
        if (TProp* panel = FList[page]) {
            panel->setParent(box);
            panel->show();
        }
    }
    Notebook->SetActivePage(Notebook->GetPage(0));
}

TProp* TPropManager::Panel(TPropPage page) const {
    return page == propNone || page >= std::ssize(FList) ? nullptr : FList[page];
}

const QString& TPropManager::Title() const {
    return lbTitle->Caption();
}

void TPropManager::SetGroup(TVGroup* group) {
    if (FGroup == group) return;
    FGroup = group;
    UpdateProperties();
}

TPropManager::TShown TPropManager::Selected() {
    TShown shown{"Movie", &FMoviePages, &VMovie()};
    if (!FGroup) return shown;
    const TVSelection& selection = FGroup->Selection();
    const auto& medias = selection.Medias();
    if (medias.size() == 1) shown = {medias[0]->Title(), &medias[0]->Pages(), medias[0]};
    if (medias.size() > 1) shown = {"Multiple selection", &FMultiselectionPages, FGroup.Get()};
    const auto& actions = selection.Actions();
    if (actions.size() == 1) {
        TVActionContent& item = actions[0]->Media();
        shown = {item.Title() + ", " + actions[0]->Title(), &item.Pages(), &item};
    }
    const auto& transitions = selection.Transitions();
    if (transitions.size() == 1) {
        TVVisualContent& item = transitions[0]->Media();
        shown = {item.Title() + ", " + transitions[0]->Title(), &item.Pages(), &item};
    }
    if (actions.size() > 1 || transitions.size() > 1) shown = {"Multiple selection", &FNoPages, {}};
    return shown;
}

void TPropManager::UpdateProperties() {
    const TShown shown = Selected();
    lbTitle->SetCaption(shown.Title);
    ShowPages(*shown.Pages, shown.Object);
}

void TPropManager::ShowPages(const std::vector<TPropPage>& pages, const TPropObject& object) {
    const auto* item = std::get_if<TVMedia*>(&object);
    const bool isGone = std::holds_alternative<TVMedia*>(FSender) && !FSenderItem;
    if (object != FSender || isGone) {
        for (const TPropPage page : pages) {
            if (TProp* panel = Panel(page)) panel->SetParams(object);
        }
        FSender = object;
        FSenderItem = item ? *item : nullptr;
    }
    // Several items make a new list each time, so their tabs are laid anew on every update.
    const bool isSame = &pages == FPagesSource && pages == FPages && &pages != &FMultiselectionPages;
    if (isSame) return;
    ShowTabs(pages);
    FPagesSource = &pages;
    FPages = pages;
}

void TPropManager::ShowTabs(const std::vector<TPropPage>& pages) {
    const TPropPage remembered = FPages.empty() ? propNone : ActivePage();
    Pagebar->ClearItems();
    Pagebar->SetItemIndex(TVPagebar::kNoItem);
    for (const TPropPage page : pages) {
        if (const TProp* panel = Panel(page)) Pagebar->AddItem(panel->PropCaption(), page - 1);
    }
    Pagebar->update();
    Notebook->setVisible(Pagebar->ItemCount() > 0);
    if (Pagebar->ItemCount() == 0) return;
    const int rememberedIndex = remembered == propNone ? -1 : Pagebar->GetObjectIndex(remembered - 1);
    Pagebar->SetItemIndex(rememberedIndex >= 0 ? rememberedIndex : 0);
}

void TPropManager::Reset() {
    FSender = {};
    FSenderItem = nullptr;
    for (TProp* panel : FList) {
        if (panel) panel->SetParams({});
    }
}

void TPropManager::UpdateTitle() {
    if (FGroup && FGroup->Selection().Medias().size() == 1)
        lbTitle->SetCaption(FGroup->Selection().Medias()[0]->Title());
}

TPropPage TPropManager::ActivePage() const {
    const int index = Pagebar->ItemIndex();
    return index < 0 ? propNone : static_cast<TPropPage>(Pagebar->ItemObject(index) + 1);
}

void TPropManager::SetActivePage(TPropPage page) {
    const int index = Pagebar->GetObjectIndex(page - 1);
    if (index >= 0) Pagebar->SetItemIndex(index);
}
