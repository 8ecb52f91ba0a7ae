// The desktop's opener of files, folders and addresses, replaced for as long as the object lives.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

enum class TOpenerKind {
    Opens,    ///< Does what it is asked.
    Refuses,  ///< Ends as xdg-open does when no program can open the thing.
    Missing,  ///< Neither an opener nor a browser can be found.
    Stays,    ///< Does what it is asked and runs on, as the openers of some desktops do until the program ends.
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
    /// Where the opener notes its calls, for a program of the test's own that waits for one.
    QString CallsFileName() const;
    /// The process of each call.
    QList<qint64> Processes() const;

private:
    QStringList Lines(const QString& name) const;

    QString FFolder;
    QByteArray FOldPath;
};
