#include "editor/shell/library/ULibraryPage.h"

#include "controls/base/UDock.h"
#include "controls/values/UVLabel.h"
#include "editor/shell/import/UVImporter.h"
#include "editor/shell/library/UVExplorer.h"
#include "editor/shell/window/UMovieFiles.h"
#include "editor/shell/window/UWindowLook.h"
#include "foundation/bus/UUtilsBroadcast.h"
#include "resources/UGlyphs.h"

namespace {

constexpr TColor kPageColor = 0x393029;
constexpr TColor kSearchInkColor = 0xD0D0D0;
constexpr int kSearchHeight = 24;
constexpr int kExplorerMargin = 4;

}  // namespace

TLibraryPage::TLibraryPage(QWidget* parent, const QString& name) : TControl(parent, name) {
    SetColor(kPageColor);
}

void TLibraryPage::AddExplorer() {
    pnlSearch = new TControl(this, "pnlSearch");
    pnlSearch->resize(0, kSearchHeight);
    pnlSearch->SetFont(Font().WithColor(kSearchInkColor));
    Dock(*pnlSearch, TAlign::Top);

    auto* lbCaption = new TVLabel(pnlSearch, "lbSearchCaption");
    lbCaption->SetCaption("search: ");
    lbCaption->SetAutoSize(true);
    Dock(*lbCaption, TAlign::Left, {kExplorerMargin + 4, 0, 0, 0});
    lbSearch = new TVLabel(pnlSearch, "lbSearch");
    lbSearch->SetAutoSize(true);
    lbSearch->SetFont(pnlSearch->Font().WithColor(kWhite));
    Dock(*lbSearch, TAlign::Left);
    btClearFilter = NewGlyphButton(pnlSearch, "btClearFilter", kGlyphClose, "Clear the search", kSearchHeight);
    btClearFilter->SetFont(btClearFilter->Font().WithColor(kSearchInkColor));
    btClearFilter->SetHoverContrast(20);
    Dock(*btClearFilter, TAlign::Left);
    pnlSearch->hide();

    FExplorer = new TVExplorer(this, "Explorer");
    Dock(*FExplorer, TAlign::Client, {kExplorerMargin, 0, kExplorerMargin, kExplorerMargin});

    FExplorer->OnFilterChange = [this] { FilterChanged(); };
    btClearFilter->OnClick = [this] { FExplorer->SetFilter({}); };
    FExplorer->OnStartDrag = [this] { StartDrag(); };
    FExplorer->OnFileOpen = [this](const QString& fileName) { OpenFile(fileName); };
}

void TLibraryPage::FilterChanged() {
    lbSearch->SetCaption(FExplorer->Filter());
    pnlSearch->setVisible(!FExplorer->Filter().isEmpty());
    Realign(*this);
}

void TLibraryPage::StartDrag() {
    Broadcast(FExplorer, messageObjectDragging);
}

void TLibraryPage::OpenFile(const QString& fileName) {
    ImportReporting([&] { return TVImporter::ImportFile(fileName, true, {0, 0}); });
}
