// The launcher's settings, read on first use and written back to "launch.cfg" when the program ends.
#pragma once

#include <QStringList>

namespace launcher {

class TVConfig {
public:
    TVConfig();
    /// Saves; a failure is only logged.
    ~TVConfig();
    TVConfig(const TVConfig&) = delete;
    TVConfig& operator=(const TVConfig&) = delete;

    /// False when "launch.cfg" is missing or damaged.
    bool Load();
    /// Throws `EFileError`.
    void Save() const;
    void Reset() { ShowOnLaunch = true; }

    /// The editor's list, newest first. The launcher only reads it.
    const QStringList& RecentMovies() const { return FRecentMovies; }

    /// Without it the launcher starts the editor at once.
    bool ShowOnLaunch = true;

private:
    QStringList FRecentMovies;
};

TVConfig& VConfig();

}  // namespace launcher
