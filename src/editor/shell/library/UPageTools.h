// The Tools page of the side panel: the ready-made annotations of the depot, one category at a time.
#pragma once

#include "editor/shell/library/ULibraryPage.h"

class TVPagebar;

class TPageTools : public TLibraryPage {
public:
    /// Shows the categories of `rootDir` at once, and the first category's items a moment later.
    TPageTools(QWidget* parent, const QString& rootDir);

    /// Builds the page of the depot's tools into `control`, filling it.
    static TPageTools* Execute(QWidget& control);

    TVPagebar* Pagebar = nullptr;

private:
    void PagebarSelect(int index);

    QString FRootDir;
};
