#include "platform/base/UFiles.h"

#include <QDir>
#include <mutex>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/UTestFullDisk.h"
#include "support/UTestSupport.h"

namespace {

/// The descriptors of this process that lead to a temporary of ours, and whether each closes when a program starts.
std::vector<bool> TemporaryDescriptorsCloseOnStart() {
    std::vector<bool> closes;
    DIR* const folder = opendir("/proc/self/fd");
    if (!folder) return closes;
    while (const dirent* entry = readdir(folder)) {
        char target[4096];
        const ssize_t size = readlinkat(dirfd(folder), entry->d_name, target, sizeof target - 1);
        if (size <= 0 || !std::string_view(target, size).ends_with(".wrenfold-tmp")) continue;
        const int flags = fcntl(std::atoi(entry->d_name), F_GETFD);
        if (flags >= 0) closes.push_back(flags & FD_CLOEXEC);
    }
    closedir(folder);
    return closes;
}

}  // namespace

TEST(ReplaceFile, AFullDiskLeavesTheOldFileAndNothingElse) {
    const QString fileName = ScratchPath("movie.qpx");
    ReplaceFile(fileName, "old");

    for (const int size : {200, 200'000}) {
        const TFullDisk fullDisk(100);
        // A write that the disk cuts short still gives the reason.
        EXPECT_THAT([&] { ReplaceFile(fileName, QByteArray(size, 'x')); },
                    testing::ThrowsMessage<EFileError>(testing::StrEq(
                        QString("Cannot create file \"%1\". File too large").arg(fileName).toStdString())))
            << size;
    }

    EXPECT_EQ(ReadFile(fileName), "old");
    EXPECT_EQ(QFileInfo(fileName).dir().entryList(QDir::Files | QDir::Hidden), QStringList{"movie.qpx"});
}

TEST(ReplaceFile, TidiesOnlyTheTemporariesThatKilledWritesOfThatFileLeft) {
    // The long names, of 250 and 255 bytes, leave their temporaries no room for the whole name, which is cut between
    // characters of three and four bytes; the others hold wildcards of file listings and of Qt's text formatting.
    const QString longName = 'a' + QString(80, QChar(0x8BB2)) + "12345.qpx";
    QString longestName = "abc";
    for (int i = 0; i < 62; ++i) longestName += QString::fromUcs4(U"\U0001F600", 1);
    longestName += ".qpx";
    ASSERT_EQ(QFile::encodeName(longName).size(), 250);
    ASSERT_EQ(QFile::encodeName(longestName).size(), 255);
    const QStringList targets{"a [1].qpx", "Talk%2.qpx", "Talk 50%3x.qpx", longName, longestName};
    // A file system holds names of up to 255 bytes.
    const auto isTooLong = [](const QString& name) { return QFile::encodeName(name).size() > 255; };

    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        const QDir folder(ScratchPath("Tidy/" + QString::number(targets.indexOf(target)) + '/'));
        // The user's own files, and names close to those of the temporaries: another file's, and a few near misses.
        QStringList kept = QStringList{"%1.backup",
                                       "%1.2024v1",
                                       "%1.bak",
                                       "%1.Ab3xY9",
                                       ".%1.Ab3xY9",
                                       "%1.Ab3xY9.wrenfold-tmp",
                                       ".%1.Ab3x.wrenfold-tmp",
                                       ".%1.Ab3xY9.wrenfold-tmp.1",
                                       ".b.qpx.Ab3xY9.wrenfold-tmp",
                                       ".a 1.qpx.Ab3xY9.wrenfold-tmp"}
                               .replaceInStrings("%1", target);
        kept.removeIf(isTooLong);
        // What a write that was killed before its rename leaves.
        const QString killed = [&] {
            TReplacingFile write(folder.filePath(target));
            EXPECT_TRUE(write.Open()) << write.ErrorString().toStdString();
            return QFileInfo(write.Temporary().fileName()).fileName();
        }();
        // What an export that was killed leaves: its work folder, with the writer's file and that file's temporary.
        const QString killedWork = [&] {
            TReplacingWorkFile work(folder.filePath(target));
            EXPECT_TRUE(work.Open()) << work.ErrorString().toStdString();
            return QFileInfo(work.FileName()).dir().dirName();
        }();
        ASSERT_TRUE(folder.mkdir(killedWork));
        QStringList left =
            QStringList{".%1.Ab3xY9.wrenfold-tmp", ".%1.000000.wrenfold-tmp"}.replaceInStrings("%1", target);
        left.removeIf(isTooLong);
        left += QStringList{killed, killedWork + '/' + target, killedWork + '/' + killed};
        for (const QString& name : kept + left) {
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(name.toUtf8()) == name.toUtf8().size())
                << name.toStdString();
        }

        ReplaceFile(folder.filePath(target), "new");

        EXPECT_THAT(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                    testing::UnorderedElementsAreArray(kept + QStringList{target}));
        for (const QString& name : kept) {
            EXPECT_EQ(ReadFile(folder.filePath(name)), name.toUtf8()) << name.toStdString();
        }
        EXPECT_EQ(ReadFile(folder.filePath(target)), "new");
    }
}

