#include "controls/pages/UVNotebook.h"

#include <QApplication>
#include <algorithm>
#include <utility>

#include "controls/base/UDock.h"
#include "platform/base/UNumbers.h"

namespace {

/// The page itself when nothing on it takes the focus.
QWidget& FirstFocusable(QWidget& page) {
    for (QWidget* widget = page.nextInFocusChain(); widget != &page; widget = widget->nextInFocusChain()) {
        const bool takesFocus = (widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isEnabled();
        if (takesFocus && page.isAncestorOf(widget) && widget->isVisibleTo(&page)) return *widget;
    }
    return page;
}

}  // namespace

TVNotebookPage::TVNotebookPage(TVNotebook* notebook, const QString& name) : TControl(notebook, name) {
    hide();
    SetNotebook(notebook);
}

TVNotebookPage::~TVNotebookPage() {
    if (FNotebook) FNotebook->RemovePage(*this);
}

void TVNotebookPage::SetNotebook(TVNotebook* notebook) {
    if (notebook == FNotebook) return;
    if (FNotebook) FNotebook->RemovePage(*this);
    setParent(notebook);
    if (notebook) notebook->InsertPage(*this);
}

int TVNotebookPage::PageIndex() const {
    return FNotebook ? FNotebook->IndexOf(this) : -1;
}

void TVNotebookPage::SetPageIndex(int index) {
    if (!FNotebook) return;
    auto& pages = FNotebook->FPages;
    std::erase(pages, this);
    pages.insert(pages.begin() + Clamp(index, 0, FNotebook->PageCount()), this);
}

TVNotebook::TVNotebook(QWidget* parent, const QString& name) : TControl(parent, name) {
    resize(150, 150);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focused) { ShowControl(focused); });
}

TVNotebook::~TVNotebook() {
    // The pages die later, with the widget, and move the focus as they go.
    qApp->disconnect(this);
    for (TVNotebookPage* page : FPages) page->FNotebook = nullptr;
}

TVNotebookPage* TVNotebook::FindNextPage(const TVNotebookPage* page, bool goForward) const {
    if (FPages.empty()) return nullptr;
    const int index = IndexOf(page);
    if (index < 0) return goForward ? FPages.front() : FPages.back();
    return FPages[(index + (goForward ? 1 : PageCount() - 1)) % PageCount()];
}

void TVNotebook::SetActivePage(TVNotebookPage* page) {
    if (page == FActivePage || (page && page->FNotebook != this)) return;
    TVNotebookPage* const oldPage = std::exchange(FActivePage, page);
    const bool hadFocus = oldPage && oldPage->isAncestorOf(window()->focusWidget());
    if (page) {
        page->raise();
        page->show();
    }
    if (hadFocus) (page && page->isEnabled() ? FirstFocusable(*page) : *this).setFocus();
    if (oldPage) oldPage->hide();
}

void TVNotebook::resizeEvent(QResizeEvent*) {
    // Docking passes hidden pages over.
    for (TVNotebookPage* page : FPages) page->setGeometry(contentsRect());
}

int TVNotebook::IndexOf(const TVNotebookPage* page) const {
    const auto found = std::ranges::find(FPages, page);
    return found == FPages.end() ? -1 : static_cast<int>(found - FPages.begin());
}

void TVNotebook::InsertPage(TVNotebookPage& page) {
    FPages.push_back(&page);
    page.FNotebook = this;
    page.setGeometry(contentsRect());
    Dock(page, TAlign::Client);
}

void TVNotebook::RemovePage(TVNotebookPage& page) {
    page.FNotebook = nullptr;
    std::erase(FPages, &page);
    if (FActivePage == &page) SetActivePage(nullptr);
}

void TVNotebook::ShowControl(const QWidget* control) {
    const auto page = std::ranges::find_if(FPages, [&](const auto* each) { return each->isAncestorOf(control); });
    if (page != FPages.end()) SetActivePage(*page);
}
