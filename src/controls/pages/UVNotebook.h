// A stack of pages of which at most one shows. It has no tabs of its own.
#pragma once

#include <vector>

#include "controls/base/UControl.h"

class TVNotebook;

/// Fills its notebook, and is hidden unless it is the active page.
class TVNotebookPage : public TControl {
public:
    explicit TVNotebookPage(TVNotebook* notebook = nullptr, const QString& name = {});
    ~TVNotebookPage() override;

    TVNotebook* Notebook() const { return FNotebook; }
    /// Makes this the notebook's last page. A notebook owns its pages; null hands the page to the caller.
    void SetNotebook(TVNotebook* notebook);

    /// -1 without a notebook.
    int PageIndex() const;
    /// Clamped to the pages there are.
    void SetPageIndex(int index);

private:
    friend class TVNotebook;

    TVNotebook* FNotebook = nullptr;
};

class TVNotebook : public TControl {
public:
    explicit TVNotebook(QWidget* parent = nullptr, const QString& name = {});
    ~TVNotebook() override;

    int PageCount() const { return static_cast<int>(FPages.size()); }
    /// Throws `std::out_of_range`.
    TVNotebookPage* GetPage(int index) const { return FPages.at(index); }
    /// Wraps around. From a page that is not here, the first page going forward and the last going back.
    TVNotebookPage* FindNextPage(const TVNotebookPage* page, bool goForward) const;

    /// Null until one is set, and after the active page has left.
    TVNotebookPage* ActivePage() const { return FActivePage; }
    /// Ignores another notebook's page. A focus that lay on the old page moves to the new one.
    void SetActivePage(TVNotebookPage* page);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class TVNotebookPage;

    int IndexOf(const TVNotebookPage* page) const;
    void InsertPage(TVNotebookPage& page);
    void RemovePage(TVNotebookPage& page);
    void ShowControl(const QWidget* control);

    std::vector<TVNotebookPage*> FPages;
    TVNotebookPage* FActivePage = nullptr;
};
