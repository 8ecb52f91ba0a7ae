#include "support/UTestDesktopOpener.h"

#include <QDir>
#include <QFile>

#include "platform/base/UFiles.h"
#include "support/UTestSupport.h"

namespace {

void WriteScript(const QString& fileName, const QByteArray& body) {
    ReplaceFile(fileName, "#!/bin/sh\n" + body);
    QFile::setPermissions(fileName, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

/// For a shell, between single quotes.
QByteArray Quoted(const QString& text) {
    return '\'' + QFile::encodeName(text).replace("'", "'\\''") + '\'';
}

}  // namespace

TTestDesktopOpener::TTestDesktopOpener(TOpenerKind kind)
    : FFolder(ScratchPath("Desktop helpers/")), FOldPath(qgetenv("PATH")) {
    const QDir folder(FFolder);
    for (const char* name : {"calls", "processes", "xdg-open"}) QFile::remove(folder.filePath(name));
    // The notes go to full paths, so that an opener that runs where none should is noted as well.
    const QByteArray note = "printf '%s\\n' \"$1\" >> " + Quoted(folder.filePath("calls")) + "\nprintf '%s\\n' $$ >> " +
                            Quoted(folder.filePath("processes")) + '\n';
    // xdg-open's own code for "no method available"; a file manager that is not there gives dbus-send 1.
    switch (kind) {
        case TOpenerKind::Opens: WriteScript(folder.filePath("xdg-open"), note + "exit 0"); break;
        case TOpenerKind::Refuses: WriteScript(folder.filePath("xdg-open"), note + "exit 3"); break;
        case TOpenerKind::Stays: WriteScript(folder.filePath("xdg-open"), note + "exec sleep 600"); break;
        case TOpenerKind::Missing: break;
    }
    WriteScript(folder.filePath("dbus-send"), "exit 1");
    // With no opener, nothing else on the PATH may stand in for it: Qt would look for a browser there.
    qputenv("PATH",
            kind == TOpenerKind::Missing ? QFile::encodeName(FFolder) : QFile::encodeName(FFolder) + ':' + FOldPath);
}

TTestDesktopOpener::~TTestDesktopOpener() {
    qputenv("PATH", FOldPath);
}

QStringList TTestDesktopOpener::Calls() const {
    return Lines("calls");
}

QString TTestDesktopOpener::CallsFileName() const {
    return QDir(FFolder).filePath("calls");
}

QList<qint64> TTestDesktopOpener::Processes() const {
    QList<qint64> processes;
    for (const QString& line : Lines("processes")) processes.append(line.toLongLong());
    return processes;
}

QStringList TTestDesktopOpener::Lines(const QString& name) const {
    QFile lines(QDir(FFolder).filePath(name));
    if (!lines.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(lines.readAll()).split('\n', Qt::SkipEmptyParts);
}
