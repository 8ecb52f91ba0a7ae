#include "platform/desktop/UShell.h"

#include <QCoreApplication>
#include <QUrl>
#include <csignal>

#include <unistd.h>

#include "platform/base/UFiles.h"
#include "support/UTestDesktopOpener.h"
#include "support/UTestProcess.h"
#include "support/UTestSupport.h"

TEST(Shell, ArgumentsArriveUntouchedAndTheExitIsNoticed) {
    const QString fileName = ScratchPath("a \"b\" $HOME; c");
    std::optional<TProcessWatch> watch;
    watch.emplace(StartProgram("touch", {fileName}), [&] { watch.reset(); });

    ASSERT_TRUE(WaitUntil([&] { return !watch; }));
    EXPECT_TRUE(FileExists(fileName));
    EXPECT_THROW(StartProgram(ScratchPath("missing")), EDesktopError);
}

TEST(Shell, APresenceLockIsSharedAndVisibleToOthers) {
    const auto isFree = [] {
        return TryTool("flock", {"--nonblock", RuntimeFileName("KW-EDIT"), "true"}).ExitCode == 0;
    };
    {
        const TPresenceLock first("KW-EDIT"), second("KW-EDIT");
        EXPECT_FALSE(isFree());
    }
    EXPECT_TRUE(isFree());
}

// On a display, where Qt looks for a browser of its own when the desktop has no opener.
TEST(ShellOnDisplay, TheDesktopIsHandedFilesFoldersAndAddressesAndSaysWhenItCannotOpenThem) {
    const QString file = ScratchPath("Demo/MP4/Demo \"1\", $HOME.mp4");
    ReplaceFile(file, "video");
    const QString folder = QFileInfo(file).path();
    const QString address = "https://example.invalid/help?a=1&b=2";
    const struct {
        const char* what;
        std::function<void(const TDesktopRefusal&)> open;
        QString opened;
    } cases[] = {
        {"a file", [&](const TDesktopRefusal& onRefused) { OpenFile(file, onRefused); }, file},
        {"a folder", [&](const TDesktopRefusal& onRefused) { ShowInFileManager(file, onRefused); }, folder},
        {"an address", [&](const TDesktopRefusal& onRefused) { OpenUrl(QUrl(address), onRefused); }, address},
    };
    for (const auto& [what, open, opened] : cases) {
        for (const TOpenerKind kind : {TOpenerKind::Opens, TOpenerKind::Refuses, TOpenerKind::Missing}) {
            const TTestDesktopOpener opener(kind);
            std::optional<QString> refusal;
            open([&refusal](const QString& message) { refusal = message; });
            if (kind == TOpenerKind::Opens) {
                ASSERT_TRUE(WaitUntil([&] { return !opener.Calls().isEmpty(); })) << what;
                EXPECT_EQ(opener.Calls(), QStringList{opened}) << what;
                FlushEvents();
                EXPECT_FALSE(refusal) << what;
            } else {
                ASSERT_TRUE(WaitUntil([&] { return refusal.has_value(); })) << what << ' ' << int(kind);
                EXPECT_THAT(refusal->toStdString(), testing::HasSubstr('"' + opened.toStdString() + '"')) << what;
                // Without an opener, Qt's own search for a browser was what refused.
                if (kind == TOpenerKind::Missing) {
                    EXPECT_THAT(opener.Calls(), testing::IsEmpty()) << what;
                }
            }
        }
    }
}

namespace {

bool IsRunning(pid_t process) {
    QFile status(QString("/proc/%1/stat").arg(process));
    // The state follows the name in brackets; a process that has ended and waits to be reaped is a zombie, "Z".
    return status.open(QIODevice::ReadOnly) && !status.readAll().contains(") Z ");
}

}  // namespace

TEST(Shell, TheDesktopsOpenerOutlivesTheProgramInASessionOfItsOwn) {
    const TTestDesktopOpener opener(TOpenerKind::Stays);
    // A program of its own hands a file to the desktop and quits as soon as the opener runs.
    const TToolResult program = TryTool(QCoreApplication::applicationDirPath() + "/hand_to_desktop",
                                        {ScratchPath("Talk.mp4"), opener.CallsFileName()});
    ASSERT_EQ(program.ExitCode, 0) << program.Output.toStdString();

    ASSERT_EQ(opener.Processes().size(), 1);
    const auto process = static_cast<pid_t>(opener.Processes().first());
    EXPECT_TRUE(IsRunning(process));
    // Apart from the terminal's, so that a Ctrl+C there does not reach it.
    EXPECT_EQ(getsid(process), process);
    EXPECT_NE(getsid(process), getsid(0));
    kill(process, SIGKILL);
}
