// Damaged cursor tracks, recording descriptions and MP4 files, read and used as the editor and recorder would.
#include <QtEndian>
#include <iostream>

#include "contents/cursors/UCursorsReader.h"
#include "media/recording/URecordInfo.h"
#include "media/writers/UMFFastStart.h"
#include "platform/base/UError.h"
#include "platform/base/UFiles.h"
#include "support/UTestMedia.h"
#include "support/UTestMutator.h"
#include "support/UTestRecording.h"
#include "support/UTestSupport.h"

namespace {

constexpr std::int64_t kTimes[] = {-5, 0, 250, 399, 400, 10'000, 1LL << 40};

/// What a loaded track promises its readers.
void ExpectSound(const TCursorsReader& reader) {
    const TCursorTrack& track = reader.Track();
    ASSERT_FALSE(track.Samples.empty());
    EXPECT_GE(track.Samples.front().Time, 0);
    for (size_t i = 1; i < track.Samples.size(); ++i) ASSERT_LE(track.Samples[i - 1].Time, track.Samples[i].Time);
    for (const TCursorSample& sample : track.Samples) {
        ASSERT_GE(sample.PointerIndex, 0);
        ASSERT_LT(sample.PointerIndex, static_cast<int>(track.Pointers.Items().size()));
    }
    for (const std::int64_t time : kTimes) {
        const TCursorSample& sample = reader.Seek(time);
        const TCursorsPointer& pointer = reader.PointerOf(sample);
        static_cast<void>(pointer);
        for (const int backtrack : {0, 300, 1 << 30}) {
            static_cast<void>(reader.GetLastLeftClicks(time, backtrack));
            static_cast<void>(reader.GetLastRightClicks(time, backtrack));
        }
        int lastIndex = -1;
        static_cast<void>(reader.GetLastLeftClickSound(time, 200, lastIndex));
    }
}

TEST(DamagedFiles, CursorTracksLoadWithAClearErrorOrAsATrackThatKeepsItsPromises) {
    const QString file = ScratchPath("Work/Desktop.cursors");
    const TCursorTrack track =
        TrackOf({{0, 10, 10, 0}, {250, 60, 30, 1}, {400, 61, 31, 0}}, {{250, 60, 30}}, {{400, 61, 31}});
    SaveCursorTrack(file, track);
    const std::vector<QByteArray> valid = {ReadFile(file), HandWrittenTrack(track)};
    int loaded = 0;
    ForEachFuzzInput(300, [&](TFuzzStep step, TMutator& mutator) {
        const QByteArray input = mutator.Mutate(valid[step.Index % 2], TFileForm::Bson, valid);
        KeepFuzzInput("last.cursors", input);
        ReplaceFile(file, input);
        const TFolderState before = FolderState(ScratchPath("Work"));
        try {
            const TCursorsReader reader(file);
            ExpectSound(reader);
            ++loaded;
        } catch (const EError& error) {
            EXPECT_FALSE(MessageOf(error).isEmpty());
        }
        EXPECT_EQ(ChangesBetween(before, FolderState(ScratchPath("Work"))), QStringList()) << step.Index;
    });
    std::cout << loaded << " tracks loaded\n";
}

TEST(DamagedFiles, RecordInfoLoadsWithAClearErrorOrAsSessions) {
    const QString file = ScratchPath(QString("Work/") + kRecordInfoFileName);
    SaveRecordInfo(file, {{1500, {"/R/desktop.cursors", "/R/desktop.mp4"}}, {}, {20, {"/R/b.mp4"}}});
    const QByteArray valid = ReadFile(file);
    int loaded = 0;
    ForEachFuzzInput(300, [&](TFuzzStep step, TMutator& mutator) {
        const QByteArray input = mutator.Mutate(valid, TFileForm::Json);
        KeepFuzzInput("last.info", input);
        ReplaceFile(file, input);
        const TFolderState before = FolderState(ScratchPath("Work"));
        try {
            const TRecordInfo sessions = LoadRecordInfo(file);
            SaveRecordInfo(ScratchPath("Out/record.info"), sessions);
            EXPECT_EQ(LoadRecordInfo(ScratchPath("Out/record.info")), sessions);
            ++loaded;
        } catch (const EError& error) {
            EXPECT_FALSE(MessageOf(error).isEmpty());
        }
        EXPECT_EQ(ChangesBetween(before, FolderState(ScratchPath("Work"))), QStringList()) << step.Index;
    });
    std::cout << loaded << " recording descriptions loaded\n";
}

/// Where the first box of that type starts at the top level; -1 when there is none.
qsizetype TopBox(const QByteArray& bytes, const char* type) {
    qsizetype at = 0;
    while (at + 8 <= bytes.size()) {
        const quint32 size = qFromBigEndian<quint32>(bytes.constData() + at);
        if (bytes.mid(at + 4, 4) == type) return at;
        if (size < 8) return -1;
        at += size;
    }
    return -1;
}

TEST(DamagedFiles, FastStartLeavesAnMP4ItCannotRewriteAndMovesTheIndexOfOneItCan) {
    const QString clip = MakeClip("Work/Clip.mp4", {.Seconds = 1, .FrameRate = 5, .Size = {64, 48}});
    const QByteArray valid = ReadFile(clip);
    ASSERT_GT(TopBox(valid, "moov"), TopBox(valid, "mdat"));
    QFile::remove(clip);
    const QString file = ScratchPath("Work/a.mp4");
    ReplaceFile(ScratchPath("Work/a.tmp"), "someone else's");
    int rewritten = 0;
    ForEachFuzzInput(300, [&](TFuzzStep step, TMutator& mutator) {
        const QByteArray input = mutator.Mutate(valid, TFileForm::Mp4);
        KeepFuzzInput("last.mp4", input);
        ReplaceFile(file, input);
        TFolderState before = FolderState(ScratchPath("Work"));
        const std::int64_t duration = mutator.Chance(50) ? 0 : mutator.Below(1 << 30);
        const bool moved = MakeMP4FastStart(file, duration);
        TFolderState after = FolderState(ScratchPath("Work"));
        if (moved) {
            ++rewritten;
            const QByteArray output = after["a.mp4"];
            EXPECT_EQ(output.size(), input.size()) << step.Index;
            EXPECT_GE(TopBox(output, "moov"), 0) << step.Index;
            EXPECT_LT(TopBox(output, "moov"), TopBox(output, "mdat")) << step.Index;
            before.erase("a.mp4");
            after.erase("a.mp4");
        }
        EXPECT_EQ(ChangesBetween(before, after), QStringList()) << step.Index;
    });
    std::cout << rewritten << " files rewritten\n";
}

}  // namespace
