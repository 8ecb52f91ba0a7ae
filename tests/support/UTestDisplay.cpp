#include "support/UTestDisplay.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/base/UError.h"
#include "support/UTestWait.h"

TTestDisplay::TTestDisplay()
    : FServer("Xvfb", {"-displayfd", "1", "-screen", "0", QString("%1x%2x24").arg(kWidth).arg(kHeight), "-dpi", "96",
                       "-nolisten", "tcp", "-noreset"}) {
    while (!FServer.canReadLine()) {
        if (!FServer.waitForReadyRead(kPatienceMs)) throw EError("The X server did not start.");
    }
    qputenv("DISPLAY", ':' + FServer.readLine().trimmed());

    // The window manager announces itself before it listens for new windows; its start-up command runs after.
    const QTemporaryDir folder;
    const QString ready = folder.filePath("ready");
    FWindowManager.emplace("openbox", QStringList{"--sm-disable", "--startup", "touch " + ready});
    if (!WaitUntil([&] { return QFileInfo::exists(ready); })) throw EError("The window manager did not start.");
}

TTestDisplay::~TTestDisplay() {
    qunsetenv("DISPLAY");
}

QByteArray XDoTool(const QString& command) {
    return RunTool("xdotool", QProcess::splitCommand(command)).trimmed();
}

QRect ServerWindowRect(const QString& window) {
    const QString info = QString::fromUtf8(RunTool("xwininfo", {"-id", window}));
    const auto field = [&info](const QString& name) {
        const qsizetype at = info.indexOf(name + ':');
        if (at < 0) throw EError("xwininfo does not tell the " + name + '.');
        return info.mid(at + name.size() + 1).section('\n', 0, 0).trimmed().toInt();
    };
    return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")};
}
