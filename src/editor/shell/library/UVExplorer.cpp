#include "editor/shell/library/UVExplorer.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPointer>
#include <algorithm>
#include <cmath>

#include "editor/shell/library/UVDragObject.h"
#include "foundation/settings/UVApp.h"
#include "media/resources/UUtilsFile.h"
#include "platform/base/UFiles.h"

namespace {

/// The tile of a file of this kind, or null for a file that the library does not show.
std::unique_ptr<TVItemFile> MakeFileItem(TVExplorer& explorer, const QString& fileName) {
    if (IsImageFile(fileName)) return std::make_unique<TVItemImage>(explorer);
    if (IsVideoFile(fileName)) return std::make_unique<TVItemVideo>(explorer);
    if (IsAudioFile(fileName)) return std::make_unique<TVItemAudio>(explorer);
    if (IsLibraryFile(fileName)) return std::make_unique<TVItemQPXLIB>(explorer);
    return nullptr;
}

/// Folders first, by their order and then by caption; files by caption. Captions compare by their code units.
bool Precedes(const TVItem& left, const TVItem& right) {
    if (left.ItemType() != right.ItemType()) return left.ItemType() == itDir;
    if (left.ItemType() == itDir) {
        const int leftOrder = static_cast<const TVItemDir&>(left).Order();
        const int rightOrder = static_cast<const TVItemDir&>(right).Order();
        if (leftOrder != rightOrder) return leftOrder < rightOrder;
    }
    return QString::compare(left.Caption(), right.Caption(), Qt::CaseSensitive) < 0;
}

QString PathOf(const TVItem& item) {
    if (item.ItemType() == itDir) return static_cast<const TVItemDir&>(item).Directory();
    return static_cast<const TVItemFile&>(item).Filename();
}

}  // namespace

TVExplorer::TVExplorer(QWidget* parent, const QString& name)
    : TD2DScrollBox(parent, name),
      LibraryDir(VApp().DirLibrary()),
      UserLibraryDir(VApp().DirLibraryUserDefined()),
      FSubscription([this](const TVSender&, TVMessage message) { MessageListener(message); }) {
    setFocusPolicy(Qt::ClickFocus);
    HScrollbar.Visible = false;
    VScrollbar.Margins = {0, kPadding, 0, kPadding};
}

TVExplorer::~TVExplorer() {
    Clear();
}

void TVExplorer::SetDirectory(const QString& directory) {
    const QString value = WithTrailingSlash(directory);
    if (value == FDirectory) return;
    FDirectory = value;
    const bool wasFiltered = !FFilter.isEmpty();
    FFilter.clear();
    Parse();
    // The search bar of the page must not go on showing a filter that no longer applies.
    if (wasFiltered) OnFilterChange();
}

void TVExplorer::SetFilter(const QString& filter) {
    const QString value = filter.trimmed();
    if (value == FFilter) return;
    FFilter = value;
    Parse();
    OnFilterChange();
}

TMatrix TVExplorer::Matrix() const {
    return TMatrix::Translation(0, -VScrollbar.Position());
}

QString TVExplorer::Selected() const {
    for (const auto& item : FItems) {
        if (item->Selected()) return PathOf(*item);
    }
    return {};
}

void TVExplorer::SetSelected(const QString& path) {
    UnselectAll();
    for (const auto& item : FItems) {
        if (PathOf(*item) == path) {
            item->SetSelected(true);
            break;
        }
    }
    update();
}

void TVExplorer::UnselectAll() {
    for (const auto& item : FItems) {
        if (item->Selected()) item->SetSelected(false);
    }
}

TVItem* TVExplorer::ItemAt(float x, float y) const {
    const TMatrix m = Matrix();
    for (const auto& item : FItems) {
        if (item->TestHit(x, y, m)) return item.get();
    }
    return nullptr;
}

void TVExplorer::Clear() {
    VScrollbar.Range = 0;
    VScrollbar.Window = 0;
    VScrollbar.SetPosition(0);
    // No pointer to a tile may outlive it.
    SetHovered(nullptr);
    FHitObj = nullptr;
    FHitTest = hitNone;
    FItems.clear();
}

