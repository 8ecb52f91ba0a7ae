#include "editor/shell/library/UPageLibrary.h"

#include <QDir>
#include <QTimer>

#include "controls/base/UDock.h"
#include "controls/buttons/UVButton.h"
#include "controls/dialogs/UVMessageBox.h"
#include "controls/pages/UVBreadcrumb.h"
#include "editor/shell/library/UVDirectoryMonitor.h"
#include "editor/shell/library/UVExplorer.h"
#include "editor/shell/window/UWindowLook.h"
#include "foundation/settings/UVApp.h"
#include "media/output/UFFmpegSDLAudioPlayer.h"
#include "platform/base/UFiles.h"
#include "platform/desktop/UShell.h"
#include "resources/UGlyphs.h"

namespace {

constexpr TColor kCrumbBarColor = 0x2E2620;
constexpr TColor kBarInkColor = 0xD0D0D0;
constexpr TColor kHoverFontColor = 0xFEB619;
constexpr TColor kLastItemColor = 0xFF8C2E;
constexpr int kBarHeight = 28;
constexpr int kItemPadding = 12;
/// The page lists the library this long after it is made, so that the window shows first.
constexpr int kFirstListingDelayMs = 180;
/// How often a change that arrived while the movie was busy looks again.
constexpr int kBusyRetryMs = 250;

}  // namespace

TPageLibrary::TPageLibrary(QWidget* parent, const QString& rootDir, const QString& userDir)
    : TLibraryPage(parent, "PageLibrary"),
      FRootDir(WithTrailingSlash(rootDir)),
      FUserDir(WithTrailingSlash(userDir)),
      FDirectoryMonitor(std::make_unique<TVDirectoryMonitor>()) {
    auto* bar = new TControl(this, "pnlBreadcrumb");
    bar->SetColor(kCrumbBarColor);
    bar->resize(0, kBarHeight);
    Dock(*bar, TAlign::Top);

    btShowInExplorer = NewGlyphButton(bar, "btShowInExplorer", kGlyphShowInFolder, "Show in Explorer", kBarHeight);
    btShowInExplorer->SetFont(btShowInExplorer->Font().WithColor(kBarInkColor));
    btShowInExplorer->SetHoverContrast(20);
    btShowInExplorer->hide();
    Dock(*btShowInExplorer, TAlign::Right);
    Breadcrumb = new TVBreadcrumb(bar, "Breadcrumb");
    Breadcrumb->SetItemPadding(kItemPadding);
    Breadcrumb->SetIconHome(QString(kGlyphHome));
    Breadcrumb->SetIconChevron(QString(kGlyphChevronRight));
    Breadcrumb->SetIconHomeFont(TControlFont::Icons(FontSizeOfPoints(14), kBarInkColor));
    Breadcrumb->SetIconChevronFont(TControlFont::Icons(FontSizeOfPoints(12), kBarInkColor));
    Breadcrumb->SetItemColor(kCrumbBarColor);
    Breadcrumb->SetFont(Font().WithColor(kWhite));
    Breadcrumb->SetItemHoverFontColor(kHoverFontColor);
    Breadcrumb->SetItemLastColor(kLastItemColor);
    Breadcrumb->SetItemLastFontColor(kWhite);
    Dock(*Breadcrumb, TAlign::Client);
    AddExplorer();

    // Names and new folders, and a file once it is written whole.
    FDirectoryMonitor->SetActions(
        ActionsToWatch({awChangeFileName, awChangeDirName, awChangeCreation, awChangeLastWrite}));
    FDirectoryMonitor->SetSubdirectories(true);
    FDirectoryMonitor->OnChange = [this](TVDirectoryMonitorAction action, const QString& path) {
        // A new file is listed once it is closed after writing, so that no half-written picture gets a thumbnail.
        if (action == daFileAdded && QFileInfo(path).isFile()) return;
        DirectoryChanged();
    };
    Explorer().OnDirOpen = [this](const QString& directory) { DirOpen(directory); };
    Breadcrumb->OnSelect = [this] { BreadcrumbSelect(); };
    btShowInExplorer->OnClick = [this] { ShowInExplorer(); };
    FWaitForMovie.setInterval(kBusyRetryMs);
    FWaitForMovie.callOnTimeout(this, [this] { DirectoryChanged(); });
    QTimer::singleShot(kFirstListingDelayMs, this, [this] { Start(); });
}

TPageLibrary::~TPageLibrary() = default;

TPageLibrary* TPageLibrary::Execute(QWidget& control) {
    auto* page = new TPageLibrary(&control, VApp().DirLibrary(), VApp().DirLibraryUserDefined());
    Dock(*page, TAlign::Client);
    return page;
}

void TPageLibrary::Start() {
    Explorer().LibraryDir = FRootDir;
    Explorer().UserLibraryDir = FUserDir;
    Explorer().SetDirectory(FRootDir);
    UpdateShowInExplorer();
    FDirectoryMonitor->SetDirectory(FUserDir);
    FDirectoryMonitor->Start();
}

void TPageLibrary::DirOpen(const QString& directory) {
    Explorer().SetDirectory(directory);
    UpdateShowInExplorer();
    FTrail << Explorer().Directory();
    Breadcrumb->Push(QFileInfo(Explorer().Directory().chopped(1)).fileName());
}

void TPageLibrary::BreadcrumbSelect() {
    const QString previous = Explorer().Directory();
    FTrail = FTrail.mid(0, Breadcrumb->Level());
    Explorer().SetDirectory(FTrail.isEmpty() ? FRootDir : FTrail.last());
    Explorer().SetSelected(previous);
    UpdateShowInExplorer();
}

void TPageLibrary::UpdateShowInExplorer() const {
    btShowInExplorer->setVisible(Explorer().Directory() == FUserDir);
}

void TPageLibrary::ShowInExplorer() const {
    ::OpenFile(Explorer().Directory(), ShowErrorMessage);
}

void TPageLibrary::DirectoryChanged() {
    // Listing loads and frees resources, which an export's thread is using.
    if (IsMovieBusy && IsMovieBusy()) return FWaitForMovie.start();
    FWaitForMovie.stop();
    if (QDir(Explorer().Directory()).exists()) return Explorer().Parse();
    Breadcrumb->Clear();
    FTrail.clear();
    Explorer().SetDirectory(FRootDir);
    UpdateShowInExplorer();
}

void TPageLibrary::StartDrag() {
    FFmpegSDLAudioPlayer().Stop();
    TLibraryPage::StartDrag();
}

void TPageLibrary::OpenFile(const QString& fileName) {
    FFmpegSDLAudioPlayer().Stop();
    TLibraryPage::OpenFile(fileName);
}
