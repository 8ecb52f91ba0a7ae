#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "model/movie/UVMovie.h"
#include "platform/base/UFiles.h"
#include "support/UTestItems.h"
#include "support/UTestSupport.h"

namespace {

constexpr TColor kOld = 0x111111, kNew = 0x222222;

/// A movie big enough that a save takes a while.
TVMovie& BigMovie() {
    TVMovie& movie = VMovie();
    for (int i = 0; i < 3000; ++i) AddBox(movie.Root(), 0, 1000 + i, static_cast<float>(i % 500));
    return movie;
}

/// Saves the movie by `save`, with the old and the new colour in turn, in a child process, and kills that at many
/// moments, from before its first write to well into its second save. Gives what was on disk after each kill, and
/// expects nothing else beside it once the next save has tidied what a kill in its last moment may leave.
template <class TSave>
std::vector<QByteArray> KillSaves(TVMovie& movie, const QString& file, TSave save) {
    QElapsedTimer clock;
    clock.start();
    movie.SetColor(kOld);
    EXPECT_TRUE(save(file));
    const auto oneSave = std::chrono::nanoseconds(clock.nsecsElapsed());

    std::mt19937 random(12);
    std::vector<QByteArray> kept;
    for (int moment = 0; moment < 40; ++moment) {
        const pid_t child = fork();
        if (child == 0) {
            for (bool isNew = true;; isNew = !isNew) {
                movie.SetColor(isNew ? kNew : kOld);
                if (!save(file)) _exit(1);
            }
        }
        EXPECT_GT(child, 0);
        std::this_thread::sleep_for(oneSave * std::uniform_real_distribution(0.0, 2.5)(random));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the saves failed";
        kept.push_back(ReadFile(file));
        EXPECT_TRUE(save(file));
        EXPECT_THAT(
            QFileInfo(file).dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            testing::ElementsAre(QFileInfo(file).fileName()))
            << "after kill " << moment;
    }
    return kept;
}

TEST(Movie, AKillAtAnyMomentOfASaveLeavesTheOldOrTheNewProjectWhole) {
    TVMovie& movie = BigMovie();
    const QString file = ScratchPath("Killed/Demo.qpx");
    const QString reference = ScratchPath("Reference.qpx");
    QByteArray saved[2];
    for (const TColor color : {kOld, kNew}) {
        movie.SetColor(color);
        ASSERT_TRUE(movie.Save(reference));
        saved[color == kNew] = ReadFile(reference);
    }

    for (const QByteArray& kept : KillSaves(movie, file, [&movie](const QString& name) { return movie.Save(name); }))
        EXPECT_TRUE(kept == saved[0] || kept == saved[1]) << kept.size() << " of " << saved[0].size() << " bytes";
    ASSERT_TRUE(movie.Open(file));
    EXPECT_EQ(movie.Root().Children().Count(), 3000);
}

TEST(Movie, AKillAtAnyMomentOfAPackingLeavesTheOldOrTheNewPackageWhole) {
    TVMovie& movie = BigMovie();
    const QString package = ScratchPath("Killed/Demo.qpx-zip");
    const std::vector<QByteArray> kept =
        KillSaves(movie, package, [&movie](const QString& name) { return movie.SaveZip(name); });

    const QString copy = ScratchPath("Copy/Demo.qpx-zip");
    CreateFolder(ScratchPath("Copy"));
    for (const QByteArray& content : kept) {
        ReplaceFile(copy, content);
        TVMovie opened;
        const QString project = opened.OpenZip(copy);
        ASSERT_FALSE(project.isEmpty()) << opened.LastError();
        ASSERT_TRUE(opened.Open(project)) << opened.LastError();
        EXPECT_THAT(opened.Color(), testing::AnyOf(kOld, kNew));
        EXPECT_EQ(opened.Root().Children().Count(), 3000);
    }
}

}  // namespace