void TVExplorer::Parse() {
    Clear();
    const QDir dir(FDirectory);
    if (FDirectory.isEmpty() || !dir.exists()) return update();

    const auto matches = [this](const QString& name) { return name.contains(FFilter, Qt::CaseInsensitive); };
    QStringList folders;
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (matches(name)) folders << FDirectory + name;
    }
    if (FDirectory == WithTrailingSlash(LibraryDir) && !UserLibraryDir.isEmpty()) folders << UserLibraryDir;
    for (const QString& folder : folders) {
        auto item = std::make_unique<TVItemDir>(*this);
        item->SetDirectory(folder);
        FItems.push_back(std::move(item));
    }

    for (const QString& name : dir.entryList(QDir::Files)) {
        if (!matches(name)) continue;
        std::unique_ptr<TVItemFile> item = MakeFileItem(*this, FDirectory + name);
        if (!item) continue;
        item->SetFilename(FDirectory + name);
        if (item->Load()) FItems.push_back(std::move(item));
    }
    Sort();
    update();
}

void TVExplorer::Sort() {
    std::stable_sort(FItems.begin(), FItems.end(), [](const auto& l, const auto& r) { return Precedes(*l, *r); });
    Layout();
}

void TVExplorer::Layout() {
    const float clientWidth = static_cast<float>(width());
    float x = kPadding;
    float y = kPadding;
    float rowHeight = 0;
    for (const auto& item : FItems) {
        if (x + item->Width() > clientWidth - 2 * kPadding) {
            y += rowHeight;
            rowHeight = 0;
            x = kPadding;
        }
        item->TranslateX = x + item->Width() / 2;
        item->TranslateY = y + item->Height() / 2;
        rowHeight = std::max(rowHeight, item->Height() + kSpacing);
        x += item->Width() + kSpacing;
    }
    VScrollbar.Window = static_cast<float>(height()) - 2 * kPadding;
    VScrollbar.Range = FItems.empty() ? 0 : FItems.back()->TranslateY + FItems.back()->Height() / 2;
    VScrollbar.SetPosition(0);
}

void TVExplorer::Resized() {
    TD2DScrollBox::Resized();
    Layout();
}

void TVExplorer::D2DPaint() {
    PaintTexture();
    TD2DCanvas& canvas = D2DCanvas();
    const TMatrix m = Matrix();
    const TRectF client = ClientRect();
    for (const auto& item : FItems) {
        if (!item->GetTransformedRect(m).IntersectsWith(client)) continue;
        item->PaintTo(canvas, m);
        const bool isAudio = dynamic_cast<const TVItemAudio*>(item.get()) != nullptr;
        if (item->Hovered() || item->Selected() || item->ItemType() == itDir || isAudio || !FFilter.isEmpty()) {
            item->PaintCaption(canvas, m);
        }
        if (item->CanPlay() && item->Hovered()) item->PaintPlayhead(canvas, m);
    }
    canvas.DeviceContext().SetTransform({});
    TD2DScrollBox::D2DPaint();
}

bool TVExplorer::IsMouseCaptured() const {
    return FHitObj != nullptr || TD2DScrollBox::IsMouseCaptured();
}

bool TVExplorer::D2DMouseDown(TShiftState shift, float x, float y) {
    if (TD2DScrollBox::D2DMouseDown(shift, x, y)) return true;
    FHitObj = ItemAt(x, y);
    FHitTest = FHitObj ? hitItem : hitNone;
    if (FHitObj && shift.Double) {
        const QString path = PathOf(*FHitObj);
        const bool isDir = FHitObj->ItemType() == itDir;
        FHitObj = nullptr;
        FHitTest = hitNone;
        isDir ? OnDirOpen(path) : OnFileOpen(path);
        return true;
    }
    if (FHitObj) {
        FMouseDown = {x, y};
        UnselectAll();
        FHitObj->SetSelected(true);
        update();
        return true;
    }
    if (x < VScrollbar.Rect().Left || !VScrollbar.Overflows()) {
        UnselectAll();
        update();
    }
    return false;
}

