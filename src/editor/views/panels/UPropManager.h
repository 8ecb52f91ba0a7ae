// The side panel: the property pages of whatever is selected in the edited group, as tabs under its title.
//
// The main window tells it when the selection, the group or the whole movie has changed.
#pragma once

#include <array>
#include <vector>

#include "controls/base/UControl.h"
#include "editor/views/panels/UProp.h"
#include "foundation/bus/UPropTypes.h"
#include "platform/base/UObserver.h"

class TVGroup;
class TVLabel;
class TVNotebook;
class TVPagebar;

class TPropManager : public TControl {
public:
    explicit TPropManager(QWidget* parent = nullptr);
    ~TPropManager() override;

    /// Turns null when the group is destroyed. Without one the movie's page shows.
    TVGroup* Group() const { return FGroup; }
    void SetGroup(TVGroup* group);

    /// `propNone` while there is no tab.
    TPropPage ActivePage() const;
    /// Nothing for a page that is not among the tabs.
    void SetActivePage(TPropPage page);

    /// Shows the pages of the selection. The active page stays if the new selection has it too.
    void UpdateProperties();
    /// After the selected item was renamed.
    void UpdateTitle();
    /// Unbinds every panel, so that the next `UpdateProperties` reads everything anew.
    void Reset();

    /// The panel of a page, for the tests and for whoever opens a page by hand. Null for `propNone`.
    TProp* Panel(TPropPage page) const;
    const QString& Title() const;

private:
    /// What the selection shows: its title, its pages, and what the pages are bound to.
    struct TShown {
        QString Title;
        const std::vector<TPropPage>* Pages = nullptr;
        TPropObject Object;
    };

    void MakeAllPages();
    TShown Selected();
    void ShowPages(const std::vector<TPropPage>& pages, const TPropObject& object);
    void ShowTabs(const std::vector<TPropPage>& pages);

    TObserver<TVGroup> FGroup;
    /// By page; the notebook page of each panel is its page less one.
    std::array<TProp*, propVisualContentFxs + 1> FList{};
    /// The list shown in the page bar: where it came from, which is known again by its address, and what it held.
    const std::vector<TPropPage>* FPagesSource = nullptr;
    std::vector<TPropPage> FPages;
    /// The movie's list, which the movie makes anew on every call.
    std::vector<TPropPage> FMoviePages;
    /// A new list for each showing of several items, so that their tabs are made anew each time.
    std::vector<TPropPage> FMultiselectionPages;
    std::vector<TPropPage> FNoPages;
    TPropObject FSender;
    /// Turns null when the item that the panels were bound to goes, so that one made at its address is bound anew.
    TObserver<TVMedia> FSenderItem;

    TVLabel* lbTitle;
    TVPagebar* Pagebar;
    TVNotebook* Notebook;
};

/// The main window adopts it: `setParent`, then `Dock(PropManager(), TAlign::Client)`.
TPropManager& PropManager();
