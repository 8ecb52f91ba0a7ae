// The desktop's opener of files, folders and addresses, replaced for as long as the object lives.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

enum class TOpenerKind {
    Opens,    ///< Does what it is asked.
    Refuses,  ///< Ends as xdg-open does when no program can open the thing.
    Missing,  ///< Neither an opener nor a browser can be found.
};

/// An `xdg-open` of that kind first on the PATH, and a `dbus-send` that no file manager answers.
class [[nodiscard]] TTestDesktopOpener {
public:
    explicit TTestDesktopOpener(TOpenerKind kind);
    ~TTestDesktopOpener();
    TTestDesktopOpener(const TTestDesktopOpener&) = delete;
    TTestDesktopOpener& operator=(const TTestDesktopOpener&) = delete;

    /// What the opener was asked to open, one call each.
    QStringList Calls() const;

private:
    QString FFolder;
    QByteArray FOldPath;
};
