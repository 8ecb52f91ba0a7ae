#include "platform/desktop/UFolderWatch.h"

#include <QTemporaryDir>

#include "support/UTestSupport.h"
#include "support/UTestWait.h"

namespace {

struct TSeen {
    TFolderChange Change;
    QString Path;
    bool operator==(const TSeen&) const = default;
};

void PrintTo(const TSeen& seen, std::ostream* out) {
    *out << static_cast<int>(seen.Change) << " " << seen.Path.toStdString();
}

class FolderWatch : public testing::Test {
protected:
    std::unique_ptr<TFolderWatch> Watch(bool subfolders, std::uint8_t changes) {
        return std::make_unique<TFolderWatch>(folder.path(), subfolders, changes,
                                              [this](TFolderChange change, const QString& path) {
                                                  seen.push_back({change, path});
                                              });
    }
    QString Path(const QString& name) const { return folder.path() + '/' + name; }
    static void Write(const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("data");
    }
    /// Waits until `wanted` has been seen, in that order, and nothing else in between.
    bool SeenInTurn(const std::vector<TSeen>& wanted) {
        return WaitUntil([&] { return seen.size() >= wanted.size(); }) &&
               std::vector(seen.begin(), seen.begin() + std::ssize(wanted)) == wanted;
    }

    QTemporaryDir folder;
    std::vector<TSeen> seen;
};

TEST_F(FolderWatch, ReportsFilesMadeWrittenRenamedAndDeletedWithTheirFullPaths) {
    const auto watch = Watch(true, changeNames | changeContents);
    ASSERT_TRUE(watch->Watching());
    Write(Path("a.png"));
    ASSERT_TRUE(QFile::rename(Path("a.png"), Path("b.png")));
    ASSERT_TRUE(QFile::remove(Path("b.png")));
    EXPECT_TRUE(SeenInTurn({{TFolderChange::Added, Path("a.png")},
                            {TFolderChange::Modified, Path("a.png")},
                            {TFolderChange::RenamedOldName, Path("a.png")},
                            {TFolderChange::RenamedNewName, Path("b.png")},
                            {TFolderChange::Removed, Path("b.png")}}))
        << testing::PrintToString(seen);
}

TEST_F(FolderWatch, FollowsNewSubfoldersOnlyWhenAskedTo) {
    for (const bool subfolders : {true, false}) {
        seen.clear();
        const QString sub = subfolders ? "deep" : "flat";
        const auto watch = Watch(subfolders, changeNames | changeFolderNames);
        ASSERT_TRUE(QDir(folder.path()).mkpath(sub + "/inner"));
        // A folder made together with its own folder is caught up with when it is first seen.
        ASSERT_TRUE(WaitUntil([&] { return !seen.empty(); }));
        Write(Path(sub + "/inner/x.txt"));
        Write(Path(sub + ".txt"));
        ASSERT_TRUE(WaitUntil([&] { return seen.back().Path == Path(sub + ".txt"); }));
        const bool sawInner = std::ranges::count(seen, TSeen{TFolderChange::Added, Path(sub + "/inner/x.txt")}) == 1;
        EXPECT_EQ(sawInner, subfolders) << testing::PrintToString(seen);
    }
}

TEST_F(FolderWatch, EndsWhenItsFolderGoesAndWatchesNothingThatIsNotThere) {
    EXPECT_FALSE(TFolderWatch(Path("missing"), true, changeNames, [](TFolderChange, const QString&) {}).Watching());

    ASSERT_TRUE(QDir(folder.path()).mkdir("gone"));
    TFolderWatch watch(Path("gone"), true, changeNames, [](TFolderChange, const QString&) {});
    ASSERT_TRUE(watch.Watching());
    ASSERT_TRUE(QDir(Path("gone")).removeRecursively());
    EXPECT_TRUE(WaitUntil([&] { return !watch.Watching(); }));
}

TEST_F(FolderWatch, ReportsNothingOnceDestroyed) {
    auto watch = Watch(false, changeNames);
    Write(Path("late.txt"));
    watch.reset();
    // Whatever it had read but not yet delivered goes with it.
    FlushEvents();
    EXPECT_TRUE(seen.empty()) << testing::PrintToString(seen);
}

}  // namespace
