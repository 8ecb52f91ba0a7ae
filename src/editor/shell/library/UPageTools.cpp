#include "editor/shell/library/UPageTools.h"

#include <QTimer>

#include "controls/base/UDock.h"
#include "controls/pages/UVPagebar.h"
#include "editor/shell/library/UVExplorer.h"
#include "foundation/settings/UVApp.h"
#include "platform/base/UFiles.h"

namespace {

constexpr TColor kPagebarColor = 0x2E2620;
constexpr TColor kPagebarInkColor = 0xB0B0B0;
constexpr TColor kPagebarSelectedColor = 0xFEB619;
constexpr int kPagebarHeight = 40;
constexpr int kPagebarSpacing = 6;
constexpr int kArrowHeight = 10;
/// The page shows its categories for this long before it opens the first.
constexpr int kFirstCategoryDelayMs = 150;

}  // namespace

TPageTools::TPageTools(QWidget* parent, const QString& rootDir)
    : TLibraryPage(parent, "PageTools"), FRootDir(WithTrailingSlash(rootDir)) {
    Pagebar = new TVPagebar(this, "Pagebar");
    Pagebar->SetColor(kPagebarColor);
    Pagebar->SetFont(Font().WithColor(kPagebarInkColor));
    Pagebar->SetHoverFontColor(kWhite);
    Pagebar->SetSelectedFontColor(kPagebarSelectedColor);
    Pagebar->SetItemSpacing(kPagebarSpacing);
    Pagebar->SetArrowHeight(kArrowHeight);
    Pagebar->resize(0, kPagebarHeight);
    Dock(*Pagebar, TAlign::Top);
    AddExplorer();

    Explorer().SetDirectory(FRootDir);
    QStringList captions;
    for (const auto& item : Explorer().Items()) captions << item->Caption();
    Pagebar->SetItems(captions);
    // A depot without categories leaves nothing chosen.
    if (!captions.isEmpty()) Pagebar->SetItemIndex(0);
    Pagebar->OnSelect = [this](int index) { PagebarSelect(index); };
    if (captions.isEmpty()) return;
    QTimer::singleShot(kFirstCategoryDelayMs, this, [this] { PagebarSelect(Pagebar->ItemIndex()); });
}

TPageTools* TPageTools::Execute(QWidget& control) {
    auto* page = new TPageTools(&control, VApp().DirTools());
    Dock(*page, TAlign::Client);
    return page;
}

void TPageTools::PagebarSelect(int index) {
    const QStringList items = Pagebar->Items();
    if (index >= 0 && index < items.size()) Explorer().SetDirectory(FRootDir + items[index]);
}
