// The second page of the main menu: the version, the maker's links and the update check.
#pragma once

#include "controls/pages/UVNotebook.h"
#include "editor/shell/update/UVUpdater.h"
#include "foundation/bus/UUtilsBroadcast.h"

class TVButton;

class TAboutPage : public TVNotebookPage {
public:
    /// While `webHost` is empty, the buttons that need it are disabled.
    TAboutPage(TVNotebook* notebook, const QString& webHost);

    void CheckForUpdates() { FUpdater.Check(); }

private:
    TVButton* AddButton(const QString& name, QChar glyph, const QString& caption);
    void AddLink(const QString& name, QChar glyph, const QString& caption, const QString& path);
    void OpenWebPage(const QString& path) const;
    void ShowCheckRunning();
    void ShowCheckResult();

    QString FWebHost;
    TVUpdater FUpdater;
    TVButton* btnCheckUpdates = nullptr;
    TVSubscription FSubscription;
};
