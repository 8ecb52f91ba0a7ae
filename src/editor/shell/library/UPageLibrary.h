// The Library page of the side panel: the depot's media library and the user's own, browsed with a breadcrumb. The
// user's folder is watched, so that what is copied into it shows unasked.
#pragma once

#include <QTimer>
#include <functional>
#include <memory>

#include "editor/shell/library/ULibraryPage.h"

class TVBreadcrumb;
class TVDirectoryMonitor;

class TPageLibrary : public TLibraryPage {
public:
    /// Lists `rootDir` and watches `userDir` a moment after it is made.
    TPageLibrary(QWidget* parent, const QString& rootDir, const QString& userDir);
    ~TPageLibrary() override;

    /// Builds the page of the depot's library into `control`, filling it.
    static TPageLibrary* Execute(QWidget& control);

    TVBreadcrumb* Breadcrumb = nullptr;
    TVButton* btShowInExplorer = nullptr;
    TVDirectoryMonitor& DirectoryMonitor() const { return *FDirectoryMonitor; }
    /// While this holds, as during an export, nothing else may touch the movie's resources: a change of the folder
    /// is listed once it no longer holds.
    std::function<bool()> IsMovieBusy;

private:
    void Start();
    void DirOpen(const QString& directory);
    void BreadcrumbSelect();
    void ShowInExplorer() const;
    void UpdateShowInExplorer() const;
    void DirectoryChanged();
    void StartDrag() override;
    void OpenFile(const QString& fileName) override;

    QString FRootDir;
    QString FUserDir;
    /// The folder that each level of the breadcrumb stands for, which may lie outside the depot.
    QStringList FTrail;
    std::unique_ptr<TVDirectoryMonitor> FDirectoryMonitor;
    QTimer FWaitForMovie;
};
