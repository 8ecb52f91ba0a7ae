// The side panel: the property pages of whatever is selected in the edited group, as tabs under its title.
//
// The main window tells it when the selection, the group or the whole movie has changed.
#pragma once

#include <vector>

#include "controls/base/UControl.h"
#include "foundation/bus/UPropTypes.h"
#include "platform/base/UObserver.h"

class TProp;
class TVGroup;
class TVLabel;
class TVMedia;
class TVNotebook;
class TVPagebar;

class TPropManager : public TControl {
public:
    explicit TPropManager(QWidget* parent = nullptr);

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

private:
    void MakeAllPages();
    void ShowPages(const std::vector<TPropPage>& pages, TVMedia* object);
    void ShowTabs(const std::vector<TPropPage>& pages);

    TObserver<TVGroup> FGroup;
    /// In the order of their pages, which is also that of the notebook.
    std::vector<TProp*> FList;
    std::vector<TPropPage> FPages;

    TVLabel* lbTitle;
    TVPagebar* Pagebar;
    TVNotebook* Notebook;
};

/// The main window adopts it: `setParent`, then `Dock(PropManager(), TAlign::Client)`.
TPropManager& PropManager();
