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

}  // namespace

TTestDesktopOpener::TTestDesktopOpener(TOpenerKind kind)
    : FFolder(ScratchPath("Desktop helpers/")), FOldPath(qgetenv("PATH")) {
    const QDir folder(FFolder);
    QFile::remove(folder.filePath("calls"));
    // xdg-open's own code for "no method available"; a file manager that is not there gives dbus-send 1.
    if (kind != TOpenerKind::Missing) {
        const QByteArray code = kind == TOpenerKind::Opens ? "0" : "3";
        WriteScript(folder.filePath("xdg-open"), "printf '%s\\n' \"$1\" >> \"$(dirname \"$0\")/calls\"\nexit " + code);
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
    QFile calls(QDir(FFolder).filePath("calls"));
    if (!calls.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(calls.readAll()).split('\n', Qt::SkipEmptyParts);
}
