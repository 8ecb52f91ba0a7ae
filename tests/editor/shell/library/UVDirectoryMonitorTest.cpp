#include "editor/shell/library/UVDirectoryMonitor.h"

#include <QTemporaryDir>

#include "support/UTestSupport.h"
#include "support/UTestWait.h"

namespace {

void Touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(DirectoryMonitor, WatchesTheFolderItIsGivenFromStartToStop) {
    QTemporaryDir first, second;
    TVDirectoryMonitor monitor;
    QStringList added;
    monitor.OnChange = [&added](TVDirectoryMonitorAction action, const QString& path) {
        if (action == daFileAdded) added << path;
    };
    monitor.SetActions(ActionsToWatch({awChangeFileName, awChangeDirName, awChangeCreation}));
    monitor.SetDirectory(first.path());
    EXPECT_FALSE(monitor.Active());
    monitor.Start();

    Touch(first.path() + "/one.png");
    ASSERT_TRUE(WaitUntil([&] { return added.size() == 1; }));
    // A new folder restarts the watch there.
    monitor.SetDirectory(second.path());
    Touch(first.path() + "/ignored.png");
    Touch(second.path() + "/two.png");
    ASSERT_TRUE(WaitUntil([&] { return added.size() == 2; }));
    EXPECT_EQ(added, QStringList({first.path() + "/one.png", second.path() + "/two.png"}));

    monitor.Stop();
    EXPECT_FALSE(monitor.Active());
    Touch(second.path() + "/three.png");
    FlushEvents();
    EXPECT_EQ(added.size(), 2);
}

}  // namespace
