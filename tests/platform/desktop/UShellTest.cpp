#include "platform/desktop/UShell.h"

#include <QUrl>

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

TEST(Shell, TheDesktopIsHandedFilesFoldersAndAddressesAndSaysWhenItCannotOpenThem) {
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
            }
        }
    }
}