TEST(ReplaceFile, LeavesTheTemporaryOfAWriteThatGoesOn) {
    const QString fileName = ScratchPath("Both/a.qpx");
    TReplacingFile slow(fileName);
    ASSERT_TRUE(slow.Open()) << slow.ErrorString();
    ASSERT_EQ(slow.Temporary().write("slow"), 4);

    ReplaceFile(fileName, "quick");
    EXPECT_EQ(ReadFile(fileName), "quick");
    ASSERT_TRUE(slow.Commit()) << slow.ErrorString();

    EXPECT_EQ(ReadFile(fileName), "slow");
    EXPECT_EQ(QFileInfo(fileName).dir().entryList(QDir::Files | QDir::Hidden), QStringList{"a.qpx"});
}

TEST(ReplaceFile, WritesOfTheSameFileAtOnceAllSucceed) {
    // A lock belongs to an open file, so writers on threads contend as writers in processes do. A quarter of them
    // put their content in place; the rest give up once their temporary is open, which makes new temporaries and
    // tidy-ups of the folder quickly.
    constexpr int kWriters = 32;
    constexpr int kWrites = 400;
    const QString fileName = ScratchPath("Together/Talk.qpx");
    std::mutex guard;
    QStringList failures;
    const auto fail = [&](const QString& failure) {
        const std::scoped_lock lock(guard);
        failures.append(failure);
    };
    {
        std::vector<std::jthread> writers;
        for (int writer = 0; writer < kWriters; ++writer) {
            writers.emplace_back([&, writer] {
                for (int i = 0; i < kWrites; ++i) {
                    TReplacingFile write(fileName);
                    if (!write.Open()) {
                        fail(write.ErrorString());
                    } else if (!QFileInfo::exists(write.Temporary().fileName())) {
                        fail("An open temporary was removed.");
                    } else if (writer % 4 == 0 && !(write.Temporary().write("x") == 1 && write.Commit())) {
                        fail(write.ErrorString());
                    }
                }
            });
        }
    }

    EXPECT_EQ(failures.size(), 0) << "of " << kWriters * kWrites << ", first: " << failures.value(0).toStdString();
    EXPECT_EQ(QFileInfo(fileName).dir().entryList(QDir::Files | QDir::Hidden), QStringList{"Talk.qpx"});
}