bool TVExplorer::D2DMouseDrag(TShiftState shift, float x, float y) {
    if (!FHitObj) return TD2DScrollBox::D2DMouseDrag(shift, x, y);
    if (FHitObj->ItemType() == itFile && !FDragObject) {
        const float dx = x - FMouseDown.X;
        const float dy = y - FMouseDown.Y;
        if (std::sqrt(dx * dx + dy * dy) > kDragDistance) StartDrag();
    }
    return true;
}

bool TVExplorer::D2DMouseUp(TShiftState shift, float x, float y) {
    if (!FHitObj) return TD2DScrollBox::D2DMouseUp(shift, x, y);
    FHitObj = nullptr;
    FHitTest = hitNone;
    return true;
}

void TVExplorer::StartDrag() {
    const QPointer<TVExplorer> self(this);
    OnStartDrag();
    if (!self) return;
    const auto first = std::ranges::find_if(FItems, [](const auto& tile) { return tile->Selected(); });
    const auto* item = first == FItems.end() ? nullptr : dynamic_cast<const TVItemFile*>(first->get());
    if (!item) return;
    FDragObject = std::make_unique<TVDragObject>(*this, item->Thumb(), item->Filename());
    SetHovered(nullptr);
    update();
    FDragObject->Execute();
    if (!self) return;
    // The release went to the drag, so the press ends here.
    FDragObject.reset();
    FHitObj = nullptr;
    FHitTest = hitNone;
}

bool TVExplorer::D2DMouseHover(float x, float y) {
    TD2DScrollBox::D2DMouseHover(x, y);
    TVItem* item = ItemAt(x, y);
    unsetCursor();
    const bool isChanged = item != FHoverObj;
    if (isChanged) SetHovered(item);
    if (item && item->CanPlay()) item->MouseMove(x, y, Matrix());
    if (isChanged || (item && item->CanPlay())) update();
    return item != nullptr;
}

void TVExplorer::D2DMouseLeave() {
    TD2DScrollBox::D2DMouseLeave();
    SetHovered(nullptr);
    update();
}

void TVExplorer::SetHovered(TVItem* item) {
    if (FHoverObj) FHoverObj->MouseLeave();
    FHoverObj = item;
    FHoverTest = item ? hitItem : hitNone;
    if (FHoverObj) FHoverObj->MouseEnter();
}

void TVExplorer::wheelEvent(QWheelEvent* event) {
    const int notches = FWheel.Add(*event);
    event->accept();
    if (FHitObj || notches == 0) return;
    VScrollbar.SetPosition(VScrollbar.Position() - notches * kWheelStep / VScrollbar.ScrollUnit());
}

void TVExplorer::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Backspace && !FFilter.isEmpty()) {
        SetFilter(FFilter.chopped(1));
        return;
    }
    const QString text = event->text();
    const bool isLetterOrDigit = text.size() == 1 && text[0].unicode() < 128 && text[0].isLetterOrNumber();
    if (!isLetterOrDigit) return TD2DScrollBox::keyPressEvent(event);
    // Once nothing matches, a longer filter could match nothing either.
    if (FItems.empty()) return QApplication::beep();
    SetFilter(FFilter + text);
}

TVItemAudio* TVExplorer::SelectedAudio() const {
    for (const auto& item : FItems) {
        if (item->Selected()) return dynamic_cast<TVItemAudio*>(item.get());
    }
    return nullptr;
}

void TVExplorer::CancelMode() {
    TD2DScrollBox::CancelMode();
    if (TVItemAudio* audio = SelectedAudio()) audio->Stop();
}

void TVExplorer::MessageListener(TVMessage message) {
    // A video tile that is scrubbed shows the frame at hand, and the one asked for once it arrives.
    if (message != messageUpdateSurface || !FHoverObj || !FHoverObj->CanPlay()) return;
    static_cast<TVItemD2D*>(FHoverObj)->RenderPlayhead();
    update();
}
