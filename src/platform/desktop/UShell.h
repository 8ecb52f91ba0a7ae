// Starting other programs and handing things to the user's desktop. Nothing here passes through a command shell.
#pragma once

#include <QFile>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/desktop/UDesktop.h"

class QUrl;

using TProcessId = std::int64_t;

/// The program outlives this one. Throws `EDesktopError` when it cannot start.
TProcessId StartProgram(const QString& program, const QStringList& arguments = {});

/// Told, from the event loop, that the desktop could not open something, with a message that names it.
using TDesktopRefusal = std::function<void(const QString& message)>;

/// In the user's browser, or whatever opens that kind of address.
void OpenUrl(const QUrl& url, const TDesktopRefusal& onRefused);

/// In the program that the desktop has for the file; a folder opens in the file manager.
void OpenFile(const QString& path, const TDesktopRefusal& onRefused);

/// Opens the file's folder, with the file selected where the file manager can do that.
void ShowInFileManager(const QString& fileName, const TDesktopRefusal& onRefused);

/// A name in the suite's part of the user's runtime folder, which nobody else can enter.
QString RuntimeFileName(const QString& name);

/// Shows that a program runs, by a shared lock on a runtime file of that name. It never keeps a second one out.
class TPresenceLock {
public:
    explicit TPresenceLock(const QString& name);

private:
    QFile FFile;
};

/// Calls `onExit` once, from the event loop, when the process has ended. `onExit` may destroy the watch.
class TProcessWatch {
public:
    TProcessWatch(TProcessId process, std::function<void()> onExit);
    ~TProcessWatch();

private:
    struct TState;
    std::unique_ptr<TState> FState;
};