TEST(ReplaceFile, AWriteNeverClaimsATemporaryThatATidyUpHasTaken) {
    // A write locks its new temporary once; here a thread tries again and again, and so meets the moment when a
    // tidy-up that took the same file for a stray lets go of it, if the file is still there then.
    constexpr int kAttempts = 300;
    const QString target = ScratchPath("Claimed/Talk.qpx");
    int seenHeld = 0, claimed = 0;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const QString stray = [&] {
            TReplacingFile write(target);
            EXPECT_TRUE(write.Open());
            return write.Temporary().fileName();
        }();
        const int handle = open(QFile::encodeName(stray).constData(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        ASSERT_GE(handle, 0);
        std::atomic<bool> isSaved = false;
        std::jthread claimant([&] {
            bool wasHeld = false;
            for (;;) {
                if (flock(handle, LOCK_EX | LOCK_NB) != 0) {
                    wasHeld = true;
                    continue;
                }
                struct stat status {};
                fstat(handle, &status);
                flock(handle, LOCK_UN);
                if (wasHeld) {
                    ++seenHeld;
                    claimed += status.st_nlink > 0 ? 1 : 0;
                    return;
                }
                if (status.st_nlink == 0 || isSaved) return;
            }
        });
        ReplaceFile(target, "saved");
        isSaved = true;
        claimant.join();
        close(handle);
        QFile::remove(stray);
    }

    EXPECT_EQ(claimed, 0) << "of " << seenHeld << " seen held";
}

TEST(ReplaceFile, NoDescriptorOfAWriteIsLeftToAProgramStartedMeanwhile) {
    constexpr int kWrites = 500;
    const QString fileName = ScratchPath("Started/Talk.qpx");
    std::atomic<bool> isWriting = true;
    int seen = 0, inherited = 0;
    std::jthread watcher([&] {
        while (isWriting) {
            for (const bool closes : TemporaryDescriptorsCloseOnStart()) {
                ++seen;
                inherited += closes ? 0 : 1;
            }
        }
    });
    for (int i = 0; i < kWrites; ++i) ReplaceFile(fileName, "x");
    isWriting = false;
    watcher.join();

    EXPECT_EQ(inherited, 0) << "of " << seen;
}

TEST(ReplaceFile, KeepsThePermissionsAndTheLinkAndUncommittedLeavesNothing) {
    const auto mode = [](const QString& fileName) {
        struct stat status {};
        return stat(QFile::encodeName(fileName).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
    };
    const QString real = ScratchPath("Kept/real.qpx");
    const QString link = ScratchPath("Kept/link.qpx");
    ReplaceFile(real, "old");
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(mode(real), 0666 & ~mask);
    ASSERT_EQ(chmod(QFile::encodeName(real).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(real, link));

    ReplaceFile(link, "new");
    EXPECT_EQ(ReadFile(real), "new");
    EXPECT_EQ(mode(real), 0640);
    {
        // A writer of its own makes its file with the mode it likes.
        TReplacingWorkFile work(link);
        ASSERT_TRUE(work.Open()) << work.ErrorString();
        ReplaceFile(work.FileName(), "worked");
        ASSERT_EQ(chmod(QFile::encodeName(work.FileName()).constData(), 0600), 0);
        ASSERT_TRUE(work.Commit()) << work.ErrorString();

        TReplacingFile dropped(real);
        ASSERT_TRUE(dropped.Open());
        dropped.Temporary().write("dropped");
        TReplacingWorkFile droppedWork(real);
        ASSERT_TRUE(droppedWork.Open());
        ReplaceFile(droppedWork.FileName(), "dropped");
    }

    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadFile(real), "worked");
    EXPECT_EQ(mode(real), 0640);
    EXPECT_THAT(QFileInfo(real).dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                testing::UnorderedElementsAre("real.qpx", "link.qpx"));
}

TEST(LowerExtension, LooksOnlyAtTheLastComponent) {
    EXPECT_EQ(LowerExtension("/a.b/Clip.Old.MP4"), ".mp4");
    EXPECT_EQ(LowerExtension("/a.b/Clip"), "");
    EXPECT_EQ(LowerExtension("Clip"), "");
}
