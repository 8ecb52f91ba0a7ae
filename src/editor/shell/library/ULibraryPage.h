// What the Tools and the Library page share: a frame with a search strip over one explorer, and how tiles open.
#pragma once

#include "controls/base/UControl.h"

class TVButton;
class TVExplorer;
class TVLabel;

class TLibraryPage : public TControl {
public:
    TVExplorer& Explorer() const { return *FExplorer; }

protected:
    TLibraryPage(QWidget* parent, const QString& name);

    /// Call once the bars above the search strip are docked.
    void AddExplorer();
    /// Tells the editor that a tile is on its way to the canvas.
    virtual void StartDrag();
    /// Imports the file at the canvas's origin, a picture by way of its dialog.
    virtual void OpenFile(const QString& fileName);

    TControl* pnlSearch = nullptr;
    TVLabel* lbSearch = nullptr;
    TVButton* btClearFilter = nullptr;

private:
    void FilterChanged();

    TVExplorer* FExplorer = nullptr;
};
