#include "platform/desktop/UShell.h"

#include "platform/base/UFiles.h"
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
